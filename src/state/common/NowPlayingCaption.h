#pragma once

#include "2DControl/controls/CtlLabel.h"
#include "2DControl/dialog/UiScope.h"

/// The name of the screen's tune, which slides in when the tune changes and fades after a while.
class CNowPlayingCaption final : public CUiComponent {
public:
    explicit CNowPlayingCaption(CUiScope& screen) : CUiComponent(screen) {}

    /// Once the layout is loaded; the tune that plays is announced again.
    void Bind();

private:
    void Update() override;

    CtlHandle<Ctl2D::CCtlLabel> m_label;
    EffectRef<> m_slide, m_fade;
    int m_nShownTune = -1;
};
