#pragma once

#include "2DControl/controls/CtlReportList.h"
#include "2DControl/controls/CtlTab.h"
#include "2DControl/dialog/DlgBase.h"
#include "data/player/PlayerInfo.h"
#include "net/msg/Friend.h"
#include "net/msg/Lobby.h"
#include "net/msg/Player.h"

/// The first of `players` with that nickname, ASCII letters compared without case; null if there is none.
CPlayerInfo* FindPlayerByName(std::vector<CPlayerInfo>& players, std::string_view name);
/// Those sorted by it come by falling intimacy.
bool PlayerSortGreater(const CPlayerInfo& a, const CPlayerInfo& b);

/// Lists the players of the channel who are in no room, all of them, the friends and the family, and invites the one
/// chosen into the player's room. The game room opens it.
class CInviteDlg final : public CDlgBase {
public:
    CInviteDlg();

    /// In the order of the lists.
    const std::vector<CPlayerInfo>& GetPlayers() const { return m_players; }

private:
    enum Page { kAll, kFriends, kFamily, kPageCount };

    void Load() override;
    void OnPlayerList(const PlayerListAck& ack);
    void OnFriendList(const FriendListAck& ack);
    void OnInvite();
    static void OnInviteResult(const StageInviteRefusal& refusal);
    void FillLists();
    void AppendRow(Page page, const CPlayerInfo& player, std::string_view name) const;

    /// Copies, gathered over every part of the list.
    std::vector<CPlayerInfo> m_players;
    CtlHandle<Ctl2D::CCtlTab> m_tab;
    std::array<CtlHandle<Ctl2D::CCtlReportList>, kPageCount> m_lists;
    std::array<CtlHandle<>, 2> m_closeButtons;
};
