#include "2DControl/QelUIMgr.h"
#include "2DControl/dialog/NoticeDlg.h"
#include "data/angel/AngelBadgeMgr.h"
#include "data/house/CohabitHouseData.h"
#include "data/mail/MailList.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/activity/ActDlg.h"
#include "dialog/angel/CarnieDlg.h"
#include "dialog/baby/BabyInfoDlg.h"
#include "dialog/boss/TheBossDlg.h"
#include "dialog/card/PlayerInformationDlg.h"
#include "dialog/event/EventInquiresDlg.h"
#include "dialog/house/CohabitHouseInfoDlg.h"
#include "dialog/item/ItemDlg.h"
#include "dialog/lobby/FriendDlgs.h"
#include "dialog/lobby/PasswordDlg.h"
#include "dialog/lobby/QuickEnterDlg.h"
#include "dialog/lobby/RiskResultDlg.h"
#include "dialog/lobby/RoomCreateDlg.h"
#include "dialog/lobby/RoomInFormationDlg.h"
#include "dialog/mail/MailDlg.h"
#include "dialog/options/OptionDlg.h"
#include "dialog/partner/PartnerDlg.h"
#include "dialog/partner/PartnerInfoDlg.h"
#include "dialog/pet/PetInfoDlg.h"
#include "dialog/rainbow/RainbowDlg.h"
#include "dialog/refine/RefineDlg.h"
#include "dialog/rights/RightsGameDlg.h"
#include "dialog/task/DailyTaskDlg.h"
#include "dialog/task/ExchangeAwardDlg.h"
#include "dialog/treasure/TreasureHouseDlg.h"
#include "dialog/wedding/CertificateDlg.h"
#include "dialog/wedding/IntimateFriendDlg.h"
#include "dialog/wedding/MerryDlg.h"
#include "drive/Controls.h"
#include "net/msg/Hall.h"
#include "net/msg/Item.h"
#include "net/msg/Lobby.h"
#include "net/msg/LoveHouse.h"
#include "net/msg/Mail.h"
#include "net/msg/Room.h"
#include "state/State.h"
#include "state/common/OwnPanel.h"
#include "state/hall/HallNotices.h"
#include "state/hall/HallTrips.h"
#include "support/ClientTest.h"
#include "system/config/ClientConfig.h"

namespace {

TEST(HallTrips, EachCodeFliesItsOwnPathAndSetsItsExtras) {
    struct Case {
        int32_t code;
        int cameraSet;
        std::optional<int> walkState;
        bool fadeThenArrive, fadeThenHideRoomList;
    };
    const Case cases[] = {
        {1, 89, std::nullopt, false, false},
        {5, 81, std::nullopt, true, false},
        {9, 80, 8, false, false},
        {10, 82, std::nullopt, false, true},
        {12, 86, std::nullopt, false, false},
        {16, 95, std::nullopt, false, false},
        {22, 109, std::nullopt, true, false},
        {27, 122, std::nullopt, false, false},
        {36, 113, 2, false, false},
        {39, 114, 2, true, false},
        {43, 99, std::nullopt, false, true},
        {46, 124, 8, false, false},
        {47, 123, std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        const auto trip = TripOf(c.code);
        ASSERT_TRUE(trip) << c.code;
        EXPECT_EQ(trip->cameraSet, c.cameraSet) << c.code;
        EXPECT_EQ(trip->walkState, c.walkState) << c.code;
        EXPECT_EQ(trip->fadeThenArrive, c.fadeThenArrive) << c.code;
        EXPECT_EQ(trip->fadeThenHideRoomList, c.fadeThenHideRoomList) << c.code;
    }
    for (const int32_t none : {0, 8, 48, 49, 124, -1}) EXPECT_FALSE(TripOf(none)) << none;
}

TEST(HallTrips, ArrivalsFollowTheirCodes) {
    EXPECT_EQ(ArrivalOf(19), HallArrival::WebPages);
    EXPECT_EQ(ArrivalOf(2), HallArrival::Carnival);
    EXPECT_EQ(ArrivalOf(3), HallArrival::WeddingRecord);
    EXPECT_EQ(ArrivalOf(44), HallArrival::WeddingPanel);
    EXPECT_EQ(ArrivalOf(41), HallArrival::ShopPanel);
    EXPECT_EQ(ArrivalOf(39), HallArrival::RoomList);
    EXPECT_EQ(ArrivalOf(38), HallArrival::FamilyCentre);
    EXPECT_EQ(ArrivalOf(16), HallArrival::House);
    EXPECT_EQ(ArrivalOf(42), HallArrival::HousePanel);
    EXPECT_EQ(ArrivalOf(47), HallArrival::Selection);
    // The family screens' ways to the house place and the rankings end in the hall while those screens are missing.
    EXPECT_EQ(ArrivalOf(32), HallArrival::House);
    EXPECT_EQ(ArrivalOf(33), HallArrival::WebPages);
    // The returns to the square end on the way, and 27, 43 and 45 only lead on through the hall.
    for (const int32_t none : {0, 9, 15, 27, 43, 45, 46, 48}) EXPECT_EQ(ArrivalOf(none), HallArrival::None);
}

TEST(HallTrips, TheCameraIsPlacedByWhereThePlayerComesFrom) {
    const auto room = PlaceCameraFor(StateId::Room, false, HallCode::kShopBack);
    EXPECT_EQ(room.eye, (Vec3{-22, 258, -145}));
    EXPECT_FALSE(room.view);
    // The lobby shows the same rooms, so the hall opens at the dance place that shows them too.
    EXPECT_EQ(PlaceCameraFor(StateId::Lobby, false, HallCode::kShopBack).eye, room.eye);
    EXPECT_EQ(PlaceCameraFor(StateId::Web, true, 0).target, (Vec3{5, 255, 7}));
    EXPECT_EQ(PlaceCameraFor(StateId::LobbySel, false, 0).eye, (Vec3{-193, 508, -674}));

    const auto shop = PlaceCameraFor(StateId::Web, false, HallCode::kShopDirect);
    EXPECT_EQ(shop.eye, (Vec3{-107, 11, -82}));
    EXPECT_EQ(shop.view, HallView::Shop);
    EXPECT_EQ(PlaceCameraFor(StateId::Shop, false, HallCode::kHouseToShop).view, HallView::House);
    EXPECT_EQ(PlaceCameraFor(StateId::Gameplay, false, HallCode::kRankingBack).view, HallView::Ranking);
    const auto plain = PlaceCameraFor(StateId::Shop, false, HallCode::kNone);
    EXPECT_EQ(plain.eye, (Vec3{-180, 254, -604}));
    EXPECT_EQ(plain.view, HallView::Plain);

    EXPECT_EQ(LeaveCameraFor(StateId::LobbySel)->eye, (Vec3{-146, 572, -599}));
    EXPECT_EQ(LeaveCameraFor(StateId::FamilyCenter)->target, (Vec3{237, 135, 248}));
    EXPECT_FALSE(LeaveCameraFor(StateId::Shop));
}

TEST(FameAnnouncement, TheBandsDecideTextColourAndWhoIsAnnounced) {
    EXPECT_FALSE(FameAnnouncementFor("Ann", 1295, true));
    const auto first = FameAnnouncementFor("Ann", 1296, false);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, "玩家Ann(知名度1296)粉墨登场，目前正处于大厅中");
    EXPECT_EQ(first->color, 0xFFFFA500u);
    EXPECT_FALSE(first->bold);

    EXPECT_TRUE(FameAnnouncementFor("Ann", 5279, false));
    EXPECT_FALSE(FameAnnouncementFor("Ann", 5280, false));
    const auto third = FameAnnouncementFor("Ann", 5280, true);
    EXPECT_EQ(third->text, "[知名度小喇叭]:大明星Ann(知名度5280)华丽现身，鲜花掌声欢迎");
    EXPECT_TRUE(third->clearsSecondByte);

    const auto sixth = FameAnnouncementFor("Ann", 46107, true);
    EXPECT_TRUE(sixth->bold);
    EXPECT_FALSE(sixth->clearsSecondByte);
    EXPECT_TRUE(FameAnnouncementFor("Ann", 121968, true)->clearsSecondByte);
    const auto last = FameAnnouncementFor("Ann", 460944, true);
    EXPECT_EQ(last->text, "[知名度大喇叭]：紫气环绕，大红大紫的Ann(知名度460944)高调登场");
    EXPECT_FALSE(last->clearsSecondByte);
}

TEST(HallNotices, RewardsComeBeforeMailAndTasksHaveTheirNames) {
    EXPECT_EQ(NextBagNotice(3, 60, true), BagNotice::LevelReward);
    EXPECT_EQ(NextBagNotice(-1, 0, true), BagNotice::OnlineReward);
    EXPECT_EQ(NextBagNotice(-1, -1, true), BagNotice::NewMail);
    EXPECT_EQ(NextBagNotice(-1, -1, false), BagNotice::None);

    EXPECT_EQ(DailyTaskName(10), "连续在线1小时");
    EXPECT_EQ(DailyTaskName(420), "在商城中使用购物车来购买物品一次");
    EXPECT_EQ(DailyTaskName(18), "");
}

TEST(PlayTime, SplitsTheSecondsAtTheEndOfTheFirstHour) {
    PlayTime time;
    time.SetSeconds(5000, 7);
    EXPECT_EQ(std::pair(time.beyondFirstHour, time.withinFirstHour), std::pair(1400, 3600));
    time.SetSeconds(1000, 7);
    EXPECT_EQ(std::pair(time.beyondFirstHour, time.withinFirstHour), std::pair(0, 1000));
    time.SetSeconds(-5, 7);
    EXPECT_EQ(std::pair(time.beyondFirstHour, time.withinFirstHour), std::pair(0, 0));
}

// The bar's tips stand below the bar, where the menus of its two menu buttons hang.
TEST_F(CClientTest, TheHallBarsMenuButtonsShowNoTipOverTheirMenus) {
    const auto tipShown = [] { return CQelUIMgr::Get().HasContent(UiLayer::Tooltip); };
    Play("include to-hall.txt");
    for (const std::string button : {"hallrank", "hallhouse"}) {
        Play("click " + button + "\nwait 800");
        EXPECT_FALSE(tipShown()) << button;
        if (button == "hallrank") Shot("hall-venue-menu");
        Play("hover hallexit\nwait 800");
        EXPECT_TRUE(tipShown()) << button;
        Play("key Escape\nexpect-hidden Apply_Pop0\nexpect-hidden Formal_Pop0\nhover " + button + "\nwait 800");
        EXPECT_TRUE(tipShown()) << button;
    }
}

// The room creation is none of the dialogs that the bag list's notice waits for.
TEST_F(CClientTest, TheHallWaitsWithItsNoticesUntilTheRoomListIsFree) {
    Play("include to-hall-rooms.txt\nclick createroom\nexpect-shown currmode");
    Client().Push(LevelRewardNotice{.level = 20});
    Client().Push(BagListAck{});
    Client().ExpectBox("恭喜您，您的等级达到20级，我们已将您的奖品通过短信发送给您，请注意查收！");
    Play("click Dialog-No\nexpect-no-box\nclick Dialog-Cancel\nwait 500\nexpect-hidden currmode");

    MailListAck mail;
    mail.mails.push_back({.id = 1, .sender = "系统"});
    Client().Push(mail);
    Client().Push(BagListAck{});
    Client().ExpectBox("尊敬的玩家，您的信箱中有新邮件，需要现在查看吗？");
    EXPECT_TRUE(CMailList::Get().Find(1));
    Play("expect-shown NotesButtonFlash\nexpect-hidden NotesButton");
}

template <class Dialog, class... Args>
std::function<void(CDlgHost&)> Opens(Args... args) {
    return [=](CDlgHost& host) { host.Open<Dialog>(args...); };
}

// Each list as the hall's rules name it: the dialogs that hold a pet's find back when the pet comes home, those that
// keep a find waiting, and those that keep the bag list's notice for a later list.
TEST_F(CClientTest, EachOfTheHallsListsNamesItsOwnDialogs) {
    StartOnBlankScreen();
    struct Case {
        const char* name;
        std::function<void(CDlgHost&)> open;
        bool holdsFinds, keepsFindsWaiting, holdsBagNotices;
    };
    const Case cases[] = {
        {"mail", Opens<CMailDlg>(), true, true, true},
        {"password", Opens<CPasswordDlg>(), true, true, false},
        {"partner", Opens<CPartnerDlg>(), true, true, false},
        {"partner information", Opens<CPartnerInfoDlg>(), true, true, true},
        {"daily task", Opens<CDailyTaskDlg>(1), true, false, true},
        {"exchange award", Opens<CExchangeAwardDlg>(), true, false, true},
        {"baby information", Opens<CBabyInfoDlg>(), true, false, false},
        {"refine", Opens<CRefineDlg>(), true, true, true},
        {"certificate", Opens<CCertificateDlg>(), true, true, false},
        {"treasure house", Opens<CTreasureHouseDlg>(), true, true, false},
        {"rights game", Opens<CRightsGameDlg>(), true, true, false},
        {"rainbow", Opens<CRainbowDlg>(), true, true, false},
        {"risk result", Opens<CRiskResultDlg>(std::vector<int32_t>{1090004}), true, false, false},
        {"room creation", Opens<CRoomCreateDlg>(), true, false, false},
        {"player information", Opens<CPlayerInformationDlg>(std::string("小月")), true, false, false},
        {"love-house information", Opens<CCohabitHouseInfoDlg>(), true, false, false},
        {"options", Opens<COptionDlg>(), true, false, false},
        {"pet information", Opens<CPetInfoDlg>(), true, false, true},
        {"friend notice", Opens<CFriendNoticeDlg>(), true, false, false},
        {"add friend", Opens<CAddFriendDlg>(), true, false, false},
        {"quick enter", Opens<CQuickEnterDlg>(), true, false, false},
        {"item bag", Opens<CItemDlg>(), true, false, true},
        {"room information", Opens<CRoomInFormationDlg>(uint8_t{3}), true, false, false},
        {"merry", Opens<CMerryDlg>(), false, true, false},
        {"intimate friend", Opens<CIntimateFriendDlg>(), false, true, false},
        {"activity", Opens<CActDlg>(), false, false, true},
        // On none of the lists.
        {"boss", Opens<CTheBossDlg>(), false, false, false},
        {"event inquiry", Opens<CEventInquiresDlg>(), false, false, false},
        {"carnival", Opens<CCarnieDlg>(), false, false, false},
    };
    const CDlgHost none;
    EXPECT_FALSE(HoldsPetFinds(none) || KeepsPetFindsWaiting(none) || HoldsBagNotices(none));
    for (const Case& c : cases) {
        CDlgHost host;
        c.open(host);
        EXPECT_EQ(HoldsPetFinds(host), c.holdsFinds) << c.name;
        EXPECT_EQ(KeepsPetFindsWaiting(host), c.keepsFindsWaiting) << c.name;
        EXPECT_EQ(HoldsBagNotices(host), c.holdsBagNotices) << c.name;
    }
}

// The room creation waits for the word on the love house; the find's dialog would take its place and the answer
// would find no dialog. The find waits until it has come, or until the dialog has given up on it.
TEST_F(CClientTest, APetsFindWaitsWhileTheRoomCreationWaitsForTheLoveHouse) {
    const PetOutingNotice find{.kind = PetOutingNotice::kFinds, .items = {1090004}};
    Play("include to-hall-rooms.txt\nmute 13020");
    for (const bool answered : {true, false}) {
        Play("forget-sent\nclick createroom\nexpect-shown currmode\nexpect-sent 13020");
        Client().Push(find);
        Play("wait 300\nexpect-hidden ItemName\nexpect-shown currmode");
        if (answered) {
            Client().Push(LoveHouseInfoReply{});
        } else {
            Play("wait 29000\nexpect-hidden ItemName\nwait 1500");
        }
        // Then the room creation keeps nothing waiting, as the frame's list says.
        Play("wait 300");
        Client().ExpectText("ItemName", "奶酪");
        CQelUIMgr::Get().CloseMessageBox();
        Play("key Escape\nwait 500\nexpect-hidden ItemName");
    }
}

// A find waits when the pet comes home to one of the dialogs that hold it back, and opens once none of the fewer
// dialogs that keep it waiting is open.
TEST_F(CClientTest, APetsFindWaitsForTheDialogsThatTheHallNames) {
    const PetOutingNotice find{.kind = PetOutingNotice::kFinds, .items = {1090004}, .money = 300};
    Play("include to-hall-rooms.txt");
    // The room creation holds back what comes while it is open, but keeps nothing waiting: the find is shown on the
    // next frame, in its place.
    Play("click createroom\nexpect-shown currmode");
    Client().Push(find);
    Play("wait 300\nexpect-sent 2000");
    Client().ExpectText("ItemName", "奶酪");
    Play("key Escape\nwait 500\nexpect-hidden ItemName");
    // The activities are on neither list.
    Play("click actandprize\nexpect-shown ActDlg");
    Client().Push(find);
    Play("wait 100");
    Client().ExpectText("ItemName", "奶酪");
    Play("key Escape\nwait 500\nexpect-hidden ItemName");
    // The mail holds it back and keeps it waiting.
    Play("click NotesButton\nexpect-sent 6000\nwait 300");
    Client().Push(find);
    Play("wait 300\nexpect-hidden ItemName\nclick Close\nwait 500");
    Client().ExpectText("ItemName", "奶酪");
}

// The item bag is one of the dialogs that keep the bag list's notice for a later list.
TEST_F(CClientTest, TheBagListsNoticeWaitsWhileTheBagIsOpen) {
    Play("include to-hall-rooms.txt\nclick ItemsButton\nexpect-sent 7017\nwait 600");
    Client().Push(OnlineRewardNotice{.minutes = 30});
    Client().Push(BagListAck{});
    Play("wait 300\nexpect-no-box\nclick Close\nwait 500");
    Client().Push(BagListAck{});
    Client().ExpectBox("恭喜您，您的在线时长超过30分钟，我们已将您的奖品通过短信发送给您，请注意查收！");
}

// Not only the first after the room list was entered: every bag list closes the box, while the bag is not open.
TEST_F(CClientTest, EveryBagListClosesTheMessageBoxUnlessTheBagIsOpen) {
    Play("include to-hall.txt");
    Client().Push(PlantInfoReply{.result = PlantInfoReply::kBusy});
    Client().ExpectBox("准备状态不可操作植物");
    Client().Push(BagListAck{});
    Play("wait 100\nexpect-no-box");

    Play("click-at 440 300\nexpect-text roomname0 \"一起来跳舞\"\nclick ComeBack\nwait 1000");
    for (const bool bagOpen : {false, true}) {
        if (bagOpen) Play("click ItemsButton\nexpect-sent 7017\nwait 600");
        Client().Push(PlantInfoReply{.result = PlantInfoReply::kBusy});
        Client().ExpectBox("准备状态不可操作植物");
        Client().Push(BagListAck{});
        Play("wait 100");
        if (bagOpen) Client().ExpectBox("准备状态不可操作植物");
        else Play("expect-no-box");
    }
}

// The own record comes first: a bag list that comes before it leaves the message box up and the horn's tip as it was.
TEST_F(CClientTest, ABagListBeforeTheOwnRecordChangesNothingInTheHall) {
    const auto horn = [] { return CQelUIMgr::Get().FindControl("ChatSendButton"); };
    const auto hornTip = [&] {
        return horn() && horn()->GetTipWindow() ? VisibleText(*horn()->GetTipWindow()) : std::string("none");
    };
    Play("mute 2000\ninclude to-selection.txt\nclick server0\nwait-state 16\nwait 500");
    ASSERT_EQ(OwnPlayer(), nullptr);
    ASSERT_NE(horn(), nullptr);
    // What an earlier record left.
    horn()->SetTipText("剩余小喇叭个数: 3");
    CQelUIMgr::Get().ShowMessageBox(MessageKind::Close, true).SetText("准备状态不可操作植物");
    Client().Push(BagListAck{});
    Play("wait 100");
    Client().ExpectBox("准备状态不可操作植物");
    EXPECT_EQ(hornTip(), "剩余小喇叭个数: 3");
    Play("unmute 2000");
    FetchOwnRecord();
    Client().Push(BagListAck{});
    Play("wait 100\nexpect-no-box");
    EXPECT_EQ(hornTip(), "没有喇叭");
}

TEST_F(CClientTest, TheHallKeepsTheLoveHousesPlantsAndPassesOverStrangePots) {
    Play("include to-hall.txt");
    PlantInfoReply list;
    list.entries = {{.pot = 3, .plant = {.kind = 2, .stage = 1, .growth = 40}}, {.pot = 9, .plant = {.kind = 5}}};
    Client().Push(list);
    Play("wait 50");
    const auto& pots = CCohabitHouseData::Get().m_aPlant;
    EXPECT_EQ(pots[2].kind, 2);
    EXPECT_EQ(pots[2].growth, 40);
    EXPECT_TRUE(std::ranges::none_of(pots, [](const PlantSlot& pot) { return pot.kind == 5; }));
    Client().Push(PlantInfoReply{.result = PlantInfoReply::kBusy});
    Client().ExpectBox("准备状态不可操作植物");
    Play("click Dialog-Close");
    // The hall does nothing on the other refusals.
    Client().Push(PlantInfoReply{.result = -9});
    Play("wait 50\nexpect-no-box");
}

TEST_F(CClientTest, ATripOfTheOwnToAnUnknownHouseOffersTheWayIn) {
    Play("include to-hall.txt");
    CCohabitHouseData::Get().m_nHouseId = -1;
    Play("click hallrank\nclick Apply_Pop2\nwait 8000\nexpect-shown Intohouse\nexpect-hidden Createhouse");
}

// A refused entry into the love house, and one given up, leave no request behind that would take the next arrival at
// the house in; while one is awaited the button asks nothing more.
TEST_F(CClientTest, ALoveHouseEntryRefusedOrGivenUpLeavesNoRequest) {
    Play(
        "include to-hall.txt\nclick hallrank\nclick Apply_Pop2\nwait 8000\nmute 13005\nclick Intohouse\nexpect-sent "
        "13005");
    CCohabitHouseData& house = CCohabitHouseData::Get();
    EXPECT_TRUE(house.m_bEntryRequested);
    Client().Push(LoveHouseEnterReply{.result = -2});
    Play("expect-box \"不在等待状态\"\nclick Dialog-Close");
    EXPECT_FALSE(house.m_bEntryRequested);
    Play("click Intohouse\nexpect-sent 13005\nwait 30500");
    Client().ExpectBox(kNoAnswerText);
    EXPECT_FALSE(house.m_bEntryRequested);
    // A late refusal changes nothing more, and tells nothing over the notice.
    Play("click Dialog-Close");
    Client().Push(LoveHouseEnterReply{.result = -2});
    Play("wait 100\nexpect-no-box\nexpect-shown Intohouse");
}

TEST_F(CClientTest, TheWayToTheWeddingAsksForTheItemsFromTheRoomsToo) {
    Play(R"(include to-hall.txt
            click-at 440 300
            expect-text roomname0 "一起来跳舞"
            click ComeBack
            wait 1000
            forget-sent
            click lobbyhouse
            click Formal_Pop2
            expect-sent 7000 i32:0
            wait 8000
            expect-shown weddingpanel)");
}

TEST_F(CClientTest, AnAngelGiftPackIsToldOfWhenATripEnds) {
    Play("include to-hall.txt");
    CAngelBadgeMgr& angel = CAngelBadgeMgr::Get();
    angel.m_bCertified = angel.m_bSecondFlag = true;
    Play("click hallrank\nclick Apply_Pop1\nwait 300\nexpect-no-box");
    Client().ExpectBox("恭喜获得天使大礼包，请去邮箱查看");
    EXPECT_FALSE(angel.m_bCertified || angel.m_bSecondFlag);
}

TEST_F(CClientTest, AVisitThatOpensWithTheOptionsLeavesTheLevelRewardUnasked) {
    Play("include to-selection.txt");
    CClientConfig::Get().Session().optionsRequested = true;
    Play(R"(click server0
            wait-state 16
            forget-sent
            key Escape
            wait 1500
            click-at 440 300
            expect-text roomname0 "一起来跳舞"
            click ComeBack
            expect-not-sent 2073)");
}

TEST_F(CClientTest, AStrayActivityCloseLeavesTheSquareAsItIs) {
    Play(
        "include to-hall.txt\npush 61006\nwait 200\nexpect-hidden lobby\nmove 440 300\nwait 600\nexpect-shown "
        "dancetips");
}

}  // namespace

TEST_F(CClientTest, AwayFromItsRoomsTheHallLeavesALevelRefusalUnexplained) {
    Play("include to-hall.txt");
    Client().Push(IntoRoomAck{1, JoinRefusal::kLevelTooLow});
    Play("wait 100\nexpect-no-box");
    Client().Push(IntoRoomAck{1, JoinRefusal::kNoSuchRoom});
    Client().ExpectBox("该舞台不存在");
    Play(
        "click Dialog-Close\nexpect-no-box\nwait 500\nclick-at 440 300\nclick ComeBack\nexpect-text roomname0 "
        "\"一起来跳舞\"");
    Client().Push(IntoRoomAck{1, JoinRefusal::kLevelTooLow});
    Client().ExpectBox("至少需要10级才可进入该房间，请继续加油吧");
}

TEST_F(CClientTest, ARoomCreationRefusedWithoutATextShowsNothing) {
    Play("include to-hall-rooms.txt\npush 2005 i32:-3\nwait 100\nexpect-no-box\npush 2005 i32:-2");
    Client().ExpectBox("您的同屋伙伴已经申请解散爱的小屋了，您现在无法创建爱的小屋等待房间");
}
