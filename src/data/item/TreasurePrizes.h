#pragma once

#include <array>
#include <cstdint>
#include <string_view>

/// A prize of the treasure house's exchange: the item, the text of its cost, and the vouchers that it costs.
struct TreasurePrizeRow {
    int32_t code;
    std::string_view name;
    std::string_view costText;
    int32_t vouchers;
};

constexpr int kTreasurePrizeCount = 5;

/// The exchange's catalogue, fixed in the client, for a male or a female player.
const std::array<TreasurePrizeRow, kTreasurePrizeCount>& TreasurePrizes(bool male);
