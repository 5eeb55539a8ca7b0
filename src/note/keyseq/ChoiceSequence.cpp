/*
 * Checks typed keys either against rows offered in advance or against the unused steps of the
 * levels that are open. OpenChoiceLevels settles which: while it returns levels, FeedKeys rebuilds
 * m_vecRows from the table and GetResult looks the finished step up and marks it used; when it is
 * empty, both go by the rows that the Prepare methods left. The two subclasses differ in when a
 * choice opens and in what they offer otherwise. The used flags live in m_pTable and outlast a
 * single bar, so a step taken by choice stays out until they are cleared.
 */
#include "note/keyseq/ChoiceSequence.h"

#include "base/Random.h"
#include "system/InstanceMgr.h"

namespace {

constexpr int32_t kLowestFreeLevel = 6, kHighestFreeLevel = 9;

}  // namespace

int CVQChoiceSequence::DirectionKind() const {
    return IsSwitchedOn(m_bySwitchA) ? CVQStepTable::kEight : CVQStepTable::kFour;
}

bool CVQChoiceSequence::FeedKeys(const VQTypedKeys& keys) {
    if (const auto answer = TakeKeys(keys, false, m_nLimit, IsSwitchedOn(m_bySwitchA))) return *answer;
    return OpenChoiceLevels().empty() ? CheckHeads() : MatchChoice();
}

int32_t CVQChoiceSequence::GetResult() {
    return OpenChoiceLevels().empty() ? CheckComplete() : LookUpChoice();
}

bool CVQChoiceSequence::MatchChoice() {
    m_vecRows.clear();
    const int kind = DirectionKind();
    for (const int32_t level : OpenChoiceLevels()) {
        for (int32_t index = 0; index < m_pTable->CountSteps(kind, level); ++index) {
            const VQStepNode* node = m_pTable->GetStep(kind, level, index);
            if (node->used) continue;
            VQKeyRow row;
            row.SetFromStep(node->step);
            row.matched = true;
            if (CompareHead(row)) m_vecRows.push_back(std::move(row));
            // The search stops at kMaxOffers, so when many steps fit, the levels listed first win;
            // typing more keys narrows the field and lets the others in.
            if (m_vecRows.size() == kMaxOffers) return true;
        }
    }
    if (!m_vecRows.empty()) return true;
    // No unused step begins this way, so the typed keys are dropped and the player starts over.
    ClearTyped();
    return false;
}

int32_t CVQChoiceSequence::LookUpChoice() {
    const int kind = DirectionKind();
    for (const int32_t level : OpenChoiceLevels()) {
        for (int32_t index = 0; index < m_pTable->CountSteps(kind, level); ++index) {
            const VQStepNode* node = m_pTable->GetStep(kind, level, index);
            if (node->used || !m_typed.MatchesText(std::string_view(node->step.keys).substr(0, node->step.keyCount)))
                continue;
            // Marking makes this a one-time answer: asking again with the same keys won't find
            // this step.
            m_pTable->MarkUsed(node->step.index);
            return node->step.index;
        }
    }
    return VQResult::kNone;
}

const VQStepNode* CVQChoiceSequence::FirstUnused(int kind, const std::vector<int32_t>& levels) const {
    for (const int32_t level : levels) {
        for (int32_t index = 0; index < m_pTable->CountSteps(kind, level); ++index) {
            const VQStepNode* node = m_pTable->GetStep(kind, level, index);
            if (!node->used) return node;
        }
    }
    return nullptr;
}

void CVQChoiceSequence::Stamp(VQKeyRow& row) const {
    row.times[0] = LocalTime().Now();
}

bool CVQChoiceSequence::PrepareFinish(int32_t level) {
    // While levels are open FeedKeys goes to MatchChoice, which clears the rows, so the choice has
    // to close before the finishing rows are made.
    CloseChoice();
    m_vecRows.clear();
    // Each call moves the seed on, so later finishes get their own draws yet still follow from the
    // first seed: 100 gives 1600 + 25 = 1625.
    m_dwFinishSeed = m_dwFinishSeed * 16 + (m_dwFinishSeed >> 2);
    CMersenneTwister random;
    random.Seed(m_dwFinishSeed);
    const std::string_view set = IsEightAt(level) ? kEightKeys : kFourKeys;
    // CVQFreeSequence sets 0 tries and gets three rows; CVQNormalSequence sets -1 and gets four,
    // whose variants are 0, 1, 2 and 0.
    for (int32_t i = 0; i < 3 - m_nFinishTries; ++i) {
        VQKeyRow row;
        row.SetFinish(DrawKeys(random, set, kFinishKeys), i % 3);
        MarkKeys(row, row.KeysValue(), 1);
        Stamp(row);
        m_vecRows.push_back(std::move(row));
    }
    return true;
}

CVQFreeSequence::CVQFreeSequence(uint32_t seed, int kind, std::span<const StepInfoRow> picked)
    : CVQChoiceSequence(seed, kind, picked) {
    m_nFinishTries = 0;
}

std::vector<int32_t> CVQFreeSequence::OpenChoiceLevels() const {
    if (!m_bFreeActive || !IsLevel(m_nFreeLevel)) return {};
    return {m_nFreeLevel};
}

bool CVQFreeSequence::PrepareFree(int32_t level) {
    // A level outside 6 to 9 is refused before anything changes, so a choice that is already open
    // stays open.
    if (level < kLowestFreeLevel || level > kHighestFreeLevel) return false;
    m_bFreeActive = true;
    m_nFreeLevel = level;
    m_vecRows.clear();
    return true;
}

bool CVQFreeSequence::GetTestRecords(VQKeyRow& typed, VQKeyRow& next) {
    typed = m_typed;
    if (!m_vecRows.empty()) {
        next = m_vecRows.front();
        return true;
    }
    if (!m_bFreeActive) return false;
    if (const VQStepNode* node = FirstUnused(DirectionKind(), {m_nFreeLevel})) next.SetFromStep(node->step);
    return true;
}

CVQNormalSequence::CVQNormalSequence(uint32_t seed, int kind, std::span<const StepInfoRow> picked)
    : CVQChoiceSequence(seed, kind, picked) {
    m_nFinishTries = -1;
    if (m_pTable->Link(CVQStepTable::kFour)) m_pTable->Link(CVQStepTable::kEight);
}

bool CVQNormalSequence::IsSpecialLevel(int32_t level) const {
    return m_bHighSpecial ? level == 8 || level == 9 : level == 6 || level == 7;
}

std::vector<int32_t> CVQNormalSequence::OpenChoiceLevels() const {
    if (!m_bSpecialActive) return {};
    // The higher level comes first, so its steps are offered and looked up ahead of the lower
    // one's.
    return m_bHighSpecial ? std::vector<int32_t>{9, 8} : std::vector<int32_t>{7, 6};
}

bool CVQNormalSequence::PrepareFree(int32_t level) {
    m_bSpecialActive = true;
    m_vecRows.clear();
    return IsSpecialLevel(level);
}

bool CVQNormalSequence::PrepareNew(int32_t /*level*/) {
    m_bSpecialActive = false;
    m_vecRows.clear();
    // A thin table offers the first steps that it has.
    for (int32_t index = 0; index < static_cast<int32_t>(kMaxOffers); ++index) {
        const VQStepNode* node = m_pTable->GetStep(CVQStepTable::kFour, 1, index);
        if (!node) break;
        VQKeyRow row;
        row.SetFromStep(node->step);
        m_vecRows.push_back(std::move(row));
    }
    m_pTable->ClearUsed(CVQStepTable::kFour);
    return true;
}

void CVQNormalSequence::Offer(const VQStepNode& node, int32_t level) {
    VQKeyRow row;
    row.SetFromStep(node.step);
    if (m_bySwitchB == VQSwitch::On && level > 5) MarkKeys(row, static_cast<uint32_t>(Rand()), 3);
    Stamp(row);
    m_vecRows.push_back(std::move(row));
}

bool CVQNormalSequence::PrepareContinue(int32_t id, int32_t level) {
    constexpr int32_t kEightEntryLength = 5, kEightEntryLevel = 6;
    int32_t length = GetStepLength(id);
    // A level two above the last step's length asks for one key more: length 4 with level 6
    // becomes 5, which with switch A on leads to the eight-direction entry below.
    if (level == length + 2) ++length;
    m_bSpecialActive = false;
    m_vecRows.clear();
    if (!IsLevel(length)) return false;

    if (m_bySwitchA == VQSwitch::On && length == kEightEntryLength) {
        // Each client draws these for itself; the same step may come twice.
        const int32_t count = m_pTable->CountSteps(CVQStepTable::kEight, kEightEntryLevel);
        // Without this the remainder by count below would divide by zero.
        if (count == 0) return false;
        for (size_t row = 0; row < kMaxOffers; ++row) {
            Offer(*m_pTable->GetStep(CVQStepTable::kEight, kEightEntryLevel, Rand() % count), level);
        }
        return true;
    }

    const int kind = IsEightAt(level) ? CVQStepTable::kEight : CVQStepTable::kFour;
    int32_t picked = m_pTable->PickUnused(kind, length);
    // A negative pick means that no unused step of this length is left, so the flags of the whole
    // kind are cleared and the pick is tried once more. A second failure means that the table has
    // none.
    if (picked < 0) {
        m_pTable->ClearUsed(kind);
        picked = m_pTable->PickUnused(kind, length);
    }
    if (picked < 0) return false;
    // The offers come from the picked step's upper list; the step itself only leads to them.
    for (const int32_t partner : m_pTable->Find(picked)->upper) {
        if (m_vecRows.size() == kMaxOffers) break;
        const VQStepNode* node = m_pTable->Find(partner);
        if (!node) return false;
        Offer(*node, level);
    }
    return true;
}

bool CVQNormalSequence::GetTestRecords(VQKeyRow& typed, VQKeyRow& next) {
    typed = m_typed;
    if (!m_vecRows.empty()) {
        next = m_vecRows.front();
        return true;
    }
    if (!m_bSpecialActive) {
        // Zero counts mark both records as empty, whatever keys were just copied into typed or
        // were left in next.
        typed.count = next.count = 0;
        return false;
    }
    if (const VQStepNode* node = FirstUnused(CVQStepTable::kFour, OpenChoiceLevels())) next.SetFromStep(node->step);
    return true;
}
