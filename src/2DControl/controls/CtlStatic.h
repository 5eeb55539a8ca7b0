#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlHandle.h"

// Every control is made the same way: construct it, set what its Create reads, call Create and add it to a parent.
// Pictures are named in the current UI folder, and an empty name means none. A rectangle without width or height takes
// the size of the picture; Create fails if there is neither. Controls belong to the main thread, or to a screen's
// loader while it builds its layout.

namespace Ctl2D {

class CCtlScrollBar;

/// The plain picture window, and the base of almost every control.
class CCtlStatic : public CCtlBase {
public:
    bool Create(std::string_view picture, const Rect& rect, int32_t repeatTimes = kEndless);
    bool OnInput(const UIEvent& event) override;

    /// Shows that one frame.
    void SetFrame(const PictureRecord& frame) { SetBackgroundFrames({frame}); }
    /// Plays the picture again from its first frame.
    void RestartAnimation();
    /// The time for each frame, before Create or after it; 0 means the default.
    void SetFrameInterval(uint32_t ms);

    /// A wheel group switches the mouse wheel for all its scroll bars together.
    void SetWheelGroup(bool group) { m_bWheelGroup = group; }
    bool IsWheelGroup() const { return m_bWheelGroup; }
    /// Makes every scroll bar that is now under the window, at any depth, a member of the group.
    void CollectScrollBars();
    void EnableWheelScroll(bool enable);

protected:
    /// Whether the event happened at a point of this window. Keys and the wheel happen nowhere.
    bool IsUnder(const UIEvent& event) const;
    /// The hover step with IsUnder, which it gives back.
    bool TrackHover(const UIEvent& event);
    /// Whether this window keeps the mouse from the others.
    bool HoldsMouse() const { return IsFocusLocked() && GetFocusHolder() == this; }
    void ReleaseMouse() const;
    Rect GetLocalRect() const { return {0, 0, GetWidth(), GetHeight()}; }

    static Vec2 ScreenPoint(const UIEvent& event);
    Point LocalPoint(const UIEvent& event) const;

private:
    uint32_t m_nFrameInterval = 0;
    bool m_bWheelGroup = false;
    std::vector<UiHandle<CCtlScrollBar>> m_scrollBars;
};

/// Makes a control inside `parent`, handing `args` to its Create; null if that fails.
/// `CreateChild<CCtlLabel>(window, "", Rect{0, 0, 80, 16})`
template <class Control, class... Args>
Control* CreateChild(CSpriteWindow& parent, Args&&... args) {
    auto control = std::make_unique<Control>();
    control->SetDepth(parent.GetDepth() + 1);
    return control->Create(std::forward<Args>(args)...) ? &parent.AddChild(std::move(control)) : nullptr;
}

}  // namespace Ctl2D
