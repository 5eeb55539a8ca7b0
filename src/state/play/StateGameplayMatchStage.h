#pragma once

#include "2DControl/controls/CtlProgressBar.h"
#include "net/msg/StageMatch.h"
#include "state/play/MatchPlayScreen.h"
#include "state/play/StageRules.h"

class CMatchStatisStage;

/// The stage match: up to five players dance five songs in a row against the stage's computer dancer, who sits in the
/// first seat. Each round has a target score; the own stage score is shown against the computer dancer's share of it,
/// and after each song the server says who has passed. Whoever fails watches the rest. The result dialog comes after
/// every round, and asks whether to go on.
class CStateGameplayMatchStage final : public CMatchPlayScreen {
public:
    CStateGameplayMatchStage();

    /// The result dialog, while one is open.
    CMatchStatisStage* ResultDialog() { return m_pStageResultDlg; }

private:
    void Load2DInterface() override;
    void Initialize() override;
    void MainStep() override;
    void Leave() override;
    void OnSongEnd() override;
    void OnOwnJudge(size_t tally) override;
    /// The life, and the voice that warns of it running low.
    void ApplyGrade(CStageDancer& own, int grade, size_t tally) override;
    /// The round's music has started: the computer dancer's steps are recorded from its first group.
    void OnSongStarted() override;

    void OnStageStart(std::span<const MatchStartNotice::Entry> entries);
    void OnGo();
    void OnVerdict(const StageVerdictNotice& verdict);
    void OnRows(const StageRowsNotice& rows);
    void OnStageResult(const StageResultNotice& result);
    void OnLeft(uint8_t slot);

    /// The server has ended the round: the next song follows at the start time that 4022 gave.
    void NextStageRound();
    void StartRound();
    void StepRound();
    /// The own head and the computer dancer's, by the picture of each.
    void ShowHeads();
    /// The computer dancer dances every group whole; the recording has its steps too.
    void RecordComputerStep();
    void FinishChallenge();
    void StepEndSequence();
    void PlayEndPoses();
    void UpdateKnockOut();
    /// The challenge is over under the knock-out's pictures; when they have run, its table follows.
    void StartKnockOut();
    /// Dancers who are out walk aside, while others dance on.
    void MoveFallenDancers();
    void UpdateStageProgress();
    /// Opens a result dialog in place of any other; `tableOnly` at the end of the challenge.
    CMatchStatisStage& OpenResultDialog(bool tableOnly);
    void OnResultClosed(const CMatchStatisStage& dialog);
    /// A player who watches may leave the game from the keyboard.
    void LeaveOnKey();
    /// Out of the challenge: the rest is watched.
    void BecomeSpectator();
    int32_t RoundTarget() const;

    uint8_t m_byCurRound = 0;
    uint32_t m_nNextStartTime = 0;
    bool m_bGone = false;  ///< The go has come.
    bool m_bEndOfMatch = false;
    bool m_bRoundEndSent = false;
    bool m_bStageResultIn = false;
    bool m_bResultDlgMade = false;
    /// Set at the start and by each verdict that is followed; cleared when the player goes on, so that the verdict of
    /// the next round is heard however soon it comes.
    bool m_bRoundHold = true;
    bool m_bKnockedOut = false;
    int m_nRecordedMove = -1;  ///< The computer dancer's last recorded group.
    std::vector<MatchStartNotice::Entry> m_vecStartInfo;

    std::vector<size_t> m_placePool;  ///< The places aside that are free, the next last.

    StageTally m_tally;
    int32_t m_nJudgedCount = 0, m_nNoteCount = 0;
    int32_t m_nStageScore = 0, m_nTargetSoFar = 0;

    int m_nEndStep = 0;             ///< 0, 1 when the song has ended, 6 while the poses run.
    std::vector<uint8_t> m_posing;  ///< The seats whose dancers strike a pose.
    CMatchStatisStage* m_pStageResultDlg = nullptr;

    CtlHandle<Ctl2D::CCtlProgressBar> m_ownProgress, m_npcProgress;
    CtlHandle<> m_progressCentre;
};
