/*
 * Checks the pure price functions of the mall without a client or a dialog: which discount
 * applies, how an amount is rounded, and what text, preview and voucher price an option gets.
 * Discount factors are in tenths, so 10.0 is the full price and 8.0 leaves 80 percent, while the
 * new player's discount and the pet's are in percent. The tests of options build an item with
 * Garment or GItem and price it through Priced or PriceOption.
 */
#include <gtest/gtest.h>

#include "dialog/shop/ShopPrices.h"

namespace {

using namespace ItemKind;

// These kinds matter to vouchers: both can be paid with one, while kind 0 and suits cannot.
constexpr int32_t kCoat = 2, kHair = 1;

/// A garment in M coins: 7 days for 100, 30 days for 500, for ever for 800.
CItemInfo Garment(int32_t kind = kCoat) {
    // Each option has its own row, 10 to 12, so a product code tells which option was priced. Its
    // number is the earlier price and its price the current one; they differ so that a mix-up
    // shows in the text.
    CItemInfo item{.rowId = 10, .code = 30201, .kind = kind, .currency = Currency::MCoins, .price = 100, .days = 7};
    item.mOptions = {{.rowId = 10, .days = 7, .number = 120, .price = 100, .kind = kind},
                     {.rowId = 11, .days = 30, .number = 600, .price = 500, .kind = kind},
                     {.rowId = 12, .days = -1, .number = 900, .price = 800, .kind = kind}};
    return item;
}

// The only option lies in gOptions, the list that OptionSet::G reads.
CItemInfo GItem() {
    CItemInfo item{.rowId = 20, .code = 30301, .kind = 3, .currency = Currency::GCoins, .price = 600, .days = 30};
    item.gOptions = {{.rowId = 20, .days = 30, .number = 700, .price = 600, .kind = 3, .currency = Currency::GCoins}};
    return item;
}

// A missing price fails the test but does not end it: the caller gets a default OptionPrice, so
// its later checks run without touching an empty optional.
OptionPrice Priced(const CItemInfo& item, OptionSet set, int option, const PriceTerms& terms) {
    const auto priced = PriceOption(item, set, option, terms);
    EXPECT_TRUE(priced.has_value());
    return priced.value_or(OptionPrice{});
}

TEST(ShopPrices, TheDiscountRuleKeepsCardsFromCoinsAndThePetFromSuitsAndPets) {
    CItemInfo suit = Garment(kFemaleSuit), pet = Garment(kPet), coat = Garment();
    const CItemInfo gItem = GItem();
    // The flag pet says that the factor comes from the pet, not from a card. For goods in G coins
    // a card's 8.0 and even 0.0 fall back to 10.0, yet 9.5 and 2.0 pass. From the pet, 8.5 reaches
    // the coat alone.
    struct Case {
        float factor;
        const CItemInfo* item;
        bool pet;
        float expected;
    };
    for (const Case& each : {
             Case{8.0f, &coat, false, 8.0f},
             Case{8.0f, &gItem, false, 10.0f},
             Case{0.0f, &gItem, false, 10.0f},
             Case{9.5f, &gItem, false, 9.5f},
             Case{2.0f, &gItem, false, 2.0f},
             Case{8.5f, &coat, true, 8.5f},
             Case{8.5f, &suit, true, 10.0f},
             Case{8.5f, &pet, true, 10.0f},
             Case{8.5f, &gItem, true, 10.0f},
         }) {
        EXPECT_EQ(ApplyDiscountRule(each.factor, *each.item, each.pet), each.expected)
            << each.factor << " kind " << each.item->kind << " pet " << each.pet;
    }
}

TEST(ShopPrices, CardsAndThePetGiveTheMallsDiscount) {
    EXPECT_EQ(CardFactor(100790), 0.0f);
    EXPECT_EQ(CardFactor(101037), 8.0f);
    EXPECT_EQ(CardFactor(100781), 3.0f);
    EXPECT_EQ(CardFactor(12345), 10.0f);
    // A card that makes goods free wins over the pet, so fromPet stays false although the pet is
    // there.
    const MallDiscount free = MallDiscountOf(100790, true, 0, 85);
    EXPECT_EQ(free.factor, 0.0f);
    EXPECT_FALSE(free.fromPet);
    // Without a card the pet's 85 percent becomes the factor 8.5.
    const MallDiscount pet = MallDiscountOf(0, true, 0, 85);
    EXPECT_FLOAT_EQ(pet.factor, 8.5f);
    EXPECT_TRUE(pet.fromPet);
    EXPECT_EQ(MallDiscountOf(0, true, 1, 85).factor, 10.0f) << "used less than a day ago";
    EXPECT_EQ(MallDiscountOf(0, false, 0, 85).factor, 10.0f);
}

TEST(ShopPrices, AmountsAreTruncatedInSinglePrecisionAndHeldInRange) {
    EXPECT_EQ(DiscountedAmount(500, 8.0f), 400);
    // 99 x 8.5 / 10 is 84.15, and the fraction is dropped.
    EXPECT_EQ(DiscountedAmount(99, 8.5f), 84);
    EXPECT_EQ(DiscountedAmount(2'000'000'000, 10.0f), 2'000'000'000);
    // Twice the largest int32_t does not fit, so the result is held at that largest value instead
    // of wrapping.
    EXPECT_EQ(DiscountedAmount(2'147'483'647, 20.0f), 2'147'483'647);
    EXPECT_EQ(LevelAmount(70, 500), 350);
    // The product 2'147'483'647 x 70 needs more than 32 bits. The exact result also rules out
    // single precision, which cannot hold 1'503'238'552.
    EXPECT_EQ(LevelAmount(70, 2'147'483'647), 1'503'238'552) << "no overflow on the way";
}

TEST(ShopPrices, PointsAndGoldLeavesSellTheRowItselfWithoutAPreview) {
    CItemInfo points{.rowId = 30, .code = 100001, .kind = kTool, .currency = Currency::Points, .price = 40};
    points.pieces = 5;
    EXPECT_EQ(OptionSetOf(PriceKind::kPoints, 0), OptionSet::Own);
    EXPECT_EQ(OptionSetOf(PriceKind::kGoldLeaves, kFullPriceCategory), OptionSet::Own);
    // The card of 8.0 would make 32 of the 40 points, but a row sold as itself keeps its price.
    const OptionPrice priced = Priced(points, OptionSet::Own, 0, {.card = 8.0f});
    EXPECT_EQ(priced.productCode, 30);
    EXPECT_EQ(priced.shown, "5个装  40点");
    EXPECT_FALSE(priced.preview);
    // The row itself is the one option of this set, so index 1 yields no price at all.
    EXPECT_FALSE(PriceOption(points, OptionSet::Own, 1, {}));
}

TEST(ShopPrices, TheFullPriceCategoryIgnoresTheCardButNotTheNewPlayersDiscount) {
    const CItemInfo coat = Garment();
    EXPECT_EQ(OptionSetOf(PriceKind::kMCoins, kFullPriceCategory), OptionSet::FullPriceM);
    // Option 1 costs 500. The card's 5.0 would halve it, but both the text and the preview keep
    // 500.
    const OptionPrice card = Priced(coat, OptionSet::FullPriceM, 1, {.card = 5.0f});
    EXPECT_EQ(card.shown, "30天  500M");
    EXPECT_EQ(card.preview->price, 500);
    const OptionPrice level = Priced(coat, OptionSet::FullPriceM, 1, {.card = 5.0f, .levelDiscount = 70, .level = 5});
    EXPECT_EQ(level.shown, "30天  500M");
    // 500 x 70 / 100 = 350 reaches the preview only; the shown text stays at the full price.
    EXPECT_EQ(level.preview->price, 350);
}

TEST(ShopPrices, ACardLowersMButNotG) {
    const OptionPrice m = Priced(Garment(), OptionSet::M, 1, {.card = 8.0f});
    EXPECT_EQ(m.shown, "30天  400M");
    EXPECT_EQ(m.preview->currency, Currency::MCoins);
    EXPECT_EQ(m.preview->price, 400);
    EXPECT_EQ(m.productCode, 11);
    const OptionPrice g = Priced(GItem(), OptionSet::G, 0, {.card = 8.0f});
    EXPECT_EQ(g.shown, "30天  600G");
    EXPECT_EQ(g.preview->currency, Currency::GCoins);
    EXPECT_EQ(g.preview->price, 600);
    // For a gift the card changes the preview but not the text, so the two amounts differ on
    // purpose.
    const OptionPrice gift = Priced(Garment(), OptionSet::M, 1, {.card = 8.0f, .gift = true});
    EXPECT_EQ(gift.shown, "30天  500M") << "a gift is listed at its full price";
    EXPECT_EQ(gift.preview->price, 400);
}

TEST(ShopPrices, TheNewPlayersDiscountByLevelAndTab) {
    // The base is 500M: the card alone gives 400 and the level discount alone 350. They are never
    // stacked, which would give 280. At level 5 the top tab decides between the two, and on tab 3
    // the preview holds the full 500. At level 0 the card's price is shown and there is no
    // preview.
    struct Case {
        int level;
        int32_t topTab;
        std::string_view shown, listed;
        std::optional<int32_t> preview;
    };
    const CItemInfo coat = Garment();
    for (const Case& each : {
             Case{5, 3, "30天  400M", "30天  400M", 500},
             Case{5, 0, "30天  350M", "30天  350M", 350},
             Case{12, 3, "30天  350M", "30天  350M", 350},
             Case{0, 0, "30天  400M", "30天  400M", std::nullopt},
         }) {
        const OptionPrice priced = Priced(
            coat, OptionSet::M, 1, {.card = 8.0f, .levelDiscount = 70, .level = each.level, .topTab = each.topTab});
        EXPECT_EQ(priced.shown, each.shown) << each.level << " " << each.topTab;
        EXPECT_EQ(priced.listed, each.listed) << each.level << " " << each.topTab;
        EXPECT_EQ(priced.preview ? std::optional(priced.preview->price) : std::nullopt, each.preview) << each.level;
    }
    // Option 2 is kept for ever: 800 x 70 / 100 = 560. The listed text differs from the shown one
    // at level 5 but no longer at level 11.
    const OptionPrice forEver = Priced(coat, OptionSet::M, 2, {.levelDiscount = 70, .level = 5});
    EXPECT_EQ(forEver.shown, "永久  560M");
    EXPECT_EQ(forEver.listed, "永久  800M") << "a new player sees what is kept for ever at its full price";
    EXPECT_EQ(Priced(coat, OptionSet::M, 2, {.levelDiscount = 70, .level = 11}).listed, "永久  560M");
}

// A voucher price needs a garment of a fitting kind, a limited time and no discount. Each refusal
// below breaks one of these conditions and leaves the others as they are.
TEST(ShopPrices, VouchersPayGarmentsForAWhileWithoutAnyDiscount) {
    const CItemInfo coat = Garment();
    EXPECT_EQ(Priced(coat, OptionSet::M, 0, {}).voucherPrice, 100);
    EXPECT_FALSE(Priced(coat, OptionSet::M, 2, {}).voucherPrice) << "for ever";
    EXPECT_FALSE(Priced(coat, OptionSet::M, 0, {.card = 9.0f}).voucherPrice);
    EXPECT_FALSE(Priced(Garment(kFemaleSuit), OptionSet::M, 0, {}).voucherPrice);
    EXPECT_FALSE(Priced(Garment(0), OptionSet::M, 0, {}).voucherPrice);
    EXPECT_TRUE(Priced(Garment(kHair), OptionSet::M, 0, {}).voucherPrice);
    // A copy is changed, so the shared coat keeps its rate.
    CItemInfo rated = coat;
    rated.rate = 90;
    EXPECT_FALSE(Priced(rated, OptionSet::M, 0, {}).voucherPrice);
}

TEST(ShopPrices, OriginalPricesTellWhatTheOptionCostBefore) {
    EXPECT_EQ(FormatOriginalPriceText(Garment(), 1), "30天  600M");
    EXPECT_EQ(FormatOriginalPriceText(Garment(), 2), "永久  900M");
    EXPECT_EQ(FormatOriginalPriceText(GItem(), 0), "30天  700G");
    // An index past the last option gives an empty text, not a failure.
    EXPECT_EQ(FormatOriginalPriceText(Garment(), 3), "");
    CItemInfo tool{.rowId = 1, .code = 100001, .kind = kTool, .currency = Currency::Points, .price = 40};
    tool.pieces = 3;
    // A tool without options is described from its own row: its pieces and its price.
    EXPECT_EQ(FormatOriginalPriceText(tool, -1), "3个装  40点");
    // The second argument is the sale's price, not an option index: 9 is told as 9M, and the
    // tool's own 40 points are ignored.
    EXPECT_EQ(FormatSalePriceText(tool, 9), "3个装  永久  9M") << "the sale's products may last for ever";
}

}  // namespace
