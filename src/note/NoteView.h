#pragma once

#include <string_view>

/// The pictures before and after a song.
enum class IntroState { Idle = 0, Ready = 1, ReadyDone = 2, Go = 3, GoDone = 4, EndPicture = 5, RoundPicture = 118 };

/// The words for grades, numbered as their frame lists are.
enum class JudgeText { Perfect = 6, Cool = 7, Bad = 8, Miss = 9, MoveUpGreat = 22 };

/// Which note pictures, anchors and hit frames are in use.
enum class NoteLook { Normal, ShowTime, ShowTimeClosing };

/// What the note engine asks of whoever shows it. This base shows nothing and has an intro that takes no time, so an
/// engine with it runs headless. A view reads the rest from CNewNote::Play(). The two loads may run on a loader thread.
class CNoteView {
public:
    virtual ~CNoteView() = default;

    /// Each reads from the calling thread's pack.
    virtual bool LoadNoteSkin(std::string_view /*name*/) { return false; }
    virtual bool LoadHitEffectSet(std::string_view /*name*/) { return false; }

    /// Steps the effects, once a frame. When a banner runs out, the view calls CNewNote::OnEffectEvent.
    virtual void Update() {}
    /// Sets the note projection and draws the field.
    virtual void Render(bool /*drawEffects*/) {}

    /// The chart's clock runs only in IntroState::GoDone.
    virtual IntroState GetIntroState() const { return m_intro; }
    virtual void StartReady() { m_intro = IntroState::ReadyDone; }
    virtual void StartGo() { m_intro = IntroState::GoDone; }
    virtual void StartEndPicture(int /*frame*/, int /*value*/) {}
    virtual void StartRoundPicture(int /*frame*/) {}
    virtual void StartBanner(int /*index*/) {}

    /// At the lane's current anchor; in MoveUp, at its MoveUp anchor.
    virtual void StartHit(int /*lane*/) {}
    /// The anchor is the lane's own but for the drum, where it is the pad's.
    virtual void StartHold(int /*lane*/, int /*anchor*/) {}
    virtual void EndHold(int /*lane*/) {}
    virtual void StartKeyFlash(int /*lane*/) {}
    virtual void StartJudgeText(JudgeText /*text*/, int /*period*/) {}
    virtual void StartCombo(int /*period*/, int /*combo*/) {}
    virtual void ClearCombo() {}
    virtual void StartComboBurst(int /*index*/, int /*value*/) {}

    virtual void SetLook(NoteLook /*look*/) {}
    virtual void UseBigDrumHits(bool /*big*/) {}
    /// All the pieces of the overlay of item kinds 1 and 103, and of that of kind 12.
    virtual void ShowItemOverlay1(bool /*show*/) {}
    virtual void ShowItemOverlay12(bool /*show*/) {}

private:
    IntroState m_intro = IntroState::Idle;
};
