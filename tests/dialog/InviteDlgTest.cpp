/*
 * Opens the invite dialog on a blank room screen and feeds it player, family and friend lists by
 * hand, checking which names each tab shows and what Invite sends. The player list comes in parts,
 * and the Close buttons stay disabled until the last part has arrived, though Escape works before
 * that.
 */
#include "dialog/invite/InviteDlg.h"

#include "2DControl/QelUIMgr.h"
#include "data/family/FamilyMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/msg/Friend.h"
#include "net/msg/Lobby.h"
#include "net/msg/Player.h"
#include "state/State.h"
#include "support/ClientTest.h"
#include "system/InstanceMgr.h"

namespace {

PlayerData Listed(std::string_view name, int32_t intimacy, uint8_t location = kInLobby, uint16_t level = 20) {
    PlayerData player;
    player.m_szName = name;
    player.m_nFriendOrder = intimacy;
    player.m_byLocation = location;
    player.m_wLevel = level;
    player.m_bySex = kFemale;
    return player;
}

// Reads the names from column 5, top to bottom. A control that is missing or is no report list
// also gives an empty result, and a cell without text gives "?", so its row still counts.
std::vector<std::string> Names(std::string_view list) {
    const auto* rows = dynamic_cast<const Ctl2D::CCtlReportList*>(CQelUIMgr::Get().FindControl(list));
    std::vector<std::string> names;
    for (int row = 0; rows && row < rows->GetRowCount(); ++row)
        names.push_back(rows->GetCellText(row, 5).value_or("?"));
    return names;
}

using InviteDlgTest = CClientTest;

TEST_F(InviteDlgTest, ListsThoseInTheLobbyByIntimacyAndInvitesTheChosenOne) {
    IState& screen = StartOnBlankScreen(StateId::Room);
    // Muted before the dialog opens, because opening it already asks for the list and only the
    // pushed answers should fill it.
    Play("mute 2010\nmute 14000");
    screen.Open<CInviteDlg>();
    Client().ExpectSent<PlayerListReq>();
    // The leading true announces another part. InRoom has the highest intimacy but is not in the
    // lobby, so it must appear in no tab.
    Client().Push(PlayerListAck{true, {Listed("Five", 5), Listed("InRoom", 99, 7)}});
    Play("wait 500\nexpect-disabled Close\nexpect-disabled Close1");
    // The family keeps the order of its members, and those who are not listed are left out.
    FetchOwnRecord();
    OwnPlayer()->m_bFamilyMember = true;
    CFamilyMgr::Get().m_ownFamily.members = {{"Minus"}, {"Ghost"}, {"InRoom"}, {"Five"}};
    Client().Push(PlayerListAck{false, {Listed("Minus", -1), Listed("Twelve", 12, kInLobby, 196)}});
    Play("expect-enabled Close");
    EXPECT_EQ(Names("AllUserList"), (std::vector<std::string>{"Twelve", "Five", "Minus"}));
    EXPECT_EQ(Names("FamilyList"), (std::vector<std::string>{"Minus", "Five"}));
    EXPECT_TRUE(Names("FriendList").empty());
    Client().ExpectText("AllUserList", "S1");

    // Letters of a friend's name may differ in case.
    Client().Push(FriendListAck{0, {{"five"}, {"inroom"}}});
    Play("click ListTabCheck1\nwait 300");
    EXPECT_EQ(Names("FriendList"), std::vector<std::string>{"Five"});
    // With no row chosen, the first click on Invite must send nothing.
    Play("click Invite\nexpect-not-sent 2057\nclick-row FriendList 0\nclick Invite");
    Client().ExpectSent(StageInviteReq::kId);
    Client().ExpectBox("已向玩家Five发送邀请");
    Play("click Dialog-Close");

    Client().Push(StageInviteRefusal{StageInviteRefusal::kTooPoor});
    Client().ExpectBox("该玩家G币少于200，请继续邀请其他玩家吧");
    Play("click Dialog-Close\nwait 300");
    // A refusal that has no text shows nothing.
    Client().Push(StageInviteRefusal{-9});
    Play("wait 100\nexpect-no-box");
    Shot("invite");
    Play("key Escape\nwait 500\nexpect-hidden Invite");
}

TEST_F(InviteDlgTest, EscapeClosesItBeforeTheListHasCome) {
    IState& screen = StartOnBlankScreen(StateId::Room);
    Play("mute 2010");
    screen.Open<CInviteDlg>();
    Play("wait 500\nexpect-disabled Close\nkey Escape\nwait 500\nexpect-hidden Invite");
}

}  // namespace
