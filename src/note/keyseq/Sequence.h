#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Delegate.h"
#include "note/keyseq/KeyRow.h"
#include "note/keyseq/StepTable.h"

class CJudge;

/// Arrows typed since the last feed: press time (the input clock's ms) to key code, in order of time.
using VQTypedKeys = std::multimap<uint32_t, uint32_t>;

/// The states of the two switches. A switch that the player turns changes at the next bar.
enum class VQSwitch : uint8_t { Off = 0, Arming = 1, On = 2, Disarming = 3 };
/// A switch acts from the bar at which it is on until the bar at which it is off.
constexpr bool IsSwitchedOn(VQSwitch state) {
    return state == VQSwitch::On || state == VQSwitch::Disarming;
}

/// Decides which key sequences a player is offered, takes the typed arrows, says whether they still agree with an
/// offer and which step they complete. Every choice that clients must share is drawn from the room's seed. Main
/// thread.
class CVQSequence {
public:
    static constexpr int32_t kMaxTyped = 12;  ///< What one feed of the arrow generators takes at most.
    static constexpr size_t kFinishKeys = 9;  ///< Of a finishing move.
    /// The directions of the numeric keypad.
    static constexpr std::string_view kFourKeys = "2468", kEightKeys = "12346789";

    CVQSequence(uint32_t seed, int kind, std::span<const StepInfoRow> picked);
    virtual ~CVQSequence() = default;
    CVQSequence(const CVQSequence&) = delete;
    CVQSequence& operator=(const CVQSequence&) = delete;

    /// Fixes the per-game orders; false when already done.
    virtual bool Reset(uint32_t seed) = 0;
    /// The key count of a step of the table, or 0.
    int32_t GetStepLength(int32_t id) const;
    /// The result index that the typed keys complete, or -1.
    virtual int32_t GetResult() = 0;
    void FillRecords(std::vector<VQKeyRow>& rows, VQKeyRow& typed) const;
    /// Whether the typed keys agree with an offer.
    virtual bool FeedKeys(const VQTypedKeys& keys) = 0;
    virtual bool IsHighSpecial() const { return false; }
    virtual void SetHighSpecial(bool /*on*/) {}
    virtual bool IsSpecialLevel(int32_t /*level*/) const { return false; }
    static bool IsFinishIndex(int32_t id) { return VQResult::IsFinish(id); }
    /// The typed row and the row the player is to type next, for a script that plays by itself.
    virtual bool GetTestRecords(VQKeyRow& typed, VQKeyRow& next) = 0;

    /// After a bar: settles the switches, then -3 finishing moves, -2 a free choice, -1 a new sequence, any other
    /// code the sequence that follows that result.
    bool Next(int32_t code, int32_t level);
    /// The same for the pet modes: -3 finishing, -1 new, anything else a continuation.
    bool NextAlt(int32_t code, int32_t level, bool petFlag);

    void SetSwitchA(VQSwitch state);
    void SetSwitchB(VQSwitch state);
    VQSwitch GetSwitchA() const { return m_bySwitchA; }
    VQSwitch GetSwitchB() const { return m_bySwitchB; }
    /// Takes a level 1 to 11 and returns its argument in any case.
    int32_t SetLimit(int32_t level);
    int32_t GetLimit() const { return m_nLimit; }
    void ClearTyped();
    void ResetUsedSteps(int kind);
    static bool IsLevel(int32_t n) { return n >= 1 && n <= StepInfoRow::kMaxLevel; }
    /// Marks `count` distinct keys of the row, drawn from `seed`; false when it has fewer keys.
    static bool MarkKeys(VQKeyRow& row, uint32_t seed, uint32_t count);

    void SetJudge(CJudge* judge) { m_pJudge = judge; }
    /// How many finishing moves were offered in a row; the Normal and Free controllers keep it.
    int32_t GetFinishTries() const { return m_nFinishTries; }
    void SetFinishTries(int32_t tries) { m_nFinishTries = tries; }
    int GetKind() const { return m_nKind; }
    const CVQStepTable& Table() const { return *m_pTable; }
    const std::vector<VQKeyRow>& GetRows() const { return m_vecRows; }
    const VQKeyRow& GetTyped() const { return m_typed; }

    /// Each is told the switch's new state.
    CDelegateList<VQSwitch> m_listSwitchA, m_listSwitchB;

protected:
    virtual bool PrepareFinish(int32_t level) = 0;
    virtual bool PrepareFree(int32_t level) = 0;
    virtual bool PrepareNew(int32_t level) = 0;
    virtual bool PrepareContinue(int32_t id, int32_t level) = 0;
    virtual bool PrepareFinishAlt(int32_t /*level*/, bool /*petFlag*/) { return false; }
    virtual bool PrepareNewAlt(int32_t /*level*/, bool /*petFlag*/) { return false; }
    virtual bool PrepareContinueAlt(int32_t /*id*/, int32_t /*level*/, bool /*petFlag*/) { return false; }

    /// Key 1 to 9 or a W/A/S/D key of the pet modes (18, 14, 12, 16) for a key code, or 0.
    static int32_t KeyOf(uint32_t code, bool petKeys);
    /// The shared start of typing: stores the keys of the four directions, or of all eight, up to `bound` of them.
    /// Gives FeedKeys's answer when there is nothing to compare.
    std::optional<bool> TakeKeys(const VQTypedKeys& keys, bool petKeys, int32_t bound, bool eightDirections);
    /// `count` keys drawn one by one from `set`, as digits.
    static std::string DrawKeys(CMersenneTwister& random, std::string_view set, size_t count);
    /// Marks each offer that agrees with the typed keys; clears them when none does.
    bool CheckHeads();
    /// The first offer that the typed keys complete, or -1.
    int32_t CheckComplete();
    bool CompareHead(const VQKeyRow& offered);
    bool CompareAll(const VQKeyRow& offered);
    void SettleSwitches();

    std::unique_ptr<CVQStepTable> m_pTable;
    std::vector<VQKeyRow> m_vecRows;
    VQKeyRow m_typed;
    int32_t m_nLimit = 1;
    int m_nKind = 0;
    uint32_t m_dwSeed = 0;
    VQSwitch m_bySwitchA = VQSwitch::Off, m_bySwitchB = VQSwitch::Off;
    CJudge* m_pJudge = nullptr;
    int32_t m_nFinishTries = 0;
};

/// The generator of a kind: 0 and 1 four and eight directions, 2 and 3 the same with eleven-key rows, 4 Free, 6
/// Normal, 7 and 8 the pet modes. Null for any other kind.
std::unique_ptr<CVQSequence> CreateVQSequence(uint32_t seed, int kind, std::span<const StepInfoRow> picked);
