/*
 * Serves one key row at a time and checks what the player types against it. Reset has to run
 * first: it fills the orders and the finishing lists, and the Prepare methods refuse while these
 * are empty. A Prepare method takes the row under a cursor, marks a copy and hands it to Offer,
 * which makes it the sole entry of m_vecRows; FeedKeys and GetResult then compare the typed keys
 * with that entry. Which row comes next depends on the seed and on the calls made so far, so two
 * clients agree only if they make the same calls.
 */
#include "note/keyseq/ArrowSequence.h"

#include <algorithm>
#include <bit>

#include "base/Random.h"
#include "system/InstanceMgr.h"

namespace {

/// How many bonus keys a pet row of the level carries when the flag is clear.
uint32_t BonusCount(int32_t level) {
    // A level without a case carries no bonus keys, and MarkBonusKeys then returns before drawing.
    switch (level) {
    case 3:
    case 4: return 1;
    case 5: return 2;
    case 9: return 4;
    default: return 0;
    }
}

}  // namespace

CVQArrowSequence::CVQArrowSequence(uint32_t seed, int kind, std::span<const StepInfoRow> picked, Shape shape)
    : CVQSequence(seed, kind, picked), m_shape(shape) {}

VQKeyRow CVQArrowSequence::RandomFinishRow(CMersenneTwister& random, size_t keys) const {
    // The keys are drawn before the variant.
    const std::string text = DrawKeys(random, m_shape.eightDirections ? kEightKeys : kFourKeys, keys);
    VQKeyRow row;
    row.SetFinish(text, random.Range(0, 2));
    return row;
}

bool CVQArrowSequence::Reset(uint32_t seed) {
    constexpr size_t kLists = StepInfoRow::kMaxLevel + 1;
    // Reset works once per object: lists already filled, or a missing table, make it fail and
    // leave everything as it was.
    if (!m_vecCursor.empty() || !m_vecOrder.empty() || !m_vecFinish.empty() || !m_pTable) return false;
    CMersenneTwister random;
    random.Seed(seed);
    const int32_t a = random.Range(0, 4);
    const int32_t b = random.Range(5, 32);
    const int32_t c = random.Range(33, 128);
    // Levels start at 1, so slot 0 is free to serve as the cursor of the finishing rows.
    m_vecCursor.assign(kLists, 0);
    m_vecOrder.assign(kLists, {});
    for (int32_t level = 1; level <= StepInfoRow::kMaxLevel; ++level) {
        const int32_t fours = m_pTable->CountSteps(CVQStepTable::kFour, level);
        const int32_t eights = m_shape.eightDirections ? m_pTable->CountSteps(CVQStepTable::kEight, level) : 0;
        if (fours + eights == 0) continue;
        CPrimeWalk walk(fours + eights, a, b, c);
        for (int32_t v = walk.Next(); v >= 0; v = walk.Next()) {
            // The walk's numbers cover the fours first and the eights after them: with 30 fours,
            // 29 is the last of these and 30 is eight number 0.
            const VQStepNode* node = v < fours ? m_pTable->GetStep(CVQStepTable::kFour, level, v)
                                               : m_pTable->GetStep(CVQStepTable::kEight, level, v - fours);
            m_vecOrder[static_cast<size_t>(level)].push_back(static_cast<uint16_t>(node->step.index));
        }
    }
    for (size_t row = 0; row < kFinishRows; ++row) m_vecFinish.push_back(RandomFinishRow(random, kFinishKeys));
    if (!m_shape.longRows) return true;

    CMersenneTwister longRandom;
    // A generator of its own leaves the ordinary finishing rows the same with or without long
    // ones. A seed of 100 becomes 3 + 400 = 403.
    longRandom.Seed((seed >> 5) + seed * 4);
    m_wLongCursor = 0;
    for (size_t row = 0; row < kFinishRows; ++row) m_vecLong.push_back(RandomFinishRow(longRandom, kLongKeys));
    return true;
}

void CVQArrowSequence::Offer(VQKeyRow row) {
    row.times[0] = LocalTime().Now();
    m_vecRows = {std::move(row)};
}

bool CVQArrowSequence::PrepareFrom(std::vector<VQKeyRow>& rows, uint16_t& cursor, int32_t level,
                                   std::optional<bool> petFlag) {
    if (!IsLevel(level) || rows.empty()) return false;
    m_vecRows.clear();
    // The wrap waits for the next call: after the twentieth finishing row the cursor stands at 20
    // and goes back to 0 here.
    if (cursor >= rows.size()) cursor = 0;
    // A copy is marked, so the stored row doesn't gather marks as the list comes round.
    VQKeyRow row = rows[cursor];
    // Seeded by its own keys, so the same row always carries the same mark.
    const uint32_t seed = row.KeysValue();
    MarkKeys(row, seed, 1);
    if (petFlag) MarkBonusKeys(row, seed, level, *petFlag, true);
    Offer(std::move(row));
    ++cursor;
    return true;
}

bool CVQArrowSequence::PrepareFinish(int32_t level) {
    if (m_shape.longRows && level == StepInfoRow::kMaxLevel)
        return PrepareFrom(m_vecLong, m_wLongCursor, level, std::nullopt);
    // Before Reset there is no slot 0 to refer to. PrepareFinishAlt moves this same cursor.
    if (m_vecCursor.empty()) return false;
    return PrepareFrom(m_vecFinish, m_vecCursor[0], level, std::nullopt);
}

bool CVQArrowSequence::PrepareFinishAlt(int32_t level, bool petFlag) {
    if (m_shape.pet == Pet::None || m_vecCursor.empty()) return false;
    return PrepareFrom(m_vecFinish, m_vecCursor[0], level, petFlag);
}

bool CVQArrowSequence::PrepareNewAlt(int32_t level, bool petFlag) {
    if (m_shape.pet == Pet::None) return false;
    return PrepareStep(level, petFlag);
}

bool CVQArrowSequence::PrepareStep(int32_t level, std::optional<bool> petFlag) {
    if (!IsLevel(level) || m_vecOrder.empty() || m_vecOrder[static_cast<size_t>(level)].empty()) return false;
    const auto& order = m_vecOrder[static_cast<size_t>(level)];
    uint16_t& cursor = m_vecCursor[static_cast<size_t>(level)];
    m_vecRows.clear();
    if (cursor >= order.size()) cursor = 0;
    VQKeyRow row;
    row.SetFromStep(m_pTable->Find(order[cursor])->step);
    // These draws are each client's own.
    if (petFlag) MarkBonusKeys(row, static_cast<uint32_t>(Rand()), level, *petFlag, false);
    else if (m_bySwitchB == VQSwitch::On && level > 5) MarkKeys(row, static_cast<uint32_t>(Rand()), 3);
    Offer(std::move(row));
    ++cursor;
    return true;
}

void CVQArrowSequence::MarkBonusKeys(VQKeyRow& row, uint32_t seed, int32_t level, bool petFlag,
                                     bool avoidMarked) const {
    uint32_t count = petFlag ? static_cast<uint32_t>(std::max(level, 0)) : BonusCount(level);
    // A row with fewer keys than the count gets no bonus keys at all, rather than as many as fit.
    // Level 5 asks for 5 with the flag set and 2 without.
    if (row.count < count || count == 0) return;
    // Shifting a 32-bit value by 32 is undefined, hence the separate case; 6 keys give 63.
    const uint32_t all = row.count >= 32 ? ~0u : (1u << row.count) - 1;
    const uint32_t taken = avoidMarked ? row.markMask : 0;
    // Never ask for more keys than are free, or the draws would never end.
    count = std::min<uint32_t>(count, static_cast<uint32_t>(std::popcount(all & ~taken)));
    CMersenneTwister random;
    random.Seed(seed);
    for (uint32_t marked = 0; marked < count;) {
        const uint32_t position = random.Draw(row.count);
        const uint32_t bit = 1u << position;
        if ((row.bonusMask & bit) || (taken & bit)) continue;
        row.bonusMask |= bit;
        // The hard mode changes the key itself, so a 3 becomes 13. The skip above keeps a key from
        // being raised twice.
        if (m_shape.pet == Pet::Hard) row.keys[position] += 10;
        ++marked;
    }
}

bool CVQArrowSequence::FeedKeys(const VQTypedKeys& keys) {
    const bool petKeys = m_shape.pet != Pet::None;
    if (const auto answer = TakeKeys(keys, petKeys, kMaxTyped, m_shape.eightDirections || petKeys)) return *answer;
    if (m_vecRows.empty()) return false;
    VQKeyRow& first = m_vecRows.front();
    first.matched = CompareHead(first);
    // A mismatch throws away all that was typed, so the row has to be started again.
    if (!first.matched) ClearTyped();
    return first.matched;
}

int32_t CVQArrowSequence::GetResult() {
    if (m_vecRows.empty() || !CompareAll(m_vecRows.front())) return VQResult::kNone;
    return m_vecRows.front().resultIndex;
}

bool CVQArrowSequence::GetTestRecords(VQKeyRow& typed, VQKeyRow& next) {
    if (m_vecRows.empty()) return false;
    typed = m_typed;
    next = m_vecRows.front();
    return true;
}
