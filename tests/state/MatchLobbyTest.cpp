/*
 * Checks the match lobby at two levels: the clock, win rate and pet reward calculations are called
 * directly with chosen values, while the remaining tests drive a running client. Those tests
 * alternate between scripts given to Play, which click, wait and check, and messages pushed as if
 * the server had sent them. Singletons such as CRoomData and IScreens carry state into a screen,
 * so they are filled before it is entered.
 */
#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlReportList.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomData.h"
#include "dialog/lobby/RiskResultDlg.h"
#include "net/msg/Lobby.h"
#include "net/msg/Match.h"
#include "net/msg/Partner.h"
#include "net/msg/Player.h"
#include "state/common/OwnPanel.h"
#include "state/common/PetOuting.h"
#include "state/matchlobby/StateMatchLobby.h"
#include "support/ClientTest.h"

namespace {

// The time is in milliseconds and partial seconds are cut, so 999 left shows 0:00 while exactly 0
// shows no clock. Whole hours are dropped: 3725 seconds is 62:05 and shows as 2:05. In the wrapped
// case the unsigned difference is 20000 + 10000 = 30000, yet an end just 1 ms in the past must
// count as over, not as a huge remainder.
TEST(MatchLobby, ShowsTheTimeLeftBelowAnHour) {
    constexpr uint32_t kNow = 3'600'000;
    const std::tuple<uint32_t, uint32_t, std::optional<MatchClock>> cases[] = {
        {kNow + 65'000, kNow, MatchClock{1, 5}},
        {kNow + 999, kNow, MatchClock{0, 0}},
        {kNow, kNow, std::nullopt},
        {kNow - 1, kNow, std::nullopt},
        {kNow + 3'725'000, kNow, MatchClock{2, 5}},
        // Across the clock's wrap.
        {20'000, 0xFFFF'FFFFu - 9'999, MatchClock{0, 30}},
    };
    for (const auto& [end, now, shown] : cases) EXPECT_EQ(MatchTimeLeft(end, now), shown) << end << " at " << now;
}

TEST(MatchLobby, CountsWinsInTheNoteModesOnly) {
    CPlayerInfo player;
    player.m_nWins = 3, player.m_nDraws = 1, player.m_nWins2 = 5, player.m_nLosses2 = 5;
    // A draw counts as a game played but not as a win: 3 of 3 + 1 gives 75. Over all modes it is 3
    // + 5 wins in 14 games.
    EXPECT_DOUBLE_EQ(WinPercent(player, WinRate::NoteModes), 75.0);
    EXPECT_DOUBLE_EQ(WinPercent(player, WinRate::AllModes), 8.0 / 14 * 100);
    // A player without games gets 0, not the result of a division by zero.
    EXPECT_DOUBLE_EQ(WinPercent(CPlayerInfo{}, WinRate::NoteModes), 0.0);
}

TEST(PetOutings, ShowFiveFindsAtTheMostWithTheMoneyLast) {
    const auto find = [](std::vector<int32_t> items, int32_t money) {
        return PetOutingRewards({.kind = PetOutingNotice::kFinds, .items = std::move(items), .money = money});
    };
    // Money becomes a single item whose id depends on the amount: 100, 150 and 201 give three
    // successive ids.
    EXPECT_EQ(find({}, 150), (std::vector{1090901}));
    EXPECT_EQ(find({7}, 100), (std::vector{7, 1090900}));
    EXPECT_EQ(find({}, 201), (std::vector{1090902}));
    // The limit of five covers the money too, so with seven items found neither the last two nor
    // the money is shown.
    EXPECT_EQ(find({1, 2, 3, 4, 5, 6, 7}, 500), (std::vector{1, 2, 3, 4, 5}));
    EXPECT_EQ(find({}, 0), std::vector<int32_t>{});
    EXPECT_EQ(find({}, -5), std::vector<int32_t>{});
}

TEST_F(CClientTest, EveryFindOfAPetIsShownOnceNoOtherDialogIsOpen) {
    IState& screen = StartOnBlankScreen(StateId::MatchLobby);
    CPetOuting outings(screen, {.queueFinds = true});
    const auto find = [](int32_t item) { return PetOutingNotice{.kind = PetOutingNotice::kFinds, .items = {item}}; };
    screen.Open<CRiskResultDlg>(std::vector{1090004});
    // Both finds arrive while the result dialog is still open, so they have to queue and then
    // appear one per click, in order of arrival.
    Client().Push(find(101127));
    Client().Push(find(101133));
    // The own record is requested while the first dialog still stands, without waiting for the
    // finds to be shown.
    Client().ExpectSent<OwnRecordReq>();
    Play("wait 500\nexpect-text ItemName \"奶酪\"\nclick ok\nwait 500\nexpect-text ItemName \"浮云碎片\"");
    Play("click ok\nwait 500\nexpect-text ItemName \"质感绒布\"\nclick ok\nwait 500\nexpect-hidden ItemName");

    // A notice with neither items nor money gets a message box instead of the item dialog.
    Client().Push(PetOutingNotice{.kind = PetOutingNotice::kFinds});
    Client().ExpectBox("很遗憾,您的伙伴一无所获");
    Play("click Dialog-Close");
    Client().Push(PetOutingNotice{.kind = PetOutingNotice::kHappening, .happening = 8});
    Client().Push(PetOutingNotice{.kind = PetOutingNotice::kHappening, .happening = 7});
    Client().ExpectBox("您的伙伴在外打工，经验值增加了");
}

TEST_F(CClientTest, TheMatchLobbyListsDanceMatPlayersFirstAndKeepsTheRowsOfFriendsWhoLeave) {
    Play("include to-match-lobby.txt\nmute 14000\nwait 100\nforget-sent");
    const auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(CQelUIMgr::Get().FindControl("AllUserList"));
    ASSERT_TRUE(list);
    ChannelArrivalNotice arrival;
    arrival.player.m_szName = "Stomper";
    arrival.player.m_wLevel = 196;
    arrival.player.m_byDevice = InputDeviceMode::DanceMat;
    Client().Push(arrival);
    arrival.player.m_szName = "Typist";
    arrival.player.m_byDevice = InputDeviceMode::Keyboard;
    Client().Push(arrival);
    Play("wait 50");
    // Row 0 is already taken, so the first place open to a dance mat player is row 1; the keyboard
    // player goes to the end.
    EXPECT_EQ(list->FindItem("Stomper"), 1);
    EXPECT_EQ(list->FindItem("Typist"), list->GetRowCount() - 1);
    EXPECT_EQ(list->GetCellText(1, 2), "S1");
    EXPECT_EQ(list->GetCellText(1, 3), "大厅");
    EXPECT_FALSE(Client().WasSent(FriendListReq::kId));
    // A move into a room rewrites the same columns.
    Client().Push(UserStatusNotice{"Typist", 7});
    Play("wait 50");
    // The row is looked up again rather than assumed unchanged after the update.
    const int typist = list->FindItem("Typist");
    EXPECT_EQ(list->GetCellText(typist, 3), "007");
    EXPECT_EQ(list->GetCellText(typist, 4), "Typist");
    EXPECT_EQ(list->GetCellText(typist, 5).value_or(""), "");
    // The match lobby reads the location of a player that it holds, and nothing after it; of others, only the name.
    Play("push 2028 str:\"Typist\"\nexpect-error \"message 2028 dropped\"\npush 2028 str:\"Nobody\"\nwait 50");
    EXPECT_EQ(list->GetCellText(typist, 3), "007");
    // Each location is sent with a different number of bytes after it, and all must be accepted.
    // The number is padded to three digits, so 8 reads 008.
    for (const auto& [rest, location] : {std::pair{"u8:8", "008"}, {"u8:9 i16:0", "009"}, {"u8:10 i32:0", "010"}}) {
        Play(Format("push 2028 str:\"Typist\" %s\nwait 50", rest));
        EXPECT_EQ(list->GetCellText(typist, 3), location) << rest;
    }

    // 阿峰 is a friend of the stand-in's players.
    Client().Push(ChannelLeaveNotice{"阿峰"});
    Play("click FriendButton\nwait 50");
    const auto* friends = dynamic_cast<Ctl2D::CCtlReportList*>(CQelUIMgr::Get().FindControl("FriendList"));
    ASSERT_TRUE(friends);
    const int row = friends->FindItem("阿峰");
    // GetRow below needs a valid index, so a missing friend must end the test here.
    ASSERT_GE(row, 0);
    // The friend's row stays, with its location emptied and the text of column 4 greyed.
    EXPECT_EQ(friends->GetCellText(row, 3), "");
    EXPECT_EQ(friends->GetRow(row)->cells.at(4).color, 0xFF515151u);
}

// Five minutes are 300000 ms: the first long wait stops just short of that and the next 3000 ms
// pass it. Sent messages are forgotten after entry, so a request made on the way in cannot satisfy
// the check.
TEST_F(CClientTest, TheMatchLobbyAsksForMailEveryFiveMinutes) {
    // Without a match, which would take the player away first.
    Play("mute 2500\ninclude to-match-lobby.txt\nforget-sent\nframe 1000\nwait 298000\nexpect-not-sent 6000");
    Play("wait 3000\nexpect-sent 6000");
}

TEST_F(CClientTest, TheMatchLobbyExplainsOnlyTheRefusalsOfItsOwnRooms) {
    Play("mute 2500\ninclude to-match-lobby.txt");
    for (const int32_t result : {CreateRefusal::kHouseDissolving, -3}) {
        Client().Push(CreateRoomAck{.result = result});
        Play("frame 100\nexpect-no-box");
    }
    // A refusal of its own that has no text shows nothing.
    Client().Push(IntoRoomAck{.result = -1, .reason = -5});
    Play("frame 100\nexpect-no-box");
    // This refusal does have a text, which shows that the silence above is not just boxes failing
    // to open.
    Client().Push(CreateRoomAck{.result = CreateRefusal::kLevelTooLow});
    Client().ExpectBox("至少需要10级才可创建此房间，请继续加油吧");
}

/// The partner match is reached by the server's call, which the selection screen follows.
void EnterPartnerMatch(CHarness& client) {
    // Area, server and the challenge flag must be in place before the state is requested, because
    // the selection screen acts on them to go on to the match lobby.
    CRoomData::Get().m_wSavedAreaId = Area::kPartnerMatch;
    CRoomData::Get().m_wSavedServerId = 0;
    IScreens::Get().HandOver().partnerChallenge = true;
    client.RequestState(StateId::LobbySel);
    client.WaitState(StateId::MatchLobby);
}

TEST_F(CClientTest, ThePartnerMatchSignsUpOnEntryAndWithdrawsBeforeLeaving) {
    Play("include to-lobby.txt");
    EnterPartnerMatch(Client());
    Play("wait 1500");
    Shot("partner-lobby");
    Play(R"(
        expect-sent 12025
        expect-shown partnermode
        expect-shown PartnerButton
        expect-hidden gamemode0
        expect-hidden matchgamemode0
        click returnlubbysel
        expect-box "您是否需要取消报名？"
        click Dialog-OK
        expect-sent 12020
        wait-state 2
        expect-sent 1009
    )");
    // Back to the ordinary lobby by hand, so that the partner match can be entered a second time.
    // This time nobody withdraws, and the player is taken on to state 6 without message 2500 being
    // sent.
    Play("click area0\nclick server0\nwait-state 16");
    EnterPartnerMatch(Client());
    Play("expect-not-sent 2500\nwait 20000\nwait-state 6");
}

// The team may be looked at here, but not changed.
TEST_F(CClientTest, ThePartnerMatchShowsTheTeamWithItsButtonsDisabled) {
    Play("include to-lobby.txt");
    EnterPartnerMatch(Client());
    // Message 12000 is muted before the click, so the answer pushed below, that there is no
    // partner, is the one the panel works from.
    Play("mute 12000\nwait 1500\nclick PartnerButton\nexpect-sent 12000\nwait 500");
    Client().Push(PartnerInfoAck{.result = PartnerInfoAck::kNoPartner});
    for (int button = 1; button <= 7; ++button) Play(Format("expect-disabled btn%d", button));
    Play("expect-enabled btn0\nwait 500");
    Shot("partner-match-team");
}

}  // namespace
