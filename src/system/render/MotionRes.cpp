/*
 * Reads a motion's key tracks and turns them into local bone matrices for a given time. Apply
 * picks the nearest key of a matrix track, while Sample interpolates separate scale, rotation and
 * translation keys and mixes in the pose that is fading out. FindKeys serves both and needs at
 * least one key.
 */
#include "system/render/MotionRes.h"

#include <algorithm>

#include "base/Bytes.h"
#include "system/render/HierarchyRes.h"
#include "system/render/ModelTag.h"

namespace {

// The bone index and four key counts, at 4 bytes each.
constexpr size_t kTrackHeaderSize = 20;

struct KeyPair {
    size_t low = 0;
    size_t high = 0;
    float fraction = 0;
};

/// Past the last key the motion holds; before the first it is extrapolated.
KeyPair FindKeys(const std::vector<float>& times, float time) {
    if (times.size() == 1) return {};
    size_t low = 0;
    // Halves the range until low and high are neighbours. With keys at 0, 10, 20 and 30, time 12
    // ends between 10 and 20 with a fraction of 0.2.
    for (size_t high = times.size() - 1; high != low + 1;) {
        const size_t middle = (low + high) / 2;
        (time < times[middle] ? high : low) = middle;
    }
    const float span = times[low + 1] - times[low];
    // Two keys at one time would divide by zero, so they give 0. Only the upper side is limited:
    // between keys at 0 and 10, time -5 gives -0.5.
    return {low, low + 1, span > 0 ? (std::min(time, times[low + 1]) - times[low]) / span : 0};
}

Vec3 Blend(const Vec3& from, const Vec3& to, float t) {
    return t == 0 ? from : Lerp(from, to, t);
}

Quat Blend(const Quat& from, const Quat& to, float t) {
    return t == 0 ? from : Slerp(from, to, t);
}

template <class Keys>
auto SampleKeys(const Keys& keys, float time) {
    const KeyPair pair = FindKeys(keys.times, time);
    return Blend(keys.values[pair.low], keys.values[pair.high], pair.fraction);
}

template <class Keys>
void ReadKeys(CByteReader& in, int32_t count, Keys& keys) {
    using Value = typename decltype(keys.values)::value_type;
    // The count is checked against the bytes of one key, a value and its time, before memory is
    // set aside for it.
    keys.values.resize(in.CheckCount(count, sizeof(Value) + sizeof(float)));
    keys.times.resize(keys.values.size());
    for (size_t i = 0; i < keys.values.size(); ++i) {
        keys.values[i] = in.Read<Value>();
        keys.times[i] = in.F32();
    }
}

}  // namespace

void CMotionRes::Parse(ByteView bytes, const ResourceLoad&) {
    CByteReader in(bytes);
    in.Skip(kModelTagSize);
    m_tracks.assign(in.CheckCount(in.I32(), kTrackHeaderSize), {});
    for (Track& track : m_tracks) {
        track.bone = in.U32();
        const int32_t matrices = in.I32();
        const int32_t rotations = in.I32();
        const int32_t scales = in.I32();
        const int32_t translations = in.I32();
        ReadKeys(in, matrices, track.matrices);
        // The other three counts have been read, but for a matrix track no keys are read for them.
        if (matrices > 0) continue;
        ReadKeys(in, rotations, track.rotations);
        ReadKeys(in, scales, track.scales);
        ReadKeys(in, translations, track.translations);
        // The file stores rotations with the opposite sign of w.
        for (Quat& rotation : track.rotations.values) rotation.w = -rotation.w;
    }
    m_fLength = in.F32();
    // The player takes remainders by this length, so it must be finite. Zero is allowed, as Wrap
    // handles it.
    Require(std::isfinite(m_fLength) && m_fLength >= 0, "a senseless length");
}

void CMotionRes::Apply(float time, float weight, CHierarchyRes& skeleton, bool mirror) const {
    skeleton.MarkPosed();
    const std::span<Bone> bones = skeleton.GetBones();
    for (const Track& track : m_tracks) {
        if (track.bone >= bones.size()) continue;
        Bone& bone = bones[track.bone];
        if (track.matrices.values.empty()) {
            Sample(track, time, weight, bone);
            bone.mirrored = mirror;
        } else {
            const KeyPair pair = FindKeys(track.matrices.times, time);
            // Matrices are not interpolated, and weight and mirror play no part here. A fraction
            // of exactly 0.5 still takes the lower key.
            bone.local = track.matrices.values[pair.fraction > 0.5f ? pair.high : pair.low];
        }
    }
}

void CMotionRes::Sample(const Track& track, float time, float weight, Bone& bone) {
    BonePose pose;
    const auto sample = [&](const auto& keys, auto part) {
        // The base is blended before the test for keys, so it fades even for a part that has none.
        // A weight of 1 gives the previous pose, 0 the new one.
        bone.currentBase.*part = Blend(bone.base.*part, bone.previousBase.*part, weight);
        if (keys.values.empty()) return;
        pose.*part = bone.result.*part = Blend(SampleKeys(keys, time), bone.previous.*part, weight);
    };
    sample(track.scales, &BonePose::scale);
    sample(track.rotations, &BonePose::rotation);
    sample(track.translations, &BonePose::translation);

    const BonePose& base = bone.currentBase;
    bone.local = Matrix::Compose(base.scale, base.rotation, base.translation) *
                 Matrix::Compose(pose.scale, pose.rotation, pose.translation);
}
