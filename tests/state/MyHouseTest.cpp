/*
 * Tests two layers of the house: the plain tables that map a way or a menu entry to its
 * destination, and the running house state, driven by scripted clicks and pushed server messages.
 * The fixture tests enter through the same script, then alternate between pushing a notice and
 * playing script lines that check boxes, sent messages and state numbers. What they check is
 * mostly timing: which notice is shown at once, which waits for something else to end, and which
 * is dropped.
 */
#include "data/player/PlayerInfoMgr.h"
#include "dialog/lobby/RiskResultDlg.h"
#include "dialog/mail/MailDlg.h"
#include "net/msg/Couple.h"
#include "net/msg/Lobby.h"
#include "net/msg/LoveHouse.h"
#include "net/msg/Pet.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "state/house/HouseWays.h"
#include "support/ClientTest.h"
#include "system/config/ClientConfig.h"

namespace {

TEST(HouseWays, EachWayFliesFromTheHouseToItsPlaceAndGoesOnFromThere) {
    struct Case {
        HouseWay way;
        int32_t code;
        StateId target;
    };
    // Four of the six ways share the target CommunityHall, so only the hall code tells them apart:
    // Shop is 21 and Dance is 22, though both fly to the same state.
    const Case cases[] = {
        {HouseWay::Hall, 12, StateId::CommunityHall},  {HouseWay::Shop, 21, StateId::CommunityHall},
        {HouseWay::Dance, 22, StateId::CommunityHall}, {HouseWay::FamilyCentre, 23, StateId::FamilyCenter},
        {HouseWay::Rankings, 24, StateId::Web},        {HouseWay::Wedding, 25, StateId::CommunityHall},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HouseWayOf(c.way).hallCode, c.code);
        EXPECT_EQ(HouseWayOf(c.way).target, c.target) << c.code;
    }
}

TEST(HouseWays, TheMenusLeadOnButNeitherHomeNorToTheOptions) {
    // The way is returned undereferenced, so an entry without one fails the comparison instead of
    // being read as some way.
    const auto way = [](PlaceMenu menu, int index) { return HouseMenuChoiceOf({menu, index}).way; };
    EXPECT_EQ(way(PlaceMenu::Venue, 0), HouseWay::Dance);
    EXPECT_EQ(way(PlaceMenu::Venue, 1), HouseWay::Shop);
    EXPECT_EQ(way(PlaceMenu::Info, 0), HouseWay::FamilyCentre);
    EXPECT_EQ(way(PlaceMenu::Info, 2), HouseWay::Wedding);
    EXPECT_EQ(way(PlaceMenu::Info, 3), HouseWay::Rankings);
    EXPECT_TRUE(HouseMenuChoiceOf({PlaceMenu::Venue, 3}).carnival);
    EXPECT_TRUE(HouseMenuChoiceOf({PlaceMenu::Info, 1}).exchangeAward);
    // These two entries must yield no way, no carnival and no award exchange, and must also be in
    // the disabled set; a choice and the set that disagree would fail here.
    for (const PlaceEntry entry : {PlaceEntry{PlaceMenu::Venue, 2}, PlaceEntry{PlaceMenu::Info, 4}}) {
        const HouseMenuChoice choice = HouseMenuChoiceOf(entry);
        EXPECT_FALSE(choice.way || choice.carnival || choice.exchangeAward) << entry.index;
        EXPECT_TRUE(kHouseMenuDisabled.contains(entry));
    }
}

class MyHouseTest : public CClientTest {
protected:
    // Fetched anew on each call, because the current state, and its dialogs with it, changes as a
    // script moves on.
    static CDlgHost& HouseDialogs() { return CStateMgr::Get().GetCurrentState()->Dialogs(); }
    static bool& MiniGame() { return IScreens::Get().HandOver().miniGame; }

    // The flag lives in the shared hand-over, not in the fixture. Clearing it here keeps a test
    // that stops halfway from leaving it set for the next one.
    void TearDown() override {
        MiniGame() = false;
        CClientTest::TearDown();
    }
};

TEST_F(MyHouseTest, InvitationsAndApplicationsPassUnseenWhileAPlantGameIsOpen) {
    Play("include to-house.txt");
    MiniGame() = true;
    Client().Push(StageInviteNotice{.inviter = "美嘉", .number = 3});
    Client().Push(LoverApplyNotice{.kind = BondKind::Couple, .result = 1, .applicant = "阿乐", .vow = "Yes"});
    Play("wait 100\nexpect-no-box");
    // Passing unseen is not a refusal: no answer goes to the applicant.
    EXPECT_FALSE(Client().WasSent(LoverApplyAnswer::kId));

    // Once the game has closed, they are put to the player again.
    MiniGame() = false;
    // The same two notices as above now open boxes, which shows that the flag alone held them
    // back. The first box is cancelled before the second notice is pushed.
    Client().Push(StageInviteNotice{.inviter = "美嘉", .number = 3});
    Play("expect-box \"玩家美嘉邀请你进入舞台3游戏\"\nclick Dialog-Cancel");
    Client().Push(LoverApplyNotice{.kind = BondKind::Couple, .result = 1, .applicant = "阿乐", .vow = "Yes"});
    Play("expect-box \"玩家阿乐向你申请情侣\"");
}

// An invitation accepted while the join of an earlier one is awaited waits for it: it goes once that join is refused
// or given up, and not at all once the player is in.
TEST_F(MyHouseTest, AnInvitationAcceptedWhileAJoinIsAwaitedWaitsForIt) {
    // With 3002 muted, a join stays awaited until the test pushes an IntoRoomAck itself or the
    // wait for it runs out.
    Play("include to-house.txt\nclick helpOk\nmute 3002");
    const auto accept = [this](const char* inviter, int number) {
        Client().Push(StageInviteNotice{.inviter = inviter, .number = static_cast<uint8_t>(number)});
        Play(Format("expect-box \"玩家%s邀请你进入舞台%d游戏\"\nclick Dialog-OK\nwait 50", inviter, number));
    };
    accept("美嘉", 3);
    Play("expect-sent 3002 u8:3 str:\"\" u8:1\nforget-sent");
    accept("阿乐", 4);
    Play("expect-not-sent 3002");
    // One refusal has two effects: the player is told that the stage is full, and the waiting join
    // to stage 4 goes out.
    Client().Push(IntoRoomAck{.result = -1, .reason = JoinRefusal::kFull});
    Play("expect-box \"该舞台已满\"\nexpect-sent 3002 u8:4 str:\"\" u8:1\nclick Dialog-Close\nforget-sent");

    // The second goes unanswered: the player is told, and the next invitation goes at once.
    Play("wait 30500");
    Client().ExpectBox(kNoAnswerText);
    Play("click Dialog-Close");
    accept("美嘉", 5);
    Play("expect-sent 3002 u8:5 str:\"\" u8:1\nforget-sent");
    accept("阿乐", 6);
    // The second's entry comes late after all: the player is in, and the invitation that waited is dropped.
    Client().Push(IntoRoomAck{});
    Play("wait-state 6\nexpect-not-sent 3002");
}

TEST_F(MyHouseTest, LetInToTheLoveHouseThePlayerAsksForItsState) {
    Play("include to-house.txt");
    Client().Push(LoveHouseEnterReply{.result = 0});
    Client().ExpectSent(LoveHouseInfo::kId);
    Play("wait-state 26");
}

TEST_F(MyHouseTest, APetsFindOfMoreThanTheCoinsCanHoldLeavesThemAtTheirBound) {
    Play("include to-house.txt\nclick helpOk");
    CPlayerInfo* own = OwnPlayer();
    ASSERT_NE(own, nullptr);
    // The exact sum would be 4294967284, which wraps to -12 in 32 bits; the balance must stop at
    // INT32_MAX instead.
    own->m_nGCoin = INT32_MAX - 10;
    Client().Push(PetOutingNotice{.kind = PetOutingNotice::kFinds, .money = INT32_MAX});
    EXPECT_EQ(own->m_nGCoin, INT32_MAX);
}

TEST_F(MyHouseTest, APetsFindsWaitUntilTheMailHasClosedAndItsMoneyCountsAtOnce) {
    Play("include to-house.txt\nclick helpOk\nclick OnOpen\nclick mail\nexpect-shown Close\nwait 500");
    CPlayerInfo* own = OwnPlayer();
    ASSERT_NE(own, nullptr);
    const int32_t coins = own->m_nGCoin;
    Client().Push(PetOutingNotice{.kind = PetOutingNotice::kFinds, .money = 150});
    // Before the own record that the house asks for again comes.
    EXPECT_EQ(own->m_nGCoin, coins + 150);
    Client().ExpectSent(2000);
    Play("wait 200");
    EXPECT_EQ(HouseDialogs().Find<CRiskResultDlg>(), nullptr);
    // A second click on the button keeps the open mailbox.
    Play("click mail\nwait 200");
    ASSERT_NE(HouseDialogs().Find<CMailDlg>(), nullptr);
    EXPECT_FALSE(HouseDialogs().Find<CMailDlg>()->IsClosing());

    // The wait leaves time for the mailbox to finish closing; only then may the result of the find
    // appear.
    Play("click Close\nwait 1000");
    EXPECT_EQ(HouseDialogs().Find<CMailDlg>(), nullptr);
    EXPECT_NE(HouseDialogs().Find<CRiskResultDlg>(), nullptr);
}

TEST_F(MyHouseTest, TheBackKeyLeavesForTheHallAndTheRankingsAreSoughtThroughIt) {
    Play("include to-house.txt\nclick helpOk\nkey Escape\nwait 2000\nwait-state 16\nwait 8000\nexpect-shown hallwin0");
    Play("click hallrank\nclick Apply_Pop2\nwait 8000\nclick MyHouse\nwait-state 15\nwait 1000\nclick helpOk");
    // The hall flies to the rankings and passes the player on to them.
    Play("click houseangel\nclick Formal_Pop3\nwait-state 16\nwait-state 17");
    // Read after state 17 is reached, so the page kind must have outlasted the pass through the
    // hall.
    EXPECT_EQ(CClientConfig::Get().Session().webPageKind, 4);
}

}  // namespace
