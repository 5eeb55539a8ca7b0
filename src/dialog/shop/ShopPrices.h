#pragma once

#include <optional>
#include <string>

#include "data/shop/ItemInfo.h"
#include "dialog/shop/ShopAmounts.h"

// The mall's price rules. A factor is in tenths of the full price: 10 is all of it, 8 is 80 per cent, 0 nothing.

/// The mall's price-kind filter, as its buttons select it.
namespace PriceKind {
constexpr int32_t kGCoins = 0, kMCoins = 255, kPoints = 1020, kGoldLeaves = 1530;
}  // namespace PriceKind

/// Everything listed under it is sold at its full price, whatever card the player wears.
constexpr int32_t kFullPriceCategory = 61000;

/// What a price is worked out from, beside the item.
struct PriceTerms {
    float card = 10.0f;         ///< The factor that the discount card, or the pet, gives.
    bool petDiscount = false;   ///< `card` comes from the pet.
    int32_t levelDiscount = 0;  ///< The new player's discount: the per cent of the price paid, 0 for none.
    int32_t level = 0;          ///< The own player's.
    int32_t topTab = 0;         ///< 3 (property) and 5 (pets) are kept from the new player's discount at levels 1-10.
    bool gift = false;          ///< A gift is listed at its full price.
};

/// What the balance labels show after a purchase.
struct BalancePreview {
    Currency currency = Currency::MCoins;  ///< G or M coins.
    int32_t price = 0;
};

/// One price option as a purchase dialog offers it.
struct OptionPrice {
    int32_t productCode = 0;
    float factor = 10.0f;
    std::string shown;   ///< The chosen price.
    std::string listed;  ///< The entry of the option list.
    std::optional<BalancePreview> preview;
    /// The price that vouchers may pay; only for garments in M coins, bought for a while without any discount.
    std::optional<int32_t> voucherPrice;
};

/// The options of a purchase: those of the item's own price in points or gold leaves (none to choose), the M options
/// in the full-price category or under the M button, else the G options.
enum class OptionSet { Own, FullPriceM, M, G };
OptionSet OptionSetOf(int32_t priceKind, int32_t category);
int OptionCount(const CItemInfo& item, OptionSet set);

/// Option `option` of `set`, priced by the terms; nothing for an option that `set` lacks.
std::optional<OptionPrice> PriceOption(const CItemInfo& item, OptionSet set, int option, const PriceTerms& terms);

/// The flash sale's product: its pieces, its days and its own price in M coins.
std::string FormatSalePriceText(const CItemInfo& item, int32_t salePrice);
