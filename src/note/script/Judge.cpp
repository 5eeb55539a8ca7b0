/*
 * Turns the game's judging questions into calls of named script functions and reads the answers as
 * grades, flags or integers. Construction loads the text and asks it once whether it plays by
 * itself; the handle from that load goes with every later request until the destructor closes it.
 * Without a handle, Call answers with a failed result and does not reach the host.
 */
#include "note/script/Judge.h"

#include "note/script/JudgeScript.h"
#include "system/config/ServerConfig.h"

namespace {

ScriptCallArgs WithKeys(ScriptCallArgs args, const JudgeKeyRow& row) {
    args.insert(args.end(), row.keys.begin(), row.keys.end());
    return args;
}

// A fraction is cut toward zero, so 2.9 gives grade 2. A failed call must not fall through to the
// zero of an empty result, as 0 is itself a grade.
int GradeOf(const ScriptResult& result) {
    return result.succeeded ? result.first.Truncated() : CJudge::kNoGrade;
}

// The script's second return value replaces `lucky`, but only after a success; a failed call
// leaves the caller's flag as it was.
int GradeOf(const ScriptResult& result, bool& lucky) {
    if (result.succeeded) lucky = result.second.truth;
    return GradeOf(result);
}

}  // namespace

CJudge::CJudge() : CJudge(CServerConfig::Get().GetJudgeScript()) {}

CJudge::CJudge(std::string_view script) {
    if (script.empty()) return;
    m_nHandle = CJudgeScript::Get().LoadString(script);
    // Needs the handle from the line before. The script's wish is read only here, while IsAutoPlay
    // looks at the debug switch each time.
    m_bAutoPlay = Ask("IsAutoPlay");
}

CJudge::~CJudge() {
    if (CJudgeScript* host = CJudgeScript::TryGet()) host->Close(m_nHandle);
}

ScriptResult CJudge::Call(const char* function, const ScriptCallArgs& args) {
    return m_nHandle == CJudgeScript::kNoHandle ? ScriptResult{} : CJudgeScript::Get().Call(m_nHandle, function, args);
}

bool CJudge::IsAutoPlay() const {
    return m_bAutoPlay && CJudgeScript::Get().m_isDebugOn();
}

int CJudge::ChoseJudgeResult(const LaneJudgeQuery& query, bool& lucky) {
    const ScriptCallArgs args = {query.delta,          lucky,          query.lane,     query.randomMark,
                                 query.randomMarkUsed, query.showTime, query.inputMode};
    return GradeOf(Call("ChoseJudgeResult", args), lucky);
}

int CJudge::ChoseDrumJudgeResult(int delta, bool& lucky, bool bigDrum) {
    return GradeOf(Call("ChoseDrumJudgeResult", {delta, lucky, bigDrum}), lucky);
}

int CJudge::ChoseMoveupJudgeResult(int delta, int lane) {
    return GradeOf(Call("ChoseMoveupJudgeResult", {delta, lane}));
}

void CJudge::InitJudge() {
    Call("initPanjung");
}

void CJudge::UpdateJudge(float phase) {
    Call("updatePanjung", {phase});
}

int CJudge::GetCurrentJudge() const {
    return CJudgeScript::Get().GetGlobalInt(m_nHandle, "m_currPanjung");
}

int CJudge::SetMiss() {
    return Call("setmiss").first.Rounded();
}

bool CJudge::CompareHead(const JudgeKeyRow& offered, const JudgeKeyRow& typed) {
    // Both rows go in at full capacity whatever their counts say, so the script gets 1 + 22 + 22 =
    // 45 arguments at fixed places.
    return Ask("CompareHead", WithKeys(WithKeys({typed.count}, offered), typed));
}

bool CJudge::CompareAll(const JudgeKeyRow& offered, const JudgeKeyRow& typed) {
    return Ask("CompareAll", WithKeys(WithKeys({offered.count, typed.count}, offered), typed));
}

bool CJudge::SetTestMode0(uint32_t time, float phase, float barLength, bool finishing, int32_t secondRowValue,
                          const JudgeKeyRow& first, const JudgeKeyRow& second) {
    if (!IsAutoPlay()) return false;
    // The braces turn `finishing` into the number 0 or 1 instead of a Lua boolean; in Lua 0 counts
    // as true, so the script has to compare it. Of the first row only the count is passed.
    return Ask("SetTestMode0",
               WithKeys({time, phase, barLength, int{finishing}, secondRowValue, first.count, second.count}, second));
}

void CJudge::SetTestMode1(float phase, float lastPhase, float phaseAdvance, int bar, int halfBar,
                          bool testMode0Result) {
    if (IsAutoPlay())
        Call("SetTestMode1", {phase, lastPhase, 1.5f * phaseAdvance, bar, halfBar, 1, 1, int{testMode0Result}});
}
