#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlProgressBar.h"
#include "2DControl/dialog/NoticeDlg.h"
#include "base/Gbk.h"
#include "data/house/CohabitHouseData.h"
#include "data/house/GrowLog.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/plant/GetPlantDlg.h"
#include "dialog/plant/LingquDlg.h"
#include "dialog/plant/MyCheckoutDlg.h"
#include "dialog/plant/OtherCheckoutDlg.h"
#include "dialog/plant/PlantDlg.h"
#include "dialog/plant/PlantDoDlg.h"
#include "dialog/plant/PlantGameDlg.h"
#include "dialog/plant/WormGameDlg.h"
#include "drive/Controls.h"
#include "platform/FileSystem.h"
#include "state/StateMgr.h"
#include "state/common/Screen.h"
#include "state/house/GrowPanel.h"
#include "state/house/HouseGarden.h"
#include "support/ClientTest.h"
#include "support/SampleContent.h"
#include "system/InstanceMgr.h"
#include "system/render/UIPicMgr.h"

namespace {

/// The grow panel's controls and the plant menu's button, where the house's own layout is not there.
std::string GardenLayout() {
    std::string layout = R"(<?xml version="1.0" encoding="GB2312"?><Screen>)";
    layout += R"(<Button name="plant" x="700" y="560" w="40" h="30"/>)";
    layout += FragmentBody("GrowPanel.xml") + "</Screen>";
    // Buttons and bars need pictures, which the sample's theme would draw; any of the folder's will do.
    layout = Gbk::Replace(layout, "<Button ", R"(<Button bgnormal="GrowSysLogHappy.an" )");
    return Gbk::Replace(layout, "<ProgressBar ",
                        R"(<ProgressBar forename="GrowSysLogHappy.an" backname="GrowSysLogUnHappy.an" )");
}

/// The house's garden and grow panel on a screen of their own.
class CGardenScreen final : public CScreen {
public:
    CHouseGarden garden{*this, PlantHouse::Single};
    CGrowPanel panel{*this, garden};

private:
    // As the house does: the plant dialogs work on the own plant and take the pictures of its folder.
    void PreLoad() override {
        CGrowLog::Get().m_bOwnHouse = true;
        CUIPicMgr::Get().LoadPics("MyHousePlant\\");
    }
    void Leave() override { CGrowLog::Get().m_bOwnHouse = false; }
    void Load2DInterface() override { LoadLayout("My3dHouse\\GardenTest.xml"); }
    void Initialize() override {
        panel.Bind();
        OnClick("plant", [this] { panel.OpenPlantMenu(); });
        garden.Start();
    }
};

PlantInfoReply Pots(std::vector<PotEntry> entries, PlantInfoReply::Tail tail = {}) {
    PlantInfoReply reply{.entries = std::move(entries)};
    reply.WriteTail(PlantHouse::Single, tail);
    return reply;
}

PotEntry Pot(uint8_t kind, uint8_t stage, int32_t growth = 0, uint8_t number = 1) {
    return {number, {.kind = kind, .stage = stage, .growth = growth, .conditions = {0, 0, 0, 1}}};
}

PlantCareReply Cared(uint8_t care, std::string carer, int32_t gained = 10) {
    return {.pot = 1, .care = care, .gained = gained, .growth = 40, .wetness = 80, .carer = std::move(carer)};
}

class CHouseGardenTest : public CClientTest {
protected:
    CHouseGardenTest() {
        Options().prepare = [] {
            FileSystem::Save("Datas\\UI\\My3dHouse\\GardenTest.xml", AsBytes(GardenLayout()));
            // Until the flower game's own layout is there; the archive's wins.
            FileSystem::Save("Datas\\UI\\MiniGame\\PlantGameDlg.xml", AsBytes(std::string("<Screen></Screen>")));
        };
        Options().makeState = [](StateId id) -> std::unique_ptr<IState> {
            if (id == StateId::MyHouse) return std::make_unique<CGardenScreen>();
            return nullptr;
        };
    }

    void SetUp() override {
        StartOnBlankScreen(StateId::CommunityHall, "gardener");
        FetchOwnRecord();
        CUIPicMgr::Get().LoadPics("My3dHouse\\");
        Client().RequestState(StateId::MyHouse);
        Client().WaitState(StateId::MyHouse);
        m_pScreen = &dynamic_cast<CGardenScreen&>(*CStateMgr::Get().GetCurrentState());
        // The entry's question and its answer, which opens nothing.
        EXPECT_EQ(Client().ExpectSent<PlantInfoRequest>().house, PlantHouse::Single);
        Play("wait 100");
    }

    CHouseGarden& Garden() { return m_pScreen->garden; }
    template <class Dialog>
    bool IsOpen() {
        return m_pScreen->Dialogs().IsOpen<Dialog>();
    }
    /// The answer to a pot click.
    void Click(const PlantInfoReply& answer) {
        Client().Mute(PlantInfoRequest::kId);
        Garden().SelectPot(1);
        Client().ExpectSent<PlantInfoRequest>();
        Client().Push(answer);
        Client().Mute(PlantInfoRequest::kId, false);
    }
    static PlantSlot& OwnPlant() { return CGrowLog::Get().m_plant; }

    CGardenScreen* m_pScreen = nullptr;
};

// The plant menu stands beside the button whose click opens it. Opened otherwise, as the activity box's message may
// open it while the player holds a button down with the pointer on it, it keeps the menus' fixed place.
TEST_F(CHouseGardenTest, ThePlantMenuStandsBesideOnlyTheButtonThatOpenedIt) {
    const Rect plant = ScreenRect(Client().Control("plant"));
    Client().MoveMouse(plant.Center());
    Client().Inject({.kind = InputKind::MouseDown, .x = plant.Center().x, .y = plant.Center().y});
    Client().Step();
    m_pScreen->panel.OpenPlantMenu();
    EXPECT_EQ(Client().Control("Plant_Pop_Menu").GetPosition(), (Vec2{665, 30}));

    // Let go on the button, whose click opens the menu anew.
    Client().Inject({.kind = InputKind::MouseUp, .x = plant.Center().x, .y = plant.Center().y});
    Client().Step();
    const Rect menu = ScreenRect(Client().Control("Plant_Pop_Menu"));
    EXPECT_EQ(menu.right, plant.left);
    EXPECT_EQ(menu.top, std::min(plant.top, 600 - menu.Height()));
}

TEST_F(CHouseGardenTest, TheEntrysAnswerOnlyRefreshesThenAClickOpensByWhatGrows) {
    EXPECT_FALSE(IsOpen<CPlantDlg>());
    Client().Mute(PlantInfoRequest::kId);
    Garden().Start();
    Client().Push(Pots({}, {.seeds = {3, 1, 0, 2}}));
    EXPECT_FALSE(IsOpen<CPlantDlg>());
    EXPECT_EQ(CGrowLog::Get().m_anSeedCount, (std::array<int32_t, 4>{3, 1, 0, 2}));

    Click(Pots({}));
    EXPECT_TRUE(IsOpen<CPlantDlg>());
    Click(Pots({Pot(2, 1, 5)}, {.wetness = 70}));
    EXPECT_TRUE(IsOpen<CPlantDoDlg>());
    EXPECT_EQ(OwnPlant().kind, 2);
    EXPECT_EQ(CGrowLog::Get().m_byWetness, 70);

    // A ripe plant asks first; "no" sends nothing.
    Click(Pots({Pot(2, 3, 60)}));
    Client().ExpectBox("您确定要收获该植物吗？");
    Play("forget-sent\nclick Dialog-No\nwait 100\nexpect-not-sent 13050");
    Click(Pots({Pot(2, 3, 60)}));
    Client().Mute(PlantHarvest::kId);
    Play("click Dialog-Yes");
    const PlantHarvest harvest = Client().ExpectSent<PlantHarvest>();
    EXPECT_EQ(harvest.nickname, OwnPlayer()->m_szName);
    EXPECT_EQ(harvest.kind, 2);
    EXPECT_EQ(harvest.house, PlantHouse::Single);

    Client().Push(PlantInfoReply{.result = PlantInfoReply::kBusy});
    Client().ExpectBox("准备状态不可操作植物");
    // A harvest that is never answered is given up as a waiting box is, the player told, and may be asked again.
    Play("click Dialog-Close\nwait 30500");
    Client().ExpectBox(kNoAnswerText);
    Play("click Dialog-Close\nforget-sent");
    Click(Pots({Pot(2, 3, 60)}));
    Play("click Dialog-Yes\nexpect-sent 13050");
}

TEST_F(CHouseGardenTest, RepliesCutShortOrAboutPotsThatTheHouseHasNotChangeNothing) {
    Client().Push(PlantSowReply{.entry = Pot(5, 1)});
    ASSERT_EQ(OwnPlant().kind, 5);

    PlantInfoReply cut = Pots({Pot(7, 2)});
    cut.rest.resize(3);
    Click(cut);
    EXPECT_EQ(OwnPlant().kind, 5);
    EXPECT_FALSE(IsOpen<CPlantDoDlg>());

    Client().Push(PlantSowReply{.entry = Pot(8, 1, 0, 7)});
    PlantUpdateNotice grown{.pot = 7, .kind = 9, .stage = 2};
    grown.WritePreviousStage(PlantHouse::Single, 1);
    Client().Push(grown);
    PlantUpdateNotice love{.pot = 1, .kind = 9, .stage = 2};
    love.WritePreviousStage(PlantHouse::Love, 1);  // Too short for the single house.
    Client().Push(love);
    Client().Push(PlantRemoveReply{.pot = 7});
    EXPECT_EQ(OwnPlant().kind, 5);
    EXPECT_EQ(OwnPlant().stage, 1);

    // A care reply without the single house's carer.
    PlantCareReply care = Cared(PlantCareCode::kFertilise, "");
    care.carer.reset();
    Client().Push(care);
    EXPECT_FALSE(IsOpen<CMyCheckoutDlg>());

    grown.pot = 1;
    Client().Push(grown);
    EXPECT_EQ(OwnPlant().kind, 9);
    EXPECT_EQ(OwnPlant().stage, 2);

    // The entry's answer cut short still ends the entry: the next click's answer opens its dialog.
    Client().Mute(PlantInfoRequest::kId);
    Garden().Start();
    Client().Push(cut);
    Client().Mute(PlantInfoRequest::kId, false);
    Click(Pots({Pot(9, 2)}));
    EXPECT_TRUE(IsOpen<CPlantDoDlg>());
}

TEST_F(CHouseGardenTest, ASowingAnswerThatComesTwiceTakesItsPriceOnce) {
    ASSERT_EQ(OwnPlant().kind, 0);
    const int32_t mCoins = OwnPlayer()->m_nMCoin;
    const PlantSowReply sown{.entry = Pot(5, 1), .price = 500, .payment = PlantPayment::kMCoins};
    Client().Push(sown);
    EXPECT_EQ(OwnPlant().kind, 5);
    EXPECT_EQ(OwnPlayer()->m_nMCoin, mCoins - 500);
    Client().Push(sown);
    EXPECT_EQ(OwnPlayer()->m_nMCoin, mCoins - 500) << "the price was taken twice";
}

TEST_F(CHouseGardenTest, ACareOpensItsGameOrItsResultAndAnOwnWateringIsOnlyTold) {
    Client().Push(PlantSowReply{.entry = Pot(1, 1)});
    const int32_t gCoins = OwnPlayer()->m_nGCoin;

    Client().Push(Cared(PlantCareCode::kCheerUp, OwnPlayer()->m_szName, 0));
    EXPECT_TRUE(IsOpen<CPlantGameDlg>());
    EXPECT_TRUE(Garden().IsGameOpen());
    Client().Push(PlantCareFinished{.pot = 1, .care = PlantCareCode::kCheerUp, .gained = 20, .growth = 20});
    EXPECT_FALSE(Garden().IsGameOpen());
    EXPECT_TRUE(IsOpen<CMyCheckoutDlg>());

    // The fertiliser, asked for in the care dialog, is paid for once: not again for a repeated answer.
    Client().Mute(PlantCare::kId);
    Click(Pots({Pot(1, 1)}));
    ASSERT_TRUE(IsOpen<CPlantDoDlg>());
    Play("click CheckPlan2");
    Play("click SoloPlant");
    Client().Push(Cared(PlantCareCode::kFertilise, OwnPlayer()->m_szName));
    EXPECT_TRUE(IsOpen<CMyCheckoutDlg>());
    EXPECT_EQ(OwnPlayer()->m_nGCoin, gCoins - 500);
    Client().Push(Cared(PlantCareCode::kFertilise, OwnPlayer()->m_szName));
    EXPECT_EQ(OwnPlayer()->m_nGCoin, gCoins - 500) << "the fertiliser was paid for twice";
    Client().Mute(PlantCare::kId, false);

    // The player's own watering; another's, told back, shows its result without a charge.
    Client().Push(Cared(PlantCareCode::kWater, OwnPlayer()->m_szName));
    Client().ExpectBox("浇水成功。");
    EXPECT_FALSE(IsOpen<CMyCheckoutDlg>());
    Play("click Dialog-Close");
    Client().Push(Cared(PlantCareCode::kWater, "小月"));
    EXPECT_TRUE(IsOpen<CMyCheckoutDlg>());
    EXPECT_EQ(OwnPlayer()->m_nGCoin, gCoins - 500);
    EXPECT_EQ(CGrowLog::Get().m_byWetness, 80);

    // Killing the insects is the worm game, which its result closes.
    Client().Push(Cared(PlantCareCode::kKillInsects, OwnPlayer()->m_szName));
    EXPECT_TRUE(IsOpen<CWormGameDlg>());
    EXPECT_TRUE(Garden().IsGameOpen());
    Client().Push(PlantCareFinished{.pot = 1, .care = PlantCareCode::kKillInsects, .gained = 20, .growth = 40});
    EXPECT_FALSE(IsOpen<CWormGameDlg>());

    Click(Pots({Pot(1, 1)}));
    ASSERT_TRUE(IsOpen<CPlantDoDlg>());
    Client().Push(PlantCareReply{.result = -11});
    Client().ExpectBox("已没有浇水器,请去商城购买");
    EXPECT_FALSE(IsOpen<CPlantDoDlg>());
    Play("click Dialog-Close");
    Client().Push(PlantCareFinished{.result = -2});
    Client().ExpectBox("培育失败");
}

TEST_F(CHouseGardenTest, AHarvestLeadsToItsClaimAndARefusedClaimLetsThePlayerOut) {
    Client().Push(PlantHarvestReply{.pot = 1, .kind = 9});
    Client().ExpectBox("您收获了小桃树，获得了100经验值");
    EXPECT_FALSE(IsOpen<CGetPlantDlg>());
    Play("click Dialog-Close");
    Client().Push(PlantHarvestReply{.pot = 1, .kind = 20});
    Client().ExpectBox("恭喜你获得三色堇果实,请去背包查看");
    EXPECT_FALSE(IsOpen<CGetPlantDlg>());
    Play("click Dialog-Close");

    Client().Push(PlantHarvestReply{.pot = 1, .kind = 1});
    EXPECT_TRUE(IsOpen<CGetPlantDlg>());
    Client().Push(PlantClaimOffer{.result = -1});
    EXPECT_FALSE(IsOpen<CGetPlantDlg>());
    Client().Push(PlantHarvestReply{.pot = 1, .kind = 14});  // No product: the dialog comes with none.
    EXPECT_TRUE(IsOpen<CGetPlantDlg>());
    Client().Push(PlantClaimOffer{.result = 0, .value = 50});
    EXPECT_FALSE(IsOpen<CGetPlantDlg>());
    EXPECT_TRUE(IsOpen<CLingquDlg>());

    Client().Push(PlantHarvestReply{.result = -4});
    Client().ExpectBox("已经被收获");
}

TEST_F(CHouseGardenTest, ARipePlantStaysUntilTheServerHasRemovedIt) {
    Client().Push(PlantSowReply{.entry = Pot(3, 3)});
    Client().Push(PlantRemoveReply{.result = PlantRemoveReply::kRipe});
    Client().ExpectBox("植物已成熟，不可删除");
    EXPECT_EQ(OwnPlant().kind, 3);
    Play("click Dialog-Close");
    Client().Push(PlantRemoveReply{.pot = 1});
    EXPECT_EQ(OwnPlant().kind, 0);
    EXPECT_EQ(OwnPlant().conditions, (std::array<uint8_t, 4>{255, 255, 255, 255}));
    Client().Push(PlantSowReply{.result = -8});
    Client().ExpectBox("你需要该植物的种子");
}

GrowLogReply Visits(int count) {
    GrowLogReply reply;
    for (int i = 0; i < count; ++i) {
        reply.entries.push_back({"", static_cast<uint8_t>(19 + i % 5), static_cast<uint8_t>(i % 2), Format("v%d", i)});
    }
    return reply;
}

TEST_F(CHouseGardenTest, TheGrowLogPagesBySevenAndTellsWhatEachVisitorDid) {
    Client().Mute(GrowLogRequest::kId);
    Play("click plant\nclick plantLog\nexpect-shown Win_GrowSys\nexpect-shown Win_GrowSysLogPanel");
    Client().ExpectSent<GrowLogRequest>();
    Client().ExpectSent<GrowFriendsRequest>();

    Client().Push(Visits(8));
    Client().ExpectText("Lab_GrowSysLog_1", "v0: 来你的小屋给你的一品梅果树浇了水。");
    Client().ExpectText("Lab_GrowSysLog_2", "v1: 来你的小屋偷了你的三色堇果实1个。");
    Client().ExpectText("Lab_GrowSysLog_5", "v4: 来你的小屋给你的果树浇了水。");  // Kind 23 has no name.
    Play("expect-disabled Btn_GrowSysLogUp\nclick Btn_GrowSysLogDown");
    Client().ExpectText("Lab_GrowSysLog_1", "v7");
    EXPECT_EQ(Client().TextOf("Lab_GrowSysLog_2"), "");
    Play("expect-hidden Lab_GrowSysLogPicture_2\nexpect-disabled Btn_GrowSysLogDown\nexpect-enabled Btn_GrowSysLogUp");

    // A count above the entries that follow: the message is dropped, the page stays.
    const CMsg eight = Visits(8);
    Bytes overstated(eight.Payload().begin(), eight.Payload().end());
    overstated[0] = 9;
    Client().Push(CMsg(GrowLogReply::kId, overstated));
    Client().ExpectError("message 13093 dropped");
    EXPECT_EQ(CGrowLog::Get().m_log.entries.size(), 8u);
    Client().ExpectText("Lab_GrowSysLog_1", "v7");

    Client().Push(Visits(7));
    Play("expect-disabled Btn_GrowSysLogUp\nexpect-disabled Btn_GrowSysLogDown");
    Client().Push(Visits(14));
    Play("click Btn_GrowSysLogDown\nclick Btn_GrowSysLogDown\nexpect-hidden Lab_GrowSysLogPicture_1");
    EXPECT_EQ(CGrowLog::Get().m_log.page, 2);
}

TEST_F(CHouseGardenTest, AFriendsPlantIsWateredOrPickedFromItsRow) {
    Client().Mute(GrowLogRequest::kId);
    Client().Mute(GrowFriendsRequest::kId);
    Client().Push(PlantSowReply{.entry = Pot(4, 3)});
    Play("click plant\nclick plantLog\nclick Btn_GrowFriend\nexpect-shown Win_GrowSysFriendPanel");
    Play("expect-hidden Win_GrowSysLogPanel\nexpect-disabled Btn_GrowFriend");
    Client().Push(GrowFriendsReply{{{"小月", 1, 0, 40}, {"阿峰", 0, 1, 500}, {"糖糖", 0, 0, -3}, {"夜风"}, {"美嘉"}}});
    Play("expect-disabled Btn_GrowSysFriendUp\nexpect-disabled Btn_GrowSysFriendDown");
    Play("expect-enabled Btn_GrowSysFriendIrrigate_1\nexpect-disabled Btn_GrowSysFriendGain_1");
    Play("expect-disabled Btn_GrowSysFriendIrrigate_2\nexpect-enabled Btn_GrowSysFriendGain_2");
    const auto growth = [](int row) {
        return dynamic_cast<Ctl2D::CCtlProgressBar*>(CQelUIMgr::Get().FindControl(Format("Pro_GrowSysFriend_%d", row)))
            ->GetPos();
    };
    EXPECT_EQ(growth(1), 40);
    EXPECT_EQ(growth(2), 100);
    EXPECT_EQ(growth(3), 0);

    Client().Mute(PlantCare::kId);
    Play("click Btn_GrowSysFriendIrrigate_1\nexpect-hidden Win_GrowSys");
    const PlantCare water = Client().ExpectSent<PlantCare>();
    EXPECT_EQ(water.carer, "小月");
    EXPECT_EQ(water.care, PlantCareCode::kWater);
    EXPECT_FALSE(water.wideMachines);
    // Its answer tells what the care gave the friend's plant, not what the own pot still needs.
    const int32_t gCoins = OwnPlayer()->m_nGCoin;
    Client().Push(Cared(PlantCareCode::kFriendWater, "小月", 5));
    EXPECT_TRUE(IsOpen<COtherCheckoutDlg>());
    EXPECT_FALSE(IsOpen<CMyCheckoutDlg>());
    Play("expect-text PlantGrow 5点\nexpect-text charm +1点\nclick btn_OK");
    EXPECT_FALSE(IsOpen<COtherCheckoutDlg>());
    EXPECT_EQ(OwnPlayer()->m_nGCoin, gCoins);

    Client().Mute(PlantHarvest::kId);
    Play("click plant\nclick plantLog\nexpect-shown Win_GrowSysFriendPanel");
    Client().Push(GrowFriendsReply{{{"小月", 1, 0, 40}, {"阿峰", 0, 1, 500}}});
    Play("click Btn_GrowSysFriendGain_2\nexpect-hidden Win_GrowSys");
    const CMsg pick = Client().ExpectSent(PlantHarvest::kId);
    const PlantHarvest picked = pick.As<PlantHarvest>();
    EXPECT_EQ(picked.nickname, "阿峰");
    EXPECT_EQ(picked.kind, 4);
    EXPECT_EQ(pick.Payload().size(), std::string_view("阿峰").size() + 1 + 2 + 4 + 2);

    Client().Push(GrowFriendsReply{std::vector<GrowFriendsReply::Entry>(6)});
    Play("click plant\nclick plantLog\nexpect-enabled Btn_GrowSysFriendDown");
}

TEST_F(CHouseGardenTest, ThePlantMenusOtherEntryAsksAboutThePot) {
    Client().Mute(PlantInfoRequest::kId);
    Play("forget-sent\nclick plant\nclick plantPlant\nexpect-sent 13041 u8:1");
}

TEST_F(CHouseGardenTest, TheStandInsPlantGrowsFromASeedUnderTheGardensCare) {
    Garden().SelectPot(1);
    Client().Expect("the plant choice", [this] { return IsOpen<CPlantDlg>(); });
    EXPECT_EQ(CGrowLog::Get().m_anSeedCount[0], 1);
    Send(PlantSeed{.kind = 19, .payment = PlantPayment::kSeed});
    Client().Expect("the sown plant", [] { return OwnPlant().kind == 19; });

    const std::string& own = OwnPlayer()->m_szName;
    Send(PlantCare{.care = PlantCareCode::kWater, .carer = own});
    Client().ExpectBox("浇水成功。");
    Play("click Dialog-Close");
    Send(PlantCare{.care = PlantCareCode::kFertilise, .carer = own, .wideMachines = true});
    Client().Expect("the care's result", [this] { return IsOpen<CMyCheckoutDlg>(); });
    Client().Expect("the second stage", [] { return OwnPlant().stage == 2; });
    Send(PlantCare{.care = PlantCareCode::kCheerUp, .carer = own});
    Client().Expect("the flower game", [this] { return Garden().IsGameOpen(); });
    Send(PlantGameResult{.won = 1, .difficulty = 2});
    Client().Expect("the game's end", [this] { return !Garden().IsGameOpen(); });
    Send(PlantCare{.care = PlantCareCode::kWater, .carer = own});
    Client().Expect("the ripe plant", [] { return OwnPlant().stage == 3; });
    // The harvest's question would wait until the watering's notice had been read.
    Client().ExpectBox("浇水成功。");
    Play("click Dialog-Close");

    Garden().SelectPot(1);
    Client().ExpectBox("您确定要收获该植物吗？");
    Play("click Dialog-Yes");
    Client().ExpectBox("恭喜你获得一品梅果实,请去背包查看");
    Client().Expect("the new sprout", [] { return OwnPlant().stage == 1; });
}

/// The love house's six pots, on a screen without a layout.
class CLoveGardenScreen final : public CScreen {
public:
    CHouseGarden garden{*this, PlantHouse::Love};

private:
    void PreLoad() override { CUIPicMgr::Get().LoadPics("Plant\\"); }
};

class CLoveGardenTest : public CClientTest {
protected:
    CLoveGardenScreen& Enter() {
        Options().makeState = [](StateId id) -> std::unique_ptr<IState> {
            if (id == StateId::CohabitHouse) return std::make_unique<CLoveGardenScreen>();
            return nullptr;
        };
        StartOnBlankScreen();
        Client().RequestState(StateId::CohabitHouse);
        Client().WaitState(StateId::CohabitHouse);
        return dynamic_cast<CLoveGardenScreen&>(*CStateMgr::Get().GetCurrentState());
    }
};

TEST_F(CLoveGardenTest, TheLoveHousesGardenReadsItsOwnFormsForSixPots) {
    CLoveGardenScreen& screen = Enter();
    auto& pots = CCohabitHouseData::Get().m_aPlant;
    pots[0] = {.kind = 4, .stage = 2};

    PlantInfoReply info{.entries = {Pot(6, 2, 30, 3), Pot(7, 1, 0, 9)}};
    info.WriteTail(PlantHouse::Love, {.discountCode = 2});
    Client().Mute(PlantInfoRequest::kId);
    screen.garden.SelectPot(3);
    Client().Push(info);
    EXPECT_EQ(pots[0].kind, 0);
    EXPECT_EQ(pots[2].kind, 6);
    EXPECT_TRUE(screen.Dialogs().IsOpen<CPlantDoDlg>());
    screen.garden.SelectPot(2);
    Client().Push(info);
    EXPECT_TRUE(screen.Dialogs().IsOpen<CPlantDlg>());
    // Kinds that the love house has no row for open nothing.
    screen.Dialogs().DismissAll();
    for (const uint8_t kind : {uint8_t{14}, uint8_t{20}}) {
        PlantInfoReply strange{.entries = {Pot(kind, 2, 30, 4)}};
        strange.WriteTail(PlantHouse::Love, {});
        screen.garden.SelectPot(4);
        Client().Push(strange);
        EXPECT_FALSE(screen.Dialogs().IsOpen<CPlantDoDlg>()) << int{kind};
    }

    PlantUpdateNotice grown{.pot = 3, .kind = 6, .stage = 3};
    grown.WritePreviousStage(PlantHouse::Love, 2);
    Client().Push(grown);
    EXPECT_EQ(pots[2].stage, 3);
    // The love house's care reply has no carer, and its watering always shows the result.
    Client().Push(PlantCareReply{.pot = 3, .care = PlantCareCode::kWater, .gained = 5});
    EXPECT_TRUE(screen.Dialogs().IsOpen<CMyCheckoutDlg>());
    // The single house's want of a seed is none of the love house's texts: the love house does nothing on it.
    Client().Push(PlantSowReply{.result = -8});
    Play("wait 50\nexpect-no-box");
}

TEST_F(CLoveGardenTest, TheLoveHousesPotsAreCaredForTogether) {
    CLoveGardenScreen& screen = Enter();
    CCohabitHouseData& house = CCohabitHouseData::Get();
    house.m_aPlant[1] = {.kind = 4, .stage = 2};
    for (const MsgId id : {PlantCoCareCancel::kId, PlantCoCareAnswer::kId}) Client().Mute(id);

    // The own invitation waits, and is cancelled by the box's Cancel.
    Client().Push(PlantCoCareInviteReply{0});
    Client().ExpectBox("您的邀请已发出，请等待,\n单击“取消”取消邀请");
    Play("click Dialog-Cancel");
    Client().ExpectSent(PlantCoCareCancel::kId);
    // The housemate's, answered with either button.
    for (const auto& [button, accepted] : {std::pair{"Dialog-No", 0}, std::pair{"Dialog-Yes", 1}}) {
        Client().Push(PlantCoCareInvite{.pot = 2, .care = PlantCareCode::kCheerUp});
        Client().ExpectBox("愿意一起培育吗？");
        Play(std::string("click ") + button);
        const PlantCoCareAnswer answer = Client().ExpectSent<PlantCoCareAnswer>();
        EXPECT_EQ(answer.accepted, accepted);
        EXPECT_EQ(answer.pot, 2);
        EXPECT_EQ(answer.care, PlantCareCode::kCheerUp);
    }

    Client().Push(PlantCoCareStart{-3});
    Client().ExpectBox("对方不在爱的小屋或小屋等待房间");
    Play("click Dialog-Close");
    // A pot that the house has not, or a game that is none, opens nothing.
    Client().Push(PlantCoCareStart{.pot = 9, .game = 2});
    Client().Push(PlantCoCareStart{.pot = 2, .game = 7});
    EXPECT_FALSE(screen.garden.IsGameOpen());
    Client().Push(PlantCoCareStart{.pot = 2, .game = PlantCoCareStart::kWormGame});
    EXPECT_NE(screen.Dialogs().Find<CWormGameDlg>(), nullptr);
    Client().Push(PlantCoCareStart{.pot = 2, .game = PlantCoCareStart::kFlowerGame});
    EXPECT_TRUE(screen.garden.IsGameOpen());

    // The pot style follows the item that set it; an item that sets none leaves it.
    Client().Push(HouseStyleChanged{101054});
    EXPECT_EQ(house.m_byStyle, 2);
    EXPECT_EQ(CGrowLog::Get().m_byGardenStyle, 2);
    Client().Push(HouseStyleChanged{101099});
    EXPECT_EQ(house.m_byStyle, 2);
    Client().Push(PlantStages{{{0, 3}, {2, 3}, {9, 1}}});
    EXPECT_EQ(house.m_aPlant[1].stage, 3);
}

// The housemate's invitation waits for a harvest, and no longer than the harvest is awaited: once it is given up the
// player is told, and then asked.
TEST_F(CLoveGardenTest, AnInvitationThatWaitsForAHarvestGivenUpIsAskedOnceThePlayerIsTold) {
    CLoveGardenScreen& screen = Enter();
    for (const MsgId id : {PlantInfoRequest::kId, PlantHarvest::kId}) Client().Mute(id);
    PlantInfoReply info{.entries = {Pot(6, 3, 60, 2)}};
    info.WriteTail(PlantHouse::Love, {});
    screen.garden.SelectPot(2);
    Client().Push(info);
    Client().ExpectBox("您确定要收获该植物吗？");
    Play("click Dialog-Yes");
    Client().ExpectSent<PlantHarvest>();
    Client().Push(PlantCoCareInvite{.pot = 2, .care = PlantCareCode::kCheerUp});
    Play("wait 29000\nexpect-no-box\nwait 1500");
    Client().ExpectBox(kNoAnswerText);
    Play("click Dialog-Close");
    Client().ExpectBox("愿意一起培育吗？");
}

// The start, the refusal and the end of a care together close the box that is open, whichever it is, and the care's
// own box that waits behind it: it would ask to cancel a care that has begun, or answer an invitation twice.
TEST_F(CLoveGardenTest, ACareTogetherClosesTheOpenBoxAndItsOwnThatWaits) {
    CLoveGardenScreen& screen = Enter();
    for (const MsgId id : {PlantCoCareCancel::kId, PlantCoCareAnswer::kId}) Client().Mute(id);
    const struct {
        CMsg asked, ended;
        std::string_view shownThen;
    } cares[] = {
        {PlantCoCareInviteReply{0}, PlantCoCareStart{.pot = 2, .game = PlantCoCareStart::kWormGame}, ""},
        {PlantCoCareInvite{.pot = 2, .care = PlantCareCode::kWater},
         PlantCareFinished{.pot = 2, .care = PlantCareCode::kWater, .twoPerson = 1}, ""},
        {PlantCoCareInvite{.pot = 2, .care = PlantCareCode::kCheerUp}, PlantCoCareStart{-6},
         "您的伙伴已取消双人培育邀请"},
    };
    for (const auto& [asked, ended, shownThen] : cares) {
        SCOPED_TRACE(asked.Id());
        CQelUIMgr::Get().ShowMessageBox(MessageKind::YesNo).SetText("确定要将该玩家加入黑名单吗？");
        Client().Push(asked);
        EXPECT_EQ(CQelUIMgr::Get().CountWaitingBoxes(), 1u);
        Client().Push(ended);
        Play("wait 300");
        EXPECT_EQ(CQelUIMgr::Get().CountWaitingBoxes(), 0u);
        if (shownThen.empty()) Play("expect-no-box");
        else Client().ExpectBox(std::string(shownThen));
        CQelUIMgr::Get().CloseMessageBox();
        screen.Dialogs().DismissAll();
    }
}

TEST_F(CLoveGardenTest, ARefusalThatNoRowNamesDoesNothing) {
    CLoveGardenScreen& screen = Enter();
    Client().Mute(PlantCoCareCancel::kId);
    // A two-person care refused without a row still takes the invitation's waiting box away, and shows nothing else.
    Client().Push(PlantCoCareInviteReply{0});
    Client().ExpectBox("您的邀请已发出，请等待,\n单击“取消”取消邀请");
    Client().Push(PlantCoCareStart{-9});
    Play("wait 50\nexpect-no-box\nexpect-not-sent 13071");
    // An open game stays open and no box comes, whichever reply it is.
    Client().Push(PlantCoCareStart{.pot = 2, .game = PlantCoCareStart::kWormGame});
    const CMsg refusals[] = {PlantInfoReply{.result = -9},
                             PlantSowReply{.result = -9},
                             PlantCareReply{.result = -99},
                             PlantCareFinished{.result = -3},
                             PlantHarvestReply{.result = -3},
                             PlantRemoveReply{.result = -3},
                             PlantCoCareStart{-7}};
    for (const CMsg& refusal : refusals) {
        Client().Push(refusal);
        Play("wait 50\nexpect-no-box");
        EXPECT_TRUE(screen.garden.IsGameOpen()) << refusal.Id();
    }
}

TEST_F(CLoveGardenTest, AnUnaskedAnswerOpensNothingAndEachGameGivesWayToTheNext) {
    CLoveGardenScreen& screen = Enter();
    PlantInfoReply info{.entries = {Pot(4, 2, 30, 2)}};
    info.WriteTail(PlantHouse::Love, {});
    Client().Push(info);
    EXPECT_EQ(CCohabitHouseData::Get().m_aPlant[1].kind, 4);
    EXPECT_TRUE(screen.Dialogs().IsEmpty()) << "no pot has been clicked";

    // Cheering up after the insects closes the worm game; a failed game closes both.
    Client().Push(PlantCoCareStart{.pot = 2, .game = PlantCoCareStart::kWormGame});
    Client().Push(PlantCareReply{.pot = 2, .care = PlantCareCode::kCheerUp});
    EXPECT_FALSE(screen.Dialogs().IsOpen<CWormGameDlg>());
    EXPECT_TRUE(screen.Dialogs().IsOpen<CPlantGameDlg>());
    Client().Push(PlantCoCareStart{.pot = 2, .game = PlantCoCareStart::kWormGame});
    Client().Push(PlantCareFinished{.result = -2});
    Client().ExpectBox("培育失败");
    EXPECT_FALSE(screen.garden.IsGameOpen());
    Play("click Dialog-Close");

    // A kind without a harvest product has no harvest dialog here.
    Client().Push(PlantHarvestReply{.pot = 2, .kind = 14});
    EXPECT_FALSE(screen.Dialogs().IsOpen<CGetPlantDlg>());
    Client().Push(PlantHarvestReply{.pot = 2, .kind = 4});
    EXPECT_TRUE(screen.Dialogs().IsOpen<CGetPlantDlg>());
}

}  // namespace
