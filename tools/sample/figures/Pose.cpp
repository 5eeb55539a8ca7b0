/*
 * Turns clips of key poses into motion files and posed skeletons. Clip::At blends the keys around
 * a moment into one Pose, and CPoseSolver turns that into a change for each bone: the trunk from
 * its angles, the limbs from where hands and feet should be. BakeClip does this at steps through a
 * clip, PosedSkeleton once for a single pose. Within the solver the trunk has to come first, as
 * the limbs hang from its turns.
 */
#include "sample/figures/Pose.h"

#include <algorithm>

#include "sample/model/MotionBuilder.h"

using namespace Rig;

namespace {

constexpr Vec3 kUp{0, 1, 0};

// From degrees. A positive x tips the front downwards, which leans the trunk forward and drops the
// toes.
Quat TurnOf(const Vec3& angles) {
    return Quat::RotationYawPitchRoll(ToRadians(angles.y), -ToRadians(angles.x), ToRadians(angles.z));
}

// Poses have their front at +z, the model at -z. For hands and feet x points outwards, and `side`
// (1 left, -1 right) turns that into the model's x.
Vec3 ToModel(const Vec3& v, float side = 1) {
    return {v.x * side, v.y, -v.z};
}

/// Finds each bone's turn away from its rest, in the model's space.
class CPoseSolver {
public:
    explicit CPoseSolver(const Physique& physique) : m_physique(physique), m_skeleton(MakeSkeleton(physique)) {
        for (int bone = 0; bone < kBoneCount; ++bone) {
            m_restAt[bone] = m_skeleton.RestWorld(bone).Position();
            m_restTurn[bone] = Quat::RotationMatrix(m_skeleton.RestWorld(bone));
        }
    }
    const CSkeletonBuilder& Skeleton() const { return m_skeleton; }

    // `changes` needs an entry for every bone. The solver may be used again for pose after pose,
    // since the turns are reset here.
    void Solve(const Pose& pose, std::span<CMotionBuilder::Change> changes) {
        m_turn = {};
        m_turn[kPelvis] = TurnOf(pose.pelvis);
        m_turn[kChest] = TurnOf(pose.chest);
        m_turn[kHead] = TurnOf(pose.head);
        m_turn[kSpine] = Slerp(m_turn[kPelvis], m_turn[kChest], 0.55f);
        m_turn[kNeck] = Slerp(m_turn[kChest], m_turn[kHead], 0.5f);

        Vec3 hips = ToModel(pose.hips) * m_physique.legs;
        // Lowers the hips until both feet can be reached, so that a wide step sinks the body
        // instead of lifting a foot off its place.
        hips.y = std::min({hips.y, HighestHips(hips, pose.leftFoot, 1), HighestHips(hips, pose.rightFoot, -1)});
        SolveLeg(hips, pose.leftFoot, 1);
        SolveLeg(hips, pose.rightFoot, -1);
        SolveArm(pose.leftHand, 1);
        SolveArm(pose.rightHand, -1);

        const auto world = [&](int bone) { return m_restTurn[bone] * m_turn[bone]; };
        for (int bone = 1; bone < kBoneCount; ++bone) {
            const auto& joint = m_skeleton.Joints()[bone];
            const int limb = (bone - kTrunkCount) % kLimbCount;
            // The remainder gives both sides the same limb numbers. Hands and fingers are skipped
            // and keep what the caller passed in.
            if (limb >= kHand && limb <= kFingertip) continue;
            // A bone's own turn comes before its parent's, so taking the parent and then the rest
            // rotation off the end leaves the change alone.
            changes[bone].turn = Normalize(world(bone) * world(joint.parent).Conjugate() * joint.rotation.Conjugate());
        }
        changes[kRoot].turn = TurnOf({0, pose.turn, 0});
        // The limbs were solved facing forward and the root's turn carries them all, so the shift
        // of the hips must be turned with them.
        changes[kRoot].shift = Rotate(hips, changes[kRoot].turn);
    }

private:
    float LengthOf(int bone) const { return Length(m_restAt[bone + 1] - m_restAt[bone]); }

    Vec3 HipToAnkle(const Vec3& hips, const Vec3& foot, float side) const {
        const Vec3 hip =
            m_restAt[kPelvis] + hips + Rotate(m_restAt[Of(kThigh, side)] - m_restAt[kPelvis], m_turn[kPelvis]);
        // A foot of zero is the ankle's place at rest; offsets scale with the legs of the
        // physique.
        return m_restAt[Of(kFoot, side)] + ToModel(foot, side) * m_physique.legs - hip;
    }

    float HighestHips(const Vec3& hips, const Vec3& foot, float side) const {
        const Vec3 leg = HipToAnkle(hips, foot, side);
        // A little less than the 0.999 in Bend, so a standing leg keeps a slight bend and its foot
        // is not cut short. With a reach of 10 and a foot 6 away on the level, the hip may be 8
        // above the ankle.
        const float reach = 0.997f * (LengthOf(Of(kThigh, side)) + LengthOf(Of(kCalf, side)));
        return hips.y + leg.y + std::sqrt(std::max(reach * reach - leg.x * leg.x - leg.z * leg.z, 0.0f));
    }

    /// Bends `upper` and the bone after it so that they span `target`, with their joint towards `pole`.
    void Bend(int upper, const Vec3& target, const Vec3& pole, const Vec3& restPole) {
        const float a = LengthOf(upper), b = LengthOf(upper + 1);
        // The limits keep the span from zero, which is divided by below, and the limb from locking
        // straight. A target out of reach is approached in its direction.
        const float span = std::clamp(Length(target), 0.2f * (a + b), 0.999f * (a + b));
        const Vec3 along = Normalize(target);
        const Vec3 hinge = Normalize(Cross(along, pole));
        // The law of cosines: how far along the span the joint lies. Bones of 5 and 5 over a span
        // of 8 give 4, and the joint stands 3 off the line, towards the pole.
        const float foot = (a * a - b * b + span * span) / (2 * span);
        const Vec3 joint = along * foot + Cross(hinge, along) * std::sqrt(std::max(a * a - foot * foot, 0.0f));

        const Vec3 rest = m_restAt[upper + 1] - m_restAt[upper];
        // One rest frame serves both bones, which takes the limb to be straight at rest.
        const Quat fromRest = FrameOf(rest, Cross(rest, restPole)).Conjugate();
        m_turn[upper] = fromRest * FrameOf(joint, hinge);
        m_turn[upper + 1] = fromRest * FrameOf(along * span - joint, hinge);
    }

    void SolveLeg(const Vec3& hips, const Vec3& foot, float side) {
        const Vec3 knee = Rotate({0.15f * side, 0.2f, -1}, m_turn[kPelvis]);
        Bend(Of(kThigh, side), HipToAnkle(hips, foot, side), knee, {0, 0, -1});
        // The toes drop as the foot leaves the floor.
        m_turn[Of(kFoot, side)] = TurnOf({std::clamp(foot.y * 7, 0.0f, 45.0f), -8 * side, 0});
    }

    void SolveArm(const Vec3& hand, float side) {
        const int upper = Of(kUpperArm, side);
        const Quat chest = m_turn[kChest];
        // The shoulder starts to rise when the hand is above -0.2; at 0.8 it has risen 16 degrees.
        m_turn[Of(kClavicle, side)] = TurnOf({0, 0, side * 16 * std::max(hand.y + 0.2f, 0.0f)}) * chest;
        // Hands are measured from the shoulder in arm lengths, in the chest's frame, so they
        // follow the chest and suit any physique.
        const Vec3 target = Rotate(ToModel(hand, side), chest) * (LengthOf(upper) + LengthOf(upper + 1));
        // A hand that is held close and low puts the elbow out; otherwise it hangs.
        const Vec3 elbow{side * (0.75f - 0.5f * std::clamp(hand.x, 0.0f, 1.0f)), -0.45f - 0.4f * hand.z,
                         0.55f - 0.5f * hand.y - 0.4f * hand.z};
        Bend(upper, target, Rotate(elbow, chest), {0, 0, 1});
    }

    Physique m_physique;
    CSkeletonBuilder m_skeleton;
    std::array<Vec3, kBoneCount> m_restAt;
    std::array<Quat, kBoneCount> m_restTurn;
    std::array<Quat, kBoneCount> m_turn;
};

/// The four keys around a moment of a clip.
struct KeySpan {
    KeySpan(const Clip& clip, float phase) {
        // The added 1 lets a phase slightly below 0, as the lagging head has, wrap to the clip's
        // end. With 4 keys a phase of 0.3 gives 5.2: the part lies 0.2 of the way from key 1 to
        // key 2. The clip needs at least one key and has to outlive the span, which points into
        // it.
        const float position = (phase + 1) * static_cast<float>(clip.keys.size());
        const auto first = static_cast<size_t>(position);
        t = position - static_cast<float>(first);
        for (size_t i = 0; i < 4; ++i) keys[i] = &clip.keys[(first + i + clip.keys.size() - 1) % clip.keys.size()];
    }

    /// With a `flow` of 0 it rests on every key, and with 0.5 it passes through at full speed.
    Vec3 Spline(Vec3 Pose::*part, float flow) const {
        const Vec3 a = keys[0]->*part, b = keys[1]->*part, c = keys[2]->*part, d = keys[3]->*part;
        // A Hermite curve whose slope at a key is `flow` times the way between its neighbours; 0.5
        // makes it a Catmull-Rom spline.
        return Lerp(b, c, Eased()) + ((c - a) * (t * (t - 1) * (t - 1)) + (d - b) * (t * t * (t - 1))) * flow;
    }
    float Eased() const { return t * t * (3 - 2 * t); }
    /// Rises and falls between two keys, the higher the further the part has to go.
    float Arc(Vec3 Pose::*part) const { return std::sin(kPi * Eased()) * Length(keys[2]->*part - keys[1]->*part); }

    std::array<const Pose*, 4> keys;
    float t;
};

}  // namespace

// Hands and feet swap unchanged, as their x already points outwards on either side.
Pose Pose::Mirrored() const {
    const auto flipped = [](const Vec3& angles) { return Vec3{angles.x, -angles.y, -angles.z}; };
    return {rightHand, leftHand, {-hips.x, hips.y, hips.z}, flipped(pelvis), flipped(chest), flipped(head), rightFoot,
            leftFoot,  -turn};
}

// Keys are spread evenly over the beats, so both clips should have as many beats per key: 4 keys
// in 4 beats and 8 in 4 would become 12 keys of 2/3 beat each. Bounce, travel and place stay those
// of the first.
Clip Clip::Then(const Clip& next) const {
    Clip both = *this;
    both.keys.insert(both.keys.end(), next.keys.begin(), next.keys.end());
    both.beats += next.beats;
    return both;
}

Clip Clip::Mirrored() const {
    Clip mirrored = *this;
    for (Pose& key : mirrored.keys) key = key.Mirrored();
    return mirrored;
}

Pose Clip::At(float phase) const {
    constexpr float kHeadLagBeats = 0.12f;
    const KeySpan span(*this, phase);
    Pose pose;
    for (const auto part : {&Pose::hips, &Pose::pelvis, &Pose::chest}) pose.*part = span.Spline(part, 0.45f);
    pose.head = KeySpan(*this, phase - kHeadLagBeats / beats).Spline(&Pose::head, 0.45f);
    // Hands swing round the front of the body, and feet step where they would otherwise slide.
    for (const auto hand : {&Pose::leftHand, &Pose::rightHand}) {
        pose.*hand = span.Spline(hand, 0.35f) + Vec3{0.04f, 0, 0.2f} * (travels ? 0 : span.Arc(hand));
    }
    for (const auto foot : {&Pose::leftFoot, &Pose::rightFoot}) {
        pose.*foot = span.Spline(foot, travels ? 0.5f : 0) + kUp * (travels ? 0 : 0.22f * span.Arc(foot));
        (pose.*foot).y = std::max((pose.*foot).y, 0.0f);
    }
    // Takes the shorter way round: from 350 to 10 is 20 degrees, not -340. Sweeps over 60 degrees
    // run evenly, so a spin over several keys does not pause at each.
    const float sweep = std::remainder(span.keys[2]->turn - span.keys[1]->turn, 360.0f);
    pose.turn = span.keys[1]->turn + sweep * (std::abs(sweep) > 60 ? span.t : span.Eased());

    // 1 on each beat and 0 halfway between. A clip needs a whole number of beats for its end to
    // meet its start.
    const float onBeat = (1 + std::cos(2 * kPi * phase * beats)) / 2;
    pose.hips.y -= bounce * onBeat;
    pose.chest.x += 1.5f * bounce * onBeat;
    pose.head.x += 3 * bounce * (onBeat - 0.5f);
    return pose;
}

Bytes BakeClip(const Clip& clip, const Physique& physique, float framesPerBeat) {
    CPoseSolver solver(physique);
    const int steps = 3 * static_cast<int>(clip.keys.size());
    const auto poser = [&](float phase, auto changes) {
        solver.Solve(clip.At(phase), changes);
        // Has to follow Solve, which overwrites the shift. The place is not affected by the pose's
        // turn.
        changes[kRoot].shift += clip.place;
    };
    return CMotionBuilder::Bake(solver.Skeleton(), clip.beats * framesPerBeat, steps, poser).Write();
}

CSkeletonBuilder PosedSkeleton(const Pose& pose, const Vec3& shift) {
    CPoseSolver solver(kPlayerPhysique);
    std::vector<CMotionBuilder::Change> changes(kBoneCount);
    solver.Solve(pose, changes);
    const auto& joints = solver.Skeleton().Joints();
    CSkeletonBuilder posed(joints[kRoot].name, joints[kRoot].offset + changes[kRoot].shift + shift);
    // Joints are added in their old order, so the parent numbers still hold.
    for (int bone = 1; bone < kBoneCount; ++bone) {
        posed.Add(joints[bone].name, joints[bone].parent, joints[bone].offset,
                  changes[bone].turn * joints[bone].rotation);
    }
    return posed;
}
