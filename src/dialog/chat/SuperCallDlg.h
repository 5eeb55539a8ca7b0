#pragma once

#include "2DControl/dialog/DlgBase.h"
#include "net/msg/Chat.h"
#include "system/effect/EffectHandle.h"

/// The card on which a call to all players appears. CCallCardMgr moves it.
class CSuperCallDlg final : public CDlgBase {
public:
    /// A super call has richer pictures, shows expressions and glitters.
    CSuperCallDlg(CallCard call, bool super);

    void SlideStep();
    void StartFadeOut() { m_fade.Start(); }

private:
    void Load() override;
    void ShowMessage();
    void Place();
    void PlaceEffect();

    CallCard m_call;
    bool m_bSuper;
    CtlHandle<> m_card;
    EffectRef<> m_fade;
    float m_fStep = 5;
    Vec3 m_effectPosition{-270, 60, 0};
    CEffectHandle m_effect;
};
