#pragma once

#include "2DControl/controls/CtlReportList.h"
#include "2DControl/controls/CtlTab.h"
#include "2DControl/dialog/DlgBase.h"
#include "dialog/invite/ChannelPlayers.h"
#include "net/msg/Lobby.h"

/// Lists the players of the channel who are in no room, all of them, the friends and the family, and invites the one
/// chosen into the player's room. The game room opens it.
class CInviteDlg final : public CDlgBase {
public:
    CInviteDlg();

    /// In the order of the lists.
    const std::vector<CPlayerInfo>& GetPlayers() const { return m_players.GetPlayers(); }

private:
    /// The pages of the tab, in the order of the lists.
    static constexpr int kPageCount = 3;

    void Load() override;
    void OnInvite();
    static void OnInviteResult(const StageInviteRefusal& refusal);
    void EnableClosing() const;

    CChannelPlayers m_players;
    CtlHandle<Ctl2D::CCtlTab> m_tab;
    std::array<CtlHandle<>, 2> m_closeButtons;
};
