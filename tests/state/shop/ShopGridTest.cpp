/*
 * Checks how the mall's grids choose, price, dress and zoom what they show. The plain tests give
 * records made by hand to free functions and need no client. The fixture's tests enter the mall,
 * set category, gender and price kind in the shop context, clear the grid so that the matching
 * window comes up, then preload and fill the slots and read their controls. The slots keep
 * pointers to the records they show, so the tests hold these alive and in place while the grid
 * uses them.
 */
#include <cmath>

#include "data/player/DressInfo.h"
#include "data/shop/ItemInfoMgr.h"
#include "state/StateMgr.h"
#include "state/shop/StateShop.h"
#include "support/ClientTest.h"

namespace {

TEST(ShopGrid, FourStepsZoomAPreviewToItsCentreAndFourPutItBack) {
    SlotZoom zoom;
    ZoomFrame frame{{1, 1}, {10, 20}};
    const Vec2 size{120, 100}, saved{10, 20};
    zoom.Grow();
    // Each step adds 0.07 to the scale, 1.28 after four, and moves the preview back by a quarter
    // of its size times the growth so far. In x that is 120 * 0.25 * 0.70 = 21, from 10 to -11.
    for (int step = 0; step < 4; ++step) frame = StepZoom(zoom, frame, size, saved);
    EXPECT_NEAR(frame.scale.x, 1.28f, 1e-5f);
    EXPECT_NEAR(frame.position.x, 10 - 120 * 0.25f * (0.07f + 0.14f + 0.21f + 0.28f), 1e-3f);
    // The counter holds the steps still to go; at 0 the zoom rests.
    EXPECT_EQ(zoom.counter, 0);
    // A zoom that has grown does not grow again before it has shrunk.
    zoom.Grow();
    EXPECT_EQ(zoom.counter, 0);
    zoom.Shrink();
    for (int step = 0; step < 4; ++step) frame = StepZoom(zoom, frame, size, saved);
    // Compared exactly, unlike the grown frame: the zoom has to end on the saved position itself,
    // not on a float sum that comes near it. Otherwise a preview would drift a little with each
    // hover.
    EXPECT_EQ(frame.scale.x, 1);
    EXPECT_EQ(frame.position.x, 10);
    EXPECT_EQ(frame.position.y, 20);
    // Nothing moves once the steps are counted off.
    EXPECT_EQ(StepZoom(zoom, {{1.5f, 1.5f}, {3, 4}}, size, saved).position.x, 3);

    SlotZoom shrinking;
    shrinking.Shrink();
    shrinking.Grow();
    // A negative step means shrinking. A Grow that comes in the middle must not turn it round, or
    // the preview would grow from a half-shrunk frame.
    EXPECT_LT(shrinking.step, 0) << "the shrink goes on to its end";
}

// Builds a row with three terms at 20 a day: 140 for 7 days, 600 for 30, and 2400 for the -1 term.
// The old price is twice the price, so the month's is 1200.
CItemInfo Garment(int32_t code, int32_t kind, Currency currency = Currency::GCoins) {
    CItemInfo row{.rowId = code, .code = code, .kind = kind, .currency = currency, .price = 600, .name = "Jeans"};
    for (const int16_t days : {int16_t{7}, int16_t{30}, int16_t{-1}}) {
        CItemInfo offer = row;
        offer.days = days;
        offer.price = days == -1 ? 2400 : days * 20;
        offer.numberText = Format("%d", offer.price * 2);
        row.AddPriceOption(offer);
    }
    return row;
}

TEST(ShopGrid, PricesOfferTheMonthOfTheChosenCoinsAndTheOldPriceOfASale) {
    CItemInfo jeans = Garment(30301, 3);
    // The price kind picks the option. 0 looks for a month in G coins and finds 600G; 1530 takes
    // the first option, the 7 days.
    EXPECT_EQ(SlotPricesOf(jeans, 1530).price, "7天  140G");
    EXPECT_EQ(SlotPricesOf(jeans, 1530).oldPrice, "");
    EXPECT_EQ(SlotPricesOf(jeans, 0).price, "30天  600G");
    // The M filter looks among the M options, which a row in G coins has not.
    EXPECT_EQ(SlotPricesOf(jeans, 255).price, "7天  140G");

    // This flag puts the record on sale: the price gets a prefix, and the old price is filled in
    // from the same option.
    jeans.numbered = true;
    const SlotPrices sale = SlotPricesOf(jeans, 0);
    EXPECT_EQ(sale.price, "现价： 30天  600G");
    EXPECT_EQ(sale.oldPrice, "原价： 30天  1200G");
    // A suit on sale shows its first option as it is, when the coins offer no month of it.
    EXPECT_EQ(SlotPricesOf(jeans, 1530, true).price, "7天  140G");
    EXPECT_EQ(SlotPricesOf(jeans, 1530).price, "现价： 7天  140G");
    // With a month in G coins to be found, the suit is shown as on sale like any other record; the
    // exception above is for the fallback to the first option.
    EXPECT_EQ(SlotPricesOf(jeans, 0, true).price, "现价： 30天  600G");

    // Without options, the record's own price and days are shown.
    CItemInfo points{.code = 30302, .kind = 3, .currency = Currency::Points, .price = 90, .days = 7};
    EXPECT_EQ(SlotPricesOf(points, 255).price, "7天  90点");
    points.numbered = true;
    EXPECT_EQ(SlotPricesOf(points, 255).oldPrice, "") << "points show one price";

    // A package has no term, so the text is just the amount and its coin.
    CItemInfo package{.code = 600100, .kind = 14000, .currency = Currency::MCoins, .price = 320};
    EXPECT_EQ(PackagePriceOf(package), "320 M");
    package.currency = Currency::GCoins;
    EXPECT_EQ(PackagePriceOf(package), "320 G");
}

TEST(ShopGrid, WhatTurnsOnHoverAndWhatIsLoadedAhead) {
    struct Case {
        int32_t code, kind;
        bool normal, recommended;
    };
    const Case cases[] = {
        {30301, 3, true, true},         {2104, 9, false, true},       {2104, 109, false, true},
        {30701, 7, false, false},       {30702, 157, false, false},   {21993, 1, false, false},
        {100000, 21000, false, false},  {1030001, 42000, true, true}, {1040001, 43000, true, true},
        {1000006, 41000, false, false},
    };
    for (const Case& test : cases) {
        // Code and kind are all that is set, so the answer has to come from them. Kinds 9 and 109
        // turn among the recommended but not in the normal grid, while kinds 7, 157 and 41000 turn
        // in neither.
        const CItemInfo row{.code = test.code, .kind = test.kind};
        EXPECT_EQ(TurnsOnHover(row, ShopGridKind::Normal), test.normal) << test.code;
        EXPECT_EQ(TurnsOnHover(row, ShopGridKind::Recommended), test.recommended) << test.code;
    }
    for (const auto& [code, unloaded] : {std::pair{1421, true},
                                         {26284, true},
                                         {26285, false},
                                         {101242, true},
                                         {101261, true},
                                         {101262, false},
                                         {30301, false}}) {
        EXPECT_EQ(IsUnloadedPreview(code), unloaded) << code;
    }
    // The range is closed at both ends, 1000120 to 1000123; its two neighbours are tested with it.
    for (const auto& [code, evolving] : {std::pair{1000119, false}, {1000120, true}, {1000123, true}, {1000124, false}})
        EXPECT_EQ(IsEvolvingPet(code), evolving) << code;
}

TEST(ShopGrid, TheBoutiqueSellsTheSuitThatHoldsItsItemBeforeTheItem) {
    CItemInfo suit{.code = 540001, .kind = 203};
    // The match is on a part of the suit, not on the suit's own code. With this suit in the list
    // it wins although the item is for sale as well; without it, the search passes over the
    // stranger and finds the item; for 29043 both pointers stay null.
    suit.parts[2].code = 29024;
    CItemInfo other{.code = 540002, .kind = 203};
    const CItemInfo item{.code = 29024, .kind = 102}, stranger{.code = 29020, .kind = 2};
    EXPECT_EQ(FindBoutiqueOffer(29024, {&other, &suit}, {&item}).suit, &suit);
    EXPECT_EQ(FindBoutiqueOffer(29024, {&other}, {&stranger, &item}).item, &item);
    const auto none = FindBoutiqueOffer(29043, {&suit}, {&item});
    EXPECT_EQ(none.suit, nullptr);
    EXPECT_EQ(none.item, nullptr);
    EXPECT_EQ(CShopBoutique::CodeOf(3), 29040);
    // An index past the last slot gives 0 and not an error, so a caller must take 0 as no item.
    EXPECT_EQ(CShopBoutique::CodeOf(4), 0);
}

/// Part kinds by code, as a dress table would give them.
class CKindsByCode final : public IDressInfo {
public:
    // The last three digits are the kind, so a test can choose a kind by writing the code: 4058 is
    // of kind 58.
    int32_t GetPartKind(int32_t code) const override { return code % 1000; }
};

TEST(ShopGrid, ASuitPartOfAKindThatFillsNoSlotIsLeftOut) {
    const CKindsByCode kinds;
    CItemInfo suit{.code = 500100, .kind = 201};
    const int32_t parts[] = {1001, 2150, 3030, 4058, 5065, 6066};
    for (size_t i = 0; i < std::size(parts); ++i) suit.parts[i].code = parts[i];
    // Pairs of slot and code, in the order of the parts. 3030 and 6066, of kinds 30 and 66, have
    // no slot and drop out without ending the list: 4058 after the first of them still lands in
    // slot 11.
    const std::vector<std::pair<size_t, int32_t>> dressed = {{1, 1001}, {2, 2150}, {11, 4058}, {18, 5065}};
    EXPECT_EQ(SuitPartSlots(suit), dressed);

    // An end mark, unlike an unknown kind, cuts off what follows: 4058 and 5065 are still in the
    // array but no longer count, which leaves 1001 and 2150.
    suit.parts[2].code = INT32_MAX;
    EXPECT_EQ(SuitPartSlots(suit).size(), 2u) << "the list ends at INT_MAX";
    suit.parts[1].code = -1;
    EXPECT_EQ(SuitPartSlots(suit).size(), 1u) << "or at -1";
}

class CShopGridTest : public CClientTest {
protected:
    CStateShop& EnterMall() {
        Play("include to-hall.txt\nrequest-state 14\nwait-state 14\nwait 300");
        return dynamic_cast<CStateShop&>(*CStateMgr::Get().GetCurrentState());
    }

    /// The listed rows of a list of the catalogue.
    static ItemList ListOf(int32_t base, Currency currency) {
        // The key is made from a base kind and a currency. No such list gives an empty one, so
        // callers check the size before they rely on it.
        const ItemList* list = CItemInfoMgr::Get().Lists().FindItemList(CategoryKey(base, currency));
        return list ? *list : ItemList{};
    }
};

TEST_F(CShopGridTest, APageOfEightDressedItemsWithMarksAndPrices) {
    CStateShop& shop = EnterMall();
    ASSERT_TRUE(CItemInfoMgr::Get().IsReady());
    // Copies, since the marks set below must not change the catalogue's own records.
    std::vector<CItemInfo> rows;
    for (const int32_t kind : {1, 3, 5, 4, 7}) {
        for (const CItemInfo* row : ListOf(kind, Currency::GCoins)) rows.push_back(*row);
    }
    ASSERT_GE(rows.size(), 8u);
    rows.resize(8);
    rows[0].hot = true;
    rows[1].isNew = rows[1].numbered = true;
    // The old price on a slot comes from this number: 1500 turns up below in the text of slot 1,
    // beside the current 600.
    rows[1].gOptions[0].number = 1500;
    rows[2].upgrade = true;
    rows[3].level = 12;
    // The list points into rows, so it is built after the last change of their number; growing the
    // vector later could move the records and leave the pointers dangling.
    ItemList list;
    for (const CItemInfo& row : rows) list.push_back(&row);

    // The context is set before ClearGrid, which picks the window by category; filling the slots
    // then uses the price kind for the option and the coin.
    CShopContext& context = shop.Context();
    context.category = 3000;
    context.gender = 1;
    context.priceKind = 0;
    CShopGrid& grid = shop.Grid();
    grid.ClearGrid();
    CShopSlotSet& slots = grid.Slots(ShopGridKind::Normal);
    grid.FillSlots(slots, list, 0);
    EXPECT_FALSE(slots.slots[0].buy.IsVisible()) << "a record shows once its models are loaded";
    for (const CItemInfo* row : list) grid.Preload(*row);
    // Filled a second time, because the first fill came before the models and left the buy buttons
    // hidden.
    grid.FillSlots(slots, list, 0);

    const CShopSlot& sale = slots.slots[1];
    EXPECT_EQ(sale.name.GetText(), rows[1].name);
    EXPECT_EQ(sale.price.GetText(), "现价： 30天  600G");
    EXPECT_EQ(sale.oldPrice.GetText(), "原价： 30天  1500G");
    EXPECT_TRUE(sale.saleMark.IsVisible());
    EXPECT_TRUE(sale.newMark.IsVisible());
    EXPECT_TRUE(slots.slots[0].hotMark.IsVisible());
    EXPECT_TRUE(slots.slots[2].upMark.IsVisible());
    EXPECT_EQ(slots.slots[3].level.GetText(), "等级限制：LV12");
    EXPECT_EQ(slots.slots[0].oldPrice.GetText(), "");
    for (const CShopSlot& slot : slots.slots) {
        EXPECT_TRUE(slot.buy.IsVisible());
        EXPECT_FALSE(slot.gift.IsVisible()) << "G coins are not given";
        EXPECT_FALSE(slot.cartCancel.IsEnabled());
        ASSERT_NE(slot.preview.Get(), nullptr);
        EXPECT_NE(slot.preview.Get()->GetModel(), nullptr);
    }
    Shot("mall-grid-items");

    // The flag tells leaving from entering: false starts the zoom, true ends it. The 200 ms give
    // the four steps time to run to 1.28.
    grid.OnSlotHover(0, false);
    Play("wait 200");
    const Ctl2D::CCtlAvtShow& hovered = *slots.slots[0].preview.Get();
    EXPECT_NEAR(hovered.GetScale().x, 1.28f, 1e-4f);
    // The index of the slot whose preview turns; -1 stands for none, as after the mouse has left.
    EXPECT_EQ(slots.turning, 0);
    // Grown, the preview stays within its slot, off the row of sub-type buttons above the grid, and above the name.
    const CSpriteWindow& slotFrame = *hovered.GetParent();
    const Rect slotPlace = slotFrame.LocalRectToScreen({0, 0, slotFrame.GetWidth(), slotFrame.GetHeight()});
    // The preview's position is relative to its slot, so the slot's place on the screen is added
    // before the edges are compared. The size must be scaled too, as GetWidth and GetHeight leave
    // the zoom out.
    const Vec2 grownAt =
        Vec2{static_cast<float>(slotPlace.left), static_cast<float>(slotPlace.top)} + hovered.GetPosition();
    const Vec2 grownSize{static_cast<float>(hovered.GetWidth()) * hovered.GetScale().x,
                         static_cast<float>(hovered.GetHeight()) * hovered.GetScale().y};
    EXPECT_GE(grownAt.x, static_cast<float>(slotPlace.left));
    EXPECT_GE(grownAt.y, static_cast<float>(slotPlace.top));
    EXPECT_LE(grownAt.x + grownSize.x, static_cast<float>(slotPlace.right));
    EXPECT_LE(grownAt.y + grownSize.y, static_cast<float>(slots.slots[0].name.Get()->LocalRectToScreen({}).top));
    Shot("mall-grid-hover");
    grid.OnSlotHover(0, true);
    Play("wait 200");
    EXPECT_EQ(hovered.GetScale().x, 1);
    EXPECT_EQ(hovered.GetPosition().x, slots.slots[0].savedPosition.x);
    EXPECT_EQ(slots.turning, -1);

    // A shorter list leaves the slots after it empty.
    grid.ClearGrid();
    list.resize(3);
    // Slots past the end of the list are hidden and lose their record, so nothing from the longer
    // list can still be bought there.
    grid.FillSlots(slots, list, 0);
    EXPECT_TRUE(slots.slots[2].frame.IsVisible());
    EXPECT_FALSE(slots.slots[3].frame.IsVisible());
    EXPECT_EQ(slots.slots[3].record, nullptr);
}

TEST_F(CShopGridTest, TheRecommendedSlotsShowWhatGoesWithTheTriedItemAndItsDescription) {
    CStateShop& shop = EnterMall();
    const CItemInfoMgr& catalogue = CItemInfoMgr::Get();
    const CItemInfo* horn = catalogue.FindItemByCode(100000);
    const CItemInfo* jacket = catalogue.FindItemByCode(29020);
    // The sample's one record on sale, at 80 M before.
    const auto sale = std::ranges::find_if(catalogue.Rows(), [](const CItemInfo& row) { return row.numbered; });
    ASSERT_NE(sale, catalogue.Rows().end());
    // A copy, so that the old price can be set without touching the catalogue. It has to outlive
    // the grid's use of it, as the slots are given its address.
    CItemInfo onSale = *sale;
    ASSERT_FALSE(onSale.mOptions.empty());
    onSale.mOptions[0].number = 80;
    const CItemInfo* shades = &onSale;
    ASSERT_TRUE(horn && jacket);
    CShopContext& context = shop.Context();
    context.category = 2000;
    context.gender = 1;
    context.priceKind = 255;

    CShopGrid& grid = shop.Grid();
    // Four entries for three slots: jacket, horn and shades fill them in this order, and the
    // second horn gets none.
    grid.ShowRecommended({jacket, horn, shades, horn});
    const CShopSlotSet& slots = grid.Slots(ShopGridKind::Recommended);
    ASSERT_EQ(slots.slots.size(), 3u);
    for (const CShopSlot& slot : slots.slots) {
        EXPECT_TRUE(slot.frame.IsVisible());
        EXPECT_TRUE(slot.buy.IsVisible()) << "the models of a recommendation are loaded at once";
        // The price kind is M here, and the gift buttons show; in the page of G coins above they
        // are hidden.
        EXPECT_TRUE(slot.gift.IsVisible());
    }
    EXPECT_EQ(slots.slots[0].name.GetText(), "星光夹克");
    EXPECT_EQ(slots.slots[2].oldPrice.GetText(), "原价： 30天  80M");
    EXPECT_EQ(slots.slots[2].level.GetText(), "等级限制：LV3");

    // The tip shows only for an item that has a description.
    const auto tipShown = [](const CShopSlot& slot) {
        // Either step may give null: the slot's try-on control or its tip window. Both count as no
        // tip.
        const Ctl2D::CCtlBase* tip = slot.tryOn.Get() ? slot.tryOn.Get()->GetTipWindow() : nullptr;
        return tip && tip->IsVisible();
    };
    EXPECT_TRUE(tipShown(slots.slots[0]));
    EXPECT_TRUE(tipShown(slots.slots[1]));
    EXPECT_FALSE(tipShown(slots.slots[2]));
    Shot("mall-grid-recommended");

    // Another gender clears them until the next try-on.
    shop.Preview().OnGenderButton(false);
    for (const CShopSlot& slot : slots.slots) EXPECT_FALSE(slot.frame.IsVisible());
}

TEST_F(CShopGridTest, ASuitPageAndTheBoutique) {
    CStateShop& shop = EnterMall();
    const ItemList* suits = CItemInfoMgr::Get().Lists().FindSuitList(CategoryKey(201, Currency::MCoins));
    ASSERT_TRUE(suits && !suits->empty());
    // A copy again, as one of its parts is replaced below.
    CItemInfo suit = *suits->front();
    // A part whose kind fills no slot is left off the figure.
    suit.parts[5].code = 99999;
    const ItemList list = {&suit};

    CShopContext& context = shop.Context();
    context.category = 10000;
    context.gender = 1;
    context.priceKind = 255;
    CShopGrid& grid = shop.Grid();
    // Category 10000 makes this swap the normal window for that of the suits.
    grid.ClearGrid();
    EXPECT_FALSE(shop.Find("normalwin").IsVisible());
    EXPECT_TRUE(shop.Find("suitwin").IsVisible());
    // Preloaded before the first fill, so a single fill is enough to show the buy button.
    grid.Preload(suit);
    CShopSlotSet& slots = grid.Slots(ShopGridKind::Suit);
    grid.FillSlots(slots, list, 0);
    EXPECT_TRUE(slots.slots[0].buy.IsVisible());
    EXPECT_TRUE(slots.slots[0].gift.IsVisible());
    EXPECT_TRUE(slots.slots[0].newMark.IsVisible());
    EXPECT_FALSE(slots.slots[1].frame.IsVisible());
    const CAvatar* figure = slots.slots[0].preview.Get()->GetModel();
    ASSERT_NE(figure, nullptr);
    grid.OnSuitSlotHover(0, false);
    Play("wait 200");
    EXPECT_EQ(slots.turning, 0);
    Shot("mall-grid-suit");

    context.category = 61000;
    grid.ClearGrid();
    EXPECT_TRUE(shop.Find("Elaboratewin").IsVisible());
    // Nothing is chosen yet, so there is nothing to buy; the button appears once a slot has been
    // clicked.
    EXPECT_FALSE(shop.Find("buyElaborate").IsVisible());
    grid.FillBoutique();
    CShopBoutique& boutique = grid.Boutique();
    boutique.OnBoutiqueSlot(2);
    // Choosing and hovering are separate states: slot 2 is selected while slot 1 is lit and slot 0
    // stays normal. When the mouse leaves, slot 1 goes back to normal and the choice of slot 2
    // remains.
    boutique.OnBoutiqueHover(1, false);
    EXPECT_TRUE(shop.Find("buyElaborate").IsVisible());
    EXPECT_TRUE(shop.Find("e2_selected_0").IsVisible());
    EXPECT_TRUE(shop.Find("e1_bright_0").IsVisible());
    EXPECT_FALSE(shop.Find("e1_normal_0").IsVisible());
    EXPECT_TRUE(shop.Find("e0_normal_0").IsVisible());
    Shot("mall-grid-boutique");
    boutique.OnBoutiqueHover(1, true);
    EXPECT_TRUE(shop.Find("e1_normal_0").IsVisible());
    EXPECT_FALSE(shop.Find("e1_bright_0").IsVisible());
    EXPECT_EQ(boutique.SelectedSlot(), 2);
    // The sample sells each boutique top in one of the four suits of list 458.
    const CItemInfo* boutiqueSuit = boutique.FindBoutiqueItem().suit;
    ASSERT_NE(boutiqueSuit, nullptr);
    EXPECT_EQ(boutiqueSuit->kind, ItemKind::kSharedSuit);
}

}  // namespace
