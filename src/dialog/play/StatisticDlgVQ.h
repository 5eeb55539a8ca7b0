#pragma once

#include <optional>

#include <string>
#include <vector>

#include "2DControl/dialog/DlgBase.h"
#include "dialog/common/OnlineTimeNotice.h"
#include "dialog/play/VQGiftGiving.h"
#include "net/msg/KeySeq.h"
#include "system/Screens.h"

/// What the dialog needs to know of the game besides the rows.
struct VQResultSetup {
    int variant = 0;
    bool freeLayout = true;
    bool spectator = false;
    uint8_t taskFree = 1;  ///< The own level has no task pending.
    int players = 1;       ///< Dancers at the end.
    int teams = 0;         ///< Teams present, in a team layout.
    int ownLevel = 0;
};

/// The results of a key-sequence game: each player's tallies and placement, revealed row by row, then the own
/// experience and whether the player won, and in the festivals the gifts to give. It asks for its rows (4016) when it
/// opens; its OK button, or 30 seconds, leave for the room.
class CStatisticDlg_VQ final : public CDlgBase {
public:
    static constexpr int kRowCount = 6;
    /// Without a click the dialog closes this long after its first row, or after it opened when no row comes.
    static constexpr uint32_t kAutoCloseMs = 30000;

    explicit CStatisticDlg_VQ(VQResultSetup setup);
    /// The family mode's: who won on the totals and who took the emblem (2 side A, 1 both, 0 side B, 255 nobody).
    CStatisticDlg_VQ(VQResultSetup setup, uint8_t familyWinSide, uint8_t familyEmblemSide);

    void SetRowCount(int count) { m_nRowCount = std::clamp(count, 0, kRowCount); }
    /// A row of the results, shown at `index`; `team` 0 is a free player.
    void AddRow(const VQResultRow& row, int index, const std::string& name, uint8_t team, bool own);
    void SetGrowKind(uint8_t kind) { m_byGrowKind = kind; }
    /// An empty gift list: the player may leave at once.
    void EnableOk() { EnableCtrl("ok"); }

    bool WantsReplaySaved() const { return m_bSaveReplay; }
    StateId GetNextState() const { return m_nextState; }

private:
    void Load() override;
    /// The results stay until their own button or their time closes them.
    void OnEscape() override {}
    void Update() override;
    void RevealNext();
    void ShowOwnResult();
    void Finish();
    void ShowMissionHint();
    void ShowFamilyResult(const VQResultRow& row);
    /// The figure of a row's player, if the player is in the room.
    void ShowHead(int number, uint8_t slot, const std::string& name);

    VQResultSetup m_setup;
    int m_nRowCount = 0;
    int m_nRevealed = 0;
    bool m_bRowsPresent = false;
    uint32_t m_nCloseAt = 0;
    uint32_t m_nRevealStamp = 0;
    int m_nStep = 1;
    bool m_bOwnWin = false;
    bool m_bOwnRow = false;
    int32_t m_nExperience = 0, m_nBonus = 0;
    bool m_bLevelGained = false, m_bTaskOpen = false;
    uint8_t m_byGrowKind = 0;
    bool m_bSaveReplay = false;
    StateId m_nextState = StateId::Room;
    std::optional<uint8_t> m_familyWinSide, m_familyEmblemSide;
    COnlineTimeNotice m_notice = COnlineTimeNotice::ForResults<CStatisticDlg_VQ>();
    CVQGiftGiving m_gifts;
    std::optional<int32_t> m_lottery;  ///< While its numbers roll.
    uint32_t m_nLotteryStamp = 0;
};
