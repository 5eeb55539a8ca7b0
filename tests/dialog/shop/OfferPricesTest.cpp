/*
 * Checks how the shop dialogs price one option of an offer. Each pricing function takes an offer,
 * an option set, an index and the player's terms, and gives back the text shown and, where there
 * is one, a preview: the price that the player's balance is reckoned with. The two can differ,
 * which is why the tables state both. The last test checks which option set a dialog picks in the
 * first place.
 */
#include <gtest/gtest.h>

#include "dialog/shop/OfferPrices.h"

namespace {

/// In M coins: 7 days for 100, or for ever for 1000; or the same in G coins.
CItemInfo Offer(int32_t kind, Currency currency = Currency::MCoins) {
    // The item carries one filled option list, the one of its currency; the other stays empty.
    CItemInfo item{.rowId = 11, .code = 30201, .kind = kind, .currency = currency, .price = 100};
    auto& options = currency == Currency::MCoins ? item.mOptions : item.gOptions;
    // Option 0 is the 7 days and option 1 the unlimited one, marked by -1 days. The number, 150 or
    // 1500, is kept apart from the price so that a test can tell which of them a text was made
    // from.
    options = {{.rowId = 11, .days = 7, .number = 150, .price = 100, .kind = kind, .currency = currency},
               {.rowId = 12, .days = -1, .number = 1500, .price = 1000, .kind = kind, .currency = currency}};
    return item;
}

// One expected price. An empty preview means that none may be given, which is not the same as a
// preview of 0.
struct Case {
    const char* what;
    int32_t kind;
    PriceTerms terms;
    std::string shown;
    std::optional<int32_t> preview;
};

// Reads the case's name, shown text and preview; the kind and terms are for the caller, so a case
// built in place can leave them at 0 and {}. A failed ASSERT leaves this helper but not the test
// that called it.
void ExpectPriced(const std::optional<OptionPrice>& priced, const Case& c) {
    ASSERT_TRUE(priced) << c.what;
    EXPECT_EQ(priced->shown, c.shown) << c.what;
    EXPECT_EQ(priced->listed, c.shown) << c.what;
    if (c.preview) {
        ASSERT_TRUE(priced->preview) << c.what;
        EXPECT_EQ(priced->preview->price, *c.preview) << c.what;
    } else {
        EXPECT_FALSE(priced->preview) << c.what;
    }
}

TEST(OfferPrices, ABundleFollowsTheCardForANewPlayersPackageAndTheLevelDiscountPastLevelTen) {
    using namespace ItemKind;
    // A card of 8.0 means eight tenths, so 100 becomes 80; a level discount of 70 means 70
    // percent, so 100 becomes 70. With the level left out there is no preview, though the text is
    // still made.
    const Case cases[] = {
        {"a package at level 5 takes the card as it is", kBundle, {.card = 8.0f, .level = 5}, "7天  80M", 80},
        {"a suit at level 5 is at its full price", kMaleSuit, {.card = 8.0f, .level = 5}, "7天  100M", 100},
        {"past level 10 the discount's share", kMaleSuit, {.levelDiscount = 70, .level = 20}, "7天  70M", 70},
        {"but a women's suit at its full price", kFemaleSuit, {.levelDiscount = 70, .level = 20}, "7天  100M", 100},
        {"a new player pays a package's full price", kBundle, {.levelDiscount = 70, .level = 5}, "7天  100M", 100},
        {"and before his first level nothing is previewed", kBundle, {.levelDiscount = 70}, "7天  100M", {}},
    };
    for (const Case& c : cases) ExpectPriced(PriceBundleOption(Offer(c.kind), OptionSet::M, 0, c.terms), c);

    // Option 1 costs 1000 G. At level 20 the preview takes the level discount, giving 700, and not
    // the card, which would give 800.
    const auto inG = PriceBundleOption(Offer(kBundle, Currency::GCoins), OptionSet::G, 1,
                                       {.card = 8.0f, .levelDiscount = 70, .level = 20});
    ExpectPriced(inG, {"in G coins the list is at the full price", 0, {}, "永久  1000G", 700});
    EXPECT_EQ(inG->preview->currency, Currency::GCoins);
    // The product code is the row id of the chosen option, not that of the item, which is 11.
    EXPECT_EQ(inG->productCode, 12);
    // The offer has options 0 and 1, so index 2 gives no price at all.
    EXPECT_FALSE(PriceBundleOption(Offer(kBundle), OptionSet::M, 2, {}));
}

TEST(OfferPrices, AnItemOnSaleTakesTheCardWhereItAppliesAndANewPlayersDiscountOnlyInItsBalance) {
    // In the second row the two prices part: the text keeps the card's 80 while the preview takes
    // the new player's 70.
    const Case cases[] = {
        {"M coins at the card", 2, {.card = 8.0f}, "7天  80M", 80},
        {"the new player's discount", 2, {.card = 8.0f, .levelDiscount = 70, .level = 5}, "7天  80M", 70},
    };
    for (const Case& c : cases) ExpectPriced(PriceOnsaleOption(Offer(c.kind), OptionSet::M, 0, c.terms), c);
    ExpectPriced(PriceOnsaleOption(Offer(2, Currency::GCoins), OptionSet::G, 0, {.card = 8.0f}),
                 {"G coins keep their price", 2, {}, "7天  100G", 100});
    // The original price comes from the option's number, 1500, not from its price of 1000.
    EXPECT_EQ(Offer(2).FormatOriginalPriceText(1), "永久  1500M");
}

TEST(OfferPrices, AGiftIsListedInFullAndItsBalanceTakesTheCardOfEachDialog) {
    struct GiftCase {
        const char* what;
        GiftGoods goods;
        int32_t kind;
        OptionSet set;
        PriceTerms terms;
        int32_t card;
        int32_t preview;
    };
    // The same card with and without the pet's discount, so that a difference between two rows
    // comes from that flag.
    const PriceTerms card8{.card = 8.0f, .gift = true};
    const PriceTerms petCard8{.card = 8.0f, .petDiscount = true, .gift = true};
    // The card number matters by kind of goods: 101037 keeps an item gift at 100 but lets a pet
    // gift fall to 80.
    const GiftCase cases[] = {
        {"a gift at the card", GiftGoods::Item, 2, OptionSet::M, card8, 0, 80},
        {"card 101037 does not lower a gift", GiftGoods::Item, 2, OptionSet::M, card8, 101037, 100},
        {"nor does the pet's discount", GiftGoods::Item, 2, OptionSet::M, petCard8, 0, 100},
        {"the full-price category", GiftGoods::Item, 2, OptionSet::FullPriceM, card8, 0, 100},
        {"a new player's discount never",
         GiftGoods::Item,
         2,
         OptionSet::M,
         {.levelDiscount = 70, .level = 20, .gift = true},
         0,
         100},
        {"a pet gift by the card rule", GiftGoods::Pet, 2, OptionSet::M, card8, 101037, 80},
        {"which the pet's discount keeps from pets", GiftGoods::Pet, ItemKind::kPet, OptionSet::M, petCard8, 0, 100},
        {"a package given at the card", GiftGoods::Bundle, ItemKind::kBundle, OptionSet::M, card8, 0, 80},
        {"a suit given in full", GiftGoods::Bundle, ItemKind::kFemaleSuit, OptionSet::M, card8, 0, 100},
    };
    for (const GiftCase& c : cases) {
        const auto priced = PriceGiftOption(c.goods, Offer(c.kind), c.set, 0, c.terms, c.card);
        // The listed text is the same full price in each row; what varies is the preview.
        ExpectPriced(priced, {c.what, 0, {}, "7天  100M", c.preview});
    }
}

TEST(OfferPrices, EachDialogOffersItsOwnSets) {
    using enum OptionSet;
    struct SetCase {
        int32_t priceKind, category;
        bool ownInGoldLeaves, fullPriceCategory;
        OptionSet set;
    };
    constexpr int32_t kHats = 1000;
    // The full-price set needs both the category and the dialog's flag. With the flag off, the
    // same category falls back to the set of its currency, and hats in gold leaves get G even with
    // the flag on.
    const SetCase cases[] = {
        {PriceKind::kPoints, kHats, false, false, Own},
        {PriceKind::kGoldLeaves, kHats, true, true, Own},
        {PriceKind::kGoldLeaves, kHats, false, true, G},
        {PriceKind::kMCoins, kFullPriceCategory, false, true, FullPriceM},
        {PriceKind::kGCoins, kFullPriceCategory, false, true, FullPriceM},
        {PriceKind::kMCoins, kFullPriceCategory, false, false, M},
        {PriceKind::kGCoins, kFullPriceCategory, false, false, G},
    };
    for (const SetCase& c : cases) {
        EXPECT_EQ(OfferOptionSet(c.priceKind, c.category, c.ownInGoldLeaves, c.fullPriceCategory), c.set)
            << c.priceKind << " " << c.category;
    }
}

}  // namespace
