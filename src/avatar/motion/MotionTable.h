#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Math.h"

/// One clip of a dance move.
struct MotionEntry {
    std::string name;
    uint32_t motion = 0;  ///< The index among CMotionDb's pattern motions, once resolved.
    uint32_t startFrame = 0;
    uint32_t endFrame = 0;
    float duration = 0;  ///< Seconds; finite and not negative, but it may be 0.
    Vec3 offset;         ///< Where the dancer goes when the clip starts.
    float turn = 0;      ///< Degrees.
    Vec3 restOffset;     ///< Where the dancer idles afterwards.
    bool hold = false;   ///< Plays to its end even if the time runs out.
};

/// One dance move.
struct MotionGroup {
    int32_t beats = 0;
    std::vector<MotionEntry> entries;
};

/// The packs of the dance-move tables: the dancers', their pets' and their babies'.
inline constexpr std::string_view kDancePack = "Datas\\Dance.bin";
inline constexpr std::string_view kPetDancePack = "Datas\\PetDance.bin";
inline constexpr std::string_view kBabyDancePack = "Datas\\Baby\\BabyDance.bin";

/// The moves that are danced to a song, from a ".dps" file. One thread at a time.
class CMotionTable {
public:
    /// From the calling thread's pack. False, with the table empty, if the file is absent or damaged.
    bool LoadFromFile(std::string_view name);
    void Clear() { m_groups.clear(); }

    /// Each registers every entry's motion with CMotionDb, and leaves a motion pack selected.
    void ResolveMotions();
    void ResolvePetMotions();
    void ResolveBabyMotions();

    /// The oldest files do not say, and keep the value from before. It may be 0 or negative.
    int32_t GetBeatsPerMeasure() const { return m_nBeatsPerMeasure; }
    size_t GetGroupCount() const { return m_groups.size(); }
    /// Null past the end. Valid until the table is loaded again or cleared.
    const MotionGroup* GetGroup(size_t index) const { return index < m_groups.size() ? &m_groups[index] : nullptr; }
    /// These two give 0 past the end.
    uint32_t GetGroupBeats(size_t index) const;
    float GetGroupDuration(size_t index) const;

private:
    void Resolve(const std::function<uint32_t(const std::string& name)>& registerMotion);

    int32_t m_nBeatsPerMeasure = 4;
    std::vector<MotionGroup> m_groups;
};
