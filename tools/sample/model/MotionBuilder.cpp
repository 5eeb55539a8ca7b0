/*
 * Gathers timed keys by bone and writes them out as one motion file. Keys come in one at a time,
 * or from Bake, which samples a pose function over the whole skeleton and uses the same Rotate and
 * Move. All of them append to the bone's track in m_tracks, and Write turns those tracks into
 * bytes.
 */
#include "sample/model/MotionBuilder.h"

#include <algorithm>

#include "system/render/ModelTag.h"

namespace {

template <class Keys>
void CollapseIfStill(Keys& keys) {
    // Compares exactly with the first key, so the slightest movement keeps the whole list. An
    // empty list would grow to one default key; Bake passes only lists it has filled.
    if (std::all_of(keys.begin(), keys.end(), [&](const auto& key) { return key.value == keys[0].value; }))
        keys.resize(1);
}

}  // namespace

CMotionBuilder CMotionBuilder::Bake(const CSkeletonBuilder& skeleton, float length, int steps, const Poser& poser) {
    CMotionBuilder motion(length);
    const auto& joints = skeleton.Joints();
    for (int step = 0; step <= steps; ++step) {
        // With steps = 4 and length = 60, step 1 has phase 0.25 and its keys stand at time 15. The
        // max lets steps = 0 give one pose at phase 0 instead of dividing by zero.
        const float phase = static_cast<float>(step) / static_cast<float>(std::max(steps, 1));
        std::vector<Change> changes(joints.size());
        poser(phase, changes);
        for (int bone = 0; bone < static_cast<int>(joints.size()); ++bone) {
            motion.Rotate(bone, phase * length, changes[bone].turn * joints[bone].rotation);
            motion.Move(bone, phase * length, joints[bone].offset + changes[bone].shift);
        }
    }
    for (auto& [bone, track] : motion.m_tracks) {
        CollapseIfStill(track.rotations);
        CollapseIfStill(track.translations);
    }
    return motion;
}

CMotionBuilder& CMotionBuilder::Rotate(int bone, float time, const Quat& rotation) {
    // The file has the opposite sign of w.
    m_tracks[bone].rotations.push_back({{rotation.x, rotation.y, rotation.z, -rotation.w}, time});
    return *this;
}

CMotionBuilder& CMotionBuilder::Scale(int bone, float time, const Vec3& scale) {
    m_tracks[bone].scales.push_back({scale, time});
    return *this;
}

CMotionBuilder& CMotionBuilder::Move(int bone, float time, const Vec3& translation) {
    m_tracks[bone].translations.push_back({translation, time});
    return *this;
}

CMotionBuilder& CMotionBuilder::Place(int bone, float time, const Matrix& local) {
    m_tracks[bone].matrices.push_back({local, time});
    return *this;
}

Bytes CMotionBuilder::Write() const {
    CByteWriter out;
    // All four counts come first, then the keys of all four lists in the same order. An empty list
    // still writes its count of 0.
    const auto writeTrack = [&](const auto&... lists) {
        (out.U32(static_cast<uint32_t>(lists.size())), ...);
        (std::for_each(lists.begin(), lists.end(), [&](const auto& key) { out.Write(key); }), ...);
    };
    out.WriteFixedText("TarvioMot", kModelTagSize).U32(static_cast<uint32_t>(m_tracks.size()));
    for (const auto& [bone, track] : m_tracks) {
        out.I32(bone);
        writeTrack(track.matrices, track.rotations, track.scales, track.translations);
    }
    return out.F32(m_fLength).Take();
}
