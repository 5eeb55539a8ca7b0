/*
 * Builds a skeleton for a given physique and carries skinned shapes from a player's skeleton over
 * to another. MakeSkeleton places the joints in world space and stores each relative to its
 * parent; Refitted builds two such skeletons and moves vertices between bones of the same index.
 * StretchOf scales by the same proportions that set the joints apart, so that a shape and its
 * joints stay together.
 */
#include "sample/figures/Rig.h"

using namespace Rig;

namespace {

constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kForward{0, 0, -1};

/// Along the bone, and across it.
Vec3 StretchOf(int bone, const Physique& physique) {
    if (bone == kHead) return Vec3{1, 1, 1} * physique.head;
    // Both sides number their limbs alike, so the remainder drops the side: bone 17 is 11 past the
    // trunk, which gives 1, an upper arm.
    const int limb = bone < kTrunkCount ? -1 : (bone - kTrunkCount) % kLimbCount;
    // Clavicles, hands and fingers keep the girth for their length too, as the offsets between
    // their joints do in MakeSkeleton.
    float along = physique.girth;
    if (limb < 0) along = physique.trunk;
    if (limb == kUpperArm || limb == kForearm) along = physique.arms;
    if (limb == kThigh || limb == kCalf || limb == kFoot) along = physique.legs;
    return {along, physique.girth, physique.girth};
}

}  // namespace

Quat FrameOf(const Vec3& along, const Vec3& across) {
    Matrix frame;
    frame.SetRow(0, Normalize(along));
    // The two directions must not be parallel, or this product has no direction. Up with forward
    // gives y = (1, 0, 0), and then z is forward again.
    frame.SetRow(1, Normalize(Cross(across, along)));
    frame.SetRow(2, Cross(frame.Row(0), frame.Row(1)));
    return Quat::RotationMatrix(frame);
}

CSkeletonBuilder MakeSkeleton(const Physique& physique) {
    const float hipHeight = 34 * physique.legs;
    const auto onTrunk = [&](float x, float y) {
        // Heights are a player's, with the hips at 34, and only the part above them scales with
        // the trunk: for legs 0.2 and trunk 0.35, y = 43 lands at 6.8 + 9 * 0.35 = 9.95.
        return Vec3{x * physique.girth, hipHeight + (y - 34) * physique.trunk, 0};
    };

    CSkeletonBuilder skeleton("Bip01", {0, hipHeight, 0});
    const auto add = [&](const std::string& name, int parent, const Vec3& at, const Vec3& along) {
        const Matrix world = Matrix::Compose({1, 1, 1}, FrameOf(along, kForward), at);
        // Takes the parent's rest placement out again, so a parent has to be added before its
        // children.
        const Matrix local = world * skeleton.RestWorld(parent).Inverse();
        return skeleton.Add("Bip01_" + name, parent, local.Position(), Quat::RotationMatrix(local));
    };
    add("Pelvis", kRoot, onTrunk(0, 34), kUp);
    add("Spine", kPelvis, onTrunk(0, 38.5f), kUp);
    add("Spine1", kSpine, onTrunk(0, 43), kUp);
    add("Neck", kChest, onTrunk(0, 49.6f), kUp);
    add("Head", kNeck, onTrunk(0, 52), kUp);
    // Parents are named by index, so the calls must keep to the order of the enums, with the whole
    // left side first.
    for (const float side : kSides) {
        const std::string name = side > 0 ? "L_" : "R_";
        const Vec3 arm{side * std::sin(kArmSpread), -std::cos(kArmSpread), 0};
        const Vec3 shoulder = onTrunk(side * kShoulder.x, kShoulder.y);
        const Vec3 elbow = shoulder + arm * (kUpperArmLength * physique.arms);
        const Vec3 wrist = elbow + arm * (kForearmLength * physique.arms);
        add(name + "Clavicle", kChest, onTrunk(side, kShoulder.y), {side, 0, 0});
        add(name + "UpperArm", Of(kClavicle, side), shoulder, arm);
        add(name + "Forearm", Of(kUpperArm, side), elbow, arm);
        add(name + "Hand", Of(kForearm, side), wrist, arm);
        add(name + "Finger0", Of(kHand, side), wrist + (arm + kForward) * physique.girth, arm);
        add(name + "Finger2", Of(kHand, side), wrist + arm * (2.4f * physique.girth), arm);
        add(name + "Finger21", Of(kFinger, side), wrist + arm * (4 * physique.girth), arm);

        const float x = side * kHipWidth * physique.girth;
        add(name + "Thigh", kPelvis, {x, hipHeight, 0}, -kUp);
        add(name + "Calf", Of(kThigh, side), {x, 19 * physique.legs, 0}, -kUp);
        add(name + "Foot", Of(kCalf, side), {x, 3.5f * physique.legs, 0}, -kUp);
    }
    return skeleton;
}

Shape Refitted(const Shape& shape, const Physique& physique) {
    const CSkeletonBuilder from = MakeSkeleton(kPlayerPhysique);
    const CSkeletonBuilder to = MakeSkeleton(physique);
    std::vector<Matrix> carry;
    for (int bone = 0; bone < kBoneCount; ++bone) {
        // Reads from left to right: into the player's bone, stretched along its own axes, then out
        // from the new bone.
        carry.push_back(from.RestWorld(bone).Inverse() * Matrix::Scaling(StretchOf(bone, physique)) *
                        to.RestWorld(bone));
    }
    return shape.Edited([&](Shape::Vertex& v) {
        // A weight of 1 follows skin.bone alone, and 0 follows skin.other alone.
        v.position = Lerp(TransformCoord(v.position, carry[v.skin.other]),
                          TransformCoord(v.position, carry[v.skin.bone]), v.skin.weight);
    });
}
