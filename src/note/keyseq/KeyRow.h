#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "note/script/Judge.h"

struct StepInfoRow;

/// Result indexes that are not steps of the table.
namespace VQResult {
constexpr int32_t kNone = -1;
constexpr int32_t kFreeChoice = -2;  ///< Only asked for, never a result.
constexpr int32_t kFinish = -3;      ///< The first of three finishing moves, -3 to -5.
constexpr int32_t kLastFinish = -5;
constexpr bool IsFinish(int32_t index) {
    return index <= kFinish && index >= kLastFinish;
}
}  // namespace VQResult

/// One key sequence: offered, typed or a finishing move. Keys are the directions of the numeric keypad, and 12, 14, 16
/// and 18 for the keys that the pet-hard mode has typed with S, A, D and W.
struct VQKeyRow {
    static constexpr size_t kCapacity = 22;
    static constexpr size_t kNameSize = 80;
    static constexpr std::string_view kFinishDance = "FinishModeDance";
    static constexpr std::string_view kFinishMotion = "windmill";

    uint32_t count = 0;
    std::array<int32_t, kCapacity> keys{};
    /// Typed: each key's press. Offered: entry 0 is when the row was offered.
    std::array<uint32_t, kCapacity> times{};
    std::string danceName;  ///< Shorter than kNameSize.
    std::string motionName;
    int32_t resultIndex = VQResult::kNone;
    int32_t reserved = -1;
    uint32_t markMask = 0;
    bool matched = false;
    uint32_t reserved2 = 0;
    uint32_t bonusMask = 0;  ///< The pet modes' marks; a marked key above 10 is typed with W, A, S or D.

    /// Empties the row but for its result index.
    void Init();
    /// A finishing move of the keys given as digits; variant 0 to 2 gives the result index -3 to -5.
    void SetFinish(std::string_view keysText, int variant);
    /// Returns the step's result index.
    int32_t SetFromStep(const StepInfoRow& step);
    /// Same count and the same keys.
    bool MatchesText(std::string_view text) const;
    std::string KeysText() const;
    /// The keys read as one decimal number, wrapping as it grows.
    uint32_t KeysValue() const;

    /// What the judge script compares.
    JudgeKeyRow ForJudge() const;
    /// Whether the snapshots of a replay would tell the two apart.
    bool SameShown(const VQKeyRow& other) const;
};

/// A row as a replay keeps it: 136 bytes, with the time at which it was seen.
struct VQKeyRowSnapshot {
    static constexpr size_t kSize = 136;

    uint32_t musicPos = 0;
    VQKeyRow row;

    /// The fixed little-endian record of the replay file; names and the result index are not kept.
    void Write(class CByteWriter& out) const;
    static VQKeyRowSnapshot Read(class CByteReader& in);
};
