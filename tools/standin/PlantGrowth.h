#pragma once

#include <algorithm>
#include <cstdint>

#include "data/house/PlantTables.h"

// How the stand-in's plants grow, in both houses. A plant is ripe at the growth points that the client shows it grown
// at (its kind's, in a house of that style), so that the care dialog's bar is full just as it ripens; it is a growing
// plant from half of them. Each care gives a share of those points rather than a fixed figure, so that a plant of any
// kind ripens in the few cares that a player gives it in one visit: water and fertiliser take a seedling to half, and
// the same two cares again a growing plant to ripe.
namespace PlantGrowth {

constexpr uint8_t kSeedling = 1, kGrowing = 2, kRipe = 3;

/// Shares of the ripe points, in percent, that each care gives.
constexpr int32_t kWaterShare = 20, kFertiliseShare = 30, kGameShare = 40, kFriendWaterShare = 10;

/// The points at which a plant of that kind is ripe. The new player's peach tree has none: it is ripe once cared for.
inline int32_t RipeAt(uint8_t kind, uint8_t style) {
    return PlantGrowthPointsOf(kind, style);
}

/// The stage that a plant has reached with so many points.
inline uint8_t StageAt(uint8_t kind, uint8_t style, int32_t growth) {
    const int32_t ripe = RipeAt(kind, style);
    return growth >= ripe ? kRipe : growth * 2 >= ripe ? kGrowing : kSeedling;
}

/// What a care of that share gives a plant of that kind: at least a point.
inline int32_t GainOf(uint8_t kind, uint8_t style, int32_t share) {
    return std::max(1, ScaledBy(RipeAt(kind, style), share));
}

/// The points of a plant that the stand-in sets up at a stage: well into it, or ripe.
inline int32_t PointsOfStage(uint8_t kind, uint8_t style, uint8_t stage) {
    const int32_t percent = stage >= kRipe ? 100 : stage == kGrowing ? 60 : 25;
    return ScaledBy(RipeAt(kind, style), percent);
}

}  // namespace PlantGrowth
