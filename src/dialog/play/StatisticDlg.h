#pragma once

#include <vector>

#include "2DControl/dialog/DlgBase.h"
#include "net/msg/Play.h"
#include "system/Screens.h"

/// One row of the results: who, and what the server says they made of the song.
struct StatisticRow {
    std::string name;
    GameResultEntry result;
    bool own = false;
};

/// The results of a note-chart game: each player's rank, grades, best combo, score and experience. Its button leaves
/// for the room.
class CStatisticDlg final : public CDlgBase {
public:
    static constexpr size_t kRowCount = 8;

    /// `back` is the room that the game was started from.
    explicit CStatisticDlg(StateId back = StateId::Room);

    void SetSpectator(bool spectator) { m_bSpectator = spectator; }
    /// Whether the game has a replay to keep, which a spectator's has not either; before it loads.
    void SetReplayOffered(bool offered) { m_bReplayOffered = offered; }
    /// The number of rows to come; more than the dialog has are left out.
    void SetPlayerCount(int count);
    /// A row that is no row of the dialog is left out.
    void AddPlayer(StatisticRow row, int index);
    /// Where the player goes once the dialog has closed.
    StateId GetNextState() const { return m_nextState; }
    /// The player has asked for the game's replay to be kept.
    bool IsRecordSaved() const { return m_bRecordSaved; }

private:
    void Load() override;
    void ShowRows();

    bool m_bSpectator = false;
    bool m_bReplayOffered = true;
    bool m_bRecordSaved = false;
    std::vector<std::optional<StatisticRow>> m_rows;
    StateId m_nextState;
};
