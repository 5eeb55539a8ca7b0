#pragma once

#include "sample/model/Shape.h"
#include "sample/model/SkeletonBuilder.h"

// Every figure has the same bones in the same order, since motions name bones by index. A figure stands on the origin
// and faces -z, so its left is +x. A bone's own x axis runs along it, which is what body sizes and attachments expect.

namespace Rig {
enum Trunk { kRoot, kPelvis, kSpine, kChest, kNeck, kHead, kTrunkCount };
enum Limb { kClavicle, kUpperArm, kForearm, kHand, kThumb, kFinger, kFingertip, kThigh, kCalf, kFoot, kLimbCount };
constexpr int kBoneCount = int{kTrunkCount} + 2 * kLimbCount;

/// `side` is 1 for the left and -1 for the right.
constexpr int Of(Limb limb, float side) {
    return int{kTrunkCount} + (side > 0 ? 0 : int{kLimbCount}) + limb;
}
constexpr float kSides[] = {1, -1};

/// How far the arms are raised at rest, in radians.
constexpr float kArmSpread = 0.6f;
constexpr Vec3 kShoulder{4.9f, 48.2f, 0};
constexpr float kUpperArmLength = 8.6f;
constexpr float kForearmLength = 7.8f;
constexpr float kHipWidth = 2.6f;
constexpr Vec3 kHeadCentre{0, 57, 0};
}  // namespace Rig

/// Proportions, as multiples of a player's.
struct Physique {
    float legs = 1, trunk = 1, arms = 1, girth = 1, head = 1;
};
constexpr Physique kPlayerPhysique;
constexpr Physique kBabyPhysique{0.2f, 0.35f, 0.35f, 0.58f, 0.74f};
constexpr Physique kPetPhysique{0.13f, 0.3f, 0.27f, 0.62f, 0.72f};

CSkeletonBuilder MakeSkeleton(const Physique& physique);

/// The rotation that takes x to `along` and z as near to `across` as it can.
Quat FrameOf(const Vec3& along, const Vec3& across);

/// Carries a skinned shape that was made for a player over to another physique.
Shape Refitted(const Shape& shape, const Physique& physique);
