#include "dialog/house/HouseCabinetDlg.h"

#include <algorithm>

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlComboButton.h"
#include "base/Format.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/shop/ItemInfoMgr.h"
#include "drive/Controls.h"
#include "net/msg/Mail.h"
#include "standin/Players.h"
#include "standin/StandIn.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "support/ClientTest.h"
#include "system/render/UIPicMgr.h"

namespace {

constexpr std::string_view kExpiredOn = "2026-11-30", kDatedUntil = "2027-06-30";

class HouseCabinetDlgTest : public CClientTest {
protected:
    /// The newcomer's wardrobe from the stand-in, on the clothes tab.
    CHouseCabinetDlg& Open() {
        StartOnBlankScreen(StateId::CommunityHall, "tester");
        FetchOwnRecord();
        // The house loads the folder of its dialogs.
        CUIPicMgr::Get().LoadPics("MyHouseDlg\\");
        CHouseCabinetDlg* dlg = CStateMgr::Get().GetCurrentState()->Open<CHouseCabinetDlg>().operator->();
        Play("expect-sent 7000 i32:0\nexpect-sent 7017\nexpect-enabled rightarrow");
        return *dlg;
    }

    /// The middle of the price list's sub-button `option`.
    static std::pair<int, int> Centre(int option) {
        auto* list = dynamic_cast<Ctl2D::CCtlComboButton*>(CQelUIMgr::Get().FindControl("price_list"));
        if (!list || !list->GetButton(option)) return {0, 0};
        const Rect rect = ScreenRect(*list->GetButton(option));
        return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }

    void SyncCatalogue() {
        CItemInfoMgr::Get().SyncItemInfo();
        ASSERT_TRUE(Client().WaitUntil([] { return CItemInfoMgr::Get().IsReady(); }));
    }

    /// Pages to the shown clothes entry that `match` finds and gives its cell's button.
    std::string GoTo(const CHouseCabinetDlg& dlg, const std::function<bool(const CBagItem&)>& match) {
        const auto& shown = dlg.ShownClothes();
        const auto found = std::ranges::find_if(shown, match);
        EXPECT_NE(found, shown.end());
        const auto index = static_cast<int>(found - shown.begin());
        while (dlg.ClothesPage() - 1 < index / Wardrobe::kCells) Play("click rightarrow\nwait 20");
        return Format("CabinetButton%d", index % Wardrobe::kCells + 1);
    }
};

TEST(WardrobeRules, CategoriesPagesAndTips) {
    struct Case {
        int filter, part;
        bool listed;
    };
    for (const Case& c : {Case{20, 57, true},
                          {2, 2, true},
                          {2, 50, true},
                          {1, 51, false},
                          {7, 51, true},
                          {7, 57, true},
                          {11, 58, true},
                          {18, 65, true},
                          {11, 59, false},
                          {9, 8, false}}) {
        EXPECT_EQ(Wardrobe::MatchesCategory(c.filter, c.part), c.listed) << c.filter << " " << c.part;
    }
    EXPECT_EQ(Wardrobe::PagesFor(9), 1);
    EXPECT_EQ(Wardrobe::PagesFor(10), 2);
    EXPECT_EQ(Wardrobe::PagesFor(0), 1);
    EXPECT_EQ(Wardrobe::CellsOnPage(14, 9), 5);
    EXPECT_EQ(Wardrobe::CellsOnPage(30, 9), 9);

    CBagItem candy{.code = 16568, .count = -1, .expiry = "永久", .name = "糖果装", .levelLimit = 3};
    EXPECT_EQ(Wardrobe::CellTip(candy),
              "装备后在等待房间内输入“糖果”，角色会播放特殊动作\r\n等级限制：3级\r\n到期时间：永久");
    CBagItem tool{.code = 100050, .count = 2, .expiry = "永久", .name = "横幅", .priceKind = Currency::MCoins};
    EXPECT_EQ(Wardrobe::CellTip(tool), "(M币)横幅X2\r\n等级限制：1级\r\n到期时间：永久");
    tool.priceKind = Currency::GoldLeaves;
    tool.count = -1;
    EXPECT_EQ(Wardrobe::CellTip(tool), "横幅\r\n等级限制：1级\r\n到期时间：永久");
}

TEST_F(HouseCabinetDlgTest, TheListIsPagedWornPiecesFirstAndEachTabAndLabelFilters) {
    CHouseCabinetDlg& dlg = Open();
    // Sixty places are seven pages; the worn pieces lead, marked.
    Play("expect-text lblPage \"1 / 7\"\nexpect-shown EquipFlag1\nexpect-enabled CabinetButton9\nshot wardrobe.png");
    ASSERT_GT(dlg.ShownClothes().size(), 9u);
    EXPECT_TRUE(dlg.ShownClothes().front().equipped);
    const auto worn = std::ranges::count_if(dlg.ShownClothes(), &CBagItem::equipped);
    EXPECT_TRUE(
        std::ranges::all_of(dlg.ShownClothes().begin(), dlg.ShownClothes().begin() + worn, &CBagItem::equipped));
    // The list is sorted by part for whoever reads it: hair before coats before shoes.
    EXPECT_EQ(dlg.AllClothes().size(), dlg.ShownClothes().size());

    // The second page holds what is left; the arrow stops at the last page.
    const int rest = static_cast<int>(dlg.ShownClothes().size()) - Wardrobe::kCells;
    Play("click rightarrow\nexpect-text lblPage \"2 / 7\"");
    Play(Format("expect-%s CabinetButton%d", rest >= 9 ? "enabled" : "disabled", std::min(rest + 1, 9)));
    for (int i = 0; i < 8; ++i) Play("click rightarrow");
    Play("expect-text lblPage \"7 / 7\"\nexpect-disabled CabinetButton1");

    // A label asks for the list again and keeps what it lists.
    Play("click classdown\nexpect-shown label_tail\nexpect-hidden label_all\nclick label_tail");
    Play("expect-sent 7000 i32:0\nexpect-text lblPage \"1 / 7\"\nwait 100");
    ASSERT_FALSE(dlg.ShownClothes().empty());
    EXPECT_LT(dlg.ShownClothes().size(), dlg.AllClothes().size());

    // The items tab pages by its own size and counts its tools.
    Play("click gift\nexpect-shown OtherWin\nexpect-hidden WearWin\nexpect-disabled DeleteCostume");
    Play("expect-text lblPage \"1 / 1\"\nexpect-text Time2 \"X 2\"\nexpect-disabled CabinetButton4");
    EXPECT_EQ(dlg.Items().size(), 3u);
    // A click there selects the item itself, not the clothes entry at its place.
    Play("click CabinetButton2");
    EXPECT_EQ(dlg.SelectedCode(), dlg.Items()[1].code);
}

TEST_F(HouseCabinetDlgTest, OnlyTheLastPartOfAListRedrawsAndAShortPartChangesNothing) {
    CHouseCabinetDlg& dlg = Open();
    // The item bag would ask the stand-in for the rest of these parts.
    Play("mute 7000\nforget-sent");
    const CBagItem coat{.slot = Wardrobe::kClothesSlot, .code = 30201, .count = -1, .expiry = "永久", .name = "A"};
    const CBagItem tail{.slot = Wardrobe::kClothesSlot, .code = 7006, .count = -1, .expiry = "永久", .name = "B"};
    Client().Push(ItemListAck{.first = true, .items = {coat}, .more = true});
    Play("wait 50\nexpect-not-sent 7017\nexpect-enabled CabinetButton9");
    Client().Push(ItemListAck{.first = false, .items = {tail}, .more = false});
    Play("expect-sent 7017\nexpect-disabled CabinetButton3\nexpect-enabled CabinetButton2");
    ASSERT_EQ(dlg.AllClothes().size(), 2u);
    // By part: the tail's slot 11 after the coat's 2.
    EXPECT_EQ(dlg.AllClothes()[0].code, 30201);
    // A part cut short is dropped whole.
    Play("push 7001 i32:3 u8:1 u16:65535 i32:30301\nexpect-error \"message 7001 dropped\"");
    EXPECT_EQ(dlg.AllClothes().size(), 2u);
}

TEST_F(HouseCabinetDlgTest, AnExpiredPieceIsRenewedByAnOfferOrAtTheNoticesPrice) {
    CHouseCabinetDlg& dlg = Open();
    const auto expired = [](const CBagItem& e) { return e.expired; };
    std::string cell = GoTo(dlg, expired);
    Play("expect-shown ExpireFlag" + cell.substr(std::string("CabinetButton").size()));
    Play("click " + cell + " double\nexpect-box \"商品列表尚未下载完毕,请稍候再续费\"\nclick Dialog-Close");
    SyncCatalogue();
    const int32_t code = std::ranges::find_if(dlg.ShownClothes(), expired)->code;
    const CItemInfo* record = CItemInfoMgr::Get().FindItemByCode(code);
    ASSERT_TRUE(record && record->currency == Currency::GCoins && record->gOptions.size() == 2);

    // The dearer offer is more than the player has: the server offers its own price, which is within reach.
    constexpr int32_t kCoins = 2000;
    OwnPlayer()->m_nGCoin = Client().Server().State<CPlayerDirectory>().Find(OwnPlayer()->m_szName)->sheet.m_nGCoin =
        kCoins;
    // A notice in the middle of a renewal asks at its own price, its days a 16-bit field.
    Play("click " + cell + " double\nexpect-shown RenewWin\nexpect-shown back1\nexpect-hidden back2");
    Play("push 5007 i32:0 str:\"裤\" i32:300 i16:7 u8:1 i32:60\nexpect-box \"该物品已到期，花费60M币可继续使用7天\"");
    Play("click Dialog-Cancel\nclick notrenew\nexpect-shown HouseCabinetWin");
    Play("click " + cell + " double\nexpect-shown RenewWin\nexpect-hidden HouseCabinetWin\nshot wardrobe-renewal.png");
    Client().ExpectText("CurPrice", record->FormatPriceText(0, 8.8f));
    Client().ExpectText("G_count", Format("%d G", kCoins));
    Play("click price\nexpect-shown price_list");
    Play(Format("click-at %d %d\nexpect-hidden price_list", Centre(1).first, Centre(1).second));
    Client().ExpectText("CurPrice", record->FormatPriceText(1, 8.8f));
    Play("click renew");
    Play(Format("expect-sent 7010 i32:%d", record->gOptions[1].rowId));
    // The refusal of the price too dear comes first; the offer at the notice's price waits until it has been read.
    Play("expect-box \"G币/M币不足，续费失败：\"\nclick Dialog-Close");
    Play("expect-box \"该物品已到期，花费1500G币可继续使用30天\"\nexpect-shown HouseCabinetWin\nclick Dialog-OK");
    Play(
        "expect-sent 7010 u16:65535\nexpect-box \"续费成功\"\nexpect-sent 7000 i32:0\nexpect-sent 2086\nclick "
        "Dialog-Close");
    Play("wait 100");
    EXPECT_TRUE(std::ranges::none_of(dlg.ShownClothes(), expired));

    // An answer for a piece that is no longer listed renews nothing.
    Client().Push(RenewItemAck{0, 0, 12345});
    Play("wait 50\nexpect-no-box");
}

// A renewal reads the quote's terms, a sale only its price: a quote cut short renews nothing at a price of 0.
TEST_F(HouseCabinetDlgTest, ARenewalQuoteCutShortIsDroppedAndASaleQuoteNeedsOnlyItsPrice) {
    CHouseCabinetDlg& dlg = Open();
    SyncCatalogue();
    const std::string cell = GoTo(dlg, [](const CBagItem& e) { return e.expired; });
    Play("click " + cell + " double\nexpect-shown RenewWin\nclick notrenew");
    for (const char* cut : {"", " i16:7", " i16:7 u8:1", " i16:7 u8:1 i16:60"}) {
        Play(Format("push 5007 i32:0 str:\"裤\" i32:300%s\nexpect-error \"message 5007 dropped\"\nexpect-no-box", cut));
    }
    // The renewal still waits for its quote.
    Play("push 5007 i32:0 str:\"裤\" i32:300 i16:7 u8:1 i32:0\nexpect-box \"该物品不能续费\"\nclick Dialog-Close");
    Play("push 5007 i32:0 str:\"裤\" i32:300 i16:7\nexpect-box \"裤出售价格：300G币\"\nclick Dialog-Cancel");
}

TEST_F(HouseCabinetDlgTest, OnlyAPermanentSelectedPieceIsSplit) {
    CHouseCabinetDlg& dlg = Open();
    // Nothing selected: the button is off, and the items tab's menu has nothing to split.
    Play("expect-disabled DeleteCostume");
    const std::string dated = GoTo(dlg, [](const CBagItem& e) { return e.expiry == kDatedUntil; });
    Play("click " + dated + " right\nexpect-shown Formal_Pop_Menu\nexpect-text Formal_Pop0 \"拆分道具\"");
    Play(
        "click Formal_Pop0\nexpect-box \"对不起，只可拆分永久商品\"\nclick Dialog-Close\nexpect-hidden "
        "Formal_Pop_Menu");
    Play("click " + dated + "\nclick DeleteCostume\nexpect-box \"对不起，只可拆分永久商品\"\nclick Dialog-Close");
    EXPECT_FALSE(dlg.IsSplitRequested());

    const std::string kept = GoTo(dlg, [](const CBagItem& e) { return e.expiry == "永久" && !e.equipped; });
    Play("click " + kept);
    const int32_t code = dlg.SelectedCode();
    bool closed = false;
    const CLifetime watch;
    dlg.OnClosed.Add(watch, [&] {
        closed = true;
        EXPECT_TRUE(dlg.IsSplitRequested());
        ASSERT_NE(dlg.SplitPiece(), nullptr);
        EXPECT_EQ(dlg.SplitPiece()->code, code);
    });
    Play("click DeleteCostume\nwait 500");
    EXPECT_TRUE(closed);
}

TEST_F(HouseCabinetDlgTest, MoreRoomWearingAndSellingAskFirstAndFollowTheAnswers) {
    CHouseCabinetDlg& dlg = Open();
    const int32_t gCoins = OwnPlayer()->m_nGCoin;
    Play("click other_all_coat\nexpect-box \"是否花费1000G币扩充空间？\"\nclick Dialog-Cancel\nexpect-not-sent 7008");
    Play("click other_all_coat\nclick Dialog-OK\nexpect-sent 7008 i32:200");
    Play("expect-box \"服装空间增加到69格\"\nexpect-text lblPage \"1 / 8\"\nclick Dialog-Close");
    Play(Format("expect-text Money_G \"%d\"", gCoins - 1000));
    // The item bag's room, with no item bag open to tell it, is told here in the bag's words and paid from the coins;
    // the wardrobe's pages stay.
    Client().Push(ExpandBagAck{.space = 400, .result = 0, .cost = 1000, .capacity = 88});
    Play("expect-box \"道具空间增加到88格\"\nexpect-text lblPage \"1 / 8\"\nclick Dialog-Close");
    Play(Format("expect-text Money_G \"%d\"", gCoins - 2000));
    EXPECT_EQ(OwnPlayer()->m_wItemSpace, 88);
    EXPECT_EQ(OwnPlayer()->m_wWardrobeSpace, 69);
    Client().Push(ExpandBagAck{.space = 400, .result = -1});
    Play("expect-box \"G币不足或空间已达到最大数量，购买空间失败\"\nclick Dialog-Close");
    // Any other kind is wardrobe room in the other words: the capacity and the coins change, the pages do not.
    Client().Push(ExpandBagAck{.space = 300, .result = 0, .cost = 500, .capacity = 90});
    Play("expect-box \"衣柜容量已扩充至90格\"\nexpect-text lblPage \"1 / 8\"\nclick Dialog-Close");
    Play(Format("expect-text Money_G \"%d\"", gCoins - 2500));
    EXPECT_EQ(OwnPlayer()->m_wWardrobeSpace, 90);
    Client().Push(ExpandBagAck{.space = 300, .result = -1});
    Play("expect-box \"G币不足或空间已达到最大数量，购买空间失败\"\nclick Dialog-Close");
    EXPECT_EQ(OwnPlayer()->m_wWardrobeSpace, 90);

    // Wearing the dated piece brings the server's offer to buy it back.
    const std::string dated = GoTo(dlg, [](const CBagItem& e) { return e.expiry == kDatedUntil; });
    Play("click " + dated + "\nclick " + dated + " double\nexpect-sent 7002");
    Play(
        "expect-box \"出售价格：300G币\"\nclick Dialog-OK\nexpect-sent 5004 u16:65535\nexpect-sent 7000 i32:0\nwait "
        "100");
    Play(Format("expect-text Money_G \"%d\"", gCoins - 2500 + 300));
    EXPECT_TRUE(std::ranges::none_of(dlg.AllClothes(), [](const CBagItem& e) { return e.expiry == kDatedUntil; }));

    // Refusals and boxes of the use's own.
    Play("push 7003 i32:-5\nexpect-box \"不能装备异性服装\"\nclick Dialog-Close");
    Play("push 7003 i32:-8\nexpect-box \"佩戴情侣戒指失败，请检查您是否满足佩带该戒指的条件\"\nclick Dialog-Close");
    Play("push 7003 i32:11\nexpect-box \"恭喜您获得小喇叭，请查收邮件\"\nexpect-sent 7017\nclick Dialog-Close");
    Play("push 7003 i32:-1\nwait 50\nexpect-no-box");
    // The wardrobe's own table: the item bag's other refusals are unknown here.
    const std::pair<int32_t, std::string_view> refusals[] = {
        {-33, "没有通过任务，魅力值不能增加"}, {-9, "未知错误"}, {-21, "未知错误"}, {-100, "未知错误"}};
    for (const auto& [result, text] : refusals)
        Play(Format("push 7003 i32:%d\nexpect-box \"%s\"\nclick Dialog-Close", result, text));
}

TEST_F(HouseCabinetDlgTest, APackageShowsItsContentsBeforeItOpens) {
    CHouseCabinetDlg& dlg = Open();
    SyncCatalogue();
    Play("click gift\nexpect-enabled CabinetButton1\nclick CabinetButton1 double");
    Play("expect-shown OpenWin\nexpect-hidden HouseCabinetWin\nshot wardrobe-package.png\nclick notopen");
    Play("expect-hidden OpenWin\nexpect-shown HouseCabinetWin\nclick CabinetButton1 double\nclick open");
    Play(Format("expect-sent 7002 i32:%d\nexpect-sent 7000 i32:0\nwait 100", dlg.Items().front().code));
    EXPECT_EQ(dlg.Items().size(), 2u);
}

}  // namespace
