/*
 * Drives CManufactureDlg through a test client: a test fills the agency's data, clicks buttons at
 * their place on the screen, and compares list cells, scripted expectations and the messages sent.
 * Open puts the shared state into CSuperStarCompanyMgr, CSuperStarData and CTimerMgr before it
 * shows the dialog, so each test calls it first. The production request 63051 and the speed-up
 * request 63088 are muted and answers are pushed by the test, which can then choose refusals,
 * delays and figures that differ from the request. A running production is described by the star's
 * own fields together with a countdown in the kProductions timer group.
 */
#include "dialog/star/ManufactureDlg.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlComboButton.h"
#include "2DControl/controls/CtlProgressBar.h"
#include "2DControl/controls/CtlReportList.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/security/SecurityPassword.h"
#include "data/star/AgencyTables.h"
#include "data/star/AgencyTimers.h"
#include "data/star/SuperStarCompanyMgr.h"
#include "data/star/SuperStarData.h"
#include "data/timer/TimerMgr.h"
#include "drive/Controls.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "support/ClientTest.h"
#include "system/render/UIPicMgr.h"

namespace {

// The second attribute, fixed at 20, is the one film figures are worked from, so changing singing
// leaves them as they are.
StarSheet Star(int32_t id, std::string name, StarState state, float singing = 30) {
    return {.id = id, .name = std::move(name), .attr = {singing, 20, 40}, .gender = 1, .level = 3, .state = state};
}

// The helpers use two row numberings: RowButton counts the rows on screen, Cell the rows of the
// whole list. They agree until the list is scrolled.
class ManufactureDlgTest : public CClientTest {
protected:
    /// On a screen of its own, with the own agency at level 2 and a production group as the agency's clock keeps it.
    void Open(std::vector<StarSheet> stars, std::string_view account = "tester") {
        StartOnBlankScreen(StateId::CommunityHall, account);
        FetchOwnRecord();
        Client().Push(StarListAck{0, std::move(stars)});
        // The pushed list has to be taken in before a test looks a star up by id and dereferences
        // the result.
        Play("wait 50");
        // Level 2: shelves of 30, three products a half hour; one of two slots is free.
        CSuperStarCompanyMgr::Get().SetCompanyLevels(ReadCompanyLevels());
        CSuperStarCompanyMgr::Get().SetFilledSlots(1, 2);
        SuperStarCompanyInfo& company = CSuperStarCompanyMgr::Get().MakeCompany();
        company.level = 2;
        // The cost of a production comes off these takings, so a test can tell from them which
        // cost was applied.
        company.takings = 5000;
        // The group must exist before a test sets a countdown in it. Its keys join a player's name
        // and a star's id, hence an ordering of its own.
        CTimerMgr::Get().AddGroupWith(AgencyTimer::kProductions, ProductionKeyLess);
        // As the agency's screen holds them.
        for (const char* folder : {"SuperStarDialog\\ManufactureDlg\\", "SuperStarDialog\\SpeedUpDlg\\"}) {
            CUIPicMgr::Get().LoadPics(folder);
        }
        CStateMgr::Get().GetCurrentState()->Open<CManufactureDlg>();
        Play("expect-shown WinManufactureDlg\nwait 300");
    }

    /// A button of a row: "Record", "Film", "Magazine" or "SpeedUp".
    static Ctl2D::CCtlButton* RowButton(std::string_view column, int row) {
        // A control of another type casts to null, which IsShown reads as not shown.
        const auto* combo = dynamic_cast<const Ctl2D::CCtlComboButton*>(CQelUIMgr::Get().FindControl(column));
        return combo ? combo->GetButton(row) : nullptr;
    }
    static bool IsShown(std::string_view column, int row) {
        const Ctl2D::CCtlButton* button = RowButton(column, row);
        return button && button->IsVisible();
    }
    void ClickRowButton(std::string_view column, int row) {
        // A fatal assertion leaves only this helper, before the null button would be dereferenced;
        // the calling test goes on.
        ASSERT_TRUE(IsShown(column, row)) << column << " " << row;
        Client().ClickAt(ScreenRect(*RowButton(column, row)).Center());
        Play("wait 50");
    }

    static Ctl2D::CCtlReportList& List() {
        return dynamic_cast<Ctl2D::CCtlReportList&>(*CQelUIMgr::Get().FindControl("StarList"));
    }
    // A cell that does not exist reads as "?", so the comparison fails with a visible value.
    static std::string Cell(int row, int column) { return List().GetCellText(row, column).value_or("?"); }
};

TEST_F(ManufactureDlgTest, ProducingStarsComeFirstAndIdleOnesOfferTheThreeKinds) {
    // The stars are sent as idle, producing, studying, so the order checked below can only come
    // from sorting by state.
    Open({Star(1, "阿星", StarState::Idle), Star(2, "小月", StarState::Producing),
          Star(3, "学生", StarState::Studying)});
    EXPECT_EQ(Cell(0, 0), "小月");
    EXPECT_EQ(Cell(1, 0), "阿星");
    EXPECT_EQ(Cell(2, 0), "学生");
    // A star that is not producing has dashes where the production's time would stand.
    EXPECT_EQ(Cell(2, 7), "---        ---");
    EXPECT_TRUE(IsShown("Record", 1));
    EXPECT_TRUE(IsShown("Magazine", 1));
    // Row 0 is already producing and row 2 is studying: only an idle star may be given a
    // production.
    EXPECT_FALSE(IsShown("Record", 0));
    EXPECT_FALSE(IsShown("Record", 2));
    EXPECT_FALSE(IsShown("SpeedUp", 1));
    Play("expect-hidden Progress2\nexpect-text Page 1");
}

TEST_F(ManufactureDlgTest, ASettingShowsTheFiguresAndSendsTheChosenLength) {
    Open({Star(1, "阿星", StarState::Idle, 30.5f)});
    ClickRowButton("Film", 0);
    Play("expect-shown WinSettingDlg\nexpect-disabled WinManufactureDlg\nexpect-text ProduceTime 0.5");
    // An hour and a half of films.
    Play("click Dropdown\nexpect-shown ProduceTimeList");
    // Row n of the list stands for n + 1 half hours, so row 2 is 90 minutes, shown as 1.5 and sent
    // as 90.
    ClickRowButton("ProduceTimeList", 2);
    Play("expect-text ProduceTime 1.5\nexpect-hidden ProduceTimeList");
    // Nine films of an actor of 20: 20 star coins each to make, 28 each sold.
    Play("expect-text ProduceOutput 9\nexpect-text ProduceCost 180星币\nexpect-text ProduceProfit 252星币");
    Shot("star-manufacture-setting");
    Play("wait 50");
    // The request carries the star's id, the product kind (2 for films) and the length in minutes.
    Play("mute 63051\nclick SettingEnter\nexpect-sent 63051 i32:1 i32:2 i32:90\nexpect-hidden WinSettingDlg");

    // The answer differs on purpose from the 9 films in 90 minutes asked for: 30 products at a
    // cost of 900 over 60 minutes, with 900 seconds left. The checks below hold only if the dialog
    // takes the answer's figures, as in takings of 5000 - 900 = 4100.
    Client().Push(ProduceAck{0, 1, 2, 30, 900, 60, 15 * 60});
    Play("wait 100\nexpect-shown Progress0");
    EXPECT_FALSE(IsShown("Record", 0));
    EXPECT_TRUE(IsShown("SpeedUp", 0));
    EXPECT_EQ(CSuperStarCompanyMgr::Get().GetCompany()->takings, 4100);
    // 2700 of 3600 seconds have passed, so 30 * 2700 / 3600 = 22.5 products are made, and the
    // fraction is dropped.
    EXPECT_EQ(Cell(0, 8), "+22");
    const auto& bar = dynamic_cast<const Ctl2D::CCtlProgressBar&>(*CQelUIMgr::Get().FindControl("Progress0"));
    // The bar is measured in seconds: 60 minutes make its length 3600, and its position is that
    // length less the time left.
    EXPECT_EQ(bar.GetMax(), 3600);
    EXPECT_NEAR(bar.GetPos(), 2700, 2);  // a frame's worth of the countdown has gone
}

TEST_F(ManufactureDlgTest, BothShelfQuestionsAskBeforeAProductionAndNoSendsNothing) {
    Open({Star(1, "阿星", StarState::Idle)});
    // Stock is indexed by product kind, and 1 is records.
    CSuperStarData::Get().FindStarById(1)->stock[1] = 25;
    Play("mute 63051");
    // 25 records and three more do not fit a shelf of 30 once the hour's six come.
    ClickRowButton("Record", 0);
    Play("click Dropdown");
    // Row 1 is 60 minutes, two half hours of three records: 25 + 6 = 31 passes the shelf's 30,
    // while a single half hour would reach only 28.
    ClickRowButton("ProduceTimeList", 1);
    Play("click SettingEnter\nexpect-box 您目前销售该商品的栏位不足以存放此次的产量\nclick Dialog-No");
    // No leaves the setting window open with its choice kept, so pressing Enter again asks the
    // same question, and Yes sends the 60 minutes.
    Play("expect-not-sent 63051\nexpect-shown WinSettingDlg\nclick SettingEnter\nclick Dialog-Yes");
    Play("expect-sent 63051 i32:1 i32:1 i32:60\nexpect-hidden WinSettingDlg");

    // Without stock the star needs a slot of its own.
    Client().Push(ProduceAck{3});
    CSuperStarCompanyMgr::Get().SetFilledSlots(2, 2);
    Play("expect-box 非空闲不能生产\nclick Dialog-Close\nwait 300");
    // The star's stock is of records only, so films would need a new slot, and both slots are now
    // filled.
    ClickRowButton("Film", 0);
    Play("click SettingEnter\nexpect-box 您已经没有多余的货架栏位销售新的商品了\nclick Dialog-No");
    Play("expect-not-sent 63051\nexpect-shown WinSettingDlg\nclick SettingCancel\nexpect-hidden WinSettingDlg");
    // The setting window disables the dialog below it, so cancelling has to enable it again.
    Play("expect-enabled WinManufactureDlg");
}

TEST_F(ManufactureDlgTest, ARefusalIsToldAndChangesNothing) {
    Open({Star(1, "阿星", StarState::Idle)});
    Play("mute 63051");
    ClickRowButton("Record", 0);
    Play("click SettingEnter\nexpect-sent 63051 i32:1 i32:1 i32:30");
    // Only the result is given here; the star must stay idle, which the Record button still being
    // shown confirms.
    Client().Push(ProduceAck{4});
    Play("expect-box 星币不足！");
    EXPECT_TRUE(IsShown("Record", 0));
    // A refusal that has no text shows nothing.
    Play("click Dialog-Close");
    Client().Push(ProduceAck{9});
    Play("wait 100\nexpect-no-box");
    EXPECT_TRUE(IsShown("Record", 0));
}

TEST_F(ManufactureDlgTest, AnEndedProductionIsNotCollectedYetAndCannotBeSpedUp) {
    Open({Star(1, "阿星", StarState::Producing)});
    // The star is edited in place, without a message, so the dialog has to pick the new values up
    // by itself during the wait.
    StarInfo& star = *CSuperStarData::Get().FindStarById(1);
    star.produceKind = ProductKind::Record;
    star.produceMinutes = 30;
    star.produceAmount = 10;
    // Still in the producing state but with no time left: the whole amount of 10 counts as made,
    // and there is nothing left to speed up.
    star.remainSeconds = 0;
    Play("wait 50");
    EXPECT_EQ(Cell(0, 7), "未收获");
    EXPECT_EQ(Cell(0, 8), "+10");
    Play("expect-shown Progress0");
    EXPECT_FALSE(IsShown("SpeedUp", 0));

    // A length far beyond any production's, with more time left than it lasts: a full-length bar at its start.
    star.produceMinutes = 2'000'000'000;
    // 2,000,000,000 minutes are 120,000,000,000 seconds, too many for an int32_t, so the bar's
    // length stops at INT32_MAX. The UINT32_MAX seconds left exceed that length, and the position
    // is held at 0 instead of going negative.
    CTimerMgr::Get().SetCountdown(AgencyTimer::kProductions, ProductionKey("tester", 1), UINT32_MAX);
    Play("wait 50");
    const auto& bar = dynamic_cast<const Ctl2D::CCtlProgressBar&>(*CQelUIMgr::Get().FindControl("Progress0"));
    EXPECT_EQ(bar.GetMax(), INT32_MAX);
    EXPECT_EQ(bar.GetPos(), 0);
}

TEST_F(ManufactureDlgTest, TheSpeedUpSendsTheChosenRowForTheStarClicked) {
    Open({Star(1, "阿星", StarState::Producing), Star(2, "小月", StarState::Producing)});
    for (const int32_t id : {1, 2}) {
        StarInfo& star = *CSuperStarData::Get().FindStarById(id);
        star.produceKind = ProductKind::Magazine;
        star.produceMinutes = 60;
        star.produceAmount = 20;
        star.remainSeconds = 1000;
        // The countdown is set beside remainSeconds so that both sources agree on the time left.
        CTimerMgr::Get().SetCountdown(AgencyTimer::kProductions, ProductionKey("tester", id), 1000);
    }
    Play("wait 50");
    Shot("star-manufacture-producing");
    // Both stars are producing and keep their order, so row 1 is star 2. The request names the
    // star first and the chosen cost row second.
    ClickRowButton("SpeedUp", 1);
    Play("expect-shown SP\nmute 63088\nclick-row SP:CostList 1\nclick SP:SpeedUp");
    Play("expect-sent 63088 i32:2 i32:1\nexpect-hidden SP");
    Client().Push(ProductionSpeedUpAck{0, 2, 400, 4000});
    // With no row chosen the row goes out as -1.
    ClickRowButton("SpeedUp", 0);
    Play("expect-shown SP");
    // The panel opens with its first row chosen, so the selection has to be cleared to reach the
    // case without one.
    dynamic_cast<Ctl2D::CCtlReportList&>(*CQelUIMgr::Get().FindControl("SP:CostList")).ClearSelection();
    Play("click SP:SpeedUp\nexpect-sent 63088 i32:1 i32:-1");
}

// A speed-up costs M coins: it waits for the security password, and a cancelled one sends nothing and locks nothing.
TEST_F(ManufactureDlgTest, ASpeedUpWaitsForTheSecurityPassword) {
    Open({Star(1, "阿星", StarState::Producing)}, "secure-bo");
    // Without this call no password is asked for, as in the speed-up test above.
    CSecurityPassword::Get().OnLoggedIn(true);
    StarInfo& star = *CSuperStarData::Get().FindStarById(1);
    star.produceKind = ProductKind::Film;
    star.produceMinutes = 60;
    star.produceAmount = 20;
    star.remainSeconds = 1000;
    // This test logs in under another account, so the key takes the player's actual name; a key
    // under "tester" would belong to someone else.
    CTimerMgr::Get().SetCountdown(AgencyTimer::kProductions, ProductionKey(OwnPlayer()->m_szName, 1), 1000);
    Play("wait 50");
    ClickRowButton("SpeedUp", 0);
    Play("expect-shown SP\nmute 63088\nclick SP:SpeedUp\nexpect-shown SecPassword\nwait 300\nclick Cancel");
    Play("expect-hidden SecPassword\nwait 300\nexpect-not-sent 63088\nexpect-enabled WinManufactureDlg");
    ClickRowButton("SpeedUp", 0);
    Play("click SP:SpeedUp\nexpect-shown SecPassword\nwait 300\ntype abc\nkey Enter");
    // No cost row was clicked, so the panel's initial row 0 goes out. The dialog is still disabled
    // after the request and is enabled once the answer has come and the box is closed.
    Play("expect-sent 2155\nexpect-sent 63088 i32:1 i32:0\nexpect-disabled WinManufactureDlg");
    Client().Push(ProductionSpeedUpAck{0, 1, 400, 4000});
    Play("expect-box 密码正确\nclick Dialog-Close\nexpect-enabled WinManufactureDlg");
}

TEST_F(ManufactureDlgTest, TheStarClickedIsProducedEvenWhenTheListChangesMeanwhile) {
    Open({Star(1, "阿星", StarState::Idle), Star(2, "小月", StarState::Idle)});
    ClickRowButton("Record", 0);
    // Two idle stars keep the order they were sent in, so the click above was on star 1.
    EXPECT_EQ(Cell(0, 0), "阿星");
    // A study ends while the setting window is open, and the other star now heads the list.
    CSuperStarData::Get().SetStarState(2, StarState::Producing);
    CAgencyDlg& dialog = *CStateMgr::Get().GetCurrentState()->Dialogs().Find<CManufactureDlg>();
    dialog.OnStudyChanged();
    EXPECT_EQ(Cell(0, 0), "小月");
    // Row 0 now belongs to star 2, yet star 1 is sent: the setting window has to hold on to the
    // star clicked, not its row.
    Play("mute 63051\nclick SettingEnter\nexpect-sent 63051 i32:1 i32:1 i32:30");
}

TEST_F(ManufactureDlgTest, ThePagesTurnByTheRowsTheListShows) {
    std::vector<StarSheet> stars;
    for (int32_t id = 1; id <= 8; ++id) stars.push_back(Star(id, Format("星%d", id), StarState::Idle));
    Open(std::move(stars));
    Play("expect-disabled Previous\nexpect-enabled Next\nexpect-text Page 1");
    EXPECT_TRUE(IsShown("Record", 5));
    Play("click Next\nexpect-text Page 2\nexpect-enabled Previous\nexpect-disabled Next\nwait 50");
    // The last page shows the last rows, and each row's buttons are its star's.
    const int top = List().GetTopIndex();
    // The last page must be scrolled for the test to mean anything, since only then do list rows
    // and screen rows differ.
    EXPECT_GT(top, 0);
    const int32_t last = CSuperStarData::Get().OwnStars().Find(Cell(7, 0))->id;
    // Turns the list row into a screen row: with a top index of 2, list row 7 is the button in
    // screen row 5.
    ClickRowButton("Record", 7 - top);
    Play(Format("mute 63051\nclick SettingEnter\nexpect-sent 63051 i32:%d i32:1 i32:30", last));
}

TEST_F(ManufactureDlgTest, ASlowAnswerShortensTheProductionsCountdownByHalfTheWait) {
    Open({Star(1, "阿星", StarState::Idle)});
    Play("mute 63051");
    ClickRowButton("Record", 0);
    Play("click SettingEnter\nexpect-sent 63051 i32:1 i32:1 i32:30\nwait 10000");
    Client().Push(ProduceAck{0, 1, 1, 3, 30, 30, 1800});
    Play("wait 50");
    const uint32_t left = CTimerMgr::Get().GetRemainingSecondsOf(AgencyTimer::kProductions, ProductionKey("tester", 1));
    // The wait of 10 seconds covers the way there and back, so half of it, 5 seconds, is taken
    // off: 1800 - 5 = 1795.
    EXPECT_NEAR(left, 1795, 1);
}

}  // namespace
