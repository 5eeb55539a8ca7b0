#pragma once

#include <optional>

#include "data/player/Features.h"

/// The occasions on which an actor picks a motion. They rank a few of the styles differently.
enum class MotionChoice { Idle, BackToStand, Variation, ArrivalAlongZ, ArrivalAlongX, HouseStop, RoomStop, Walk };

/// What a player's costume and motion style make of standing and walking. Any thread.
struct MotionStyles {
    /// The riding style that leaves sparkles behind.
    static constexpr size_t kSparkling = Feature::kReplacesHandRide;

    /// A MotionList number.
    int ListFor(MotionChoice choice) const;
    int ChatEmoteList() const;
    /// How far above the floor the costume carries its wearer.
    float Lift() const;
    /// Added to the lift, even while that is suppressed.
    float HandRideLift() const;
    float WalkSpeed() const;

    Features flags;
    uint8_t index = 255;  ///< 0 to 4 replaces the costume's motions; anything else is no style.
    bool allowFlying = true;
};
