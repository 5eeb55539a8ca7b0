/*
 * Tests the script language that drives the game client, from splitting words to whole runs. Each
 * CDriveTest first brings the client to screen 29 and logs in; Run then feeds more lines to the
 * same script and returns the failure as text, empty on success. The tests also reach past the
 * script to the client itself, to fill a list, send messages or finish the run. State carries over
 * from one Run to the next, but the line numbers in the messages begin at 1 again.
 */
#include <gtest/gtest.h>

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlReportList.h"
#include "base/Gbk.h"
#include "drive/Script.h"
#include "drive/Words.h"
#include "net/msg/Login.h"
#include "platform/FileSystem.h"
#include "support/TestPaths.h"
#include "system/files/Pack.h"

namespace {

// Only CScenarioFailure becomes text; other exceptions go on and fail the test.
std::string FailureOf(const std::function<void()>& run) {
    try {
        run();
        return "";
    } catch (const CScenarioFailure& failure) {
        return failure.what();
    }
}

class CDriveTest : public testing::Test {
protected:
    CDriveTest() { Run("start-state 29\nwait-state 29\nlogin anna"); }
    std::string Run(std::string_view lines) {
        return FailureOf([&] { m_script.RunText(lines, "test.txt"); });
    }

    CScript m_script{SampleGameDir()};
};

// A doubled quote inside quotes stands for one, and # starts a comment only outside them, so u8:9
// is left out. Numbers are written low byte first: i16:-2 gives FE FF and f32:0.5 gives 00 00 00
// 3F. str turns UTF-8 into GBK, D6 D0 for the first sign, and ends with a zero.
TEST(Words, QuotesCommentsKeysAndFields) {
    CWords words(Gbk::ToUtf8(R"(type "a #""b" pad0 u8:1 i16:-2 f32:0.5 str:"中 x" hex:00ff zero:2 # u8:9)"));
    EXPECT_TRUE(words.Take("type"));
    EXPECT_EQ(words.Text(), "a #\"b");
    EXPECT_EQ(words.Key(), kKeyPad0);
    EXPECT_EQ(words.Fields(), (Bytes{1, 0xFE, 0xFF, 0, 0, 0, 0x3F, 0xD6, 0xD0, ' ', 'x', 0, 0, 0xFF, 0, 0}));

    CWords lastOfTheirRuns("RightBracket M F10 PadPeriod RightAlt PageUp Delete");
    for (const ScanCode key : {kKeyRightBracket, kKeyM, kKeyF10, kKeyPadPeriod, kKeyRightAlt, kKeyPageUp, kKeyDelete}) {
        EXPECT_EQ(lastOfTheirRuns.Key(), key);
    }
}

// The cases share one client, so their order matters. The push makes the client send 10001; the
// case with u8:1 finds it but does not match its fields; the next one matches it once, which uses
// it up, so its second line fails. A case that passes returns empty text, which holds no reason,
// and so is reported.
TEST_F(CDriveTest, EveryExpectationCanFail) {
    const std::pair<const char*, const char*> cases[] = {
        {"wait-state 3", "expected screen 3, but this is 29"},
        {"expect-shown nothing", "there is no control nothing"},
        {"expect-hidden arrow", "arrow to be hidden"},
        {"expect-disabled arrow", "arrow to be disabled"},
        {"expect-text arrow x", "arrow says \"\""},
        {"expect-exact-text arrow x", "arrow says \"\", not \"x\""},
        {"expect-box x", "no message box is open"},
        {"expect-error x", "an error with"},
        {"expect-quit", "to quit"},
        {"type x", "an edit box"},
        {"push 10000\nexpect-not-sent 10001", "test.txt:2: expect-not-sent 10001\n  it was sent"},
        {"expect-sent 10001 u8:1", "since the last match: 10001"},
        {"expect-sent 10001\nexpect-sent 10001", "test.txt:2"},
        {"push 1 u8:256", "no number from 0 to 255"},
        {"wait 1 2", "one word too many"},
        {"dance", "no such command"},
        {"include nothing.txt", "cannot read"},
    };
    Run("frame 1000");
    for (const auto& [lines, reason] : cases) {
        const std::string failure = Run(lines);
        EXPECT_NE(failure.find(reason), failure.npos) << lines << " gave: " << failure;
    }
}

// The script takes UTF-8, while direct calls to the client take the game's GBK strings, so only
// the script lines are converted. Backspace removes the x and leaves two signs, to which the 10 is
// added later. expect-text on the form finds row29 although it is scrolled away, but a click needs
// the row in view.
TEST_F(CDriveTest, TypesIntoBoxesAndClicksRows) {
    // Started first, so that the layout goes into its scratch installation.
    m_script.Client();
    FileSystem::Save("form.xml", AsBytes(R"(<Screen><Window name="form" x="50" y="50" w="400" h="300">
        <EditBox name="edit" x="0" y="0" w="200" h="20" limittext="16"/>
        <ReportList name="list" x="0" y="40" w="120" h="104">
            <ScrollBar need2bt="0"><Handle background="Datas\UI\dbg_arrow.an"/></ScrollBar>
            <Columns count="1"><Column width="100"/></Columns>
        </ReportList></Window></Screen>)"));
    SelectDefaultPack();
    CQelUIMgr::Get().LoadScreenLayout("form.xml");
    auto& list = dynamic_cast<Ctl2D::CCtlReportList&>(m_script.Client().Control("list"));
    for (int row = 0; row < 30; ++row) list.InsertItem(Format("row%d", row));

    EXPECT_EQ(Run(Gbk::ToUtf8("click edit\ntype 舞步x\nkey Backspace\nclick-row list 2\nexpect-text form row29")), "");
    EXPECT_EQ(m_script.Client().TextOf("edit"), "舞步");
    // A number whose text begins another's is only told apart by the whole text.
    EXPECT_EQ(Run("click edit\ntype 10"), "");
    EXPECT_EQ(FailureOf([&] { m_script.Client().ExpectText("edit", "舞步1"); }), "");
    EXPECT_EQ(FailureOf([&] { m_script.Client().ExpectExactText("edit", "舞步10"); }), "");
    const std::string shorter = FailureOf([&] { m_script.Client().ExpectExactText("edit", "舞步1"); });
    EXPECT_NE(shorter.find(Gbk::ToUtf8("says \"舞步10\", not \"舞步1\"")), std::string::npos) << shorter;
    EXPECT_EQ(list.GetSelectedItem(), 2);
    EXPECT_TRUE(Run("click-row list 29").ends_with("scrolled out of view"));
}

TEST_F(CDriveTest, ErrorsAndMissingContentFailTheRunUnlessForeseen) {
    SelectPack("Datas.bin");
    for (const char* name : {"gone.txt", "Optional/a.txt"}) ReadPackFile(name);
    for (const char* text : {"foreseen", "surprise"}) LogError("Test", text);
    EXPECT_EQ(Run("allow-missing \"file datas\\optional\\*\"\nexpect-error foreseen"), "");

    EXPECT_EQ(FailureOf([&] { m_script.Client().Finish(); }),
              "the run had problems:\n"
              "  test.txt:3: missing file DATAS\\gone.txt\n"
              "  test.txt:3: error in Test: surprise");
}

// One Step has to be enough for each answer, so the count is compared in every round and not just
// at the end. Muting stops only the answer: the request still counts as sent, and the 20 stays.
TEST_F(CDriveTest, TheServerAnswersWithinAFrameUnlessMuted) {
    CHarness& client = m_script.Client();
    int answers = 0;
    client.Link().Handlers().Add([&](const CMsg& msg) { answers += msg.Id() == LoginAck::kId; });
    for (int sent = 1; sent <= 20; ++sent) {
        client.Link().Send(LoginReq{"anna"});
        client.Step();
        ASSERT_EQ(answers, sent);
    }
    client.Mute(LoginReq::kId);
    client.Link().Send(LoginReq{"muted"});
    EXPECT_EQ(Run("expect-sent 1000 str:muted\nwait 100"), "");
    EXPECT_EQ(answers, 20);
}

// Save takes a relative name and must write to the scratch installation. The sample file has to
// exist first, or the comparison would pass with two empty results.
TEST_F(CDriveTest, SavingLeavesTheSampleAlone) {
    const auto before = FileSystem::ReadPath(SampleGameDir() / "serverconfig.dat");
    ASSERT_TRUE(before && FileSystem::Save("serverconfig.dat", AsBytes("changed")));
    EXPECT_EQ(FileSystem::ReadPath(SampleGameDir() / "serverconfig.dat"), before);
}

}  // namespace
