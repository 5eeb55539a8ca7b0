#pragma once

#include <vector>

#include "sample/figures/Rig.h"

/// A pose as a choreographer gives it: where the hips, hands and feet are. Knees and elbows follow. Lengths are a
/// player's and angles are in degrees.
struct Pose {
    /// From the shoulder, in arm's lengths and turning with the chest: (outwards, up, forwards).
    Vec3 leftHand{0.2f, -0.94f, 0.1f};
    Vec3 rightHand{0.2f, -0.94f, 0.1f};
    Vec3 hips = {};  ///< (left, up, forwards). They sink further if a foot would be out of reach.
    /// These three are (bow, twist, tilt). The chest and the head do not turn with the part below them.
    Vec3 pelvis = {};
    Vec3 chest = {};
    Vec3 head = {};
    /// From under the hip joint: (outwards, up, forwards).
    Vec3 leftFoot{0.6f, 0, 0};
    Vec3 rightFoot{0.6f, 0, 0};
    float turn = 0;  ///< Of the whole figure.

    Pose Mirrored() const;
};

/// Poses at even intervals, the last of which leads back to the first.
struct Clip {
    std::vector<Pose> keys;
    float beats = 4;
    float bounce = 0;      ///< How far the knees give on every beat.
    bool travels = false;  ///< The feet sweep on through their keys, where a dancer's stop on each.
    Vec3 place = {};       ///< Where it is performed, from the figure's own position.

    /// This clip and then another whose keys are as far apart.
    Clip Then(const Clip& next) const;
    Clip Mirrored() const;
    Pose At(float phase) const;
};

/// A ".mot" file.
Bytes BakeClip(const Clip& clip, const Physique& physique, float framesPerBeat = 15);
/// A skeleton that stands in the pose without any motion.
CSkeletonBuilder PosedSkeleton(const Pose& pose, const Vec3& shift);
