/*
 * Prices one option of a bundle, a sale item or a gift. Each pricing function hands the item's own
 * price to PriceOption; otherwise it looks up the option, works out a factor and an amount, and
 * lets Priced join them. The listed text and the balance preview are computed apart and may
 * differ: a gift is listed in full while its balance takes the discount. A missing option yields
 * nothing. OfferOptionSet picks the set to price from.
 */
#include "dialog/shop/OfferPrices.h"

#include <array>

using namespace ItemKind;

namespace {

constexpr int kLastNewPlayerLevel = 10;
/// Cards that never lower a gift bought with M coins.
constexpr std::array kCardsKeptFromGifts = {int32_t{101036}, int32_t{101037}};

const CItemPriceOption* OptionOf(const CItemInfo& item, OptionSet set, int option) {
    // Every set but G reads the M options, FullPriceM included. An index out of range, negative
    // ones too, gives null.
    const auto& options = set == OptionSet::G ? item.gOptions : item.mOptions;
    return option >= 0 && static_cast<size_t>(option) < options.size() ? &options[static_cast<size_t>(option)]
                                                                       : nullptr;
}

Currency CurrencyOf(OptionSet set) {
    return set == OptionSet::G ? Currency::GCoins : Currency::MCoins;
}

/// Listed at `shownFactor`, and `preview` taken from the balance of the set's currency.
OptionPrice Priced(const CItemInfo& item, OptionSet set, int option, float factor, float shownFactor,
                   std::optional<int32_t> preview) {
    // The option is dereferenced unchecked, so callers have to find it with OptionOf first.
    OptionPrice priced{.productCode = OptionOf(item, set, option)->rowId, .factor = factor};
    priced.shown = priced.listed = item.FormatPriceText(option, shownFactor);
    if (preview) priced.preview = BalancePreview{CurrencyOf(set), *preview};
    return priced;
}

float BundleMFactor(const CItemInfo& bundle, const PriceTerms& terms) {
    // levelDiscount is the per cent that is paid, so 80 becomes a factor of 8.
    if (terms.level > kLastNewPlayerLevel && terms.levelDiscount > 0 && bundle.kind != kFemaleSuit)
        return static_cast<float>(terms.levelDiscount) * 0.1f + 0.0000001f;
    return terms.level <= kLastNewPlayerLevel && bundle.kind == kBundle ? terms.card : 10.0f;
}

/// A new player pays a bundle's full price until level 11, and a women's suit always; nothing is previewed at level 0.
std::optional<int32_t> BundleMPreview(const CItemInfo& bundle, int32_t price, float factor, const PriceTerms& terms) {
    // Without a level discount the balance follows the factor, whatever the level. With one of 80
    // per cent, a package of 1000 previews 1000 at level 10 and 800 at level 11.
    if (terms.levelDiscount <= 0) return DiscountedAmount(price, factor);
    if (terms.level <= 0) return std::nullopt;
    if (terms.level <= kLastNewPlayerLevel || bundle.kind == kFemaleSuit) return price;
    return LevelAmount(terms.levelDiscount, price);
}

float GiftFactor(GiftGoods goods, const CItemInfo& item, OptionSet set, const PriceTerms& terms, int32_t cardCode) {
    switch (goods) {
    case GiftGoods::Bundle: return set == OptionSet::M && item.kind == kBundle ? terms.card : 10.0f;
    case GiftGoods::Pet: return ApplyDiscountRule(terms.card, item, terms.petDiscount);
    case GiftGoods::Item: break;
    }
    if (set == OptionSet::G) return ApplyDiscountRule(terms.card, item, terms.petDiscount);
    // An item bought with M coins keeps its full price under either of these cards or a pet's
    // discount. No pet discount is left by the last return, hence the false there.
    if (std::ranges::find(kCardsKeptFromGifts, cardCode) != kCardsKeptFromGifts.end() || terms.petDiscount)
        return 10.0f;
    return ApplyDiscountRule(terms.card, item, false);
}

}  // namespace

std::optional<OptionPrice> PriceBundleOption(const CItemInfo& bundle, OptionSet set, int option,
                                             const PriceTerms& terms) {
    if (set == OptionSet::Own || set == OptionSet::FullPriceM) return PriceOption(bundle, set, option, terms);
    const CItemPriceOption* offer = OptionOf(bundle, set, option);
    if (!offer) return std::nullopt;
    if (set == OptionSet::G) {
        // The level discount reaches the balance alone: at 50 per cent, a price of 1000 is listed
        // in full and takes 500.
        const int32_t paid = terms.levelDiscount > 0 ? LevelAmount(terms.levelDiscount, offer->price) : offer->price;
        return Priced(bundle, set, option, 10.0f, 10.0f, paid);
    }
    const float factor = BundleMFactor(bundle, terms);
    return Priced(bundle, set, option, factor, terms.gift ? 10.0f : factor,
                  BundleMPreview(bundle, offer->price, factor, terms));
}

std::optional<OptionPrice> PriceOnsaleOption(const CItemInfo& item, OptionSet set, int option,
                                             const PriceTerms& terms) {
    if (set == OptionSet::Own) return PriceOption(item, set, option, terms);
    const CItemPriceOption* offer = OptionOf(item, set, option);
    if (!offer) return std::nullopt;
    const float factor = ApplyDiscountRule(terms.card, item, terms.petDiscount);
    // A level discount replaces the factor instead of adding to it: with 80 per cent and a card of
    // 7, a price of 1000 takes 800.
    const int32_t paid = terms.levelDiscount > 0 ? LevelAmount(terms.levelDiscount, offer->price)
                                                 : DiscountedAmount(offer->price, factor);
    return Priced(item, set, option, factor, terms.gift ? 10.0f : factor, paid);
}

std::optional<OptionPrice> PriceGiftOption(GiftGoods goods, const CItemInfo& item, OptionSet set, int option,
                                           const PriceTerms& terms, int32_t cardCode) {
    if (set == OptionSet::Own) return PriceOption(item, set, option, terms);
    const CItemPriceOption* offer = OptionOf(item, set, option);
    if (!offer) return std::nullopt;
    // The full-price set bypasses GiftFactor, so neither card nor pet lowers it. Elsewhere a
    // factor of 9 lists 1000 in full but takes 900 from the balance.
    const float factor = set == OptionSet::FullPriceM ? 10.0f : GiftFactor(goods, item, set, terms, cardCode);
    return Priced(item, set, option, factor, 10.0f, DiscountedAmount(offer->price, factor));
}

OptionSet OfferOptionSet(int32_t priceKind, int32_t category, bool ownInGoldLeaves, bool fullPriceCategory) {
    // The item's own price is settled first, so points stay Own even in the full-price category.
    // Gold leaves without the flag go on to the tests below and can end as G.
    if (priceKind == PriceKind::kPoints || (ownInGoldLeaves && priceKind == PriceKind::kGoldLeaves))
        return OptionSet::Own;
    if (fullPriceCategory && category == kFullPriceCategory) return OptionSet::FullPriceM;
    return priceKind == PriceKind::kMCoins ? OptionSet::M : OptionSet::G;
}
