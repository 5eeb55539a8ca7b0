/*
 * Polls CSysMusic's shared NowPlaying record and turns it into a slide-in or a fade of the label.
 * Update clears the `changed` and `announced` flags as it acts on them, so other captions that
 * read the same record no longer see that news.
 */
#include "dialog/common/NowPlayingCaption.h"

#include "sound/SoundTables.h"
#include "sound/SysMusic.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

constexpr Color kCaptionColor = 0xFF335400;

// A control counts as on screen only if its whole chain of parents is visible; null does not.
bool IsOnScreen(const CCtlBase* control) {
    for (const CSpriteWindow* window = control; window; window = window->GetParent()) {
        if (!window->IsVisible()) return false;
    }
    return control != nullptr;
}

}  // namespace

void CNowPlayingCaption::Bind() {
    m_label = Find<CCtlLabel>("MusicName");
    if (m_style.shadowed) m_label.Call(&CCtlLabel::SetShadow, OutlineKind::Shadow, kCaptionColor);
    else m_label.SetTextColor(kCaptionColor);
    if (m_style.marquee) m_label.Call(&CCtlLabel::SetScrollMode, ScrollMode::Marquee);
    m_slide = FindEffect("tranwin52");
    m_fade = FindEffect("AlphaTran");
    if (m_style.announceOnBind) CSysMusic::Get().GetNowPlaying().Announce(LocalTime().Now());
}

void CNowPlayingCaption::Update() {
    // A caption out of sight leaves the tune's news to one that is in sight, such as a dialog's over the screen's.
    if (!IsOnScreen(m_label.Get())) return;
    NowPlaying& playing = CSysMusic::Get().GetNowPlaying();
    const bool recent = LocalTime().Now() - playing.startTime <= NowPlaying::kShownMs;
    const bool shownBefore = m_style.oncePerTune && m_nShownTune == playing.tune;
    if (recent && playing.changed && !shownBefore) {
        m_slide.Restart();
        m_label.SetText(TuneName(playing.tune)).SetVisible(true);
        playing.changed = false;
        m_fade.Reset();
    }
    // The exact opposite of the slide's condition above, so one update never does both. Noting the
    // tune here makes a later announcement of it skip the slide under oncePerTune.
    if ((shownBefore || !recent) && playing.announced) {
        m_fade.Restart();
        playing.announced = false;
        m_nShownTune = playing.tune;
    }
}
