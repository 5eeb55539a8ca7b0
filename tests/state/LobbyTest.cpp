/*
 * Checks the lobby's rules at two levels. The plain tests feed messages or values straight to the
 * room table, the room search and the role rules, and compare the results without a running
 * client. The client tests bring a client to the lobby or to a blank screen, then alternate
 * scripted steps, given to Play, with server messages, given to Push. A pushed message shows its
 * effect only after some waiting, so a wait or an expecting step stands between a push and the
 * direct checks on lists and counters. The join tests follow one account across screens: how many
 * room entries the server still owes the player.
 */
#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlReportList.h"
#include "2DControl/dialog/NoticeDlg.h"
#include "data/room/RoomData.h"
#include "dialog/lobby/RiskResultDlg.h"
#include "net/msg/Friend.h"
#include "net/msg/Item.h"
#include "net/msg/Lobby.h"
#include "net/msg/Player.h"
#include "state/State.h"
#include "state/common/PlayerMenu.h"
#include "state/common/RoomJoin.h"
#include "state/common/StageInvitation.h"
#include "support/ClientTest.h"

namespace {

// Builds an open room for six and runs the change last, so a test can override any default, the
// status included. The default change does nothing but must exist, because calling an empty
// std::function throws.
HallRoomEntry WaitingRoom(
    uint8_t number, const std::function<void(HallRoomEntry&)>& change = [](HallRoomEntry&) {}) {
    HallRoomEntry room;
    room.number = number;
    room.status = RoomStatus::Waiting;
    room.capacity = 6;
    change(room);
    return room;
}

// Flattens a view to its room numbers, so one comparison checks both which rooms are listed and
// their order.
std::vector<int> NumbersOf(const CRoomTable::View& rooms) {
    std::vector<int> numbers;
    for (const HallRoomEntry* room : rooms) numbers.push_back(room->number);
    return numbers;
}

TEST(RoomTable, ListsPrivilegedKindsFirstAndIgnoresForeignNumbers) {
    const auto ranked = [](uint8_t number, uint8_t kind, uint32_t key) {
        return WaitingRoom(number, [&](HallRoomEntry& room) { room.kind = kind, room.orderKey = key; });
    };
    CRoomTable table;
    // The leading true says that another part follows, so the table stays incomplete until the
    // part that carries false, and the rooms of both parts end up in one list. Room 200 is outside
    // the numbers the table accepts and leaves no trace.
    table.OnNetMsg(RoomListAck{true, {WaitingRoom(7), ranked(8, 100, 100), ranked(9, 2, 5), WaitingRoom(200)}});
    EXPECT_FALSE(table.IsComplete());
    table.OnNetMsg(RoomListAck{
        false, {ranked(10, 2, 9), WaitingRoom(1, [](HallRoomEntry& room) { room.status = RoomStatus::Playing; })}});
    // A change of kind for a number that the table does not hold must not create a room.
    table.OnNetMsg(ListedRoomKind{250, 2});
    EXPECT_TRUE(table.IsComplete());
    // Kind 2 leads with the higher key first, 10 (key 9) before 9 (key 5). Room 8 follows despite
    // its key of 100, since the kind is compared before the key. The plain rooms come last by
    // number, 1 before 7, although 7 arrived first.
    EXPECT_EQ(NumbersOf(table.GetView(RoomView::All)), (std::vector{10, 9, 8, 1, 7}));

    // Without its kind, room 10 falls back among the plain rooms, behind 7. Room 8 is closed, and
    // room 1 is missing from this view because it is playing.
    table.OnNetMsg(ListedRoomKind{10, 0});
    table.OnNetMsg(ListedRoomClosed{8});
    EXPECT_EQ(NumbersOf(table.GetView(RoomView::Waiting)), (std::vector{9, 7, 10}));
}

// Rooms 1 to 4 each differ from the plain room 5 in one respect, so the number found tells which
// condition turned the earlier rooms away.
TEST(RoomSearch, TakesTheFirstRoomThatSuits) {
    CRoomTable table;
    table.OnNetMsg(
        RoomListAck{false,
                    {WaitingRoom(1, [](HallRoomEntry& room) { room.hasPassword = true; }),
                     WaitingRoom(2, [](HallRoomEntry& room) { room.players = 6; }),
                     WaitingRoom(3, [](HallRoomEntry& room) { room.specialKind = ModeFamily::SkyDance; }),
                     WaitingRoom(4, [](HallRoomEntry& room) { room.playMode = PlayMode::Drum; }), WaitingRoom(5)}});
    // FindStage gives null when nothing suits, which becomes -1, a value that no uint8_t room
    // number can take.
    const auto find = [&](const QuickEnterChoice& choice, uint16_t level, const std::set<uint8_t>& refused = {}) {
        const HallRoomEntry* room = FindStage(table.GetView(RoomView::Waiting), choice, level, refused);
        return room ? room->number : -1;
    };
    // Room 1 has a password and room 2 is full with 6 of 6, so the search reaches 3. At level 9
    // the SkyDance room is closed to the player and 4 is next; with 3 and 4 refused, 5 remains.
    EXPECT_EQ(find({}, 10), 3);
    EXPECT_EQ(find({}, 9), 4);
    EXPECT_EQ(find({}, 10, {3, 4}), 5);
    // Naming the normal mode passes over both the SkyDance room and the drum room. The two
    // searches after it find nothing: level 9 is too low for SkyDance, and no room here is a
    // MonsterHunt.
    EXPECT_EQ(find({ModeFamily::None, {{RoomMode::Normal, PlayMode::Normal}}}, 10), 5);
    EXPECT_EQ(find({ModeFamily::SkyDance}, 9), -1);
    EXPECT_EQ(find({ModeFamily::MonsterHunt}, 10), -1);
}

TEST(RightsGame, OffersWhatRolesAndLimitsAllow) {
    using enum RightsRole;
    // One of each use and potion is left and two attendants fit, so a refusal below comes from the
    // roles, the attendants or the target's numbers, not from an empty stock.
    const auto own = [](RightsRole role, int32_t attendants) {
        return RightsSelfStatusAck{.role = role,
                                   .confusionsLeft = 1,
                                   .rescuesLeft = 1,
                                   .confusionPotions = 1,
                                   .soberPotions = 1,
                                   .attendantCapacity = 2,
                                   .attendants = attendants};
    };
    // A commoner may confuse even with 2 of 2 attendants, while a master needs a free place: 1 of
    // 2 passes, 2 of 2 does not. The target's third value passes at 6 and fails at 7; for a rescue
    // its fourth passes at 3 and fails at 4.
    EXPECT_TRUE(MayConfuse(own(Commoner, 2), {0, Commoner, 6}));
    EXPECT_FALSE(MayConfuse(own(Commoner, 2), {0, Commoner, 7}));
    EXPECT_TRUE(MayConfuse(own(Master, 1), {0, Commoner}));
    EXPECT_FALSE(MayConfuse(own(Master, 2), {0, Commoner}));
    EXPECT_FALSE(MayConfuse(own(Slave, 0), {0, Commoner}));
    EXPECT_TRUE(MayRescue(own(Slave, 0), {0, Slave, 0, 3}));
    EXPECT_FALSE(MayRescue(own(Slave, 0), {0, Slave, 0, 4}));
    EXPECT_FALSE(MayRescue(own(None, 0), {0, Slave}));
}

TEST_F(CClientTest, TheLobbyListsEachPlayerOnce) {
    Play("include to-lobby.txt\nmute 14000");
    const auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(CQelUIMgr::Get().FindControl("AllUserList"));
    ASSERT_TRUE(list);
    const int count = list->GetRowCount();

    ChannelArrivalNotice arrival;
    arrival.player.m_szName = "Stomper";
    arrival.player.m_byDevice = InputDeviceMode::DanceMat;
    // An empty list part followed by the same arrival twice must add a single row. Rows count from
    // 0, so the newcomer stands second.
    Client().Push(PlayerListAck{});
    Client().Push(arrival);
    Client().Push(arrival);
    Play("wait 50");
    EXPECT_EQ(list->GetRowCount(), count + 1);
    EXPECT_EQ(list->FindItem("Stomper"), 1);

    // One leave notice must bring the count back; a duplicate row would survive it.
    Client().Push(ChannelLeaveNotice{"Stomper"});
    Play("wait 50");
    EXPECT_EQ(list->GetRowCount(), count);
}

TEST_F(CClientTest, OnlineFriendsComeFirstAndChangesReachEveryRowOfThePlayer) {
    Play("include to-lobby.txt\nmute 14000\nmute 2031");
    const auto list = [](const char* name) {
        return dynamic_cast<Ctl2D::CCtlReportList*>(CQelUIMgr::Get().FindControl(name));
    };
    // Gives "-" when the list or the cell is missing, which keeps that apart from a cell that
    // exists with empty text, as the picture cell checked below does.
    const auto cell = [&](const char* name, std::string_view player, int column) {
        const auto* rows = list(name);
        return rows ? rows->GetCellText(rows->FindItem(player), column).value_or("-") : "-";
    };
    ASSERT_TRUE(list("FriendList") && list("AllUserList"));

    // Ghost is read between the two online friends and still ends up last, so being online
    // outweighs the order of reading.
    Client().Push(FriendListAck{0, {{"小月"}, {"Ghost"}, {"美嘉", 0, 0, 3000}}});
    Play("wait 50");
    // The online friends stand above the others, the last one read on top.
    EXPECT_EQ(list("FriendList")->FindItem("美嘉"), 0);
    EXPECT_EQ(list("FriendList")->FindItem("小月"), 1);
    EXPECT_EQ(list("FriendList")->FindItem("Ghost"), 2);
    EXPECT_EQ(cell("FriendList", "美嘉", 2), "");  // the handshake picture, past the last grade
    EXPECT_EQ(cell("FriendList", "小月", 2), "Lv1");
    EXPECT_EQ(list("FriendList")->GetRow(2)->cells[4].color, 0xFF888888);

    // Location 7 is shown as three digits, in column 3 of the friend list but column 4 of the
    // hall's list, and hiding the level turns the hall's level cell into question marks.
    Client().Push(UserStatusNotice{"美嘉", 7, 0});
    Client().Push(LevelHidingNotice{"美嘉", 1});
    Play("wait 50");
    EXPECT_EQ(cell("FriendList", "美嘉", 3), "007");
    EXPECT_EQ(cell("AllUserList", "美嘉", 4), "007");
    EXPECT_EQ(cell("AllUserList", "美嘉", 3), "???");
    // The hall reads the status item too: a notice that ends before it, or in it, is dropped before the location moves.
    for (const char* rest : {"", " u8:9", " u8:9 i16:0"}) {
        // The cuts lack the location and the item, the item alone, and the last two of the item's
        // four bytes. Location 9 must not show up from any of them; the complete notice after the
        // loop does move it, so the cut alone was the cause.
        Play(Format("push 2028 str:\"美嘉\"%s\nexpect-error \"message 2028 dropped\"\nwait 50", rest));
        EXPECT_EQ(cell("AllUserList", "美嘉", 4), "007") << rest;
    }
    Play("push 2028 str:\"美嘉\" u8:9 i32:0\nwait 50");
    EXPECT_EQ(cell("AllUserList", "美嘉", 4), "009");
}

TEST_F(CClientTest, AScrolledListJoinsTheRoomThatItShows) {
    Play("include to-lobby.txt\nmute 3002");
    RoomListAck list;
    for (uint8_t number = 20; number < 26; ++number) list.rooms.push_back(WaitingRoom(number));
    Client().Push(list);
    // After the click room 20 is in the top slot, and the message about room 25 moves it to slot
    // 1. The double click there must send 20: the join goes by the room that the slot shows now,
    // not by the slot's own number or by what it showed before.
    Play(R"(wait 50
            click-at 533 400
            expect-text roomnum0_0 "20"
            push 2007 u8:25
            expect-text roomnum0_1 "20"
            click roomchk1 double
            expect-sent 3002 u8:20)");
}

// The server may seat the player after the screen that asked has gone: a screen that takes the player into rooms
// follows the entry, and otherwise the room is left again on the server.
TEST_F(CClientTest, AJoinAnsweredAfterItsScreenHasGoneIsFollowedOrLeftAgain) {
    // The answer is held back past the client's patience: after 30.5 seconds it has given up and
    // says so, yet the server can still seat the player.
    Play("include to-lobby.txt\nhold 3002\nclick roomchk0 double\nexpect-sent 3002 u8:1\nwait 30500");
    Client().ExpectBox(kNoAnswerText);
    Play("click Dialog-Close");
    Client().RequestState(StateId::SuperStar);
    Client().WaitState(StateId::SuperStar);
    // Forgetting what was sent before the release ensures that the leave found afterwards was
    // caused by the late entry.
    Play("forget-sent\nrelease 3002\nexpect-sent 3005");
}

// On a screen that hears no entry, one owed is left, a refusal leaves nothing to undo, and one owed to nobody is not
// left; one that takes invitations follows it.
TEST_F(CClientTest, OnlyAnOwedEntryThatNoScreenFollowsIsLeftAgain) {
    IState& screen = StartOnBlankScreen();
    Play("mute 3005\nforget-sent");
    CRoomData& room = CRoomData::Get();
    // Of the two entries owed, the refusal uses up one and the first entry the other, which is
    // left with 3005. The second entry then finds nothing owed and sends no leave.
    room.OweEntries(2);
    Client().Push(IntoRoomAck{.result = -1, .reason = JoinRefusal::kFull});
    Play("wait 50\nexpect-not-sent 3005");
    Client().Push(IntoRoomAck{});
    Play("wait 50\nexpect-sent 3005");
    Client().Push(IntoRoomAck{});
    Play("wait 50\nexpect-not-sent 3005");
    // Created only now, because from here on an owed entry has a follower: it raises OnEntered
    // instead of being left.
    CStageInvitation stages(screen);
    int entered = 0;
    screen.Listen(stages.OnEntered, [&entered] { ++entered; });
    room.OweEntries(1);
    Client().Push(IntoRoomAck{});
    Play("wait 50\nexpect-not-sent 3005");
    EXPECT_EQ(entered, 1);
}

// An invitation accepted while a join from the list is awaited waits for it: it goes once that join is refused, the
// refusal told, or given up, the player told.
TEST_F(CClientTest, AnInvitationAcceptedWhileAJoinIsAwaitedGoesOnceThatJoinIsAnswered) {
    Play("include to-lobby.txt\nmute 3002");
    // The last byte of 3002 tells the joins apart, 0 from the list and 1 from an invitation. The
    // first join is forgotten before the invitation is accepted, so the final check sees only a
    // join sent too early.
    const auto acceptWhileAwaited = [this] {
        Play(R"(click roomchk0 double
                expect-sent 3002 u8:1 str:"" u8:0
                forget-sent
                push 2058 str:"小林" u8:1 u8:0
                expect-box "玩家小林邀请你进入舞台1游戏"
                click Dialog-OK
                wait 50
                expect-not-sent 3002)");
    };
    acceptWhileAwaited();
    // The refusal frees the way: its box is shown and the invitation's join goes out. That join is
    // then refused for another reason, which is told as well.
    Client().Push(IntoRoomAck{.result = -1, .reason = JoinRefusal::kFull});
    Play("expect-box \"该舞台已满\"\nexpect-sent 3002 u8:1 str:\"\" u8:1\nclick Dialog-Close");
    Client().Push(IntoRoomAck{.result = -1, .reason = JoinRefusal::kPlaying});
    Play("expect-box \"该舞台正在游戏中\"\nclick Dialog-Close");

    acceptWhileAwaited();
    Play("wait 30500");
    Client().ExpectBox(kNoAnswerText);
    Play("expect-sent 3002 u8:1 str:\"\" u8:1");
    Client().Push(IntoRoomAck{});
    Play("wait-state 6");
}

// A join given up while the next is out: once the late entry of the first has taken the player in, the answer of the
// next, which comes right behind it, neither takes them in again nor tells a refusal.
TEST_F(CClientTest, TheJoinOutWhenALateEntryIsFollowedIsNotAnsweredAgain) {
    IState& screen = StartOnBlankScreen();
    Play("mute 3002\nmute 3005");
    // The late entry is followed once by a refusal and once by a second entry. Each pass has its
    // own invitation object and counter, so nothing carries over.
    for (const IntoRoomAck& next : {IntoRoomAck{.result = -1, .reason = JoinRefusal::kFull}, IntoRoomAck{}}) {
        CStageInvitation stages(screen);
        int entered = 0;
        screen.Listen(stages.OnEntered, [&entered] { ++entered; });
        const auto accept = [this](int number) {
            // The cast is required, since braces do not allow narrowing an int variable to the
            // notice's byte.
            Client().Push(StageInviteNotice{.inviter = "小林", .number = static_cast<uint8_t>(number)});
            Play(Format("expect-box \"玩家小林邀请你进入舞台%d游戏\"\nclick Dialog-OK\nwait 50", number));
        };
        accept(3);
        Play("expect-sent 3002 u8:3 str:\"\" u8:1\nforget-sent\nwait 30500");
        Client().ExpectBox(kNoAnswerText);
        Play("click Dialog-Close");
        accept(4);
        Play("expect-sent 3002 u8:4 str:\"\" u8:1\nforget-sent");
        // This entry answers the join to stage 3, given up above, and the next message answers the
        // one to stage 4. They are pushed with no wait between them, so the second arrives right
        // behind the entry that was followed.
        Client().Push(IntoRoomAck{});
        Client().Push(next);
        Play("wait 50\nexpect-no-box\nexpect-not-sent 3005");
        EXPECT_EQ(entered, 1);
    }
}

// The lobby's first bag list takes its waiting box away; a later one leaves a message box as it is.
TEST_F(CClientTest, OnlyTheFirstBagListGivesTheLobbyBack) {
    Play("include to-lobby.txt");
    // This box is not the lobby's waiting box. If a later bag list closed whatever box is open,
    // the greeting would vanish unread.
    CQelUIMgr::Get().ShowMessageBox(MessageKind::Close, true).SetText("小月向你打招呼");
    Client().Push(BagListAck{});
    Play("wait 100");
    Client().ExpectBox("小月向你打招呼");
    Play("click Dialog-Close\nexpect-no-box");
}

TEST_F(CClientTest, APetsFindsAreShownOneAtATime) {
    // Two finds, an item and a money bag, make both buttons matter: ok stays hidden while another
    // find follows, and on the last one it takes the place of next, so no find can be skipped.
    StartOnBlankScreen().Open<CRiskResultDlg>(std::vector{1090004, MoneyBagOf(101)});
    Play("wait 500\nexpect-hidden ok");
    Client().ExpectText("ItemName", "奶酪");
    Play("click next\nexpect-hidden next\nexpect-shown ok");
    Client().ExpectText("ItemName", "大钱夹!");
}

}  // namespace
