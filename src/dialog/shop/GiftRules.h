#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dialog/shop/OfferPrices.h"

// What the gift dialogs refuse before anything is sent, and what they tell of the server's answers.

/// A gift that does not go.
struct GiftRefusal {
    std::string_view text;
    bool closes = false;  ///< The dialog closes behind the notice.
};

/// The checks before a gift is sent, in their order; nothing when it may go. A flash-sale gift (`sale`) is never
/// refused for its sex, and the pet and bundle gifts only for the recipient and the letter.
std::optional<GiftRefusal> CheckGift(GiftGoods goods, int32_t productCode, bool sale, std::string_view recipient,
                                     std::string_view message);

/// The gift dialog's checks before it asks about the new player's discount, which a gift does not get.
std::optional<GiftRefusal> CheckBeforeDiscountQuestion(GiftGoods goods, std::string_view recipient,
                                                       std::string_view message);

inline constexpr std::string_view kDiscountQuestion = "升级折扣只能自行购买，不能赠送和账单购买，确定按原价购买吗？";

/// Why the server refused a gift (5009), or a flash-sale gift (59007) when `sale`, whose limit is `saleLimit` pieces.
std::string GiftRefusalText(int32_t result, bool sale, int32_t saleLimit);
/// The gift has gone, bringing `fame`, and the friendship has grown.
std::string GiftSuccessText(int32_t fame);
