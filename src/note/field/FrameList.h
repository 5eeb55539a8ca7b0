#pragma once

#include <string_view>
#include <vector>

#include "system/render/TextureMgr.h"

/// The pictures of an ".an" file, held until the list goes.
class CFrameList {
public:
    CFrameList() = default;
    /// From the calling thread's pack; empty if there is no such file.
    explicit CFrameList(std::string_view name) {
        for (const TextureHandle frame : CTextureMgr::Get().LoadFrameList(name)) m_frames.emplace_back(frame);
    }

    int Count() const { return static_cast<int>(m_frames.size()); }
    /// Outside the list there is no handle, and that draws nothing.
    TextureHandle operator[](int index) const {
        return index >= 0 && index < Count() ? m_frames[index].Get() : TextureHandle{};
    }

private:
    std::vector<CTextureRef> m_frames;
};

inline Size SizeOf(TextureHandle picture) {
    return CTextureMgr::Get().GetSizes(picture).picture;
}

inline Rect WholeOf(TextureHandle picture) {
    const Size size = SizeOf(picture);
    return {0, 0, size.width, size.height};
}
