#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Ctl2D {

/// Which pixels of a button belong to it: a bit for each, row by row.
class CHitMask {
public:
    /// From the calling thread's resource pack; nothing if the file is absent or damaged.
    static std::optional<CHitMask> Load(std::string_view path);

    /// Pixels beyond the mask are clear.
    bool IsSet(size_t pixel) const { return pixel / 32 < m_words.size() && (m_words[pixel / 32] >> pixel % 32 & 1); }

private:
    std::vector<uint32_t> m_words;
};

}  // namespace Ctl2D
