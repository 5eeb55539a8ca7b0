/*
 * Animates the tune's name from the music system's shared NowPlaying record, whose changed and
 * announced flags are each cleared here once acted on.
 */
#include "state/common/NowPlayingCaption.h"

#include "sound/SoundTables.h"
#include "sound/SysMusic.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

constexpr Color kCaptionColor = 0xFF335400;

}  // namespace

void CNowPlayingCaption::Bind() {
    m_label = Find<CCtlLabel>("MusicName").SetTextColor(kCaptionColor);
    m_label.Call(&CCtlLabel::SetScrollMode, ScrollMode::Marquee);
    m_slide = FindEffect("tranwin52");
    m_fade = FindEffect("AlphaTran");
    CSysMusic::Get().GetNowPlaying().Announce(LocalTime().Now());
}

void CNowPlayingCaption::Update() {
    NowPlaying& playing = CSysMusic::Get().GetNowPlaying();
    const bool recent = LocalTime().Now() - playing.startTime <= NowPlaying::kShownMs;
    if (recent && playing.changed && m_nShownTune != playing.tune) {
        m_slide.Restart();
        m_label.SetText(TuneName(playing.tune));
        playing.changed = false;
        m_fade.Reset();
    }
    // m_nShownTune is set only when the fade starts. A new tune therefore waits until it is no
    // longer recent, while the tune already shown fades at once when announced again.
    if ((m_nShownTune == playing.tune || !recent) && playing.announced) {
        m_fade.Restart();
        playing.announced = false;
        m_nShownTune = playing.tune;
    }
}
