#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>

/// An avatar's part slots are numbered like the positions of a player's outfit.
namespace PartSlot {
constexpr size_t kFace = 0;
constexpr size_t kHair = 1;
constexpr size_t kCoat = 2;
constexpr size_t kPants = 3;
constexpr size_t kHands = 4;
constexpr size_t kShoes = 5;
constexpr size_t kExpression = 6;
constexpr size_t kGlasses = 7;
constexpr size_t kWings = 8;
constexpr size_t kBell = 9;
constexpr size_t kTail = 11;
constexpr size_t kUpperArm = 18;

/// The slots below this one make up the bare body.
constexpr size_t kBodyCount = 6;
constexpr size_t kCount = 20;
}  // namespace PartSlot

/// A pet's part slots.
namespace PetSlot {
constexpr size_t kHead = 0;
constexpr size_t kBody = 1;
constexpr size_t kShoes = 5;
constexpr size_t kFace = 9;
}  // namespace PetSlot

/// Effect slots below PartSlot::kCount belong to the part of the same number.
namespace EffectSlot {
constexpr size_t kPet = 19;
/// Holds the level of the partner badge, which plays on kBadgeHandle.
constexpr size_t kBadge = 25;
constexpr size_t kBadgeHandle = 20;
constexpr size_t kCount = 30;
}  // namespace EffectSlot

/// One bit for each way of standing that a worn item can ask for.
using PoseFlags = std::bitset<20>;

/// The item that a bare body has in `slot`, which is below PartSlot::kBodyCount.
constexpr int32_t DefaultBodyPart(size_t slot, bool male) {
    return (male ? 900001 : 900007) + static_cast<int32_t>(slot);
}
