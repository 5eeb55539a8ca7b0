/*
 * Reads a dance table from a pack file and ties its clips to the motions in CMotionDb. After
 * LoadFromFile the entries carry only names, and one of the three resolving methods must run
 * before their motion indices mean anything. Those indices go stale once CMotionDb releases its
 * pattern motions, and the table must then be resolved again.
 */
#include "avatar/motion/MotionTable.h"

#include <algorithm>

#include "avatar/motion/MotionDb.h"
#include "base/Bytes.h"
#include "system/files/Pack.h"

namespace {

/// By version.
constexpr std::string_view kTags[] = {"PAS00000", "PAS00001", "PAS00002", "PAS00003"};
constexpr size_t kNameSize = 260;
// Three fields of four bytes: the one that is skipped, the beats and the entry count.
constexpr size_t kGroupHeaderSize = 12;

// For a text of spaces only, the first search gives npos, and npos + 1 wraps to 0, so everything
// is erased.
std::string TrimSpaces(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text.erase(0, text.find_first_not_of(' '));
}

bool IsFinite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Each version appends fields to those of the one before, so the reads must keep this order. A
// field that the version lacks keeps its default.
MotionEntry ReadEntry(CByteReader& in, ptrdiff_t version) {
    MotionEntry entry;
    entry.name = TrimSpaces(in.ReadFixedText(kNameSize));
    entry.startFrame = in.U32();
    entry.endFrame = in.U32();
    entry.duration = in.F32();
    if (version >= 1) {
        entry.offset = in.Read<Vec3>();
        entry.turn = in.F32();
        in.Skip(sizeof(uint32_t));
    }
    if (version >= 2) entry.restOffset = in.Read<Vec3>();
    if (version >= 3) entry.hold = in.Read<bool>();
    Require(std::isfinite(entry.duration) && entry.duration >= 0, "a senseless duration");
    Require(IsFinite(entry.offset) && IsFinite(entry.restOffset), "a senseless offset");
    Require(std::isfinite(entry.turn), "a senseless turn");
    return entry;
}

MotionGroup ReadGroup(CByteReader& in, ptrdiff_t version) {
    MotionGroup group;
    in.Skip(sizeof(int32_t));
    group.beats = in.I32();
    group.entries.resize(in.CheckCount(in.U32(), kNameSize));
    for (MotionEntry& entry : group.entries) entry = ReadEntry(in, version);
    return group;
}

}  // namespace

bool CMotionTable::LoadFromFile(std::string_view name) {
    Clear();
    const auto bytes = ReadPackFile(name);
    if (!bytes) return false;
    try {
        CByteReader in(*bytes);
        // All tags have the same length, so the first one's size fits them all. The position found
        // is the version: "PAS00002" gives 2.
        const auto tag = std::ranges::find(kTags, AsText(in.ReadBytes(kTags[0].size())));
        Require(tag != std::end(kTags), "not a dance table");
        const ptrdiff_t version = tag - kTags;
        // Held in a local until every group has been read, so a damaged file leaves the earlier
        // value in place.
        const int32_t beatsPerMeasure = version >= 1 ? in.I32() : m_nBeatsPerMeasure;
        in.Skip(kNameSize);  // The title.
        std::vector<MotionGroup> groups(in.CheckCount(in.U32(), kGroupHeaderSize));
        for (MotionGroup& group : groups) group = ReadGroup(in, version);

        m_nBeatsPerMeasure = beatsPerMeasure;
        m_groups = std::move(groups);
        return true;
    } catch (const CBadInput& error) {
        LogError("CMotionTable::LoadFromFile", "%s: %s", name, error.what());
        return false;
    }
}

void CMotionTable::Resolve(const std::function<uint32_t(const std::string&)>& registerMotion) {
    for (MotionGroup& group : m_groups) {
        for (MotionEntry& entry : group.entries) entry.motion = registerMotion(entry.name);
    }
}

void CMotionTable::ResolveMotions() {
    Resolve([](const std::string& name) {
        // Registering loads from the selected pack, so the choice comes first. It looks at the
        // name as the table has it, before RegisterPatternMotion changes the first letter.
        SelectPack(name.starts_with("w_") || name.starts_with("m_") ? MotionPack::kSequence : MotionPack::kPlayer);
        return CMotionDb::Get().RegisterPatternMotion(name);
    });
}

void CMotionTable::ResolvePetMotions() {
    Resolve([](const std::string& name) { return CMotionDb::Get().RegisterPetPatternMotion(name); });
}

void CMotionTable::ResolveBabyMotions() {
    Resolve([](const std::string& name) { return CMotionDb::Get().RegisterBabyPatternMotion(name); });
}

uint32_t CMotionTable::GetGroupBeats(size_t index) const {
    const MotionGroup* group = GetGroup(index);
    return group ? static_cast<uint32_t>(group->beats) : 0;
}

// A group without entries, or with clips of no length, also gives 0, so 0 does not prove that the
// index is past the end.
float CMotionTable::GetGroupDuration(size_t index) const {
    float seconds = 0;
    if (const MotionGroup* group = GetGroup(index)) {
        for (const MotionEntry& entry : group->entries) seconds += entry.duration;
    }
    return seconds;
}
