/*
 * Turns a step or a finishing move, with a pet's kind and level, into a motion file name, and
 * loads motions by name. The free functions build the names; CVQStepMotions keeps a table of steps
 * that NameSteps fills and StepMotionName reads by index, so before it is filled each lookup gives
 * an empty name. Load and FinishMotion both fetch through Get, whose cache lets pets and levels
 * share a file. An empty name means no motion throughout, and Get turns it into null.
 */
#include "state/play/VQStepMotions.h"

#include "avatar/motion/MotionLists.h"
#include "base/Format.h"
#include "note/keyseq/StepInfo.h"
#include "system/files/Pack.h"
#include "system/render/ResourceMgr.h"

namespace {

constexpr int kShort = 80, kLong = 160, kFinishing = 320;
constexpr int32_t kLongKeys = 6;
/// The four dancing pets whose level-2 motions are numbered, in their order.
constexpr int32_t kNumberedKinds[] = {1000120, 1000121, 1000122, 1000123};
/// The level-2 numbers: the short steps run 1 to 21, the long 22 to 51.
constexpr int kShortFirst = 0, kShortLast = 20, kLongFirst = 21, kLongLast = 50;
constexpr int kPlainLevel = 0, kOneLevel = 1, kTwoLevel = 2, kOwnersLevel = 3;
/// The monsters that can be kept dance one file, three times for the finishing moves.
constexpr int32_t kFirstMonster = 1000145, kLastMonster = 1000167;

/// The short names of the kinds whose files are named after them.
struct NamedKind {
    // Both ends belong to the range.
    int32_t first, last;
    const char* prefix;  ///< Before the family's number.
    const char* suffix;  ///< After it, ".mot" included.
    // When false, the prefix is the whole file name, and the family and suffix are not used.
    bool numbered = true;
};
constexpr NamedKind kNamedKinds[] = {
    {1000124, 1000124, "hopper_", ".mot"},
    {1000125, 1000125, "piyoz_", ".mot"},
    {1000126, 1000126, "tvpal_", ".mot"},
    {1000127, 1000127, "woolly_", ".mot"},
    {1000128, 1000131, "pdance", "_ddung.mot"},
    {1000169, 1000169, "pdance", "_ddung.mot"},
    {1000132, 1000132, "pdance", "_snowman.mot"},
    {1000133, 1000136, "pdance", "_whisker01.mot"},
    {1000137, 1000137, "pdance", "_bianfu.mot"},
    {1000138, 1000138, "pdance", "_tangfs.mot"},
    {1000139, 1000139, "pdance", "tsxiong.mot"},
    {1000140, 1000140, "pdance", "_hudie1.mot"},
    {1000141, 1000141, "pdance", "_greywolf.mot"},
    {1000142, 1000142, "pdance", "_redwolf.mot"},
    {1000143, 1000143, "pdance", "_lamb.mot"},
    {1000144, 1000144, "pdance", "_ewe.mot"},
    {1000168, 1000168, "pdance", "_xxunlu.mot"},
    {1000170, 1000170, "pdance001_mtiger.mot", "", false},
    {1000171, 1000171, "pdance001_wtiger.mot", "", false},
    {1000172, 1000172, "pdance", "_kkaola.mot"},
    {1000173, 1000173, "pdance", "_xxiong.mot"},
};

// The position in the list, plus one, becomes the leading number of the file names: 1000122 is at
// index 2 and its files start with "003".
std::optional<size_t> NumberedIndexOf(int32_t kind) {
    for (size_t i = 0; i < std::size(kNumberedKinds); ++i) {
        if (kNumberedKinds[i] == kind) return i;
    }
    return std::nullopt;
}

}  // namespace

int PetMotionFamilyOf(int32_t keyCount) {
    return keyCount >= kLongKeys ? kLong : kShort;
}

std::string PetLevelOneMotionName(int32_t kind, int family) {
    if (const auto numbered = NumberedIndexOf(kind)) return Format("%03d_1_Game_%d.mot", int(*numbered + 1), family);
    // The family is ignored here, so short steps, long steps and finishing moves give the same
    // name.
    if (kind >= kFirstMonster && kind <= kLastMonster) return Format("%d_dance.mot", kind);
    for (const NamedKind& named : kNamedKinds) {
        if (kind < named.first || kind > named.last) continue;
        if (!named.numbered) return named.prefix;
        // The suffix brings its own separator, if there is one: kind 1000130 in family 80 gives
        // "pdance80_ddung.mot", while 1000139 gives "pdance80tsxiong.mot".
        return Format("%s%d%s", named.prefix, family, named.suffix);
    }
    return {};
}

std::string PetLevelTwoMotionName(int32_t kind, int number) {
    const auto numbered = NumberedIndexOf(kind);
    if (!numbered) return {};
    return Format("%03d_2_Game_%03d.mot", int(*numbered + 1), number);
}

std::string PetLevelZeroMotionName(int family, int32_t step) {
    // The three files take turns by step number. The remainder is shifted because % keeps the sign
    // in C++: step 4 gives 02, and step -1 would give 03 rather than a number below 1. A family
    // other than 160 falls back to 80.
    return Format("000_Game_%d_0%d.mot", family == kLong ? kLong : kShort, int((step % 3 + 3) % 3 + 1));
}

std::vector<int> PetLevelTwoNumbers(std::span<const StepInfoRow> steps) {
    int shortCounter = kShortFirst, longCounter = kLongFirst;
    std::vector<int> numbers;
    for (const StepInfoRow& step : steps) {
        // A reference to the chosen counter lets one body serve both runs, and its address tells
        // below which run it is. Steps of 4, 6 and 5 keys get the numbers 1, 22 and 2.
        int& counter = PetMotionFamilyOf(step.keyCount) == kLong ? longCounter : shortCounter;
        const bool isLong = &counter == &longCounter;
        // Wrapped before use, because the counters start from zero and may stand one past their
        // last value: the 22nd short step is number 1 again, the 31st long step number 22.
        if (counter > (isLong ? kLongLast : kShortLast)) counter = isLong ? kLongFirst : kShortFirst;
        numbers.push_back(counter + 1);
        ++counter;
    }
    return numbers;
}

std::array<std::string, 3> PetFinishMotionNames(int32_t kind, int level) {
    switch (level) {
    case kOwnersLevel: return {kHumanFinishMoves[0], kHumanFinishMoves[1], kHumanFinishMoves[2]};
    case kTwoLevel: {
        const auto numbered = NumberedIndexOf(kind);
        if (!numbered) return {};
        const int list = static_cast<int>(*numbered + 1);
        // There are only two files for three moves, so the third repeats the first.
        return {Format("%03d_2_game_101.mot", list), Format("%03d_2_game_102.mot", list),
                Format("%03d_2_game_101.mot", list)};
    }
    case kOneLevel: {
        const std::string name = PetLevelOneMotionName(kind, kFinishing);
        return {name, name, name};
    }
    // Levels outside 1 to 3 land here, as they do in StepMotionName.
    default: return {"000_Game_320_0.mot", "000_Game_320_0.mot", "000_Game_320_0.mot"};
    }
}

void CVQStepMotions::Load(std::span<const StepInfoRow> steps) {
    NameSteps(steps);
    // Emptied first, so that loading again does not append a second set; the motions themselves
    // stay in the cache.
    m_humanFinish.clear();
    for (const char* name : kHumanFinishMoves) m_humanFinish.push_back(Get(name));
}

void CVQStepMotions::NameSteps(std::span<const StepInfoRow> steps) {
    const std::vector<int> numbers = PetLevelTwoNumbers(steps);
    m_steps.clear();
    for (size_t i = 0; i < steps.size(); ++i) {
        // An empty name must stay empty: with ".mot" added, Get would look for a file instead of
        // returning null.
        const std::string& name = steps[i].motionName;
        m_steps.push_back(
            {name.empty() ? std::string() : name + ".mot", PetMotionFamilyOf(steps[i].keyCount), numbers[i]});
    }
}

std::string CVQStepMotions::StepMotionName(int32_t kind, int level, int16_t step) const {
    // The sign is checked before the cast, which would turn a negative step into a huge index.
    if (step < 0 || static_cast<size_t>(step) >= m_steps.size()) return {};
    const Step& row = m_steps[static_cast<size_t>(step)];
    switch (level) {
    case kOwnersLevel: return row.motionName;
    case kTwoLevel: return PetLevelTwoMotionName(kind, row.levelTwoNumber);
    case kOneLevel: return PetLevelOneMotionName(kind, row.family);
    default: return PetLevelZeroMotionName(row.family, step);
    }
}

MotionPtr CVQStepMotions::FinishMotion(int32_t kind, int level, int16_t move) {
    if (move < 0 || move >= 3) return nullptr;
    // The moves of levels 0 and 3 do not depend on the kind, so pets of all kinds share one entry
    // for each of these levels, under kind 0.
    const auto key = std::pair{level == kOwnersLevel || level == kPlainLevel ? 0 : kind, level};
    auto found = m_finish.find(key);
    if (found == m_finish.end()) {
        // A pet's finishing moves are loaded the first time it makes one.
        const CPackScope pack(MotionPack::kSequence);
        const std::array<std::string, 3> names = PetFinishMotionNames(kind, level);
        std::array<MotionPtr, 3> motions;
        // All three moves are fetched together, even if only one is asked for; an empty name
        // leaves a null in its place.
        for (size_t i = 0; i < names.size(); ++i) motions[i] = Get(names[i]);
        found = m_finish.emplace(key, motions).first;
    }
    return found->second[static_cast<size_t>(move)];
}

MotionPtr CVQStepMotions::Get(const std::string& file) {
    if (file.empty()) return nullptr;
    if (const auto cached = m_cache.find(file); cached != m_cache.end()) return cached->second;
    // Opened only on a miss, so that callers such as Load need no pack scope of their own.
    const CPackScope pack(MotionPack::kSequence);
    MotionPtr motion = CResourceMgr::Get().GetMotion(file);
    // Whatever the manager returns is kept, null included, so a file that failed is not asked for
    // again.
    m_cache.emplace(file, motion);
    return motion;
}
