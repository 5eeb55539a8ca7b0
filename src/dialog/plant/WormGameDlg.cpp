/*
 * Runs the worm game as a state machine: Load wires the callbacks, and each Update acts on the
 * current phase. The first intro leads to the difficulty choice, StartGame to building the board
 * and the second intro, and that intro's end to play. Between these the phase is Waiting, and only
 * a button or an intro's finish moves it on. During play the note board's callbacks change the
 * lives and the progress, which Update and the final report read. A lost game can be played again;
 * a won one reports and closes by itself.
 */
#include "dialog/plant/WormGameDlg.h"

#include "2DControl/controls/Ctl3StateButton.h"
#include "2DControl/controls/CtlNoteView.h"
#include "2DControl/controls/CtlProgressBar.h"
#include "2DControl/effects/AnimationEffect.h"
#include "base/Random.h"
#include "dialog/plant/CareGame.h"
#include "sound/SoundEffectMgr.h"
#include "sound/SoundTables.h"
#include "system/InstanceMgr.h"
#include "system/config/ClientConfig.h"
#include "system/render/UIPicMgr.h"

namespace {

constexpr std::string_view kPictures = "MiniGame\\";

namespace Sound {
constexpr int kThrough = 272;
constexpr int kHit = 273;
constexpr int kMusic = 274;
constexpr int kKey = 275;
}  // namespace Sound

constexpr std::array kDifficultyButtons{"BNDiffEasy", "BNDiffNomal", "BNDiffHard"};
/// The lane markers, in the board's order of lanes.
constexpr std::array kLaneMarkers{"LT", "L", "LB", "RT", "R", "RB"};
constexpr std::array kIntros{"TransformLogo0", "TransformLogo1"};
constexpr Color kBarCaption = 0xFFFFFF;
constexpr int kFullBar = 99;

}  // namespace

CWormGameDlg::CWormGameDlg(uint8_t pot, uint8_t role)
    : CDlgBase({.layout = "MiniGame\\WormGameDlg.xml"}), m_byPot(pot), m_byRole(role) {
    // Paired with LeaveCareGame in the destructor, whose result decides whether the pictures
    // loaded here are released.
    EnterCareGame();
    CUIPicMgr::Get().LoadPics(kPictures);
}

CWormGameDlg::~CWormGameDlg() {
    // The house walks with keys of its own: they come back whichever way the game ends.
    if (auto* keys = CKeyMapper::TryGet(); keys && IsLoaded()) keys->SetMap(std::move(m_savedKeys));
    // The keys are restored above this exit, so they come back even when the pictures and the
    // music are left as they are.
    if (!LeaveCareGame()) return;
    CUIPicMgr::Get().UnloadPics(kPictures);
    if (auto* sound = CSoundEffectMgr::TryGet()) {
        sound->PlayBgm(BgmKind::kLobby, true);
        sound->StopVoice();
    }
}

void CWormGameDlg::Load() {
    OnClick("BNclose", [this] { ReportAndClose(); });
    OnClick("BNplayAgain", [this] { PlayAgain(); }).Disable();
    for (int i = 0; i < static_cast<int>(kDifficultyButtons.size()); ++i) {
        OnClick(kDifficultyButtons[i], [this, i] { ChooseDifficulty(i + 1); });
        // The first button is checked to match m_byDifficulty, which starts at 1.
        Find<Ctl2D::CCtl3StateButton>(kDifficultyButtons[i]).SetChecked(i == 0);
    }
    for (int life = 1; life <= kLives; ++life) HideCtrl(Format("LBHP%d", life));
    OnClick("BNStartGame", [this] { StartGame(); }).Hide();
    HideCtrl("LBWin");
    HideCtrl("LBLose");

    Find<Ctl2D::CCtlBeatupNote>("BUNote").Hide();
    if (Ctl2D::CNoteBoard* board = Board()) {
        Listen(board->OnJudged, [](const Ctl2D::CNoteBoard::LaneResults& hits) {
            for (const int hit : hits) {
                // Negative entries are skipped; each other lane result plays the hit sound once.
                if (hit >= 0) PlaySE(Sound::kHit);
            }
        });
        Listen(board->OnNoteFinished, [this] { OnWormThrough(); });
        Listen(board->OnLaneKey, [this](int lane) {
            if (lane >= 0 && lane < static_cast<int>(kLaneMarkers.size())) {
                Find<Ctl2D::CCtlStatic>(kLaneMarkers[static_cast<size_t>(lane)])
                    .Call(&Ctl2D::CCtlStatic::RestartAnimation);
            }
            PlaySE(Sound::kKey);
        });
        Listen(board->OnAdvance, [this](float distance) { OnAdvance(distance); });
    }
    Find<Ctl2D::CCtlProgressBar>("pro_bugs").With([](Ctl2D::CCtlProgressBar& bar) {
        bar.SetRange(0, kFullBar);
        bar.SetPos(kFullBar);
        bar.SetTextColor(kBarCaption);
    });
    for (const char* marker : kLaneMarkers) {
        Find<Ctl2D::CCtlStatic>(marker).With([](Ctl2D::CCtlStatic& picture) {
            if (Ctl2D::CAnimationEffect* animation = picture.GetBackground()) {
                animation->Reset();
                // One run per restart, so a lane key plays its marker's animation once and does
                // not leave it looping.
                animation->SetRepeatTimes(1);
            }
        });
    }
    for (int intro = 0; intro < static_cast<int>(kIntros.size()); ++intro) {
        OnEffectFinish(kIntros[intro], [this, intro] { OnIntroEnded(intro); });
    }
    for (const char* window : {"win_difficult", "win_nboard", "win_hp"}) Find(window);
    HideCtrl("win_tips");

    // The map has to be saved before the numpad binding is applied, or the destructor would put
    // the game's keys back instead of the house's.
    m_savedKeys = CKeyMapper::Get().GetMap();
    CClientConfig::Get().ApplyNumpadBinding();
    CSoundEffectMgr::Get().StopBgm();
    CSoundEffectMgr::Get().PlayVoiceSE(Sound::kMusic);
}

void CWormGameDlg::Update() {
    switch (m_phase) {
    case Phase::Build:
        // The board comes first, since the worm count is taken from it.
        BuildBoard();
        m_nWormTotal = m_board.WormCount();
        m_nLives = kLives;
        if (Ctl2D::CNoteBoard* board = Board()) board->ResetClock();
        m_phase = Phase::SecondIntro;
        break;
    case Phase::FirstIntro:
        FindEffect(kIntros[0]).Restart();
        for (const char* window : {"win_difficult", "win_hp", "win_nboard"}) HideCtrl(window);
        // Waiting keeps the next Update from restarting the intro; OnIntroEnded sets the phase
        // that follows.
        m_phase = Phase::Waiting;
        break;
    case Phase::SecondIntro:
        FindEffect(kIntros[1]).Restart();
        for (const char* window : {"win_difficult", "BNStartGame", "win_tips"}) HideCtrl(window);
        m_phase = Phase::Waiting;
        break;
    case Phase::Start:
        if (Ctl2D::CNoteBoard* board = Board()) board->Start();
        ShowCtrl("BUNote");
        // Counts games that really began. ReportAndClose sends nothing while this is 0, so closing
        // during the first intro or the difficulty choice is not reported.
        ++m_nGames;
        m_phase = Phase::Playing;
        break;
    case Phase::Playing:
        // Play goes on while worms remain and lives are left; either one running out ends it.
        if (!IsCleared() && m_nLives > 0) break;
        // Worms left on a lost board would go on costing lives that are no longer shown.
        if (Ctl2D::CNoteBoard* board = Board()) board->Stop();
        HideCtrl("BUNote");
        m_phase = Phase::Result;
        break;
    case Phase::Result:
        HideCtrl("LBWin");
        HideCtrl("LBLose");
        // Lives are tested before anything else, so if the last worm on the board also takes the
        // last life, the game is lost.
        if (m_nLives <= 0) {
            ShowCtrl("LBLose");
            EnableCtrl("BNplayAgain");
            m_phase = Phase::Waiting;
        } else {
            ShowCtrl("LBWin");
            DisableCtrl("BNplayAgain");
            m_nWinStamp = LocalTime().Now();
            m_phase = Phase::Won;
        }
        break;
    case Phase::Won:
        // The win picture stays up for the delay: a win stamped at 12000 closes at 17000, unless
        // the player closes the dialog earlier.
        if (LocalTime().Now() - m_nWinStamp >= kReportAfterMs) ReportAndClose();
        break;
    case Phase::Waiting: break;
    }
}

void CWormGameDlg::ChooseDifficulty(int difficulty) {
    for (size_t i = 0; i < kDifficultyButtons.size(); ++i) {
        Find<Ctl2D::CCtl3StateButton>(kDifficultyButtons[i]).SetChecked(static_cast<int>(i) == difficulty - 1);
    }
    m_byDifficulty = static_cast<uint8_t>(difficulty);
}

void CWormGameDlg::StartGame() {
    HideCtrl("BNStartGame");
    m_nLives = kLives;
    m_phase = Phase::Build;
}

void CWormGameDlg::BuildBoard() {
    // Difficulties count from 1 and the table from 0, so m_byDifficulty must stay within 1 to 3.
    const WormDifficulty& difficulty = kWormDifficulties[static_cast<size_t>(m_byDifficulty - 1)];
    CRand random(Clock::Now());
    m_board = BuildWormBoard(difficulty, [&random] { return random.Next(); });
    Ctl2D::CNoteBoard* board = Board();
    // With a column width of 40 and the farthest worm in column 80, the total is 41 * 80 = 3280.
    // Without a board the width is 0, and so is the total.
    m_nProgressTotal = WormProgressTotal(board ? board->GetColumnWidth() : 0, m_board.lastColumn);
    m_fProgress = 0;
    if (!board) return;
    board->SetSpeed(difficulty.speed);
    board->SetNotes(m_board.cells, static_cast<size_t>(m_board.columns));
}

void CWormGameDlg::OnIntroEnded(int intro) {
    if (intro == 0) {
        for (const char* shown : {"win_difficult", "BNStartGame", "win_tips"}) ShowCtrl(shown);
        m_phase = Phase::Waiting;
        return;
    }
    for (const char* shown : {"win_hp", "win_nboard"}) ShowCtrl(shown);
    ShowCtrlRange("LBHP", 1, kLives);
    // The board starts only at the next Update, once the lives and the board's window are shown.
    m_phase = Phase::Start;
}

void CWormGameDlg::OnWormThrough() {
    --m_nLives;
    // The first worm through takes the lives from 6 to 5 and hides LBHP6; the last hides LBHP1.
    // Further worms can push the count below 0, where no label exists, hence the range test.
    if (m_nLives >= 0 && m_nLives < kLives) HideCtrl(Format("LBHP%d", m_nLives + 1));
    PlaySE(Sound::kThrough);
}

void CWormGameDlg::OnAdvance(float distance) {
    // Capped at the total, so distance travelled after the farthest worm has come in adds nothing.
    m_fProgress = std::min(m_fProgress + distance, static_cast<float>(m_nProgressTotal));
    Find<Ctl2D::CCtlProgressBar>("pro_bugs")
        .Call(&Ctl2D::CCtlProgressBar::SetPos, WormProgressPercent(m_fProgress, m_nProgressTotal));
}

void CWormGameDlg::ReportAndClose() {
    // The close button, Escape and the win delay all end here; the test keeps a second call from
    // reporting again.
    if (IsClosing()) return;
    if (m_nGames > 0) {
        // Closing while worms are still on the board counts as a loss, even with lives left.
        const bool won = m_nLives > 0 && IsCleared();
        // The report may come back empty, and then the dialog closes without sending.
        if (auto report = TakeCareGameReport(m_byPot, PlantCareCode::kKillInsects, m_byRole, won, m_byDifficulty)) {
            Send(*report);
        }
    }
    Close();
}

void CWormGameDlg::PlayAgain() {
    HideCtrl("LBWin");
    HideCtrl("LBLose");
    DisableCtrl("BNplayAgain");
    // Both intros are reset because a new round runs through each of them again. The lives and the
    // board stay as they were until StartGame.
    for (const char* intro : kIntros) FindEffect(intro).Reset();
    ChooseDifficulty(1);
    m_phase = Phase::FirstIntro;
}

// Looked up on each call and null when the view is absent, so callers test the result.
Ctl2D::CNoteBoard* CWormGameDlg::Board() const {
    const auto* view = FindOptional<Ctl2D::CCtlBeatupNote>("BUNote").Get();
    return view ? view->GetBoard() : nullptr;
}

bool CWormGameDlg::IsCleared() const {
    const Ctl2D::CNoteBoard* board = Board();
    // A missing board counts as cleared, so the Playing phase cannot wait for worms that will
    // never come.
    return !board || board->IsEmpty();
}
