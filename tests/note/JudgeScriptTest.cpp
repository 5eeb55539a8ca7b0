/*
 * Runs small Lua scripts through CJudge while a CJudgeScript host is alive and checks what comes
 * back to C++. A failing script must cost no more than its own grade, numbers convert by fixed
 * rules, and a script may press keys only under the debug switch. The last test feeds phases and
 * key rows to the sample's own script. The host is created before the judges in each test, so the
 * judges are destroyed first.
 */
#include <gtest/gtest.h>

#include "note/script/Judge.h"
#include "note/script/JudgeScript.h"
#include "platform/FileSystem.h"
#include "support/SampleContent.h"
#include "system/input/KeyMapper.h"

namespace {

TEST(JudgeScript, HostileScriptsFailAndTheStateGoesOn) {
    CJudgeScript host;
    for (const std::string body : {
             "while true do end",
             "while true do pcall(function() while true do end end) end",
             "xpcall(function() while true do end end, function() while true do end end)",
             "local s = 'x' while true do s = s .. s end",
             "local t = {} for i = 1, 1e9 do t[i] = ('x'):rep(1e5) .. i end",
             "local function f() return 1 + f() end f()",
             "(''):rep(2e9)",
             "('a'):rep(40):find(('a*'):rep(30) .. 'b')",
             "table.insert({}, -2e9, 1)",
             // One step each, but in proportion to the length of the string.
             "local s = ('\\0'):rep(2e5) while true do local x = s < s end",
             "local s = (' '):rep(2e5) while true do local x = tonumber(s) end",
             "local s, t = ('\\0'):rep(2e5), {} for i = 1, 4000 do t[i] = s end table.sort(t)",
             "local s = ('\\0'):rep(1e5) local t = s .. s .. s .. s while true do local x = t < t end",
             "io.open('platform.ini')",
             "os.exit(1)",
             "dofile('standin/judge.lua')",
             "loadstring('return 1')()",
             "require('os')",
             "error({})",
         }) {
        // The do ... end block keeps a body apart from the return after it, and a body that ran to
        // its end would yield 4. miss() is then called on the same judge, so the aborted call must
        // leave that script usable.
        CJudge judge("function ChoseMoveupJudgeResult() do " + body +
                     " end return 4 end function miss() return true end");
        EXPECT_EQ(judge.ChoseMoveupJudgeResult(0, 0), CJudge::kNoGrade) << body;
        EXPECT_TRUE(judge.IsMiss()) << body;
    }
    for (const char* text : {"\x1bLuaQ", "while true do end", "not lua", ""}) {
        EXPECT_EQ(CJudge(text).ChoseMoveupJudgeResult(0, 0), CJudge::kNoGrade) << text;
    }
}

TEST(JudgeScript, ConvertsNumbersAndKeepsScriptsApart) {
    CJudgeScript host;
    const char* text =
        "m_currPanjung = -2.5 function updatePanjung(x) m_currPanjung = x end "
        "function ChoseMoveupJudgeResult(d) return 3.7 / d end";
    CJudge first(text), second(text);
    first.UpdateJudge(1.5f);
    // A global is rounded with halves away from zero: 1.5 gives 2 and -2.5 gives -3. A return
    // value of 3.7 loses its fraction, and 3.7 / 0, infinity in Lua, is capped at INT_MAX.
    EXPECT_EQ(first.GetCurrentJudge(), 2);
    EXPECT_EQ(second.GetCurrentJudge(), -3);
    EXPECT_EQ(first.ChoseMoveupJudgeResult(1, 0), 3);
    EXPECT_EQ(first.ChoseMoveupJudgeResult(0, 0), INT_MAX);
    host.Close(0);
    EXPECT_EQ(host.LoadString("x = 1"), 0);
}

TEST(JudgeScript, PressesKeysOnlyWhileDebugging) {
    CJudgeScript host;
    CKeyMapper keys;
    CJudge judge("function IsAutoPlay() return true end function SetTestMode0(t) InputTestMode0(t, 4) return true end");
    EXPECT_FALSE(judge.SetTestMode0(1000, 0, 0, false, 0, {}, {}));
    // Until this hook answers true, InputTestMode0 presses nothing: the single event below, key 4
    // as scan code 75 with stamp 1000, comes from the second call.
    host.m_isDebugOn = [] { return true; };
    EXPECT_TRUE(judge.SetTestMode0(1000, 0, 0, false, 0, {}, {}));
    EXPECT_EQ(keys.GetEvents(), std::vector{UIEvent::ForKey(true, 75, 0, 1000)});
}

TEST(JudgeScript, TheSampleGradesKeySequences) {
    const CSampleContent content;
    CJudgeScript host;
    CJudge judge(AsText(*FileSystem::Read("standin\\judge.lua")));
    // The phase runs in a circle, so 0.99 is 0.01 away from the judge point and gets 0, while 0.94
    // is 0.06 away and gets 2.
    for (const auto& [phase, grade] : {std::pair{0.99f, 0}, {0.03f, 1}, {0.94f, 2}, {0.1f, 3}, {0.5f, 4}}) {
        judge.UpdateJudge(phase);
        EXPECT_EQ(judge.GetCurrentJudge(), grade) << phase;
    }
    const JudgeKeyRow offered{3, {4, 8, 6}};
    EXPECT_TRUE(judge.CompareHead(offered, {2, {4, 8}}));
    EXPECT_FALSE(judge.CompareHead(offered, {2, {4, 6}}));
    EXPECT_FALSE(judge.CompareAll(offered, {2, {4, 8}}));
    EXPECT_TRUE(judge.CompareAll(offered, offered));
    EXPECT_TRUE(judge.IsInvalidIndex(-1));
    EXPECT_FALSE(judge.IsInvalidIndex(-3));
}

}  // namespace
