#pragma once

#include <optional>
#include <string_view>

#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlNumLabel.h"
#include "2DControl/dialog/DlgBase.h"
#include "dialog/common/OnlineTimeNotice.h"

class CPlayerInfo;

/// The result of a stage of a stage match. Between stages it tells whether the player has passed and asks whether
/// to go on (4056); at the end it shows the table: each player's rank, the stages passed, and whether the player won.
/// The screen fills it and reads the choice once it has closed.
class CMatchStatisStage final : public CDlgBase {
public:
    static constexpr size_t kRowCount = 5;
    static constexpr uint8_t kLastStage = 4;

    /// `tableOnly` is the dialog at the end of the challenge, which only shows the table.
    explicit CMatchStatisStage(bool tableOnly);

    void SetStage(uint8_t stage) { m_byStage = stage; }
    /// The number of ranks that the reveal shows.
    void SetRevealCount(int count) { m_nRevealCount = std::max(count, 0); }
    /// Whether the own player has passed the stage; the choice begins.
    void SetStagePassed(bool passed);
    /// A row of the table: `row` is the player's rank from 0, 255 for none.
    void AddRow(const CPlayerInfo& player, uint8_t row, uint8_t stagesPassed, uint8_t value);
    /// The stage's rows are in: the table may be shown, and the reveal begins.
    void ShowTable();
    void StartReveal() { m_nRevealState = std::max(m_nRevealState, 1); }

    bool IsStopped() const { return m_bStopped; }
    bool WillContinue() const { return m_bContinue; }
    /// The player chose to leave the game, or the dialog closed on its own at the end.
    bool WantsToQuit() const { return m_bQuit; }
    bool WantsToLeave() const { return m_bLeave; }
    bool IsRecordSaved() const { return m_bRecordSaved; }
    bool HasPrizeItem() const { return m_bPrizeItem; }
    bool HasPrizeSetPiece() const { return m_bPrizeSet; }

    /// The player has chosen to go on: the next round's verdict may come at once.
    CDelegateList<> OnContinue;

private:
    void Load() override;
    /// The results stay until their own button or their time closes them.
    void OnEscape() override {}
    void Update() override;
    void UpdateReveal(uint32_t now);
    void UpdateChoice(uint32_t now);
    void OnStageOk();
    void OnStageContinue();
    void OnStageStop();
    void AskToQuit();
    void OnOk();
    void Leave();
    void OnStagePrize(const struct StagePrizeAck& ack);
    bool InStageArea() const;

    uint8_t m_byStage = 0;
    bool m_bTableOnly;
    bool m_bRecordSaved = false;
    bool m_bStagePassed = false;
    uint32_t m_nChoiceStamp = 0;
    bool m_bContinue = false, m_bChoiceMade = false, m_bStopped = false, m_bQuit = false, m_bLeave = false;
    std::optional<uint32_t> m_resultStamp;  ///< When the first row came.

    int32_t m_nExp = 0;
    bool m_bWon = false;
    bool m_bPrizeItem = false, m_bPrizeSet = false;  ///< The stage's prize item, and a piece of a set.

    int m_nRevealState = 0;  ///< 0 before the rows, 1 the ranks one by one, up to 7 when all is shown.
    int m_nRevealIndex = 0, m_nRevealCount = 0;
    uint32_t m_nRevealStamp = 0;

    COnlineTimeNotice m_notice = COnlineTimeNotice::ForResults<CMatchStatisStage>();

    CtlHandle<Ctl2D::CCtlLabel> m_time;
    CtlHandle<Ctl2D::CCtlNumLabel> m_exp;
};
