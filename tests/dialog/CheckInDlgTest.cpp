#include "dialog/family/CheckInDlg.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlScrollBar.h"
#include "data/family/FamilyMgr.h"
#include "data/player/PlayerInfo.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "support/ClientTest.h"
#include "system/InstanceMgr.h"

namespace {

constexpr std::string_view kToday = "20260314101500";

TEST(CheckInRules, MidnightDividesYesterdayFromToday) {
    const int32_t midnight = CheckInTimeValue(kToday, true);
    // The server's own arithmetic, which wraps: the product overflows 32 bits for any year of ours.
    EXPECT_EQ(midnight, 844905600);
    // A full stamp at 00:00:00 equals the midnight derived from 10:15 of the same day, so the flag
    // drops the time of day. One second later is exactly one more.
    EXPECT_EQ(CheckInTimeValue("20260314000000"), midnight);
    EXPECT_EQ(CheckInTimeValue("20260314000001"), midnight + 1);
    EXPECT_LT(CheckInTimeValue("20260313235959"), midnight);
    EXPECT_GT(CheckInTimeValue("20260315000000"), CheckInTimeValue("20260314235959"));
    // Zero is the value for "never signed in", and malformed stamps share it: the empty one, one
    // of 13 digits and one with punctuation. Being far below midnight, zero always falls among
    // those who still have to sign in.
    for (std::string_view never : {"00000000000000", "", "2026031410150", "2026-03-14 10:15"}) {
        EXPECT_EQ(CheckInTimeValue(never), 0) << never;
    }
}

TEST(CheckInRules, TheListSplitsAtMidnightAndFindsTheOwnSeal) {
    // The members sit on the edges of the day: "a" at its first second, "d" at its last, "b" one
    // second too early and "c" without any check-in.
    const std::vector<CheckInMember> members = {{"a", 1, "20260314000000"},
                                                {"b", 1, "20260313235959"},
                                                {"me", 1, "20260314080000"},
                                                {"c", 1, "00000000000000"},
                                                {"d", 1, "20260314235959"}};
    const int32_t today = CheckInTimeValue(kToday, true);
    CheckInLists lists = SplitCheckIns(members, today, "me");
    std::string order;
    for (const CheckInMember& member : lists.signedIn) order += member.name + " ";
    order += "| ";
    for (const CheckInMember& member : lists.toSignIn) order += member.name + " ";
    // Midnight itself counts as today, and both halves keep the order in which the members came.
    EXPECT_EQ(order, "a me d | b c ");
    EXPECT_TRUE(lists.ownSignedIn);
    // Not signed in today, the own name leaves the button.
    EXPECT_FALSE(SplitCheckIns(members, today, "b").ownSignedIn);
}

TEST(CheckInRules, PagesShareAndLevels) {
    // Five members fill a page and the result is a page index from 0: 5 members end on page 0, 6
    // on page 1, 11 on page 2. An empty list still has page 0.
    const std::pair<size_t, int> pages[] = {{0, 0}, {1, 0}, {5, 0}, {6, 1}, {10, 1}, {11, 2}};
    for (const auto& [count, last] : pages) EXPECT_EQ(LastCheckInPage(count), last) << count;
    // Both numbers are padded to two digits but not cut, so 120 stays whole. The share drops its
    // fraction: 7 of 12 is 58.33 and gives 58.
    EXPECT_EQ(CheckInScaleText(7, 12), "07/12");
    EXPECT_EQ(CheckInPercent(7, 12), 58);
    EXPECT_EQ(CheckInScaleText(12, 120), "12/120");
    EXPECT_EQ(CheckInPercent(5, 5), 100);
    // A list without members is no division by zero.
    EXPECT_EQ(CheckInScaleText(0, 0), "00/00");
    EXPECT_EQ(CheckInPercent(0, 0), 0);

    // Master levels count from 195: 196 is S1 and 250 is S55. A level of -1 is unknown, and 65535
    // is printed as a plain number although it is far above 195.
    const std::pair<int32_t, std::string_view> levels[] = {
        {-1, "???"}, {12, "12"}, {196, "S1"}, {250, "S55"}, {0xFFFF, "65535"}};
    for (const auto& [level, text] : levels) EXPECT_EQ(LevelText(level, kCheckInLevels), text) << level;
    EXPECT_TRUE(IsMasterLevel(250, kCheckInLevels));
    EXPECT_FALSE(IsMasterLevel(0xFFFF, kCheckInLevels) || IsMasterLevel(195, kCheckInLevels));
}

// Without a stamp the member gets all zeros, which converts to 0 and so puts it among the
// unsigned.
CheckInMember Member(std::string name, int32_t level, std::string_view signedAt = "00000000000000") {
    return {std::move(name), level, std::string(signedAt)};
}

class CheckInDlgTest : public CClientTest {
protected:
    /// As the family room opens it for its own member; the stand-in answers unless the list is muted.
    void Open(bool muteList = false) {
        StartOnBlankScreen();
        FetchOwnRecord();
        // The mute has to precede the opening, since the dialog asks for the list at once. The
        // request is still recorded as sent, and the waiting box stays up until a test pushes the
        // answer.
        if (muteList) Play("mute 7553");
        CStateMgr::Get().GetCurrentState()->Open<CCheckInDlg>();
        Play("expect-shown WinCheckIn\nexpect-box 请稍候……");
        Client().ExpectSent(FamilyCheckInListReq::kId);
    }

    static const Ctl2D::CCtlReportList& List() {
        return dynamic_cast<const Ctl2D::CCtlReportList&>(*CQelUIMgr::Get().FindControl("FamMemberList"));
    }
    // A cell without text reads as "-", so a gap shows up in the joined strings that the tests
    // compare.
    static std::string Cell(int row, int column) { return List().GetCellText(row, column).value_or("-"); }
    static Ctl2D::CCtlScrollBar& Scroll() {
        return dynamic_cast<Ctl2D::CCtlScrollBar&>(*CQelUIMgr::Get().FindControl("scoll_inCheckInDlg"));
    }
};

TEST_F(CheckInDlgTest, TwelveMembersInTwoPacketsPageBySignedAndUnsigned) {
    Open(true);
    // Five of these six signed in today, since the last one's stamp is from the day before. The
    // second packet adds two signed and four unsigned members, which makes 7 of 12 in all.
    std::vector<CheckInMember> first = {Member("甲", -1, "20260314000000"),  Member("乙", 12, "20260314080000"),
                                        Member("丙", 191, "20260314090000"), Member("丁", 195, "20260314091000"),
                                        Member("戊", 196, "20260314092000"), Member("己", 250, "20260313235959")};
    std::vector<CheckInMember> second = {Member("庚", 0xFFFF, "20260314100000"),
                                         Member("辛", 30, "20260314101000"),
                                         Member("壬", 3),
                                         Member("癸", 4, "20260312120000"),
                                         Member("子", 5),
                                         Member("丑", 6, "20260313000000")};
    Client().Push(FamilyCheckInListAck{.today = std::string(kToday), .more = true, .members = first});
    // Nothing is shown, and the box waits, until the last packet.
    Play("wait 100\nexpect-box 请稍候……");
    EXPECT_EQ(List().GetRowCount(), 0);
    // Only the first packet carries the day; this one is appended to the members already received
    // and ends the list.
    Client().Push(FamilyCheckInListAck{.first = false, .members = second});
    Play(
        "expect-no-box\nexpect-text LabelScale 07/12\nexpect-text NumLabelScale 58\nexpect-text LabelCurDate "
        "2026-03-14");
    Play("expect-shown percentSn\nexpect-hidden allSigned\nexpect-shown BnSignIn");
    ASSERT_EQ(List().GetRowCount(), 5);
    // The columns are running number, level, name and time.
    EXPECT_EQ(Cell(0, 0) + Cell(0, 1) + Cell(0, 2) + Cell(0, 3), "1???甲2026-03-14  00:00");
    // Levels 191 to 195 are pictures without text; masters go orange, 65535 does not.
    EXPECT_EQ(Cell(2, 1) + Cell(3, 1) + Cell(4, 1), "S1");
    const auto& rows = List();
    EXPECT_TRUE(rows.GetRow(2)->cells[1].picture.has_value());
    EXPECT_EQ(rows.GetRow(4)->cells[2].color, 0xFFFF7600u);
    // Seven signed members need two pages, so the scroll bar counts pages and not rows: its last
    // position is 1.
    EXPECT_EQ(Scroll().GetMax(), 1);
    Scroll().SetPos(1);
    Play("wait 100");
    ASSERT_EQ(List().GetRowCount(), 2);
    // The running number goes on across pages, so the first row of the second page is 6.
    EXPECT_EQ(Cell(0, 0) + Cell(0, 1) + Cell(0, 2) + Cell(1, 2), "665535庚辛");
    EXPECT_NE(List().GetRow(0)->cells[2].color, 0xFFFF7600u);

    // The other tab starts at its first page.
    Play("click CBToSignIn");
    EXPECT_EQ(Scroll().GetPos(), 0);
    ASSERT_EQ(List().GetRowCount(), 5);
    EXPECT_EQ(Cell(0, 2) + Cell(1, 2) + Cell(2, 2) + Cell(3, 2), "己壬癸子");
    EXPECT_EQ(Cell(1, 3), "0000-00-00  00:00");
    Play("click CBSignedIn");
    EXPECT_EQ(Cell(0, 2), "甲");

    // A list that no longer fills the second page, as it comes while that page is shown, shows the first.
    Scroll().SetPos(1);
    Play("wait 100");
    // A first packet replaces the earlier list instead of adding to it. That leaves five signed
    // members, a single page and a scroll range of 0, and position 1 has to be given up.
    Client().Push(FamilyCheckInListAck{.today = std::string(kToday), .members = first});
    Play("wait 100");
    EXPECT_EQ(Scroll().GetPos(), 0);
    EXPECT_EQ(Scroll().GetMax(), 0);
    ASSERT_EQ(List().GetRowCount(), 5);
    EXPECT_EQ(Cell(0, 2) + Cell(4, 2), "甲戊");
}

TEST_F(CheckInDlgTest, EveryoneSignedAndNobodyAtAll) {
    Open(true);
    std::vector<CheckInMember> five;
    for (const char* name : {"a", "b", "c", "d", "e"}) five.push_back(Member(name, 10, "20260314070000"));
    Client().Push(FamilyCheckInListAck{.today = std::string(kToday), .members = five});
    // At a full share the picture takes the place of both the number and the percent sign.
    Play("expect-text LabelScale 05/05\nexpect-shown allSigned\nexpect-hidden NumLabelScale\nexpect-hidden percentSn");
    EXPECT_EQ(Scroll().GetMax(), 0);
    // With no members 0 of 0 is not "everyone": the number comes back as 0 and the picture goes.
    Client().Push(FamilyCheckInListAck{.today = std::string(kToday)});
    Play(
        "expect-text LabelScale 00/00\nexpect-shown NumLabelScale\nexpect-text NumLabelScale 0\nexpect-hidden "
        "allSigned");
    EXPECT_EQ(List().GetRowCount(), 0);
}

TEST_F(CheckInDlgTest, RefusalsAreShownAndTheDialogStays) {
    Open();
    Play("expect-no-box");
    const std::pair<int32_t, const char*> refusals[] = {{-1, "数据库错误"},
                                                        {-2, "你不是该家族成员"},
                                                        {-3, "你已经签过到！"},
                                                        {-4, "对不起，您刚加入家族，当天内不能签到"},
                                                        {-5, "在线10分钟以上才可签到，请稍后再来吧~"}};
    for (const auto& [result, text] : refusals) {
        // Each answer is pushed without a request before it, so the notice depends on the result
        // code alone.
        Client().Push(FamilySignInAck{result});
        Client().ExpectBox(text);
    }
    // A code without a text of its own closes the waiting box and shows nothing.
    Play("mute 7555\nclick Dialog-Close\nclick BnSignIn\nexpect-sent 7555");
    Client().Push(FamilySignInAck{7});
    Play("wait 50\nexpect-no-box\nexpect-shown BnSignIn\nexpect-shown WinCheckIn");
    // Escape does not close the board; its two buttons do.
    Play("key Escape\nwait 300\nexpect-shown WinCheckIn\nclick BnLeaveCheckInDlg\nexpect-hidden WinCheckIn");
}

TEST_F(CheckInDlgTest, SigningInStampsTheSealAndTheBoardComesBackSigned) {
    Open();
    Play("expect-no-box\nexpect-shown BnSignIn\nexpect-hidden LabelMarkingOfSeal");
    const std::string before = Client().TextOf("LabelScale");
    Play("click BnSignIn\nexpect-sent 7555");
    // The seal comes down, stamps with its sound and lifts again; the board asks for the family and the list anew.
    Play("expect-sent 7545\nexpect-sent 7553\nexpect-hidden BnSignIn\nexpect-shown LabelMarkingOfSeal");
    Play("expect-shown LabelEffect_CI\nexpect-no-box");
    EXPECT_NE(Client().TextOf("LabelScale"), before);
    // The wait lets the stamping run to its end; both seal labels are hidden only after that.
    Play("wait 2000\nexpect-hidden LabelSeal4CheckIn\nexpect-hidden LabelSeals");
    Shot("checkin-signed");
    // The stand-in keeps the day's seal: a second board has no button, and a second try is refused.
    Play("click BnCloseCheckInDlg\nexpect-hidden WinCheckIn");
    CStateMgr::Get().GetCurrentState()->Open<CCheckInDlg>();
    Play("expect-shown WinCheckIn\nexpect-no-box\nexpect-hidden BnSignIn\nexpect-shown LabelMarkingOfSeal");
    Send(FamilySignInReq{});
    Client().ExpectBox("你已经签过到！");
}

}  // namespace
