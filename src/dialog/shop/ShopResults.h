#pragma once

#include <string>
#include <string_view>

#include "2DControl/dialog/ResultTexts.h"

struct CItemInfo;

// What the purchase dialogs tell the player of the server's answers.

/// When a purchase's fame is told: whenever there is some, or only when it is above 0.
enum class FameRule { NonZero, Positive };

/// The text with the fame that the purchase brought on a line of its own.
std::string WithFame(std::string_view text, int32_t fame, FameRule rule = FameRule::NonZero);

/// The refusals of a purchase (5003); of a flash-sale purchase (59001) when `sale`. Both tell an unknown code as
/// "未知错误".
const CResultTexts& BuyRefusals(bool sale);

/// Tells a refused purchase: the wardrobe's and the item bar's own boxes, the flash sale's limit of `saleLimit`
/// pieces, or the code's text.
void ShowBuyRefusal(int32_t result, bool sale, int32_t saleLimit);

/// What became of a purchase, by what was bought.
struct PurchaseOutcome {
    std::string_view text;   ///< Where it went.
    bool askToWear = false;  ///< A garment: the player may put it on at once.
};

/// `item` is null for a bundle; `pet` for a pet bought with a name; `sale` for the flash sale's product, which with
/// fame sends a pet by mail.
PurchaseOutcome OutcomeOf(const CItemInfo* item, bool pet, bool sale, int32_t fame);

inline constexpr std::string_view kWearQuestion = "购买成功，是否要立即穿戴？";
inline constexpr std::string_view kSentToHouse = "该物品已送至我的小屋中";
