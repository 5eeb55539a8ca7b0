#pragma once

#include <cstdint>

#include "data/shop/ItemInfo.h"

// What the mall's prices come to, in coins. A factor is in tenths of the full price: 10 is all of it, 8 is 80 per
// cent, 0 nothing. The stand-in charges by the same rules.

/// What `price` comes to at `factor`, worked out in single precision as the server does.
int32_t DiscountedAmount(int32_t price, float factor);
/// What `price` comes to for a player who pays `percent` of it.
int32_t LevelAmount(int32_t percent, int32_t price);

/// The factor of an equipped discount card; 10 for any other code.
float CardFactor(int32_t cardCode);

/// Where a discount of `factor` does not apply to `item`, the full price.
float ApplyDiscountRule(float factor, const CItemInfo& item, bool petDiscount);
struct MallDiscount {
    float factor = 10.0f;
    bool fromPet = false;
};

/// The mall's discount: the card's, or else the current pet's while it may give one (state 0), in per cent.
MallDiscount MallDiscountOf(int32_t cardCode, bool hasCurrentPet, uint8_t petState, int32_t petPercent);

/// Vouchers are worth 500 M coins each and give no change.
constexpr int32_t kVoucherWorth = 500;
/// What is left to pay of `price` after `vouchers` vouchers: never below 0.
int32_t AmountAfterVouchers(int32_t price, int vouchers);
