/*
 * Moves companions after their owner in two independent ways. CompanionFollower closes in on a
 * target by a share of the gap per call, and keeps flags between calls so that each stop is
 * reported once; Start must be called to set it moving again. PickElfWanderPoint keeps no state:
 * it draws a random turn, distance and height round the owner, scaled by the time given.
 */
#include "scene/actor/Follower.h"

#include <cmath>

#include "base/Random.h"

namespace {

constexpr float kNearEnough = 5;
// Applied per call, not per second: from 100 away a step covers 1, from 50 only 0.5.
constexpr float kShareOfTheWay = 0.01f;

constexpr float kNearestElf = 5, kFarthestElf = 25, kLowestElf = 30, kHighestElf = 70;
constexpr float kElfTurn = kPi / 10;

float Draw(int choices) {
    return static_cast<float>(Rand() % choices);
}

/// The nearer the limit, the likelier a step away from it.
float ElfTurnStep(float distance) {
    const float step = Draw(6) * 2;
    // Draw(20) yields 0 to 19. At distance 5 it cannot exceed 20, so the step is never inwards; at
    // 25 it exceeds 0 in 19 cases of 20.
    return Draw(20) > kFarthestElf - distance ? -step : step;
}

float ElfHeightStep(float height) {
    const float step = Draw(6) * 3;
    return Draw(40) > kHighestElf - height ? -step : step;
}

// An overshoot is taken back in strides of the same size: 24 with a step of 4 gives 28, then 24
// again. If eleven strides are not enough, or the step is 0, a value still outside becomes
// `otherwise`.
float StepWithin(float value, float step, float low, float high, float otherwise) {
    constexpr int kTries = 11;
    value += step;
    const auto outside = [&] { return value < low || value > high; };
    for (int i = 0; i < kTries && outside(); ++i) value += value < low ? std::abs(step) : -std::abs(step);
    return outside() ? otherwise : value;
}

}  // namespace

void CompanionFollower::Start() {
    moving = settle = true;
    blocked = false;
}

bool CompanionFollower::Step(const Vec3& target, const ActorFloor& floor, std::optional<WalkDirection> ownerStands) {
    if (!moving) return false;
    const Vec3 away = position - target;
    // Exactly on the target there is no direction, so the old heading stays.
    if (away.x != 0 || away.z != 0) heading = std::atan2(away.x, away.z);

    const float distance = Length(away);
    Vec3 next = position;
    if (distance >= kNearEnough) {
        next -= away * kShareOfTheWay;
        next.y = target.y;
    }

    bool stops = false;
    if (floor.IsWalkable(next)) {
        position = next;
        blocked = false;
    } else if (!blocked && ownerStands) {
        // While the owner walks, an obstacle merely holds the follower where it is. `blocked`
        // keeps the same obstacle from being reported again until a step succeeds or Start is
        // called.
        stops = blocked = true;
    }
    // Uses the distance from before this step, so arrival is noticed one call after the step that
    // brought it within reach.
    if (distance <= kNearEnough && settle && ownerStands) {
        stops = true;
        settle = false;
    }
    if (!stops) return false;
    moving = false;
    heading = ToRadians(FacingOf(*ownerStands, 0));
    return true;
}

ElfWander PickElfWanderPoint(const Vec3& elf, const Vec3& owner, float sign, float seconds) {
    // The second component holds z, since the circle lies in the floor plane.
    const Vec2 away{elf.x - owner.x, elf.z - owner.z};
    const float outwards = ElfTurnStep(Length(away)) * seconds;
    const float angle = std::atan2(away.y, away.x) + sign * Draw(6) * kElfTurn * seconds;
    const float distance = StepWithin(Length(away), outwards, kNearestElf, kFarthestElf, kFarthestElf);
    const float height = StepWithin(elf.y, ElfHeightStep(elf.y) * seconds, kLowestElf, kHighestElf, kLowestElf);
    return {{owner.x + std::cos(angle) * distance, height, owner.z + std::sin(angle) * distance}, angle};
}
