#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

/// Which cells of a scene's floor can be walked on. It does not know the grid: see WalkGrid.h.
class CWalkMask {
public:
    /// From the calling thread's pack. False, with the mask unchanged, if the file is absent or damaged.
    bool Load(std::string_view file);
    /// False for any index that the mask does not cover.
    bool Test(int64_t index) const;

private:
    std::vector<uint32_t> m_words;
    int64_t m_nBitCount = 0;
};
