/*
 * Runs a timing game: a flower drops onto one of two tracks and slides left, the space key must be
 * held as it passes the target line and let go once the flower is nearly full. Update drives the
 * phases by the time since the last stamp, so a new moving phase needs NewStamp. JudgeCatch
 * decides the catch when the key's colour effect ends, and OnSpaceUp decides the growth. StartTurn
 * spends a life and begins a turn, or ends the game; Report sends the result and closes.
 */
#include "dialog/plant/PlantGameDlg.h"

#include <cmath>

#include "2DControl/controls/Ctl3StateButton.h"
#include "2DControl/controls/CtlProgressBar.h"
#include "base/Random.h"
#include "dialog/plant/CareGame.h"
#include "net/msg/Plant.h"
#include "platform/InputEvent.h"
#include "sound/SoundEffectMgr.h"
#include "system/InstanceMgr.h"
#include "system/render/UIPicMgr.h"

namespace {

constexpr std::string_view kPictures = "MiniGame\\";

namespace Sound {
constexpr int kGrowing = 276;
constexpr int kVoiceEasy = 277;  ///< Then 278 normal and 279 hard.
constexpr int kFailed = 280;
constexpr int kGood = 281;
}  // namespace Sound

struct Difficulty {
    const char* box;
    int speed;
};
constexpr std::array<Difficulty, 3> kDifficulties{{{"easy", 20}, {"normal", 30}, {"hard", 50}}};

constexpr uint32_t kDropMs = 600;
constexpr float kDropSpeed = 0.5f;  ///< Pixels a millisecond.
// A speed divided by this gives pixels a millisecond: 30 / 150 = 0.2, or 200 pixels a second.
constexpr float kSlideDivisor = 150.0f;
constexpr float kGone = -50.0f;  ///< A flower this far left has left the track.
// Elapsed milliseconds times a track's growthSpeed times this is the fill: at a growthSpeed of 2,
// 2500 ms give 100.
constexpr float kGrowthRate = 0.02f;
constexpr int kOverFull = 105;
constexpr float kGoodFrom = 97.0f, kPerfectFrom = 99.0f, kPerfectBelow = 101.0f;
// Distances in pixels from the target line. A press judged more than 15 but less than 80 away
// spoils the flower, and from 80 on it is ignored.
constexpr float kJudgedWithin = 80, kCaughtWithin = 15, kPerfectWithin = 5;
constexpr uint32_t kReportAfterMs = 5000;

/// Flowers and the target line show only inside the pond.
constexpr Rect kPlayArea{67, 52, 705, 557};

/// The pictures of a track that move with its flower; "Huapen" follows below them.
constexpr std::array kFlowerPictures{
    "flowerstart", "Flower_progress", "Notfull_progress", "flowergood", "perfect", "Full", "Bad"};
constexpr std::array kTrackPictures{"flowerstart", "flowergood", "perfect", "Full", "Huapen", "Bad"};

}  // namespace

CPlantGameDlg::CPlantGameDlg(uint8_t pot, uint8_t joint)
    : CDlgBase({.layout = "MiniGame\\PlantGameDlg.xml"}), m_byPot(pot), m_byJoint(joint) {
    EnterCareGame();
    CUIPicMgr::Get().LoadPics(kPictures);
}

// When LeaveCareGame returns false, pictures and sound are left alone. Otherwise this undoes the
// loading in the constructor and the stopping of the music in Load.
CPlantGameDlg::~CPlantGameDlg() {
    if (!LeaveCareGame()) return;
    CUIPicMgr::Get().UnloadPics(kPictures);
    if (auto* sound = CSoundEffectMgr::TryGet()) {
        // Closed while a flower grows: its loop would play on.
        sound->StopEffect(Sound::kGrowing);
        sound->StopVoice();
        sound->SetBgmStopped(false);
    }
}

void CPlantGameDlg::Load() {
    OnClick("BNclose", [this] { Report(); });
    OnClick("BNplayAgain", [this] { PlayAgain(); }).Disable();
    HideCtrl("Win");
    HideCtrl("Lose");
    for (int i = 0; i < static_cast<int>(kDifficulties.size()); ++i) {
        OnClick(kDifficulties[i].box, [this, i] { ChooseDifficulty(i + 1); });
        Find<Ctl2D::CCtl3StateButton>(kDifficulties[i].box).SetChecked(i == 0);
    }
    Find("winnormal");
    OnClick("start", [this] { StartGame(); });
    Find("track");
    // The catch is judged when the effect that OnSpaceDown starts has finished, so the key must
    // still be held at that moment.
    OnEffectFinish("TransColor1", [this] { JudgeCatch(); });
    OnEffectFinish("TransColor3", [this] { JudgeCatch(); });
    FindEffect("TransColor2");
    const auto shortcut = Find("shortcut");
    Listen(shortcut, &Ctl2D::CCtlBase::OnKeyDown, [this](int key, int, Ctl2D::CCtlBase*) {
        if (key == kKeySpace) OnSpaceDown();
    });
    Listen(shortcut, &Ctl2D::CCtlBase::OnKeyUp, [this](int key, int, Ctl2D::CCtlBase*) {
        if (key == kKeySpace) OnSpaceUp();
    });
    HideCtrl("wingame");
    Find("lifeback");
    FindAll("life%d", kLives);

    for (int track = 0; track < 2; ++track) {
        for (const char* bar : {"Flower_progress", "Notfull_progress"}) {
            // Hidden too: each waits for its flower.
            Find<Ctl2D::CCtlProgressBar>(Format("%s%d", bar, track)).Hide().With([](Ctl2D::CCtlProgressBar& control) {
                control.SetRange(0, 100);
                control.SetPos(0);
                control.SetStaticText(" ");
                control.SetClipRect(kPlayArea);
            });
        }
        for (const char* picture : kTrackPictures) {
            Find(Format("%s%d", picture, track)).Hide().With([](auto& control) { control.SetClipRect(kPlayArea); });
        }
        // Taken while the control still stands where the layout put it; StartTurn sets the flower
        // back to this point.
        if (auto* bar = Find(Format("Flower_progress%d", track)).Get()) m_tracks[track].start = bar->GetPosition();
    }
    for (const char* line : {"LabelGamestart", "LabelGamestop"}) {
        Find(line).Hide().With([](auto& control) { control.SetClipRect(kPlayArea); });
    }
    // The target is the middle of the line: at x 300 with a width of 20 it is 310.
    if (auto* line = Find("LabelGamestart").Get())
        m_fTargetX = line->GetPosition().x + static_cast<float>(line->GetWidth()) / 2;

    CSoundEffectMgr::Get().PlayVoiceSE(Sound::kVoiceEasy);
    CSoundEffectMgr::Get().StopBgm();
}

void CPlantGameDlg::ChooseDifficulty(int difficulty) {
    for (const Difficulty& box : kDifficulties) Find<Ctl2D::CCtl3StateButton>(box.box).SetChecked(false);
    Find<Ctl2D::CCtl3StateButton>(kDifficulties[difficulty - 1].box).SetChecked(true);
    m_nSpeed = kDifficulties[difficulty - 1].speed;
    m_byDifficulty = static_cast<uint8_t>(difficulty);
    CSoundEffectMgr::Get().StopVoice();
    CSoundEffectMgr::Get().PlayVoiceSE(Sound::kVoiceEasy + difficulty - 1);
}

// The turn and the good counts are not reset here; for another game PlayAgain has done it.
void CPlantGameDlg::StartGame() {
    HideCtrl("winnormal");
    ShowCtrl("wingame");
    ShowCtrl("LabelGamestop");
    for (const char* hidden : {"LabelGamestart", "Win", "Lose"}) HideCtrl(hidden);
    m_bStarted = true;
    m_nLives = kLives;
    StartTurn();
}

// A life is spent when a turn begins and given back by a good flower in OnSpaceUp. With 3 lives, a
// miss in the first turn leaves 2 shown in the second, and a good flower leaves 3. The lives are
// checked before the turns, so a player who runs out on the last turn loses whatever the good
// count.
void CPlantGameDlg::StartTurn() {
    for (int i = 0; i < kLives; ++i) ShowCtrl(Format("life%d", i), i < m_nLives);
    if (m_nLives == 0) {
        m_bWon = false;
        ShowCtrl("Lose");
        m_phase = Phase::Ended;
        EnableCtrl("BNplayAgain");
        return;
    }
    if (m_nTurn == kTurns) {
        m_bWon = m_anGood[0] + m_anGood[1] >= kGoodToWin;
        ShowCtrl(m_bWon ? "Win" : "Lose");
        if (m_bWon) {
            // A win is reported by Update after five seconds; a loss waits for the player to try
            // again or close.
            m_bResultPending = true;
            m_nResultStamp = LocalTime().Now();
        } else {
            EnableCtrl("BNplayAgain");
        }
        m_phase = Phase::Ended;
        return;
    }

    m_nTrack = Rand() % 2;
    const Vec2 start = m_tracks[m_nTrack].start;
    TrackCtrl("Flower_progress").SetPosition(start.x, start.y).Hide();
    SetBars(m_nTrack, 0);
    TrackCtrl("flowerstart").SetPosition(start.x, start.y).Show();
    TrackCtrl("Huapen").SetPosition(start.x, start.y + m_tracks[m_nTrack].potOffset).Show();
    m_flower = start;
    m_phase = Phase::Drop;
    NewStamp();
    m_bSpaceHeld = m_bDecided = m_bPerfectCatch = false;
    m_fCatchX = 0;
    ++m_nTurn;
    FindEffect("TransColor2").Restart();
    m_bResultPending = false;
    --m_nLives;
}

void CPlantGameDlg::Update() {
    if (!m_bStarted) return;
    const uint32_t elapsed = Elapsed();
    const Track& track = m_tracks[m_nTrack];
    switch (m_phase) {
    case Phase::Drop:
        if (elapsed < kDropMs) {
            PlaceFlower(track.start.x, track.start.y + static_cast<float>(elapsed) * kDropSpeed);
        } else {
            // A late frame would overshoot, so the end is set to exactly 600 * 0.5 = 300 pixels
            // below the start.
            PlaceFlower(track.start.x, track.start.y + static_cast<float>(kDropMs) * kDropSpeed);
            m_phase = Phase::Slide;
            NewStamp();
        }
        break;
    case Phase::Slide:
        PlaceFlower(track.start.x - static_cast<float>(elapsed) * static_cast<float>(m_nSpeed) / kSlideDivisor,
                    m_flower.y);
        if (m_flower.x <= kGone) {
            ClearTracks();
            StartTurn();
        }
        break;
    case Phase::Growing: {
        const auto value = static_cast<int>(static_cast<float>(elapsed * track.growthSpeed) * kGrowthRate);
        SetBars(m_nTrack, value);
        if (value < kOverFull) break;
        StopGrowingSound();
        TrackCtrl("Flower_progress").Hide();
        TrackCtrl("Full").SetPosition(m_flower.x, m_flower.y).Show();
        ShowCtrl("LabelGamestop");
        HideCtrl("LabelGamestart");
        FindEffect("TransColor2").Restart();
        PlaySE(Sound::kFailed);
        m_phase = Phase::Leaving;
        NewStamp();
        // The release that follows is then ignored by OnSpaceUp, which would otherwise restart the
        // effect and switch the labels again.
        m_bSpaceHeld = false;
        break;
    }
    case Phase::Leaving:
        PlaceFlower(m_fCatchX - static_cast<float>(elapsed) * static_cast<float>(m_nSpeed) / kSlideDivisor, m_flower.y);
        if (m_flower.x <= kGone) {
            m_phase = Phase::Ended;
            ClearTracks();
            StartTurn();
        }
        break;
    case Phase::Ended:
        if (m_bResultPending && LocalTime().Now() - m_nResultStamp >= kReportAfterMs) Report();
        break;
    }
}

void CPlantGameDlg::OnSpaceDown() {
    m_bSpaceHeld = true;
    FindEffect("TransColor2").Reset();
    FindEffect(m_nTrack == 0 ? "TransColor1" : "TransColor3").Restart();
}

void CPlantGameDlg::JudgeCatch() {
    if (!m_bStarted) return;
    const int hit = static_cast<int>(m_flower.x + m_tracks[m_nTrack].hitOffset);
    const float distance = std::abs(static_cast<float>(hit) - m_fTargetX);
    // Within reach, the first verdict of a turn stands. A press farther off costs nothing and
    // leaves the turn open.
    if (distance >= kJudgedWithin || m_bDecided) return;
    m_bDecided = true;
    HideCtrl("LabelGamestop");
    ShowCtrl("LabelGamestart");
    // With the target at 310, a hit at 318 is 8 away: caught, but not perfect. Letting go before
    // the effect ends fails even at distance 0.
    if (distance <= kCaughtWithin && m_bSpaceHeld) {
        m_phase = Phase::Growing;
        NewStamp();
        PlaySE(Sound::kGrowing, true);
        m_fCatchX = m_flower.x;
        TrackCtrl("Flower_progress").SetPosition(m_flower.x, m_flower.y).Show();
        TrackCtrl("flowerstart").Hide();
        m_bPerfectCatch = distance <= kPerfectWithin;
        return;
    }
    // The phase stays as it is, so the spoiled flower slides on to the edge, where Update starts
    // the next turn.
    PlaySE(Sound::kFailed);
    for (const char* picture : {"Flower_progress", "flowerstart", "flowergood", "perfect"}) TrackCtrl(picture).Hide();
    TrackCtrl("Bad").SetPosition(m_flower.x, m_flower.y).Show();
}

void CPlantGameDlg::OnSpaceUp() {
    if (!std::exchange(m_bSpaceHeld, false)) return;
    FindEffect("TransColor2").Restart();
    ShowCtrl("LabelGamestop");
    HideCtrl("LabelGamestart");
    if (m_phase != Phase::Growing) return;

    StopGrowingSound();
    m_phase = Phase::Leaving;
    // Must be read before the NewStamp below, which starts the elapsed time again from 0.
    const float value = static_cast<float>(Elapsed() * m_tracks[m_nTrack].growthSpeed) * kGrowthRate;
    if (value >= kGoodFrom && value < static_cast<float>(kOverFull)) {
        ++m_anGood[m_nTrack];
        PlaySE(Sound::kGood);
        TrackCtrl("Flower_progress").Hide();
        // A perfect flower needs both a fill from 99 to below 101 and a catch within 5 pixels. It
        // counts the same as a good one; only the picture differs.
        const bool perfect = value >= kPerfectFrom && value < kPerfectBelow && m_bPerfectCatch;
        TrackCtrl(perfect ? "perfect" : "flowergood").Show().With([](Ctl2D::CCtlBase& picture) {
            if (auto* shown = dynamic_cast<Ctl2D::CCtlStatic*>(&picture)) shown->RestartAnimation();
        });
        ++m_nLives;
    } else {
        TrackCtrl("Notfull_progress").SetPosition(m_flower.x, m_flower.y).Show();
        TrackCtrl("Flower_progress").Hide();
        PlaySE(Sound::kFailed);
    }
    NewStamp();
}

// m_bStarted stays true, but with the phase at Ended and no result pending Update does nothing
// until StartGame.
void CPlantGameDlg::PlayAgain() {
    DisableCtrl("BNplayAgain");
    ShowCtrl("winnormal");
    for (const char* hidden : {"wingame", "LabelGamestop", "LabelGamestart", "Win", "Lose"}) HideCtrl(hidden);
    m_anGood = {};
    m_nTurn = 0;
    m_bResultPending = false;
}

void CPlantGameDlg::Report() {
    // Reached from the close button, or from Update after a win. If no report is handed out,
    // nothing is sent and the dialog still closes.
    if (auto report = TakeCareGameReport(m_byPot, PlantCareCode::kCheerUp, m_byJoint, m_bWon, m_byDifficulty)) {
        Send(*report);
    }
    m_bResultPending = false;
    Close();
}

void CPlantGameDlg::StopGrowingSound() {
    if (auto* sound = CSoundEffectMgr::TryGet()) sound->StopEffect(Sound::kGrowing);
}

uint32_t CPlantGameDlg::Elapsed() const {
    return LocalTime().Now() - m_nPhaseStamp;
}

void CPlantGameDlg::NewStamp() {
    m_nPhaseStamp = LocalTime().Now();
}

// Moves the hidden pictures along too, so OnSpaceUp can show flowergood or perfect without placing
// them.
void CPlantGameDlg::PlaceFlower(float x, float y) {
    m_flower = {x, y};
    for (const char* picture : kFlowerPictures) TrackCtrl(picture).SetPosition(x, y);
    TrackCtrl("Huapen").SetPosition(x, y + m_tracks[m_nTrack].potOffset);
}

void CPlantGameDlg::ClearTracks() {
    for (int track = 0; track < 2; ++track) {
        for (const char* picture : kTrackPictures) Find(Format("%s%d", picture, track)).Hide();
        for (const char* bar : {"Flower_progress", "Notfull_progress"}) Find(Format("%s%d", bar, track)).Hide();
        Find<Ctl2D::CCtlProgressBar>(Format("Flower_progress%d", track)).Call(&Ctl2D::CCtlProgressBar::SetPos, 0);
    }
}

// Both bars get the value, the hidden one too, so Notfull_progress shows the fill reached when
// OnSpaceUp puts it in place of Flower_progress.
void CPlantGameDlg::SetBars(int track, int value) const {
    for (const char* bar : {"Flower_progress", "Notfull_progress"})
        Find<Ctl2D::CCtlProgressBar>(Format("%s%d", bar, track)).Call(&Ctl2D::CCtlProgressBar::SetPos, value);
}
