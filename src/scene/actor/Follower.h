#pragma once

#include <optional>

#include "scene/Walking.h"
#include "scene/actor/ActorFloor.h"

/// How a pet, a baby or an elf goes after its owner. Any thread.
struct CompanionFollower {
    void Start();
    /// One frame's step. `ownerStands` is the owner's direction once they have stopped; only then does the follower
    /// stop too, at the target or at an obstacle. True if it has just done so.
    bool Step(const Vec3& target, const ActorFloor& floor, std::optional<WalkDirection> ownerStands);

    Vec3 position;
    float heading = 0;  ///< Radians.
    bool moving = false;
    bool settle = true;  ///< It has yet to arrive.
    bool blocked = false;
};

struct ElfWander {
    Vec3 position;
    float angle;  ///< Radians, round the owner.
};

/// Where an elf that circles its owner is `seconds` later. `sign` is the way round. Draws from Rand.
ElfWander PickElfWanderPoint(const Vec3& elf, const Vec3& owner, float sign, float seconds);
