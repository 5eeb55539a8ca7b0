/*
 * Turns keys, text and mouse gestures into input events for the window, and runs frames so that
 * the client handles them. Inject runs none itself; the other methods step after it. A click on a
 * named control goes from Click through ClickAt to MoveMouse and PressButton. m_mouse carries the
 * pointer's place between them, since button and wheel events need coordinates.
 */
#include "2DControl/controls/CtlListCtrl.h"
#include "drive/Controls.h"
#include "drive/Harness.h"
#include "platform/Window.h"

void CHarness::Inject(const InputEvent& event) {
    CWindow::Get().Inject(event);
}

void CHarness::Key(ScanCode key, ScanCode held) {
    // The held key goes down first and comes up last. Each change has a frame of its own, so the
    // client sees them in this order.
    if (held != kKeyNone) SetKey(held, true);
    SetKey(key, true);
    SetKey(key, false);
    if (held != kKeyNone) SetKey(held, false);
}

void CHarness::SetKey(ScanCode key, bool down) {
    Inject({.kind = down ? InputKind::KeyDown : InputKind::KeyUp, .key = key});
    Step();
}

void CHarness::SetMatButton(uint8_t button, bool down) {
    Inject({.kind = down ? InputKind::MatDown : InputKind::MatUp, .matButton = button});
    Step();
}

void CHarness::Type(std::string_view text) {
    // The text event names no control, so an edit box must have the focus before it is sent.
    Expect("an edit box to have the focus", [] { return CWindow::Get().IsTextInputActive(); });
    Inject({.kind = InputKind::Text, .text = std::string(text)});
    Step();
}

void CHarness::Compose(std::string_view text) {
    Expect("an edit box to have the focus", [] { return CWindow::Get().IsTextInputActive(); });
    Inject({.kind = InputKind::Composition, .text = std::string(text)});
    Step();
}

void CHarness::Click(std::string_view control, ClickKind kind) {
    // Control has its own wait and its own failure for a control that is hidden or absent, so this
    // one is left for a control that is shown but disabled.
    if (!WaitUntil([&] { return !Control(control).IsDisabled(); })) FailScenario(Format("%s is disabled", control));

    // A control that is sliding into place would be gone from under the pointer.
    Rect place = ScreenRect(Control(control));
    // Each round moves the pointer, which runs a frame, and compares the places before and after.
    // A control that slides from x 100 to 90 fails the first round; if it is still at 90 after the
    // next, the wait ends, with `place` up to date.
    Expect(Format("%s to hold still", control), [&] {
        MoveMouse(place.Center());
        const Rect now = ScreenRect(Control(control));
        return std::exchange(place, now) == now;
    });
    ClickAt(place.Center(), kind);
}

void CHarness::ClickRow(std::string_view list, int row, ClickKind kind) {
    // Null if the control is no list, so that the wait below runs out.
    const auto find = [&] { return dynamic_cast<const Ctl2D::CCtlListCtrl*>(&Control(list)); };
    Expect(Format("row %d of the list %s", row, list), [&] { return find() && find()->GetRow(row); });

    const Ctl2D::CCtlListCtrl& control = *find();
    const Rect rows = control.GetContentRect();
    // Goes down the middle of the list pixel by pixel, in the list's own coordinates. The pixel
    // above must belong to the row as well, which keeps off its upper edge: if row 1 begins at y
    // 20, the click goes to 21.
    for (Point point{rows.Center().x, rows.top + 1}; point.y < rows.bottom; ++point.y) {
        if (control.RowFromPoint(point) == row && control.RowFromPoint(point - Point{0, 1}) == row) {
            return ClickAt(ScreenRect(control).TopLeft() + point, kind);
        }
    }
    // The row exists, but nothing here scrolls to it; the script has to do that.
    FailScenario(Format("row %d of %s is scrolled out of view", row, list));
}

void CHarness::ClickAt(Point point, ClickKind kind) {
    MoveMouse(point);
    PressButton(kind == ClickKind::Right ? MouseButton::Right : MouseButton::Left);
    // The second press follows without a MoveMouse, whose detour would break up the double click.
    if (kind == ClickKind::Double) PressButton(MouseButton::Left);
}

void CHarness::PressButton(MouseButton button) {
    for (const InputKind kind : {InputKind::MouseDown, InputKind::MouseUp}) {
        // Press and release get a frame each, at the place where MoveMouse or Drag left the
        // pointer.
        Inject({.kind = kind, .button = button, .x = m_mouse.x, .y = m_mouse.y});
        Step();
    }
}

void CHarness::Hover(std::string_view control) {
    // Unlike Click, this does not wait until the control holds still.
    MoveMouse(ScreenRect(Control(control)).Center());
}

void CHarness::MoveMouse(Point point) {
    // By way of the next pixel, so that two clicks on one spot are no double click.
    Inject({.kind = InputKind::MouseMove, .x = point.x + 1, .y = point.y});
    Inject({.kind = InputKind::MouseMove, .x = point.x, .y = point.y});
    m_mouse = point;
    Step();
}

void CHarness::Drag(Point from, Point to) {
    constexpr int kSteps = 10;
    MoveMouse(from);
    Inject({.kind = InputKind::MouseDown, .button = MouseButton::Left, .x = from.x, .y = from.y});
    Step();
    for (int i = 1; i <= kSteps; ++i) {
        // Multiplies before it divides, so the last step lands exactly on `to`: from 0 to 25 the
        // steps are 2, 5, 7 and so on up to 25.
        m_mouse = {from.x + (to.x - from.x) * i / kSteps, from.y + (to.y - from.y) * i / kSteps};
        Inject({.kind = InputKind::MouseMove, .x = m_mouse.x, .y = m_mouse.y});
        Step();
    }
    Inject({.kind = InputKind::MouseUp, .button = MouseButton::Left, .x = to.x, .y = to.y});
    Step();
}

void CHarness::Wheel(int notches) {
    Inject({.kind = InputKind::Wheel, .x = m_mouse.x, .y = m_mouse.y, .wheel = notches * InputEvent::kWheelNotch});
    Step();
}

void CHarness::CloseWindow() {
    Inject({.kind = InputKind::Close});
    Step();
}
