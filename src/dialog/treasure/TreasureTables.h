#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/Math.h"
#include "data/item/TreasurePrizes.h"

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
