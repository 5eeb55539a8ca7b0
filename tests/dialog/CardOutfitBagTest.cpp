/*
 * Drives the bag in which a player buys the outfit that another one wears, from opening it on that
 * player's card to the server's answer. The fixture walks from the lobby to the bag, and a mute
 * line given to it holds back a scripted answer so that the test can push its own. Ticks and
 * discount offers change the totals, while a click on ok disables that button until an answer, a
 * cancelled password or the closing of the bag gives it back. The last test feeds the card a
 * record altered byte by byte, which the normal message type would not write.
 */
#include <algorithm>

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlScrollBar.h"
#include "2DControl/controls/CtlStatic.h"
#include "data/security/SecurityPassword.h"
#include "net/msg/Card.h"
#include "net/msg/OutfitBag.h"
#include "support/ClientTest.h"

namespace {

/// The lobby's list, seen by Ann, a man: 小月 wears women's clothes, 阿峰 wears hair, a coat in M coins, trousers and
/// shoes; 阿乐 nobody's partner.
constexpr int kXiaoYueRow = 1, kAFengRow = 2, kLeoRow = 6;

class CardOutfitBagTest : public CClientTest {
protected:
    // The lines in before are played once the lobby is up but ahead of the card, so a mute given
    // there also catches requests that are sent while the card or the bag opens, such as 5023.
    void OpenBag(int row, std::string_view before = {}) {
        Play(Format("include to-lobby.txt\n%s\nclick-row AllUserList %d right\nclick PopBtn_Info\n", before, row));
        Play("expect-shown BuyOtherEquipedButton\nclick BuyOtherEquipedButton\nexpect-shown PlayerShoppingBag");
    }

    static bool ScreenLayerEnabled() { return !CQelUIMgr::Get().GetLayer(UiLayer::Screen)->IsDisabled(); }
};

TEST_F(CardOutfitBagTest, ThePurchaseHoldsTheBagsOkUntilTheAnswerAndLeavesTheScreenUnderTheCardAlone) {
    OpenBag(kAFengRow, "mute 5020");
    // The state is taken before the purchase and must be disabled; were the layer enabled from the
    // start, the later comparisons could not show that the answer leaves it alone.
    const bool screenEnabled = ScreenLayerEnabled();
    ASSERT_FALSE(screenEnabled) << "the card keeps the screen under it disabled";
    Play(R"(
        click ok
        expect-sent 5020 i32:4 i32:5 i32:11 i32:17 i32:21
        expect-disabled ok
    )");
    EXPECT_EQ(ScreenLayerEnabled(), screenEnabled);
    // Success closes the wait: the box appears, 2086 goes out and ok returns, while the card stays
    // disabled because the bag is still open over it.
    Client().Push(OutfitPurchaseAck{.result = 0, .fameGained = 0});
    Play(R"(
        expect-box "购买成功 请去我的小屋查收"
        expect-sent 2086
        click Dialog-Close
        expect-enabled ok
        expect-disabled WinPlayerInfo
    )");
    EXPECT_EQ(ScreenLayerEnabled(), screenEnabled) << "the answer must not enable the screen under the card";
}

// The purchase is muted because an answer would enable ok too and hide whether closing the bag
// does so. In the first half the cancelled password must send nothing; in the second the request
// is out and unanswered when the bag closes, and the reopened bag must not inherit the disabled
// button.
TEST_F(CardOutfitBagTest, ACancelledPasswordOrClosingTheBagGivesOkBack) {
    OpenBag(kAFengRow, "mute 5020");
    CSecurityPassword::Get().OnLoggedIn(true);
    CSecurityPassword::Get().SwitchOn();
    Play(R"(
        click ok
        expect-shown SecPassword
        expect-disabled ok
        click Cancel
        expect-hidden SecPassword
        expect-enabled ok
        expect-not-sent 5020
    )");
    // With the login state reset the password is no longer asked for, so this click sends 5020
    // directly.
    CSecurityPassword::Get().OnLoggedIn(false);
    Play(R"(
        click ok
        expect-sent 5020
        expect-disabled ok
        click bagClose
        expect-hidden PlayerShoppingBag
        expect-enabled WinPlayerInfo
        click BuyOtherEquipedButton
        expect-enabled ok
    )");
}

// The bag is closed and opened again because reopening gives ok back after an unfinished purchase,
// and that must not put the outfit of the other sex on sale.
TEST_F(CardOutfitBagTest, AnOutfitOfTheOtherSexIsListedButNotSoldForAsLongAsTheCardLives) {
    OpenBag(kXiaoYueRow);
    Play(R"(
        expect-shown WinItem0
        expect-disabled ok
        click bagClose
        click BuyOtherEquipedButton
        expect-disabled ok
    )");
}

TEST_F(CardOutfitBagTest, NoDiscountIsShownBeforeTheServersOfferAndTheOfferLowersBothCoins) {
    OpenBag(kAFengRow, "mute 5023");
    Play(R"(
        expect-text M_Total 60
        expect-text G_Total 1800
        expect-hidden lblDiscountM
        expect-hidden lblDiscountG
        expect-text M_count 19940
        expect-text G_count 48200
    )");
    // The threshold is reached exactly: the M total is 60. Ninety percent makes 54 and 1620, and
    // the M coins left rise from 20000 - 60 = 19940 to 20000 - 54 = 19946.
    Client().Push(OutfitDiscountAck{.percent = 90, .threshold = 60, .notice = "九折"});
    Play(R"(
        expect-shown lblDiscountM
        expect-text lblDiscountM 54
        expect-text lblDiscountG 1620
        expect-text M_count 19946
        expect-text bulletin "九折"
    )");
    // One coin more than the M total, and the offer lapses. The G total of 1800 is far above 61,
    // so it is the M total that counts.
    Client().Push(OutfitDiscountAck{.percent = 90, .threshold = 61});
    Play("expect-hidden lblDiscountM\nexpect-text M_count 19940");
    EXPECT_EQ(Client().TextOf("bulletin"), "") << "an offer without a notice leaves the last one nowhere";
}

// A single click ticks one row and a double click switches all of them. Unticking row 0 takes 600
// G coins off the 1800; the first double click then clears every tick and the next sets them
// again. Only one price list is open at a time: opening that of row 2 closes that of row 0.
TEST_F(CardOutfitBagTest, RowsScrollAndTickOneOrAllByADoubleClick) {
    OpenBag(kAFengRow);
    Play(R"(
        expect-text ItemName0 "午夜马尾"
        expect-text ItemName2 "工装短裤"
        expect-shown WinItem2
        click select0
        expect-text G_Total 1200
        click select1 double
        expect-text G_Total 0
        expect-text M_Total 0
        click ok
        expect-box "请选择至少一件商品"
        click Dialog-Close
        click select1 double
        expect-text G_Total 1800
        expect-text M_Total 60
        click price0
        expect-shown price_list0
        click price2
        expect-hidden price_list0
        expect-shown price_list2
        click price2
        expect-hidden price_list2
    )");
    // Four rows: the bar goes one row down, and the rows follow it with their ticks.
    auto& bar = dynamic_cast<Ctl2D::CCtlScrollBar&>(*CQelUIMgr::Get().FindControl("ItemScroll"));
    // With four items and three rows, 1 is the last position, so 5 is held there. Row 0 now shows
    // the second item, the coat in M coins, and unticking it removes the 60 M and leaves the G
    // total alone. Back at the top the M total is still 0, because a tick belongs to the item and
    // not to the row.
    bar.SetPos(5);
    Play("expect-text ItemName0 \"水手条纹衫\"\nclick select0\nexpect-text M_Total 0\nexpect-text G_Total 1800");
    EXPECT_EQ(bar.GetPos(), 1);
    bar.SetPos(0);
    Play("expect-text ItemName0 \"午夜马尾\"\nexpect-text M_Total 0\nexpect-shown WinItem2");
}

TEST_F(CardOutfitBagTest, OnlyTheShownPlayersOwnRecordOffersHisOutfit) {
    Play(Format("include to-lobby.txt\nclick-row AllUserList %d right\nclick PopBtn_Info", kXiaoYueRow));
    Play(R"(
        expect-enabled checkcouple
        expect-shown BuyOtherEquipedButton
        click checkcouple
        expect-hidden BuyOtherEquipedButton
        click checkme
        expect-shown BuyOtherEquipedButton
        expect-enabled BuyOtherEquipedButton
    )");
}

TEST_F(CardOutfitBagTest, TheAnswersTellTheirResults) {
    OpenBag(kAFengRow, "mute 5020");
    // A gain of fame adds a second line to the success text; the purchase test above pushes a gain
    // of 0 and gets the first line alone. The 77 stands for results without a text of their own.
    const std::pair<OutfitPurchaseAck, std::string_view> cases[] = {
        {{.result = 0, .fameGained = 2}, "购买成功 请去我的小屋查收\n(本次购买使您获得2知名度)"},
        {{.result = -3}, "G币/M币/积分不足 请检查"},
        {{.result = -8}, "不能购买异性服装 请检查"},
        {{.result = -14}, "道具个数达到上限，不能再购买"},
        {{.result = 77}, "未知错误"},
    };
    // The box is closed in each round so that the next text is looked for in a new one.
    for (const auto& [ack, text] : cases) {
        Client().Push(ack);
        Client().ExpectBox(text);
        Client().Click("Dialog-Close");
    }
}

/// A record whose list of worn items claims -3 entries.
CMsg CardWithWornCount(std::string_view name, int32_t count) {
    // Four equal bytes read the same in either byte order, which lets the entry be found in the
    // written message without knowing its offset. The search takes the first match, so the name
    // must not contain the same bytes, which are ZZZZ in ASCII.
    constexpr int32_t kMarker = 0x5A5A5A5A;
    PlayerCardAck ack{.reader = "Ann"};
    ack.sheet.m_szName = name;
    ack.sheet.m_bySex = 1;
    ack.sheet.worn = {kMarker};
    const CMsg written(ack);
    Bytes bytes(written.Payload().begin(), written.Payload().end());
    const uint8_t marker[] = {0x5A, 0x5A, 0x5A, 0x5A};
    const auto at = std::ranges::search(bytes, marker).begin();
    // The count stands in the four bytes right before the first entry.
    const auto countAt = at - 4;
    // The count is written lowest byte first: -3 is 0xFFFFFFFD and becomes FD FF FF FF. The entry
    // itself is erased only afterwards, because erasing invalidates the iterator to it.
    for (int i = 0; i < 4; ++i) countAt[i] = static_cast<uint8_t>(static_cast<uint32_t>(count) >> (8 * i));
    bytes.erase(at, at + 4);
    return CMsg(PlayerCardAck::kId, std::move(bytes));
}

// The scripted answer is muted so that the altered record is the one that fills the card. A
// negative count must be read as no items: the rows stay hidden, the totals are 0, and ok gives
// the same hint as a bag without ticks.
TEST_F(CardOutfitBagTest, AnOutfitCountBelowZeroOpensAnEmptyBag) {
    Play(Format("include to-lobby.txt\nmute 2037\nclick-row AllUserList %d right\nclick PopBtn_Info", kLeoRow));
    Client().Push(CardWithWornCount("阿乐", -3));
    Play(R"(
        expect-text name "阿乐"
        click BuyOtherEquipedButton
        expect-shown PlayerShoppingBag
        expect-hidden WinItem0
        expect-hidden WinItem1
        expect-hidden WinItem2
        expect-text G_Total 0
        expect-text M_Total 0
        click ok
        expect-box "请选择至少一件商品"
    )");
}

}  // namespace
