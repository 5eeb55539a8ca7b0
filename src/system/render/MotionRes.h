#pragma once

#include "base/Math.h"
#include "system/files/Resource.h"

#include <vector>

class CHierarchyRes;
struct Bone;

/// A motion, from a ".mot" file: key tracks by bone index. It never changes once loaded.
class CMotionRes final : public IResource {
public:
    /// How fast the weight of the previous pose falls, per millisecond.
    static constexpr float kFadeRate = 0.002f;

    /// In motion time units, of which 30 pass in a second at the usual speed.
    float GetLength() const { return m_fLength; }
    /// Sets the local matrices of the skeleton's bones. `weight` is the share of the pose that is fading out. Tracks
    /// for bones that the skeleton lacks are left out.
    void Apply(float time, float weight, CHierarchyRes& skeleton, bool mirror) const;

private:
    template <class T>
    struct Keys {
        std::vector<T> values;
        std::vector<float> times;
    };
    struct Track {
        uint32_t bone = 0;
        Keys<Matrix> matrices;  ///< If there are any, the others are empty.
        Keys<Quat> rotations;
        Keys<Vec3> scales;
        Keys<Vec3> translations;
    };

    void Parse(std::span<const uint8_t> bytes, const ResourceLoad& load) override;
    static void Sample(const Track& track, float time, float weight, Bone& bone);

    std::vector<Track> m_tracks;
    float m_fLength = 0;
};
