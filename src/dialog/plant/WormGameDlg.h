#pragma once

#include "2DControl/dialog/DlgBase.h"
#include "dialog/plant/WormBoard.h"
#include "system/input/KeyMapper.h"

namespace Ctl2D {
class CNoteBoard;
}

/// The worm game of an insect-killing care: worms crawl along three lanes from each side towards the middle, and the
/// keypad's 7 4 1 and 9 6 3 catch them there. Six worms that get through lose the game. While it is open the house
/// screens take no invitations, and the keys that the house walks with are put back when it closes.
class CWormGameDlg final : public CDlgBase {
public:
    static constexpr int kLives = 6;
    static constexpr uint32_t kReportAfterMs = 5000;

    /// `role` is 1 when this client asked for the care (a joint care), 0 when the server started it: the result goes
    /// out won or lost for 1, and only when won for 0.
    CWormGameDlg(uint8_t pot, uint8_t role);
    ~CWormGameDlg() override;

private:
    enum class Phase { Build, FirstIntro, SecondIntro, Start, Playing, Result, Won, Waiting };

    void Load() override;
    void Update() override;
    /// As the close button: what was played is reported.
    void OnEscape() override { ReportAndClose(); }

    void ChooseDifficulty(int difficulty);
    void StartGame();
    void BuildBoard();
    void OnIntroEnded(int intro);
    void OnWormThrough();
    void OnAdvance(float distance);
    void ReportAndClose();
    void PlayAgain();
    Ctl2D::CNoteBoard* Board() const;
    bool IsCleared() const;

    uint8_t m_byPot;
    uint8_t m_byRole;
    Phase m_phase = Phase::FirstIntro;
    uint8_t m_byDifficulty = 1;
    int m_nLives = kLives;
    int m_nWormTotal = 0;
    uint32_t m_nWinStamp = 0;
    int m_nGames = 0;
    int m_nProgressTotal = 0;
    float m_fProgress = 0;
    WormBoard m_board;
    CKeyMapper::Mapping m_savedKeys;
};
