#pragma once

#include "dialog/shop/ShopPrices.h"

// The prices of bundles, of items on sale and of gifts, beside the buy dialog's (ShopPrices.h). Each prices one
// option of a set as its dialog lists it; the option chosen from the list shows the same.

/// A suit or a package bought for oneself. A package follows the card at any level a new player's discount does not
/// reach; a player past level 10 pays his discount's share of anything but a women's suit.
std::optional<OptionPrice> PriceBundleOption(const CItemInfo& bundle, OptionSet set, int option,
                                             const PriceTerms& terms);

/// An item on sale: the card's discount where it applies; a new player's discount lowers only the balance.
std::optional<OptionPrice> PriceOnsaleOption(const CItemInfo& item, OptionSet set, int option, const PriceTerms& terms);

/// What a gift is: each of the three gift dialogs has its own factors.
enum class GiftGoods { Item, Pet, Bundle };

/// A gift is listed at its full price and its balance follows the card's discount where that applies; a new player's
/// discount never reaches it. `cardCode` is the discount card that the player wears.
std::optional<OptionPrice> PriceGiftOption(GiftGoods goods, const CItemInfo& item, OptionSet set, int option,
                                           const PriceTerms& terms, int32_t cardCode);

/// The options that a dialog offers: the item's own price under P, and under jj where `ownInGoldLeaves`; the M options
/// at their full price in the full-price category where `fullPriceCategory`; else those of the M or the G button.
OptionSet OfferOptionSet(int32_t priceKind, int32_t category, bool ownInGoldLeaves, bool fullPriceCategory);
