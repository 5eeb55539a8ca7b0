#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlReportList.h"
#include "data/house/CohabitHouseData.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/security/SecurityPassword.h"
#include "dialog/item/BagLists.h"
#include "dialog/item/EquippedPanel.h"
#include "dialog/item/ItemDlg.h"
#include "dialog/item/ItemViews.h"
#include "dialog/item/PrizeWindows.h"
#include "platform/Desktop.h"
#include "platform/FileSystem.h"
#include "platform/PlatformIni.h"
#include "state/State.h"
#include "support/ClientTest.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"

namespace {

CBagItem Entry(int16_t slot, int32_t code, int16_t count = 1, bool inEffect = false) {
    return {.slot = slot, .code = code, .count = count, .expiry = "永久", .name = "Tool", .equipped = inEffect};
}

TEST(ItemBagRules, CategoriesAndWhatTheBagShows) {
    const struct {
        int32_t code;
        int32_t category;
        bool shown;
    } cases[] = {
        {99999, 0, false},     {100141, 21000, true}, {100986, 24000, true}, {100998, 24000, true},
        {202093, 24000, true}, {350000, 0, true},     {600001, 0, false},    {699999, 0, true},
        {1000001, 0, false},   {1120005, 0, true},    {1130000, 0, false},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(GetItemCategory(item.code), item.category) << item.code;
        EXPECT_EQ(IsShownInBag(item.code), item.shown) << item.code;
    }
    for (const auto& [slots, pages] : {std::pair{0, 1}, {40, 5}, {41, 6}, {60, 8}, {68, 9}})
        EXPECT_EQ(PageCountOf(static_cast<uint16_t>(slots)), pages) << slots;
}

TEST(ItemBagRules, HowAButtonAndTheSelectedItemsViewShowAnItem) {
    using enum ItemViewUse;
    const BagItemLook picture{.picture = true};
    const struct {
        int32_t code;
        ItemViewUse use;
        BagItemLook look;
    } cases[] = {
        // A flat tool shows its picture over the item on its button, and only the picture when selected.
        {101145, Button, {.skeleton = "daoju.hrc", .item = true, .picture = true}},
        {101145, Selected, picture},
        {202093, Button, {.skeleton = "daoju.hrc", .picture = true}},
        {202093, Selected, picture},
        // The baby's things are shown as items on their buttons, and as the props' mesh when selected.
        {1120005, Button, {.skeleton = "daoju.hrc", .item = true}},
        {1120005, Selected, {.mesh = true}},
        {100990, Button, {.skeleton = "daoju.hrc", .fresh = true, .item = true}},
        {100990, Selected, {.fresh = true, .item = true}},
        {101053, Button, {.skeleton = "101013_hua10.hrc", .item = true}},
        {100141, Selected, {.item = true}},
        {1130000, Button, {.skeleton = "daoju.hrc", .mesh = true}},
    };
    for (const auto& [code, use, look] : cases)
        EXPECT_EQ(LookOfBagItem(code, use), look) << code << (use == Button ? " button" : " selected");
}

TEST(ItemBagRules, ListsFollowTheBagAndTheRecordsItemsInEffect) {
    CPlayerInfo own("Ann");
    own.m_inEffect[MotionCardPositions()[0]] = 101284;
    own.m_inEffect[PCardPositions()[1]] = 101300;
    BagLists lists;
    lists.Fill({Entry(24, 101284), Entry(53, 101300), Entry(22, 100052, 3), Entry(22, 100052, 2), Entry(22, 100725, 2),
                Entry(0, 12345), Entry(22, 100985, 1, true), Entry(22, 202093)},
               &own);
    EXPECT_EQ(lists.weddingCards, 5);
    EXPECT_EQ(lists.birthdayCards, 2);
    ASSERT_EQ(lists.motionCards.size(), 1u);
    EXPECT_EQ(lists.pCards.size(), 2u);  // The licensed expression card joins while it is in use.
    EXPECT_TRUE(own.m_bExpressionCard);
    // It is marked in effect though its position holds nothing in effect; another item there is not.
    EXPECT_TRUE(IsMarkedInEffect(own, 100985));
    EXPECT_FALSE(IsMarkedInEffect(own, 100052));
    EXPECT_EQ(lists.whole.size(), 7u);  // Not the garment.
    EXPECT_EQ(lists.page.size(), 7u);
    lists.category = 24000;
    lists.RebuildPageList();
    ASSERT_EQ(lists.page.size(), 1u);
    EXPECT_EQ(lists.page[0].code, 202093);
    EXPECT_EQ(lists.At(1), nullptr);
    EXPECT_EQ(lists.At(-1), nullptr);
    lists.Fill({Entry(22, 100985, 1, false)}, &own);
    EXPECT_TRUE(lists.pCards.empty());
    EXPECT_FALSE(IsMarkedInEffect(own, 100985));
}

TEST(ItemBagRules, WhatThePanelTakesOffAndWhenItAsksFirst) {
    CPlayerInfo own("Ann");
    own.m_inEffect[BagPosition::Horn] = 100000;
    own.m_inEffect[BagPosition::AntiKick] = 100897;
    EXPECT_EQ(TakeOffCode(own, 0), 100000);
    EXPECT_EQ(TakeOffCode(own, 2), kNoItem);
    // The invisibility potion's and the event item's rows have nothing of their own to take off.
    EXPECT_EQ(TakeOffCode(own, 10), std::nullopt);
    EXPECT_EQ(TakeOffCode(own, 19), std::nullopt);
    EXPECT_EQ(TakeOffCode(own, 38), std::nullopt);
    EXPECT_EQ(PanelKindName(14), "防踢卡");
    EXPECT_EQ(PanelKindOfCode(100898), 14u);
    EXPECT_EQ(PanelKindOfCode(101030), 23u);
    EXPECT_EQ(PanelKindOfCode(100052), std::nullopt);

    EXPECT_TRUE(LosesOnTakeOff(own, 100897));
    EXPECT_FALSE(LosesOnTakeOff(own, 100000));
    // Nothing in the row and no double card is no question.
    EXPECT_FALSE(LosesOnTakeOff(own, kNoItem));
    for (const auto& [card, loses] : {std::pair{100060, true}, {100807, false}, {100862, false}, {100973, false}}) {
        own.m_inEffect[BagPosition::DoubleCard] = card;
        EXPECT_EQ(LosesOnTakeOff(own, card), loses) << card;
    }
}

TEST(ItemBagRules, TheFruitLotteryTableByLevelAndSex) {
    const std::vector<std::string> lines = {"3000", "Level 2", "3001 3002", "", "  3003  "};
    EXPECT_EQ(ParseLotteryTable(lines, true), (LotteryTable{{0, {3000}}, {2, {3001, 3003}}}));
    EXPECT_EQ(ParseLotteryTable(lines, false).at(2), (std::vector<int32_t>{3002, 3003}));
}

TEST(ItemBagRules, ADamagedLotteryLineIsNamedAndTheLinesAfterItKeepTheirPrizes) {
    const struct {
        const char* line;
        LotteryTable table;
    } cases[] = {
        // A level that is not a number is level 0, a token that is not a number the code 0, a third token unread.
        {"Level two", {{0, {4001}}, {1, {3001}}}}, {"3001 x", {{1, {3001, 3001, 4001}}}},
        {"x 3002", {{1, {3001, 0, 4001}}}},        {"3001 3002 3003", {{1, {3001, 3001, 4001}}}},
        {"Levels 3", {{1, {3001, 0, 4001}}}},      {"   ", {{1, {3001, 0, 4001}}}},
    };
    for (const auto& [line, table] : cases) {
        std::vector<std::string> logged;
        CLogger logger;
        logger.AddTarget(std::make_unique<CLogCapture>(logged));
        EXPECT_EQ(ParseLotteryTable({"Level 1", "3001", line, "4001"}, true), table) << line;
        EXPECT_EQ(logged, (std::vector<std::string>{"GrowLotteryAward.txt, line 3: not a prize"})) << line;
    }
}

TEST(ItemBagRules, TheLotteryFileIsReadFromTheTablePackAndADamagedLineNamed) {
    const CTempDir installation;
    FileSystem::SetRoot(installation.Path());
    EXPECT_EQ(LoadLotteryTable(true), std::nullopt);
    const std::string_view file = "Level 1\r\n3001 x\r\n\r\n3003 3004\n";
    ASSERT_TRUE(FileSystem::Save("Datas\\GrowLotteryAward.txt", AsBytes(file)));
    std::vector<std::string> logged;
    CLogger logger;
    logger.AddTarget(std::make_unique<CLogCapture>(logged));
    EXPECT_EQ(LoadLotteryTable(false), (LotteryTable{{1, {0, 3004}}}));
    EXPECT_EQ(logged, (std::vector<std::string>{"GrowLotteryAward.txt, line 2: not a prize"}));
}

/// The texts of every label under the window.
void CollectTexts(const CSpriteWindow& window, std::vector<std::string>& texts) {
    for (const CSpriteWindow* child = window.GetFirstChild(); child; child = child->GetNextSibling()) {
        if (const auto* label = dynamic_cast<const Ctl2D::CCtlLabel*>(child)) texts.push_back(label->GetText());
        CollectTexts(*child, texts);
    }
}

/// A bag on a blank screen, with the own record and a bag list of `items`.
class ItemBagTest : public CClientTest {
protected:
    void OpenBag(std::vector<CBagItem> items) {
        IState& screen = StartOnBlankScreen();
        FetchOwnRecord();
        // Only what the test pushes answers.
        Play("mute 7017\nmute 7002\nmute 5004\nmute 7019");
        screen.Open<CItemDlg>();
        Client().ExpectSent(BagListReq::kId);
        // Nothing to turn to or to choose before the first list.
        Play(R"(expect-disabled ItemPageUp
                expect-disabled ItemPageDown
                expect-disabled CabinetButton1
                expect-disabled ItemEquippedButton1)");
        Client().Push(BagListAck{0, std::move(items)});
        Play("expect-enabled ItemPageDown\nwait 100");
    }
    static bool IsLocked() { return CQelUIMgr::Get().GetLayer(UiLayer::Dialog)->IsDisabled(); }
};

TEST_F(ItemBagTest, ThePanelTakesNothingOffBeforeTheBagListHasCome) {
    IState& screen = StartOnBlankScreen();
    FetchOwnRecord();
    Play("mute 7017");
    screen.Open<CItemDlg>();
    Client().ExpectSent(BagListReq::kId);
    Play("wait 100\nexpect-text ItemEquippedCate1 \"喇叭\"\nexpect-disabled ItemEquippedButton1");
}

TEST_F(ItemBagTest, EveryAnswerToAUseUnlocksTheBagEvenOneTooShortToRead) {
    OpenBag({Entry(22, 101000, 2)});
    Play("click CabinetButton1 double");
    Client().ExpectSent(UseItemReq::kId);
    EXPECT_TRUE(IsLocked());
    // A drink's answer without the amount that it promises.
    Client().Push(UseItemAck{0, {{22, 101000, 1, "永久", "Tool", 1, 0}}});
    Play("expect-error \"message 7003 dropped\"\nwait 100\nexpect-no-box");
    EXPECT_FALSE(IsLocked());
    // Nor does a count that outruns its bytes change anything.
    Play("click CabinetButton1 double");
    EXPECT_TRUE(IsLocked());
    Client().Push(CMsg(UseItemAck::kId, Bytes{0, 0, 0, 0, 9, 0, 0, 0}));
    Play("expect-error \"message 7003 dropped\"\nwait 100\nexpect-no-box");
    EXPECT_FALSE(IsLocked());
    Play("expect-enabled CabinetButton1");
}

TEST_F(ItemBagTest, ABagListOrARadarAnswerThatMakesNoSenseChangesNothing) {
    OpenBag({Entry(22, 100141), Entry(23, 101000)});
    // Nine entries are promised and none follows.
    Client().Push(CMsg(BagListAck::kId, Bytes{0, 0, 0, 0, 0, 9, 0, 0, 0}));
    Play(
        "expect-error \"message 7018 dropped\"\nwait 100\nexpect-enabled CabinetButton2\nexpect-disabled "
        "CabinetButton3");
    EXPECT_FALSE(IsLocked());
    // An area that does not exist names no place.
    Client().Push(RadarAck{"小月", RadarAck::kFound, 99, 3});
    Play("expect-box \"超级雷达搜索到玩家小月在\"\nclick Dialog-Close\nexpect-no-box");
    EXPECT_FALSE(IsLocked());
}

TEST_F(ItemBagTest, WhatItemsAddIsTold) {
    OpenBag({Entry(22, 100141)});
    const struct {
        CMsg message;
        const char* text;
    } cases[] = {
        {ValueGainAck{0, ValueGainAck::kShield}, "金刚罩使用成功，24小时内不会被抓"},
        {ValueGainAck{0, 7, 30}, "恭喜您获得MVP值30"},
        {ValueGainAck{-1}, "你的身份是侍从，此卡不能装备"},
        {MaterialGainNotice{101183}, "恭喜获得炼金素材初级炼金石,请去炼金手册查看"},
        {MaterialGainNotice{4}, "恭喜获得炼金素材精灵之翼,请去炼金手册查看"},
        {SpiritLimitAck{1}, "使用失败！每周你只能使用一次本道具！"},
        {PrizeExchangeAck{1}, "雪花数量不到10片，不能兑换"},
        {EventGiftAck{0, 16098}, "恭喜您获得彩色果味棒棒糖 请去邮件中查看"},
        {UseItemAck{-23}, "情侣登记证装备后就不能再卸下"},
        // The couple ring's refusal is the mall's and the wardrobe's; the bag has no row for it.
        {UseItemAck{-8}, "未知错误"},
        {ChestAck{.result = 2}, "请去物品商店购买对应的钥匙"},
    };
    for (const auto& [message, text] : cases) {
        Client().Push(message);
        Play(Format("expect-box \"%s\"\nclick Dialog-Close\nexpect-no-box", text));
    }
}

TEST_F(ItemBagTest, APotRefusedForTheRoommatesPotNamesThePotTheyHaveOn) {
    OpenBag({Entry(22, 100141)});
    const struct {
        uint8_t pot;
        const char* text;
    } cases[] = {
        {1, "您的室友已装备了爱心花盆,请先卸下才可更换花盆"},
        {2, "您的室友已装备了皇家花盆,请先卸下才可更换花盆"},
        {0, ""},
        {7, ""},
    };
    for (const auto& [pot, text] : cases) {
        CCohabitHouseData::Get().m_byRoommatePot = pot;
        Client().Push(UseItemAck{-21});
        Play("wait 100");
        EXPECT_EQ(Client().BoxText(), std::string(text)) << int{pot};
        Play("click Dialog-Close\nexpect-no-box");
    }
}

TEST_F(ItemBagTest, AWindowOverTheBagLiesOverAllOfItsMainWindow) {
    // The horn is in effect at its position.
    OpenBag({Entry(4, 100000, 1, true), Entry(23, 100935)});
    Play("expect-shown EquipFlagBack1\nclick CabinetButton2 double\nexpect-shown WinChooseChenghao");
    // The items and their marks stay as they are, under the window.
    Play("expect-shown CabinetItem1\nexpect-shown EquipFlagBack1\nexpect-shown ItemEquipped1");
    const auto depth = [](const char* name) { return CQelUIMgr::Get().FindControl(name)->GetDepth(); };
    for (const char* under : {"EquipFlagBack1", "CabinetItem1", "ItemEquipped1", "ItemEquippedCate1", "ItemDesc"})
        EXPECT_GT(depth("WinChooseChenghao"), depth(under)) << under;
}

TEST_F(ItemBagTest, ThePagesAndKindsAreDrawnOverWhatLiesBesideThem) {
    OpenBag({Entry(22, 100141)});
    const auto depth = [](const std::string& name) { return CQelUIMgr::Get().FindControl(name)->GetDepth(); };
    for (const auto& [label, beside] : {std::pair{"ItemEquippedCate1", "ItemEquippedButton1"},
                                        {"ItemEquippedCate8", "ItemEquippedButton8"},
                                        {"ItemEquippedCurrentPage", "ItemEquippedPageUp"},
                                        {"ItemEquippedTotalPage", "ItemEquippedPageDown"},
                                        {"ItemCurrentPage", "ItemPageUp"},
                                        {"ItemTotalPage", "ItemPageDown"},
                                        {"PrizeExplain3", "ConfirmChangeCheck3"}})
        EXPECT_EQ(depth(label), depth(beside) + 2) << label;
}

TEST_F(ItemBagTest, TheWheelScrollsTheTitlesOnceTheirWindowIsPressed) {
    // Fifteen titles, more than the list shows.
    OpenBag({Entry(22, 100943)});
    const auto top = [] {
        return static_cast<Ctl2D::CCtlReportList*>(CQelUIMgr::Get().FindControl("ChooseChenghaolist"))->GetTopIndex();
    };
    Play("click CabinetButton1 double\nexpect-shown WinChooseChenghao\nwheel -3\nwait 100");
    EXPECT_EQ(top(), 0);
    Play("click WinChooseChenghao\nwheel -3\nwait 100");
    EXPECT_GT(top(), 0);
}

TEST_F(ItemBagTest, ThePanelPagesKindsRoundAndCardsToTheirLastPage) {
    std::vector<CBagItem> cards;
    for (int16_t position = 24; position <= 32; ++position)
        cards.push_back(Entry(position, 101270 + position, 1, true));
    cards.push_back(Entry(53, 101400, 1, true));
    OpenBag(cards);
    // Five pages of kinds, round in both directions; the last one shows kinds 32 to 37.
    Play("click ItemEquippedPageUp\nexpect-text ItemEquippedCurrentPage 5\nexpect-text ItemEquippedCate6 \"背景卡\"");
    Play("expect-text ItemEquippedCate7 \"\"\nclick ItemEquippedPageDown\nexpect-text ItemEquippedCurrentPage 1");
    // Nine motion cards are two pages, the second with one card, and no third.
    Play(R"(click SelMCard
            expect-text ItemEquippedTotalPage 2
            expect-enabled ItemEquippedButton8
            click ItemEquippedPageDown
            expect-text ItemEquippedCurrentPage 2
            expect-enabled ItemEquippedButton1
            expect-disabled ItemEquippedButton2
            click ItemEquippedPageDown
            expect-text ItemEquippedCurrentPage 2
            click SelPCard
            expect-text ItemEquippedTotalPage 1
            expect-shown PreCard
            expect-hidden MotionCard)");
    // Back to the kinds from the cards' second page: the first page of kinds, then the second.
    Play(R"(click SelMCard
            click ItemEquippedPageDown
            expect-text ItemEquippedCurrentPage 2
            click CloseCard
            expect-text ItemEquippedCurrentPage 1
            expect-text ItemEquippedCate1 "喇叭"
            click ItemEquippedPageDown
            expect-text ItemEquippedCurrentPage 2
            expect-text ItemEquippedCate1 "双倍热量卡")");
    // A tool used from the bag sends the panel back to its kinds, on the page that they are shown on.
    cards.push_back(Entry(4, 100000));
    Client().Push(BagListAck{0, cards});
    // The own record that would bring the panel to the horn's page stays away.
    Play(R"(mute 2000
            click SelMCard
            click ItemEquippedPageDown
            expect-text ItemEquippedCurrentPage 2
            click ItemPageDown
            click CabinetButton3 double)");
    Client().ExpectSent(UseItemReq::kId);
    Client().Push(UseItemAck{0, {{4, 100000, 1, "永久", "Tool", 1, 1}}});
    Play("expect-hidden MotionCard\nexpect-text ItemEquippedCurrentPage 1\nunmute 2000");
    cards.pop_back();
    // The page count follows a new bag list.
    Play("click SelMCard\nexpect-text ItemEquippedTotalPage 2");
    cards.resize(8);
    Client().Push(BagListAck{0, cards});
    Play("expect-text ItemEquippedTotalPage 1\nexpect-enabled ItemEquippedButton8");
}

TEST_F(ItemBagTest, ATitleChosenFromThePanelShowsOverTheHeadInTheRoom) {
    Play(R"(include to-room.txt
            click tools
            expect-enabled ItemPageDown
            wait 600
            click ItemEquippedPageDown
            click ItemEquippedPageDown
            click ItemEquippedButton3 double
            click-row ChooseChenghaolist 2
            click ChooseChenghao
            expect-sent 4092 i32:100935 u8:2
            key Escape
            wait 800)");
    // The seats' heads are the overlay's windows.
    std::vector<std::string> overheads;
    for (int window = 0; window < 16; ++window) {
        if (const auto* head = CQelUIMgr::Get().GetSubWindow(window)) CollectTexts(*head, overheads);
    }
    EXPECT_NE(std::ranges::find(overheads, "小试牛刀"), overheads.end());
}

TEST_F(ItemBagTest, WhatADoubleClickSendsDependsOnTheItem) {
    OpenBag({Entry(22, 350000), Entry(23, 101256), Entry(24, 101115), Entry(25, 101000)});
    Play("mute 2126\nmute 63502");
    // A motion of the 300000s is only selected and let go.
    Play("forget-sent\nclick CabinetButton1 double\nwait 100\nexpect-disabled DeleteItem\nexpect-not-sent 7002");
    EXPECT_FALSE(IsLocked());
    // The snowflakes ask for their prize, and only that.
    Play("click CabinetButton2 double\nexpect-sent 63502\nwait 100\nexpect-not-sent 7002");
    EXPECT_FALSE(IsLocked());
    // The event gift asks for its gift and is used as well, which waits for the answer.
    Play("click CabinetButton3 double\nexpect-sent 2126\nexpect-sent 7002 i32:101115");
    EXPECT_TRUE(IsLocked());
    Client().Push(UseItemAck{0, {}});
    Play("wait 100\nforget-sent\nclick CabinetButton4 double\nexpect-sent 7002 i32:101000");
    EXPECT_TRUE(IsLocked());
}

TEST_F(ItemBagTest, TheBackgroundsComeOffFromAboveThePanel) {
    // The sample has no pictures of backgrounds in use.
    Play("allow-missing \"picture Item2D_PackUse\\Bag_100050.an\"");
    OpenBag({Entry(1, 100141, 1, true), Entry(69, 100050, 1, true)});
    Play("expect-shown CharBackEquipped\nexpect-shown ListBackEquipped\nforget-sent");
    // The character's background goes without waiting; the list's waits for the answer.
    Play("click ButtonCharBack double\nexpect-sent 7002 i32:100141");
    EXPECT_FALSE(IsLocked());
    Play("click ButtonListBack double\nexpect-sent 7002 i32:100050");
    EXPECT_TRUE(IsLocked());
    Client().Push(UseItemAck{0, {}});
    Client().Push(BagListAck{0, {}});
    Play("wait 100\nexpect-hidden CharBackEquipped\nexpect-disabled ButtonListBack");

    Client().Push(BackgroundCardAck{101300});
    Play("wait 100");
    EXPECT_EQ(OwnPlayer()->m_inEffect[BagPosition::BackgroundCard], 101300);
    Client().Push(BackgroundCardAck{-1});
    Play("wait 100");
    EXPECT_FALSE(OwnPlayer()->m_inEffect.Has(BagPosition::BackgroundCard));
}

TEST_F(ItemBagTest, TheEventPagesOpenOnlyAtTheirWebAddresses) {
    OpenBag({Entry(22, 101240), Entry(23, 101288)});
    Play("forget-sent\nclick CabinetButton1 double\nexpect-box \"活动页面暂未开放\"\nclick Dialog-Close");
    PlatformIni::Set("web.vote_event_page", "file:///etc/passwd");
    Play("click CabinetButton1 double\nexpect-box \"活动页面暂未开放\"\nclick Dialog-Close");
    Play("expect-error \"Refused a link that is not http or https\"");
    PlatformIni::Set("web.payment_event_page", "https://events.example/pay");
    TakeHeadlessRecord();
    Play("click CabinetButton2 double\nwait 100\nexpect-no-box\nexpect-not-sent 7002");
    EXPECT_EQ(TakeHeadlessRecord().links, (std::vector<std::string>{"https://events.example/pay"}));
}

TEST_F(ItemBagTest, ACertificateConfirmedAfterANewListUsesThatCertificate) {
    OpenBag({Entry(22, 101272), Entry(23, 101000)});
    Play("click CabinetButton1 double\nexpect-box \"会替换当前情侣登记证，是否替换\"");
    // Meanwhile a new list puts another item where the certificate was.
    Client().Push(BagListAck{0, {Entry(23, 101000), Entry(22, 101272)}});
    Play("wait 100\nforget-sent\nclick Dialog-OK\nexpect-sent 7002 i32:101272\nexpect-hidden WinItemMain");
}

TEST_F(ItemBagTest, ACertificateGoneWhileItsQuestionWasOpenIsNotUsed) {
    OpenBag({Entry(22, 101272), Entry(23, 101000)});
    Play("click CabinetButton1 double\nexpect-box \"会替换当前情侣登记证，是否替换\"");
    Client().Push(BagListAck{0, {Entry(23, 101000)}});
    Play("wait 100\nforget-sent\nclick Dialog-OK\nwait 100\nexpect-not-sent 7002\nexpect-shown WinItemMain");
}

TEST_F(ItemBagTest, PagesShowWhatThePageListHoldsAndTheSelectionFillsThePanel) {
    std::vector<CBagItem> items;
    for (int16_t i = 0; i < 13; ++i) items.push_back(Entry(static_cast<int16_t>(60 + i), 101000 + i));
    items[8].count = CBagItem::kNotCounted;
    items[9].count = 0;
    items[9].priceKind = Currency::MCoins;
    items[9].levelLimit = 12;
    items[9].expiry = "2027-01-01";
    OpenBag(items);
    ASSERT_GE(OwnPlayer()->m_wItemSpace, 17);
    Play(R"(expect-enabled CabinetButton8
            click CabinetButton2
            click ItemPageDown
            expect-text ItemCurrentPage 2
            expect-enabled CabinetButton5
            expect-disabled CabinetButton6
            click CabinetButton1)");
    EXPECT_EQ(Client().TextOf("ItemAmount"), "");
    Play(R"(click CabinetButton2
            expect-shown MoneyMPic
            expect-hidden MoneyGPic)");
    EXPECT_EQ(Client().TextOf("ItemAmount"), "X0");
    EXPECT_EQ(Client().TextOf("LimitLevel"), "等级限制：12级");
    EXPECT_EQ(Client().TextOf("LimitTime"), "到期时间：\r\n2027-01-01");
    // A page past the last entry shows nothing; turning back marks the selection kept on its page.
    Play(R"(click ItemPageDown
            expect-text ItemCurrentPage 3
            expect-disabled CabinetButton1
            click ItemPageUp
            expect-enabled CabinetButton5)");
    const auto* kept = dynamic_cast<const Ctl2D::CCtlButton*>(CQelUIMgr::Get().FindControl("CabinetButton2"));
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->IsChecked());
    // An empty list leaves every button empty, and the pages can still be turned.
    Client().Push(BagListAck{0, {}});
    Play("wait 100\nexpect-disabled CabinetButton1\nexpect-enabled ItemPageDown\nexpect-enabled ItemPageUp");
}

TEST_F(ItemBagTest, TheOwnRecordAfterAUseBringsThePanelToThePageOfTheItemUsed) {
    OpenBag({Entry(22, 100990), Entry(23, 100200)});
    Play("click CabinetButton1 double");
    Client().ExpectSent(UseItemReq::kId, Bytes{0x7E, 0x8A, 0x01, 0x00});
    // The answer asks for the own record, which the server sends.
    Client().Push(UseItemAck{0, {}});
    Play("wait 100\nexpect-text ItemEquippedCurrentPage 3\nexpect-text ItemEquippedCate5 \"特效卡\"");
    // An item that no kind of the panel names brings it back to its first page.
    Play("click CabinetButton2 double");
    Client().ExpectSent(UseItemReq::kId);
    Client().Push(UseItemAck{0, {}});
    Play("wait 100\nexpect-text ItemEquippedCurrentPage 1");
}

TEST_F(ItemBagTest, OnlyTheBagsManagerAsksForTheNextPartOfTheClothes) {
    OpenBag({Entry(22, 100141)});
    Play("mute 7000");
    Client().Push(ItemListAck{true, {Entry(-1, 1234)}, true});
    Client().ExpectSent(ItemListReq::kId, Bytes{0xD2, 0x04, 0x00, 0x00});
    Play("wait 100");
    EXPECT_FALSE(Client().WasSent(ItemListReq::kId));
}

TEST_F(ItemBagTest, SellsOnlyTheItemTheSelectionStillNames) {
    OpenBag({Entry(22, 100141), Entry(23, 101000)});
    Play("click CabinetButton2");
    Client().Push(SellPriceNotice{0, "苹果汁", 30});
    Play("expect-box \"苹果汁出售价格：30G币\"\nclick Dialog-OK");
    Client().ExpectSent(SellItemReq::kId, Bytes{23, 0});
    Client().Push(SellItemAck{23, 0});
    Play("wait 100\nexpect-text Money_G " + std::to_string(OwnPlayer()->m_nGCoin));
    // A new list clears the selection, so a later offer sells nothing.
    Play("click CabinetButton1");
    Client().Push(BagListAck{0, {Entry(22, 100141)}});
    Client().Push(SellPriceNotice{0, "超级雷达", 10});
    Play("expect-box \"超级雷达出售价格：10G币\"\nforget-sent\nclick Dialog-OK\nwait 100\nexpect-not-sent 5004");
}

TEST_F(ItemBagTest, ASaleAnsweredAfterANewListStillPaysThePrice) {
    OpenBag({Entry(22, 100141), Entry(23, 101000)});
    const int32_t coins = OwnPlayer()->m_nGCoin;
    Play("click CabinetButton2");
    Client().Push(SellPriceNotice{0, "苹果汁", 30});
    Play("expect-box \"苹果汁出售价格：30G币\"\nclick Dialog-OK");
    Client().ExpectSent(SellItemReq::kId, Bytes{23, 0});
    Client().Push(BagListAck{0, {Entry(22, 100141)}});
    Client().Push(SellItemAck{23, 0});
    Play("wait 100\nexpect-text Money_G " + std::to_string(coins + 30) + "\nexpect-enabled CabinetButton1");
}

TEST_F(ItemBagTest, BoughtSpaceTakesItsCostFromTheCoinsWithinTheirRange) {
    OpenBag({Entry(22, 100141)});
    OwnPlayer()->m_nGCoin = 100;
    // A cost that the coins cannot hold leaves them at their bound rather than wrapping round.
    Play("push 7009 i32:400 i32:0 i32:-2147483648 i32:88\nexpect-box \"道具空间增加到88格\"");
    EXPECT_EQ(OwnPlayer()->m_nGCoin, INT32_MAX);
}

TEST_F(ItemBagTest, ATitleCardOpenedFromThePanelLeavesTheSelectedItemToDelete) {
    OpenBag({Entry(44, 100935, 1, true), Entry(23, 101000)});
    CSecurityPassword::Get().OnLoggedIn(true);
    CSecurityPassword::Get().Cancel();
    Play(R"(click CabinetButton2
            click ItemEquippedPageDown
            click ItemEquippedPageDown
            expect-text ItemEquippedCate4 "活动道具"
            forget-sent
            click ItemEquippedButton4 double
            wait 100
            expect-not-sent 7002
            expect-enabled ItemEquippedButton3
            click ItemEquippedButton3 double
            expect-shown WinChooseChenghao
            click CloseChenghao
            click DeleteItem
            click Dialog-OK
            expect-shown SecPassword
            type "abc"
            key Enter)");
    // The drink, not the card.
    Client().ExpectSent(DeleteItemReq::kId, Bytes{0x88, 0x8A, 0x01, 0x00});
}

TEST_F(ItemBagTest, DeletingNeedsAPasswordAndDeletesTheSelectedItem) {
    OpenBag({Entry(22, 100141), Entry(23, 101000)});
    CSecurityPassword::Get().OnLoggedIn(false);
    Play("click CabinetButton2\nclick DeleteItem\nexpect-box \"请先创建相关密码才可删除服饰或道具\"");
    CQelUIMgr::Get().CloseMessageBox();
    CSecurityPassword::Get().OnLoggedIn(true);
    CSecurityPassword::Get().Cancel();
    Play("click CabinetButton2\nclick DeleteItem\nexpect-box \"是否确认删除？\"\nclick Dialog-OK");
    Play("expect-shown SecPassword\ntype \"abc\"\nkey Enter");
    Client().ExpectSent(DeleteItemReq::kId, Bytes{0x88, 0x8A, 0x01, 0x00});
}

TEST_F(ItemBagTest, ThePuzzleTitleCardIsNeverOfferedForDeleting) {
    OpenBag({Entry(22, 100054), Entry(44, 100935)});
    Play(R"(expect-disabled DeleteItem
            click CabinetButton1
            expect-disabled DeleteItem
            click CabinetButton2
            expect-enabled DeleteItem
            click CabinetButton1
            expect-disabled DeleteItem)");
}

}  // namespace
