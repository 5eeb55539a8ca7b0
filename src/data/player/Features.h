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
