#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "net/msg/OutfitBag.h"

struct CItemInfo;

/// What the item mall's purchase dialogs read of the mall: its buttons and the values that the server feeds it. The
/// mall owns it and keeps it current; a dialog reads it when it loads and when it prices.
struct CShopContext {
    static constexpr int kParts = 20;

    /// The gender shown: 0 female, 1 male; the "male" button is selected for 1.
    int32_t gender = 0;
    /// The price-kind filter: 0 G coins, 255 M coins, 1020 points, 1530 gold leaves.
    int32_t priceKind = 255;
    int32_t topTab = 0;
    int32_t category = 61000;
    /// The discount card's factor in tenths of the full price: 10 is no discount.
    float fDiscount = 10.0f;
    /// The pet has made the discount possible.
    bool bPetDiscount = false;
    /// The discount card that the player wears, as the server last told; kNoItem for none.
    int32_t discountCard = kNoItem;
    /// The level-up discount in per cent, 0 for none.
    int32_t levelDiscount = 0;
    /// Vouchers the player owns, as the server last told.
    int32_t voucherCount = 0;
    /// Pieces of the flash-sale product that the player may still buy.
    int32_t saleLimit = 0;
    /// Purchase dialogs alive: the mall opens one at a time.
    int32_t openDialogs = 0;
    /// What the player has put in the cart, and the suits and packages put there.
    std::vector<const CItemInfo*> cart, cartSuits;
    /// The cart's promotion, as the server last told; a percentage of 0 grants nothing.
    OutfitDiscountAck cartPromotion{.percent = 0};
};
