#pragma once

#include "2DControl/controls/CtlStatic.h"

namespace Ctl2D {

/// The codes of a drag view's OnClick, whose value is the pointer's position: y << 16 | x.
namespace DragCode {
constexpr int kLeftMove = 32;
constexpr int kLeftEnd = 33;
constexpr int kRightMove = 34;
constexpr int kRightEnd = 35;
}  // namespace DragCode

/// A picture window that reports drags with either mouse button, also once they have left it.
class CCtlDragView : public CCtlStatic {
public:
    bool OnInput(const UIEvent& event) override;

    /// Where the drag began, in the view's own pixels.
    Vec2 GetLeftStart() const { return m_leftStart; }
    Vec2 GetRightStart() const { return m_rightStart; }

private:
    void EndDrag(bool& dragging, int code, const UIEvent& event);

    bool m_bLeftDragging = false;
    bool m_bRightDragging = false;
    Vec2 m_leftStart;
    Vec2 m_rightStart;
};

}  // namespace Ctl2D
