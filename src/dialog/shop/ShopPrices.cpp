#include "dialog/shop/ShopPrices.h"

#include <algorithm>
#include <array>
#include <limits>

#include "base/Format.h"
#include "base/Gbk.h"

using namespace ItemKind;

namespace {

/// Kinds that a pet's discount never lowers.
constexpr std::array kPetUndiscounted = {kFemaleSuit, kMaleSuit, int32_t{202}, kTool,       kPill,     kRoomTool,
                                         kFurnishing, kPet,      kPetHeadwear, kPetClothes, kPetGoods, int32_t{45000}};

struct CardRow {
    int32_t code;
    float factor;
};

constexpr std::array<CardRow, 10> kCards{{
    {100065, 7.0f},
    {100785, 7.0f},
    {100067, 9.0f},
    {100787, 9.0f},
    {100069, 0.0f},
    {100790, 0.0f},
    {100781, 3.0f},
    {100783, 5.0f},
    {101036, 5.0f},
    {101037, 8.0f},
}};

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

bool IsNotInCoins(Currency currency) {
    return currency == Currency::Points || currency == Currency::GCoins || currency == Currency::GoldLeaves;
}

/// Kinds that last until they are used up never say that they last for ever.
bool ShowsForEver(int32_t kind) {
    return kind != kTool && kind != kPill && kind != kRoomTool && kind != kPetGoods;
}

std::string PiecesAndDays(int16_t pieces, int16_t days, bool showForEver) {
    std::string text;
    if (pieces != -1) text += Format("%d个装  ", pieces);
    if (days != -1) text += Format("%d天  ", days);
    else if (showForEver) text += "永久  ";
    return text;
}

const std::vector<CItemPriceOption>& OptionsOf(const CItemInfo& item, OptionSet set) {
    return set == OptionSet::G ? item.gOptions : item.mOptions;
}

/// The factor of an M option: the card's, where it applies, unless the new player's discount is better placed.
float MOptionFactor(const CItemInfo& item, const PriceTerms& terms) {
    float factor = ApplyDiscountRule(terms.card, item, terms.petDiscount);
    const bool levelApplies =
        terms.level > kLastNewPlayerLevel || (IsNewPlayer(terms.level) && !KeptFromNewPlayerDiscount(terms.topTab));
    if (terms.levelDiscount > 0 && levelApplies) factor = static_cast<float>(terms.levelDiscount) * 0.1f + 0.0000001f;
    return factor;
}

/// What the M balance shows for an option: a new player's price by the level, or the discounted one.
std::optional<int32_t> MPreviewPrice(int32_t price, float factor, const PriceTerms& terms) {
    if (terms.levelDiscount <= 0) return DiscountedAmount(price, factor);
    if (terms.level > kLastNewPlayerLevel) return LevelAmount(terms.levelDiscount, price);
    if (!IsNewPlayer(terms.level)) return std::nullopt;
    return KeptFromNewPlayerDiscount(terms.topTab) ? price : LevelAmount(terms.levelDiscount, price);
}

int32_t LevelOrDiscounted(int32_t price, float factor, const PriceTerms& terms) {
    return terms.levelDiscount > 0 ? LevelAmount(terms.levelDiscount, price) : DiscountedAmount(price, factor);
}

}  // namespace

float ApplyDiscountRule(float factor, const CItemInfo& item, bool petDiscount) {
    if (!petDiscount) {
        const bool cardRange = (factor >= 3.0f && factor <= 9.0f) || factor == 0.0f;
        return cardRange && IsNotInCoins(item.currency) ? 10.0f : factor;
    }
    const bool kept = std::ranges::find(kPetUndiscounted, item.kind) != kPetUndiscounted.end();
    return kept || IsNotInCoins(item.currency) ? 10.0f : factor;
}

int32_t DiscountedAmount(int32_t price, float factor) {
    const float amount = static_cast<float>(price) * factor * 0.1f;
    // Beyond what an int holds only a corrupt price gets; it is held at the bound.
    if (!(amount < static_cast<float>(std::numeric_limits<int32_t>::max()))) return std::numeric_limits<int32_t>::max();
    if (amount <= static_cast<float>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(amount);
}

int32_t LevelAmount(int32_t percent, int32_t price) {
    const int64_t amount = int64_t{percent} * price / 100;
    return static_cast<int32_t>(
        std::clamp<int64_t>(amount, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

float CardFactor(int32_t cardCode) {
    const auto card = std::ranges::find(kCards, cardCode, &CardRow::code);
    return card != kCards.end() ? card->factor : 10.0f;
}

MallDiscount MallDiscountOf(int32_t cardCode, bool hasCurrentPet, uint8_t petState, int32_t petPercent) {
    const float card = CardFactor(cardCode);
    if (card != 10.0f || !hasCurrentPet || petState != 0) return {card, false};
    return {static_cast<float>(petPercent) * 0.1f, true};
}

OptionSet OptionSetOf(int32_t priceKind, int32_t category) {
    if (priceKind == PriceKind::kPoints || priceKind == PriceKind::kGoldLeaves) return OptionSet::Own;
    if (category == kFullPriceCategory) return OptionSet::FullPriceM;
    return priceKind == PriceKind::kMCoins ? OptionSet::M : OptionSet::G;
}

int OptionCount(const CItemInfo& item, OptionSet set) {
    return set == OptionSet::Own ? 1 : static_cast<int>(OptionsOf(item, set).size());
}

std::optional<OptionPrice> PriceOption(const CItemInfo& item, OptionSet set, int option, const PriceTerms& terms) {
    if (option < 0 || option >= OptionCount(item, set)) return std::nullopt;
    OptionPrice priced;
    if (set == OptionSet::Own) {
        priced.productCode = item.rowId;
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
    priced.shown = priced.listed = item.FormatPriceText(option, terms.gift ? 10.0f : priced.factor);
    if (set == OptionSet::M) {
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
    return PiecesAndDays(item.pieces, item.days, true) + Format("%dM", salePrice);
}

std::string FormatOriginalPriceText(const CItemInfo& item, int option) {
    if (option < 0) return PiecesAndDays(item.pieces, item.days, ShowsForEver(item.kind)) + Format("%d点", item.price);
    const bool inM = item.currency == Currency::MCoins;
    const auto& options = inM ? item.mOptions : item.gOptions;
    if (static_cast<size_t>(option) >= options.size()) return {};
    const CItemPriceOption& offer = options[static_cast<size_t>(option)];
    return PiecesAndDays(offer.pieces, offer.days, ShowsForEver(offer.kind)) + Format("%d", offer.number) +
           (inM ? "M" : "G");
}
