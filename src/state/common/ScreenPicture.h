#pragma once

#include <string_view>

#include "system/render/TextureMgr.h"

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// Draws a texture's picture over `place` of the 800 x 600 frame, within a frame that is being drawn.
void DrawScreenQuad(TextureHandle texture, const Rect& place);

/// A picture that is shown as a frame of its own, outside the usual drawing: the splash and the loading pictures.
/// Main thread.
class CScreenPicture {
public:
    /// Through the thread's pack. One that cannot be loaded shows as a black frame.
    explicit CScreenPicture(std::string_view file);

    /// At its own size.
    void Present(HAlign horizontal, VAlign vertical) const;
    void PresentFullScreen() const;

private:
    void Present(const Rect& place) const;

    CTextureRef m_texture;
};
