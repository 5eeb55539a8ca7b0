#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/Math.h"

/// A prize of the exchange window: the item, the text of its cost, and the vouchers that it costs.
struct TreasurePrizeRow {
    int32_t code;
    std::string_view name;
    std::string_view costText;
    int32_t vouchers;
};

constexpr int kTreasurePrizeCount = 5;

/// The catalogue of the exchange window, fixed in the client, for a male or a female player.
const std::array<TreasurePrizeRow, kTreasurePrizeCount>& TreasurePrizes(bool male);

/// The question of the refresh confirmation after `refreshes` refreshes today.
std::string_view TreasureRefreshPriceText(int32_t refreshes);
/// The first three refreshes of a day cost G coins, the later ones M coins.
bool TreasureRefreshCostsGCoins(int32_t refreshes);

/// Whether a prize code has a jar picture of its own ("price_%d.an", "pt_%d.an").
bool HasTreasurePicture(int32_t code);

/// Where the smash effect plays over a jar, 0 to 8.
Vec3 TreasureJarEffectPosition(int jar);

/// The rules view, a row each; every rule's first row has a bullet.
const std::array<std::string_view, 18>& TreasureRuleLines();
bool IsTreasureRuleStart(int row);
