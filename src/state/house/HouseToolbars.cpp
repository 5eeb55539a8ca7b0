/*
 * Keeps the flag m_bHidden in step with two pairs of slide effects and two buttons that share one
 * click handler. A click runs Toggle, which picks the direction from the flag, restarts that
 * direction's slides, swaps the buttons and then flips the flag. Bind has to run first, as it
 * hooks the clicks and sets the one button to suit the flag's starting value.
 */
#include "state/house/HouseToolbars.h"

#include <array>
#include "2DControl/effects/TweenEffects.h"
#include "sound/PlaySE.h"
#include "sound/SoundEffectMgr.h"

using namespace Ctl2D;

namespace {

constexpr std::array kSlidesIn = {"tranwin11", "tranwin21"};
constexpr std::array kSlidesOut = {"tranwin12", "tranwin22"};

}  // namespace

void CHouseToolbars::Bind() {
    for (const char* button : {"uihide", "uidisplay"}) OnClick(button, [this] { Toggle(); });
    HideCtrl("uidisplay");
    DisableCtrl("uidisplay");
}

void CHouseToolbars::Toggle() {
    if (m_bHidden) {
        // A slide out that has not ended would pull the bars back out of view.
        for (const char* effect : kSlidesOut) FindEffect<CTweenEffect>(effect).Call(&CTweenEffect::SnapToEnd);
        for (const char* effect : kSlidesIn) FindEffect(effect).Restart();
        CSoundEffectMgr::Get().PlaySE(Se::kInterfaceIn);
        HideCtrl("uidisplay");
        DisableCtrl("uidisplay");
        ShowCtrl("uihide");
        EnableCtrl("uihide");
    } else {
        // SlideOut leaves the flag alone, so the flip at the end of this method is what records
        // the change.
        SlideOut();
        CSoundEffectMgr::Get().PlaySE(Se::kInterfaceOut);
        ShowCtrl("uidisplay");
        EnableCtrl("uidisplay");
        HideCtrl("uihide");
        DisableCtrl("uihide");
    }
    m_bHidden = !m_bHidden;
}

void CHouseToolbars::SlideIn() {
    if (!m_bHidden) return;
    for (const char* effect : kSlidesIn) FindEffect(effect).Restart();
    m_bHidden = false;
    CSoundEffectMgr::Get().PlaySE(Se::kInterfaceIn);
}

void CHouseToolbars::SlideOut() const {
    for (const char* effect : kSlidesOut) FindEffect(effect).Restart();
}
