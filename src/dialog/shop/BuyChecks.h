#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What the buy dialog tells and refuses before anything is sent.

/// What a pet is good for, by its item code; empty for one without a gift.
std::string_view PetAbilityText(int32_t petCode);

/// Why an event's item is not sold now, by the client's event kind (0 none, 1 red bags, 2 flower gifts), or empty.
std::string_view EventRefusal(int32_t eventKind, int32_t productCode);

/// Why an item for the other sex is refused to a player of `sex` (0 female), or empty.
std::string_view SexRefusal(uint8_t sex, int32_t productCode);

/// Vouchers are worth 500 M coins each and give no change.
constexpr int32_t kVoucherWorth = 500;
/// The question before paying `price` with `vouchers` vouchers.
std::string VoucherQuestion(int32_t price, int vouchers);
