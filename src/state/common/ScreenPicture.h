#pragma once

#include <string_view>

#include "system/render/Handle.h"

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct Rect;

/// A picture that is shown as a frame of its own, outside the usual drawing: the splash and the loading pictures.
/// Main thread.
class CScreenPicture {
public:
    /// Through the thread's pack.
    explicit CScreenPicture(std::string_view file);
    CScreenPicture(CScreenPicture&& other) noexcept;
    ~CScreenPicture();

    /// At its own size.
    void Present(HAlign horizontal, VAlign vertical) const;
    void PresentFullScreen() const;

private:
    void Present(const Rect& place) const;

    TextureHandle m_hTexture;
};
