/*
 * Runs a control's background animation and tooltip. Pointer events feed SetHover, which records
 * whether the pointer is over the control, where the tip would stand and when the wait began.
 * UpdateTooltip, the per-update step, reads that state and shows or hides the tip through the UI
 * manager. Hiding the control drops both the wait and the tip.
 */
#include "2DControl/CtlBase.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/effects/AnimationEffect.h"
#include "system/InstanceMgr.h"
#include "system/input/UIEvent.h"
#include "system/render/UIPicMgr.h"

namespace Ctl2D {
namespace {

constexpr uint32_t kTooltipDelayMs = 500;

}  // namespace

CCtlBase::CCtlBase() = default;
CCtlBase::~CCtlBase() = default;

void CCtlBase::SetVisible(bool visible) {
    CSpriteWindow::SetVisible(visible);
    if (!visible) ForgetHover();
}

void CCtlBase::SetParentVisible(bool shown) {
    CSpriteWindow::SetParentVisible(shown);
    if (!shown) ForgetHover();
}

// Only the wait is dropped here. A tip on show is left to UpdateTooltip, which hides it when it
// finds the control disabled.
void CCtlBase::SetEnabled(bool enabled) {
    CSpriteWindow::SetEnabled(enabled);
    m_hoverStart.reset();
}

void CCtlBase::SetBackground(std::string_view picture, uint32_t intervalMs, int32_t repeatTimes) {
    if (!m_pBackground) m_pBackground = &Ctl2D::AddEffect<CAnimationEffect>(*this, {});
    m_pBackground->SetPeriod(intervalMs ? intervalMs : kDefaultFrameMs);
    m_pBackground->SetRepeatTimes(repeatTimes);
    m_pBackground->SetPicture(picture);
    m_pBackground->Start();
    // A control that is drawn before its first update must not flicker.
    if (!m_pBackground->GetFrames().empty()) SetTexture(m_pBackground->GetFrames().front());
}

void CCtlBase::SetBackgroundPath(std::string_view path) {
    PictureFrames frames;
    if (!path.empty()) CUIPicMgr::Get().GetPic(path, &frames);
    SetBackgroundFrames(std::move(frames));
}

void CCtlBase::SetBackgroundFrames(std::vector<PictureRecord> frames) {
    if (!m_pBackground) SetBackground({});
    m_pBackground->SetFrames(std::move(frames));
}

void CCtlBase::DestroyChild() {
    RemoveAllChildren();
}

bool CCtlBase::SetTipWindow(std::unique_ptr<CCtlBase> tip) {
    m_pTip = std::move(tip);
    // The flag described the replaced window; left set, it would keep UpdateTooltip from showing
    // the new one.
    m_bTipShown = false;
    return m_pTip != nullptr;
}

void CCtlBase::ShowTip(bool show) {
    if (m_pTip) m_pTip->SetVisible(show);
}

void CCtlBase::SetTipText(std::string_view text) {
    // The cast gives null both for a missing tip and for a window that is no ITip, so either
    // ignores the text.
    if (auto* tip = dynamic_cast<ITip*>(m_pTip.get())) tip->SetLabelText(text);
}

bool CCtlBase::HasTipText() const {
    const auto* tip = dynamic_cast<const ITip*>(m_pTip.get());
    return tip && tip->HasContent();
}

void CCtlBase::SetTipTextColor(uint32_t argb) {
    if (auto* tip = dynamic_cast<ITip*>(m_pTip.get())) tip->SetLabelColor(argb);
}

void CCtlBase::SetHover(const UIEvent& event, bool inside) {
    m_nPointerEvent = s_nPointerEvents;
    const bool heldByAnother = IsFocusLocked() && GetFocusHolder() != this;
    // An event while the tip is up turns this false, so the next UpdateTooltip hides the tip; a
    // later event over the control starts a new wait.
    m_bPointerOver = inside && !heldByAnother && !(m_bPointerOver && m_bTipShown);
    if (!m_bPointerOver || !m_pTip) return;

    // Above the pointer and to its right, unless that would leave the screen.
    const int width = m_pTip->GetWidth();
    const int above = event.Y() - m_pTip->GetHeight();
    m_tipPosition.x = static_cast<float>(event.X() + width >= kScreenWidth ? event.X() - width : event.X());
    // With the pointer at y 20 and a tip 30 high, `above` is -10, so the tip starts at 20 instead.
    m_tipPosition.y = static_cast<float>(above < 0 ? event.Y() : above);
    m_hoverStart = LocalTime().Now();
}

void CCtlBase::UpdateTooltip() {
    if (!m_pTip) return;
    if (m_nPointerEvent != s_nPointerEvents) m_bPointerOver = false;
    if (IsDisabled() || !m_bPointerOver) return ForgetHover();
    if (!m_hoverStart || LocalTime().Now() - *m_hoverStart <= kTooltipDelayMs) {
        // Two events in one frame leave the pointer over the control, with a new wait.
        if (m_hoverStart) HideOwnTip();
    } else if (CQelUIMgr::Get().HasMenuOpenedBy(*this)) {
        // No tip over the menu that the control's own click opened; the next event over the control waits anew.
        ForgetHover();
    } else if (!m_bTipShown && HasTipText()) {
        CQelUIMgr::Get().ShowTooltip(m_tipPosition.x, m_tipPosition.y, *m_pTip);
        m_bTipShown = true;
    }
}

void CCtlBase::ForgetHover() {
    m_hoverStart.reset();
    HideOwnTip();
}

void CCtlBase::HideOwnTip() {
    // HideTooltip clears the whole tooltip layer, so a control calls it only for a tip of its own;
    // otherwise it would take down another control's.
    if (std::exchange(m_bTipShown, false)) CQelUIMgr::Get().HideTooltip();
}

}  // namespace Ctl2D
