#pragma once

#include "2DControl/controls/CtlLabel.h"
#include "2DControl/dialog/UiScope.h"

/// What differs between the screens that show the caption.
struct NowPlayingStyle {
    /// A tune whose name was shown is not shown again, and a new announcement of it only fades the caption. Else the
    /// name shows on every announcement made in the first seconds of the tune.
    bool oncePerTune = true;
    bool marquee = true;
    /// The name is drawn in its own colours with a shadow of the caption's colour; else in the caption's colour.
    bool shadowed = false;
    /// Binding announces the tune that plays; else the screen announces it when the caption comes into sight.
    bool announceOnBind = true;
};

/// The name of the screen's tune, which slides in when the tune changes and fades after a while.
class CNowPlayingCaption final : public CUiComponent {
public:
    explicit CNowPlayingCaption(CUiScope& screen, NowPlayingStyle style = {}) : CUiComponent(screen), m_style(style) {}

    /// Once the layout is loaded.
    void Bind();

private:
    void Update() override;

    NowPlayingStyle m_style;
    CtlHandle<Ctl2D::CCtlLabel> m_label;
    EffectRef<> m_slide, m_fade;
    int m_nShownTune = -1;
};
