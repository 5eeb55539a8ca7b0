/*
 * Turns pointer events and the Enter key into hover, press and click events, and shows a picture
 * for each state. Input handling sets flags and fires the events; OnUpdate then derives the state
 * from the flags and switches the animations, and it also drives auto-repeat and the delayed Enter
 * click. A listener may destroy the button, so code that uses members after an event takes a watch
 * first and tests it.
 */
#include "2DControl/controls/CtlButton.h"

#include <utility>

#include "2DControl/QelUIMgr.h"
#include "2DControl/effects/AnimationEffect.h"
#include "platform/InputEvent.h"
#include "system/InstanceMgr.h"
#include "system/input/UIEvent.h"
#include "system/render/UIPicMgr.h"

namespace Ctl2D {
namespace {

constexpr uint32_t kRepeatMs = 100;
constexpr uint32_t kEnterPressMs = 200;

// Returns a reference to one of its arguments, so both must outlive its use.
const std::string& Or(const std::string& picture, const std::string& fallback) {
    return picture.empty() ? fallback : picture;
}

bool IsEnterPress(const UIEvent& event) {
    return event.kind == EventKind::KeyDown && (event.Code() == kKeyEnter || event.Code() == kKeyPadEnter);
}

}  // namespace

CCtlButton::CCtlButton() {
    // Added in the constructor, before an outsider can add a listener, which puts the sinks first.
    OnClick.Add([this](int code, CCtlBase*, int) { OnClickSink(code); });
    OnHover.Add([this](CCtlBase*, int state) { OnHoverSink(state); });
}

bool CCtlButton::Create(const ButtonPictures& pictures, const Rect& rect, int32_t repeatTimes) {
    if (!CCtlLabel::Create(pictures.normal, rect, repeatTimes)) return false;

    const std::string& hover = Or(pictures.hover, pictures.normal);
    // The order must match ButtonState, whose values index the array. Normal comes last in the
    // enum and has no entry, being the background.
    const std::array names{hover, Or(pictures.pushed, pictures.normal), Or(pictures.gray, pictures.normal),
                           Or(pictures.focus, hover)};
    for (size_t i = 0; i < names.size(); ++i) {
        m_stateAnimations[i] =
            &Ctl2D::AddEffect<CAnimationEffect>(*this, {.picture = names[i], .repeatTimes = repeatTimes});
        // Only the background plays until ShowState picks another state.
        m_stateAnimations[i]->SetPaused(true);
    }
    if (!pictures.mask.empty()) LoadHitMask(pictures.mask);
    return true;
}

bool CCtlButton::OnInput(const UIEvent& event) {
    if (m_bDefault && IsEnterPress(event)) {
        m_enterTime = LocalTime().Now();
        m_bPressed = true;
        return true;
    }
    // While an Enter press is pending, other events are swallowed, and each is a chance to finish
    // it. Another Enter starts the wait again.
    if (!m_enterTime) return TrackPointer(event);
    FinishEnterPress();
    return true;
}

bool CCtlButton::TrackPointer(const UIEvent& event) {
    const bool inside = IsHit(event);
    SetHover(event, inside);
    // Holding the mouse keeps events coming once the pointer is outside, so the release is still
    // seen.
    if (SetFocus() && (inside || HoldsMouse())) {
        OnPointerEvent(event, inside);
        return true;
    }

    const auto alive = GetWatch();
    // Cancels the press, so a release that arrives later does not click.
    m_bPressed = false;
    if (event.kind == EventKind::KeyUp)
        OnKeyUp.Invoke(static_cast<int>(event.Code()), static_cast<int>(event.Flags()), this);
    if (!alive.expired()) Leave();
    return false;
}

void CCtlButton::OnPointerEvent(const UIEvent& event, bool inside) {
    switch (event.kind) {
    case EventKind::LeftDown:
        if (!inside) break;
        m_nRepeatTime = LocalTime().Now();
        m_bHovered = false;
        m_bPressed = true;
        SetFocusLock(true);
        OnLeftDown(event);
        CQelUIMgr::Get().SetCapture(true);
        break;
    case EventKind::LeftUp:
        ReleaseMouse();
        m_bHovered = inside;
        // The flag is cleared before the handler runs, so listeners already find the button
        // released.
        OnLeftUp(event, std::exchange(m_bPressed, false), inside);
        break;
    case EventKind::RightDown:
        if (inside && m_bHovered) OnRightDown.Invoke(this, 1);
        break;
    case EventKind::MouseMove:
        // Fires once on entry; later moves find the flag set.
        if (!m_bPressed && !std::exchange(m_bHovered, true)) OnHover.Invoke(this, kHoverEnter);
        break;
    // Does not set m_bPressed, so the release after it fires OnRelease but no second OnClick.
    case EventKind::LeftDoubleClick:
        if (!inside) break;
        ReleaseMouse();
        m_bHovered = true;
        OnDoubleClick.Invoke(this, static_cast<int>(event.b));
        break;
    default: break;
    }
}

void CCtlButton::OnLeftDown(const UIEvent&) {
    OnPress.Invoke(this, 0);
}

void CCtlButton::OnLeftUp(const UIEvent& event, bool wasPressed, bool inside) {
    if (!inside) return OnHover.Invoke(this, kHoverLeave);
    const auto alive = GetWatch();
    if (wasPressed) OnClick.Invoke(kClickCode, this, static_cast<int>(event.b));
    if (!alive.expired()) OnRelease.Invoke(this, 0);
}

void CCtlButton::Leave() {
    if (std::exchange(m_bHovered, false)) OnHover.Invoke(this, kHoverLeave);
}

bool CCtlButton::IsHit(const UIEvent& event) const {
    if (!IsUnder(event)) return false;
    const Point local = LocalPoint(event);
    // The mask is indexed row by row: point (3, 2) in a button 100 wide is entry 203. The product
    // is taken in 64 bits so that it cannot overflow an int.
    return !m_mask || m_mask->IsSet(static_cast<size_t>(int64_t{local.y} * GetWidth() + local.x));
}

void CCtlButton::OnUpdate() {
    const auto alive = GetWatch();
    const uint32_t now = LocalTime().Now();
    const bool held = m_bPressed && IsFocusLocked() && IsWithin(GetFocusHolder());
    // The unsigned difference stays right when the clock wraps past zero.
    if (m_bAutoRepeat && held && now - m_nRepeatTime > kRepeatMs) {
        m_nRepeatTime = now;
        OnClick.Invoke(kClickCode, this, 0);
    } else if (m_enterTime) {
        // Finishes the Enter press even when no further input arrives.
        FinishEnterPress();
    } else if (IsDisabled()) {
        m_bPressed = false;
        Leave();
    }
    // Every branch above can fire an event whose listener destroys the button.
    if (alive.expired()) return;
    ShowState(GetState());
    CCtlLabel::OnUpdate();
}

void CCtlButton::FinishEnterPress() {
    // The click comes once more than 200 ms have passed. Both fields are reset before it fires,
    // because no member may be touched afterwards.
    if (LocalTime().Now() - m_enterTime.value_or(0) <= kEnterPressMs) return;
    m_enterTime.reset();
    m_bPressed = false;
    OnClick.Invoke(kClickCode, this, 0);
}

// The order decides: focus beats gray, gray beats pushed or checked, and hover comes last.
ButtonState CCtlButton::GetState() const {
    if (m_bFocused) return ButtonState::Focus;
    if (IsDisabled()) return ButtonState::Gray;
    if (m_bPressed || m_bChecked) return ButtonState::Pushed;
    return m_bHovered ? ButtonState::Hover : ButtonState::Normal;
}

void CCtlButton::ShowState(ButtonState state) {
    // Runs on every update, so the animation restarts only on a change; otherwise it would stay at
    // its beginning.
    const bool changed = std::exchange(m_shownState, state) != state;
    for (size_t i = 0; i < kStateCount; ++i) {
        CAnimationEffect* animation = GetStateAnimation(static_cast<ButtonState>(i));
        if (!animation) continue;
        if (static_cast<ButtonState>(i) != state) animation->SetPaused(true);
        else if (changed) animation->Restart();
    }
}

CAnimationEffect* CCtlButton::GetStateAnimation(ButtonState state) const {
    return state == ButtonState::Normal ? GetBackground() : m_stateAnimations[static_cast<size_t>(state)];
}

// Changes this state alone. States that fell back on the same picture in Create keep the old one.
void CCtlButton::SetStatePictures(std::string_view picture, ButtonState state) {
    if (CAnimationEffect* animation = GetStateAnimation(state)) animation->SetPicture(picture);
}

void CCtlButton::SetStatePictures(PictureFrames frames, ButtonState state) {
    if (CAnimationEffect* animation = GetStateAnimation(state)) animation->SetFrames(std::move(frames));
}

void CCtlButton::LoadHitMask(std::string_view file) {
    // The folder is the one current at this call, not the one at Create.
    m_mask = CHitMask::Load(CurrentUIFolder().append(file));
}

void CCtlButton::OnClickSink(int) {
    if (m_bClickSound) PlaySE(m_nClickSound);
}

void CCtlButton::OnHoverSink(int state) const {
    if (!m_bHoverSound) return;
    if (state == kHoverEnter) PlaySE(m_nHoverSound);
    else if (m_bStopOnLeave) StopSE(StopScope::All);
}

}  // namespace Ctl2D
