/*
 * Turns prices into amounts to pay. MallDiscountOf settles on one factor, from the card or else
 * the pet; ApplyDiscountRule puts it back to 10 for items it does not reach, and DiscountedAmount
 * applies it. Level discounts and vouchers use integer arithmetic instead. Nothing here keeps
 * state, and amounts are held at the bounds of int32_t.
 */
#include "dialog/shop/ShopAmounts.h"

#include <algorithm>
#include <array>
#include <limits>

using namespace ItemKind;

namespace {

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

/// Kinds that a pet's discount never lowers.
constexpr std::array kPetUndiscounted = {kFemaleSuit, kMaleSuit, int32_t{202}, kTool,       kPill,     kRoomTool,
                                         kFurnishing, kPet,      kPetHeadwear, kPetClothes, kPetGoods, int32_t{45000}};

bool IsNotInCoins(Currency currency) {
    return currency == Currency::Points || currency == Currency::GCoins || currency == Currency::GoldLeaves;
}

}  // namespace

int32_t DiscountedAmount(int32_t price, float factor) {
    // The final cast drops the fraction: 99 at factor 7 is about 69.3 and comes to 69. The negated
    // test below also catches NaN, which must not reach that cast.
    const float amount = static_cast<float>(price) * factor * 0.1f;
    // Beyond what an int holds only a corrupt price gets; it is held at the bound.
    if (!(amount < static_cast<float>(std::numeric_limits<int32_t>::max()))) return std::numeric_limits<int32_t>::max();
    if (amount <= static_cast<float>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(amount);
}

int32_t LevelAmount(int32_t percent, int32_t price) {
    // Multiplied in 64 bits before the division, which drops the fraction: 85 per cent of 99 comes
    // to 84.
    const int64_t amount = int64_t{percent} * price / 100;
    return static_cast<int32_t>(
        std::clamp<int64_t>(amount, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

float CardFactor(int32_t cardCode) {
    const auto card = std::ranges::find(kCards, cardCode, &CardRow::code);
    return card != kCards.end() ? card->factor : 10.0f;
}

int32_t AmountAfterVouchers(int32_t price, int vouchers) {
    // Two vouchers on a price of 700 leave -300, which is then held at 0.
    const int64_t left = int64_t{price} - int64_t{kVoucherWorth} * vouchers;
    return static_cast<int32_t>(std::clamp<int64_t>(left, 0, std::numeric_limits<int32_t>::max()));
}

float ApplyDiscountRule(float factor, const CItemInfo& item, bool petDiscount) {
    if (!petDiscount) {
        // Factor 0 is named apart because it lies outside 3 to 9; a factor such as 2 passes
        // unchanged.
        const bool cardRange = (factor >= 3.0f && factor <= 9.0f) || factor == 0.0f;
        return cardRange && IsNotInCoins(item.currency) ? 10.0f : factor;
    }
    const bool kept = std::ranges::find(kPetUndiscounted, item.kind) != kPetUndiscounted.end();
    return kept || IsNotInCoins(item.currency) ? 10.0f : factor;
}

MallDiscount MallDiscountOf(int32_t cardCode, bool hasCurrentPet, uint8_t petState, int32_t petPercent) {
    const float card = CardFactor(cardCode);
    // A card that changes the price wins over the pet, which counts only in state 0. The pet's 85
    // per cent becomes 8.5.
    if (card != 10.0f || !hasCurrentPet || petState != 0) return {card, false};
    return {static_cast<float>(petPercent) * 0.1f, true};
}
