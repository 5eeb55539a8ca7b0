/*
 * Turns an item, an option number and the player's terms into a price ready to show. OptionSetOf
 * picks the set from the price-kind filter and the category, OptionCount bounds the option, and
 * PriceOption combines the factor, the texts, the balance preview and the voucher price. The
 * functions keep no state, so the same terms price an option alike in the list and when it is
 * chosen.
 */
#include "dialog/shop/ShopPrices.h"

#include <algorithm>
#include <array>

#include "base/Format.h"
#include "base/Gbk.h"

using namespace ItemKind;

namespace {

constexpr int kFirstNewPlayerLevel = 1, kLastNewPlayerLevel = 10;
constexpr int32_t kPropertyTab = 3, kPetsTab = 5;
constexpr int32_t kLastGarmentKind = 200;
constexpr uint8_t kDefaultRate = 100;
/// A discount card of 9.9 or less rules vouchers out.
constexpr float kVoucherCardLimit = 9.9f;

bool IsNewPlayer(int level) {
    return level >= kFirstNewPlayerLevel && level <= kLastNewPlayerLevel;
}

bool KeptFromNewPlayerDiscount(int32_t topTab) {
    return topTab == kPropertyTab || topTab == kPetsTab;
}

// -1 means no count or no time limit. 3 pieces for 7 days give "3个装  7天  "; -1 for both gives "永久
// " if showForEver is set, else an empty text.
std::string PiecesAndDays(int16_t pieces, int16_t days, bool showForEver) {
    std::string text;
    if (pieces != -1) text += Format("%d个装  ", pieces);
    if (days != -1) text += Format("%d天  ", days);
    else if (showForEver) text += "永久  ";
    return text;
}

// Own has no list and must be handled before this call; M and FullPriceM share the M options. The
// reference lives as long as the item.
const std::vector<CItemPriceOption>& OptionsOf(const CItemInfo& item, OptionSet set) {
    return set == OptionSet::G ? item.gOptions : item.mOptions;
}

/// The factor of an M option: the card's, where it applies, unless the new player's discount is better placed.
float MOptionFactor(const CItemInfo& item, const PriceTerms& terms) {
    float factor = ApplyDiscountRule(terms.card, item, terms.petDiscount);
    // Above level 10 the tab doesn't matter; at levels 1 to 10 tabs 3 and 5 keep the card's
    // factor. With a levelDiscount of 80, level 5 gets a factor of about 8 on tab 1 but the card's
    // on tab 3.
    const bool levelApplies =
        terms.level > kLastNewPlayerLevel || (IsNewPlayer(terms.level) && !KeptFromNewPlayerDiscount(terms.topTab));
    if (terms.levelDiscount > 0 && levelApplies) factor = static_cast<float>(terms.levelDiscount) * 0.1f + 0.0000001f;
    return factor;
}

/// What the M balance shows for an option: a new player's price by the level, or the discounted one.
std::optional<int32_t> MPreviewPrice(int32_t price, float factor, const PriceTerms& terms) {
    if (terms.levelDiscount <= 0) return DiscountedAmount(price, factor);
    if (terms.level > kLastNewPlayerLevel) return LevelAmount(terms.levelDiscount, price);
    // A level below 1 has no preview here, and PriceOption then leaves the preview empty.
    if (!IsNewPlayer(terms.level)) return std::nullopt;
    return KeptFromNewPlayerDiscount(terms.topTab) ? price : LevelAmount(terms.levelDiscount, price);
}

// Serves the G and full-price options: a level discount above 0 replaces the factor, whatever the
// level or tab.
int32_t LevelOrDiscounted(int32_t price, float factor, const PriceTerms& terms) {
    return terms.levelDiscount > 0 ? LevelAmount(terms.levelDiscount, price) : DiscountedAmount(price, factor);
}

}  // namespace

OptionSet OptionSetOf(int32_t priceKind, int32_t category) {
    // The order decides: points and gold leaves win even in category 61000, and that category
    // gives M options even under the G button.
    if (priceKind == PriceKind::kPoints || priceKind == PriceKind::kGoldLeaves) return OptionSet::Own;
    if (category == kFullPriceCategory) return OptionSet::FullPriceM;
    return priceKind == PriceKind::kMCoins ? OptionSet::M : OptionSet::G;
}

int OptionCount(const CItemInfo& item, OptionSet set) {
    return set == OptionSet::Own ? 1 : static_cast<int>(OptionsOf(item, set).size());
}

std::optional<OptionPrice> PriceOption(const CItemInfo& item, OptionSet set, int option, const PriceTerms& terms) {
    // Must come before the index is cast to size_t. Own counts as one option, so only option 0
    // passes for it.
    if (option < 0 || option >= OptionCount(item, set)) return std::nullopt;
    OptionPrice priced;
    if (set == OptionSet::Own) {
        priced.productCode = item.rowId;
        // The item's own price takes no discount: the factor stays 10, with no preview and no
        // voucher price.
        priced.shown = priced.listed = item.FormatPriceText(-1, 10.0f);
        return priced;
    }
    const CItemPriceOption& offer = OptionsOf(item, set)[static_cast<size_t>(option)];
    priced.productCode = offer.rowId;
    switch (set) {
    case OptionSet::FullPriceM:
        priced.factor = 10.0f;
        priced.preview = BalancePreview{Currency::MCoins, LevelOrDiscounted(offer.price, priced.factor, terms)};
        break;
    case OptionSet::M:
        priced.factor = MOptionFactor(item, terms);
        if (const auto price = MPreviewPrice(offer.price, priced.factor, terms))
            priced.preview = BalancePreview{Currency::MCoins, *price};
        break;
    default:
        priced.factor = ApplyDiscountRule(terms.card, item, terms.petDiscount);
        priced.preview = BalancePreview{Currency::GCoins, LevelOrDiscounted(offer.price, priced.factor, terms)};
        break;
    }
    // A gift changes the text alone; priced.factor and the preview still carry the discount.
    priced.shown = priced.listed = item.FormatPriceText(option, terms.gift ? 10.0f : priced.factor);
    if (set == OptionSet::M) {
        // Vouchers need a kind from 1 to 199, a card above 9.9, a rate of 100 and a text that
        // doesn't say the item is kept for ever. The voucher price is the option's undiscounted
        // price.
        if (item.kind > 0 && item.kind < kLastGarmentKind && terms.card > kVoucherCardLimit &&
            item.rate == kDefaultRate && !Gbk::Contains(priced.shown, "永久 "))
            priced.voucherPrice = offer.price;
        // A new player sees what is kept for ever listed at its full price.
        if (terms.levelDiscount > 0 && IsNewPlayer(terms.level) && offer.days == -1)
            priced.listed = item.FormatPriceText(option, 10.0f);
    }
    return priced;
}

std::string FormatSalePriceText(const CItemInfo& item, int32_t salePrice) {
    // 2 pieces for 7 days at 50 read "2个装  7天  50M"; with -1 for both, "永久  50M".
    return PiecesAndDays(item.pieces, item.days, true) + Format("%dM", salePrice);
}
