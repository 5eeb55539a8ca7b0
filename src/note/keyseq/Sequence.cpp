/*
 * Holds what the generators share for offering rows and judging the typing. After a bar, Next or
 * NextAlt settles the switches and hands the code to a Prepare method. TakeKeys stores typed keys
 * in m_typed, CheckHeads marks the rows of m_vecRows that still agree with them, and CheckComplete
 * names the row they finish. Both comparisons go through the judge, so SetJudge has to come first;
 * without a judge no row agrees.
 */
#include "note/keyseq/Sequence.h"

#include "note/keyseq/ArrowSequence.h"
#include "note/keyseq/ChoiceSequence.h"
#include "note/script/Judge.h"

namespace {

bool IsFourKey(int32_t key) {
    return key == 2 || key == 4 || key == 6 || key == 8;
}

}  // namespace

CVQSequence::CVQSequence(uint32_t seed, int kind, std::span<const StepInfoRow> picked)
    : m_pTable(std::make_unique<CVQStepTable>(seed, picked)), m_nKind(kind), m_dwSeed(seed) {}

int32_t CVQSequence::GetStepLength(int32_t id) const {
    const VQStepNode* node = m_pTable->Find(id);
    return node ? node->step.keyCount : 0;
}

void CVQSequence::FillRecords(std::vector<VQKeyRow>& rows, VQKeyRow& typed) const {
    rows = m_vecRows;
    typed = m_typed;
}

// Runs before the rows are prepared, so that a switch turned during a bar already counts for the
// rows of the next. A switch that is already settled returns early, and its listeners are not
// called again.
void CVQSequence::SettleSwitches() {
    const auto settle = [](VQSwitch& state, const CDelegateList<VQSwitch>& list) {
        if (state == VQSwitch::Arming) state = VQSwitch::On;
        else if (state == VQSwitch::Disarming) state = VQSwitch::Off;
        else return;
        list.Invoke(state);
    };
    settle(m_bySwitchA, m_listSwitchA);
    settle(m_bySwitchB, m_listSwitchB);
}

bool CVQSequence::Next(int32_t code, int32_t level) {
    SettleSwitches();
    switch (code) {
    case VQResult::kFinish: return PrepareFinish(level);
    case VQResult::kFreeChoice: return PrepareFree(level);
    case VQResult::kNone: return PrepareNew(level);
    default: return PrepareContinue(code, level);
    }
}

bool CVQSequence::NextAlt(int32_t code, int32_t level, bool petFlag) {
    SettleSwitches();
    switch (code) {
    case VQResult::kFinish: return PrepareFinishAlt(level, petFlag);
    case VQResult::kNone: return PrepareNewAlt(level, petFlag);
    default: return PrepareContinueAlt(code, level, petFlag);
    }
}

void CVQSequence::SetSwitchA(VQSwitch state) {
    m_bySwitchA = state;
    m_listSwitchA.Invoke(state);
}

void CVQSequence::SetSwitchB(VQSwitch state) {
    m_bySwitchB = state;
    m_listSwitchB.Invoke(state);
}

int32_t CVQSequence::SetLimit(int32_t level) {
    if (IsLevel(level)) m_nLimit = level;
    return level;
}

// The old keys and times stay in their arrays, so readers must go by count.
void CVQSequence::ClearTyped() {
    m_typed.count = 0;
    m_typed.matched = false;
}

void CVQSequence::ResetUsedSteps(int kind) {
    m_pTable->ClearUsed(kind);
}

// A typed row already at the limit answers true before the new keys are looked at; nullopt tells
// the caller to go on and compare.
std::optional<bool> CVQSequence::TakeKeys(const VQTypedKeys& keys, bool petKeys, int32_t bound, bool eightDirections) {
    if (static_cast<int32_t>(m_typed.count) >= m_nLimit) return true;
    if (keys.empty()) return false;
    for (const auto& [time, code] : keys) {
        if (static_cast<int32_t>(m_typed.count) >= bound || m_typed.count >= VQKeyRow::kCapacity) break;
        const int32_t key = KeyOf(code, petKeys);
        if (key == 0) continue;
        m_typed.keys[m_typed.count] = key;
        // The key is stored before this test, but a refused one does not advance count, so the
        // next key overwrites it: 2, 7, 4 with four directions leaves 2, 4 and a count of 2.
        if (!eightDirections && !IsFourKey(key)) continue;
        m_typed.times[m_typed.count] = time;
        ++m_typed.count;
    }
    if (m_typed.count == 0) return false;
    return std::nullopt;
}

// Takes one draw for each key, so the count also decides where the generator stands for later
// draws.
std::string CVQSequence::DrawKeys(CMersenneTwister& random, std::string_view set, size_t count) {
    std::string keys;
    for (size_t key = 0; key < count; ++key) keys += set[random.Draw(static_cast<uint32_t>(set.size()))];
    return keys;
}

bool CVQSequence::MarkKeys(VQKeyRow& row, uint32_t seed, uint32_t count) {
    if (row.count < count) return false;
    CMersenneTwister random;
    random.Seed(seed);
    // A key already marked is drawn again: the draws 5, 2, 5, 0 with a count of 3 set bits 0, 2
    // and 5, a mask of 37. The loop ends only if at least `count` keys of the row were still
    // unmarked on entry.
    for (uint32_t marked = 0; marked < count;) {
        const uint32_t bit = 1u << random.Draw(row.count);
        if (row.markMask & bit) continue;
        row.markMask |= bit;
        ++marked;
    }
    return true;
}

int32_t CVQSequence::KeyOf(uint32_t code, bool petKeys) {
    struct Entry {
        uint8_t code;
        int32_t key;
    };
    // Both the numeric pad and the cursor block type directions; the pet modes add W, A, S and D.
    static constexpr Entry kKeys[] = {
        {71, 7}, {199, 7}, {72, 8}, {200, 8}, {73, 9}, {201, 9}, {75, 4}, {203, 4},
        {77, 6}, {205, 6}, {79, 1}, {207, 1}, {80, 2}, {208, 2}, {81, 3}, {209, 3},
    };
    static constexpr Entry kPetKeys[] = {{17, 18}, {30, 14}, {31, 12}, {32, 16}};
    // Only the low byte counts, so 328 (256 + 72) types 8 just as 72 does.
    const auto low = static_cast<uint8_t>(code & 0xFF);
    for (const Entry& entry : kKeys) {
        if (entry.code == low) return entry.key;
    }
    if (petKeys) {
        for (const Entry& entry : kPetKeys) {
            if (entry.code == low) return entry.key;
        }
    }
    return 0;
}

bool CVQSequence::CompareHead(const VQKeyRow& offered) {
    return m_pJudge && m_pJudge->CompareHead(offered.ForJudge(), m_typed.ForJudge());
}

bool CVQSequence::CompareAll(const VQKeyRow& offered) {
    return m_pJudge && m_pJudge->CompareAll(offered.ForJudge(), m_typed.ForJudge());
}

// Goes through the rows without stopping at a match, since each needs its flag refreshed. Without
// rows the typed keys are kept; with rows but no match they are cleared and typing starts over.
bool CVQSequence::CheckHeads() {
    if (m_vecRows.empty()) return false;
    bool any = false;
    for (VQKeyRow& row : m_vecRows) {
        row.matched = CompareHead(row);
        any = any || row.matched;
    }
    if (!any) ClearTyped();
    return any;
}

int32_t CVQSequence::CheckComplete() {
    for (const VQKeyRow& row : m_vecRows) {
        if (CompareAll(row)) return row.resultIndex;
    }
    return VQResult::kNone;
}

std::unique_ptr<CVQSequence> CreateVQSequence(uint32_t seed, int kind, std::span<const StepInfoRow> picked) {
    switch (kind) {
    case 0: return std::make_unique<CVQArrow4Sequence>(seed, kind, picked);
    case 1: return std::make_unique<CVQArrow8Sequence>(seed, kind, picked);
    case 2: return std::make_unique<CVQCrazy4Sequence>(seed, kind, picked);
    case 3: return std::make_unique<CVQCrazy8Sequence>(seed, kind, picked);
    case 4: return std::make_unique<CVQFreeSequence>(seed, kind, picked);
    case 6: return std::make_unique<CVQNormalSequence>(seed, kind, picked);
    case 7: return std::make_unique<CVQPetSequence>(seed, kind, picked);
    case 8: return std::make_unique<CVQPetHardSequence>(seed, kind, picked);
    default: return nullptr;
    }
}
