#pragma once

#include <bitset>
#include <cstdint>

/// What a costume does to the way its wearer stands and moves: one bit for each style.
using Features = std::bitset<28>;

/// The bits that the player record itself looks at.
namespace Feature {
constexpr size_t kFlying = 0;
/// Comes from no item: the game screens set it.
constexpr size_t kSetByScreens = 6;
constexpr size_t kHandRide = 7;
/// Takes the place of a kHandRide item.
constexpr size_t kReplacesHandRide = 9;
constexpr size_t kFirstOutfitStyle = 10;
}  // namespace Feature

Features FeaturesOfItem(int32_t code);
/// As the stage match's room takes a change of dress: 22964 marks what 23877 does instead of what 22434 does, and
/// 27737 and 27738 mark what 23877 does instead of their own.
Features StageMatchFeaturesOfItem(int32_t code);
/// Which features an item marks.
using FeatureRule = Features (*)(int32_t code);
