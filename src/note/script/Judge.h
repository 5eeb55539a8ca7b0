#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "note/script/ScriptValue.h"

/// A row of the key-sequence mode as the judge script sees it.
struct JudgeKeyRow {
    static constexpr size_t kCapacity = 22;

    int32_t count = 0;
    std::array<int32_t, kCapacity> keys{};
};

/// A press or a release in the lane modes.
struct LaneJudgeQuery {
    int delta = 0;  ///< In ticks.
    int lane = 0;
    bool randomMark = false;
    bool randomMarkUsed = false;
    bool showTime = false;
    int inputMode = 1;  ///< 0 dance mat, 1 keyboard, 2 Kelpo charts.
};

/// One loaded copy of the server's judge script, with globals of its own. A call that fails is logged and answers with
/// false or 0, and one for a note's grade with kNoGrade. It needs CJudgeScript. Construction may run on a loader
/// thread.
class CJudge {
public:
    static constexpr int kNoGrade = -1;

    /// With the script that the server has sent.
    CJudge();
    explicit CJudge(std::string_view script);
    ~CJudge();
    CJudge(const CJudge&) = delete;
    CJudge& operator=(const CJudge&) = delete;

    /// The script asks to play by itself, and the debug switch allows it.
    bool IsAutoPlay() const;

    // The note modes: see NoteGrade. The script may spend `lucky`.
    int ChoseJudgeResult(const LaneJudgeQuery& query, bool& lucky);
    int ChoseDrumJudgeResult(int delta, bool& lucky, bool bigDrum);
    int ChoseMoveupJudgeResult(int delta, int lane);

    // The key-sequence mode: grades run from 0, perfect, to 4, a miss.
    void InitJudge();
    void UpdateJudge(float phase);
    int GetCurrentJudge() const;
    bool IsPerfect() { return Ask("perfect"); }
    bool IsGreat() { return Ask("great"); }
    bool IsCool() { return Ask("cool"); }
    bool IsBad() { return Ask("bad"); }
    bool IsMiss() { return Ask("miss"); }
    bool IsNotMiss() { return !IsMiss(); }
    int SetMiss();
    bool IsInvalidIndex(int index) { return Ask("isInvalidIndex", {index}); }
    bool CompareHead(const JudgeKeyRow& offered, const JudgeKeyRow& typed);
    bool CompareAll(const JudgeKeyRow& offered, const JudgeKeyRow& typed);

    /// The steps of a script that plays by itself; they do nothing unless IsAutoPlay.
    bool SetTestMode0(uint32_t time, float phase, float barLength, bool finishing, int32_t secondRowValue,
                      const JudgeKeyRow& first, const JudgeKeyRow& second);
    void SetTestMode1(float phase, float lastPhase, float phaseAdvance, int bar, int halfBar, bool testMode0Result);

private:
    ScriptResult Call(const char* function, const ScriptCallArgs& args = {});
    bool Ask(const char* function, const ScriptCallArgs& args = {}) { return Call(function, args).first.truth; }

    int m_nHandle = -1;
    bool m_bAutoPlay = false;
};
