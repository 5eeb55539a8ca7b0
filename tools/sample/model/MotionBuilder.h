#pragma once

#include <functional>
#include <map>

#include "sample/model/SkeletonBuilder.h"

/// Makes a ".mot" file. Times are in motion units, 30 to the second, and each bone's keys are added in time order.
/// Keys replace a bone's whole local matrix: one that is only rotated loses its offset. Bake sees to that.
class CMotionBuilder {
public:
    /// How a bone differs from its rest: turned about its own axes, then shifted along its parent's.
    struct Change {
        Quat turn;
        Vec3 shift;
    };
    /// Fills in the changes, by bone, for a phase from 0 to 1.
    using Poser = std::function<void(float phase, std::span<Change> bones)>;

    explicit CMotionBuilder(float length) : m_fLength(length) {}
    /// Samples `poser` at `steps` + 1 even phases. Every bone gets a track, of one key where it holds still.
    static CMotionBuilder Bake(const CSkeletonBuilder& skeleton, float length, int steps, const Poser& poser);

    CMotionBuilder& Rotate(int bone, float time, const Quat& rotation);
    CMotionBuilder& Scale(int bone, float time, const Vec3& scale);
    CMotionBuilder& Move(int bone, float time, const Vec3& translation);
    /// A key that is not interpolated. A bone that has any has no others.
    CMotionBuilder& Place(int bone, float time, const Matrix& local);

    Bytes Write() const;

private:
    template <class T>
    struct Key {
        T value;
        float time;
    };
    struct Track {
        std::vector<Key<Matrix>> matrices;
        std::vector<Key<Quat>> rotations;
        std::vector<Key<Vec3>> scales;
        std::vector<Key<Vec3>> translations;
    };

    std::map<int, Track> m_tracks;
    float m_fLength;
};
