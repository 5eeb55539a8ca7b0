/*
 * Covers the activity summary in two layers. Plain tests check the functions that work out its
 * level, match lines, recipe count and enabled buttons; the fixture's tests open the box over a
 * blank screen and use it. A click on one of its place buttons only leaves a request behind, and
 * the screen carries it out by passing its list of actions to ServeActivityBox, which also closes
 * the box. Leaving the game and going back need no such call.
 */
#include "dialog/activity/ActiveDegreeDlg.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/dialog/DlgHost.h"
#include "2DControl/dialog/NoticeDlg.h"
#include "data/item/RefineRecipes.h"
#include "data/player/Levels.h"
#include "state/StateMgr.h"
#include "state/common/ActivityBox.h"
#include "support/ClientTest.h"

namespace {

// The index counts from 0, so index 4 is level 5. The level shown is the higher of that and the
// one the experience reaches, held between 1 and the top: with index 4, one point below the fifth
// threshold gives level 5 with 1 left, and the threshold itself gives level 6.
TEST(ActiveDegree, TheLevelFollowsTheLadderAndTheExperienceLeftStopsAtTheTop) {
    const int32_t fifth = LevelThreshold(5);
    const struct {
        int32_t exp;
        int16_t index;
        uint16_t level;
        int32_t left;
    } cases[] = {
        {fifth - 1, 4, 5, 1},                      // one short of the fifth level's end
        {fifth, 4, 6, LevelThreshold(6) - fifth},  // an equal amount is the next level on the ladder
        {0, 9, 10, LevelThreshold(10)},            // the server's level stands above the experience
        {0, 500, kTopLevel, 0},                    // past the ladder
        {0, -4, 1, LevelThreshold(1)},
    };
    for (const auto& [exp, index, level, left] : cases) {
        const ActivityLevel shown = ActivityLevelOf(exp, index);
        EXPECT_EQ(shown.level, level) << exp << " " << index;
        EXPECT_EQ(shown.expToNext, left) << exp << " " << index;
    }
    EXPECT_EQ(LevelText(ActivityLevelOf(0, 194).level), "195");
    // Levels above 195 are written with an S and count from 1 again.
    EXPECT_EQ(LevelText(ActivityLevelOf(0, 195).level), "S1");
}

TEST(ActiveDegree, NextMatchRowsSayWhenAndWhereOrThatThereIsNone) {
    ActiveDegreeAck summary;
    EXPECT_EQ(NextMatchLines(summary), std::vector<std::string>{"您未参与任何比赛"});
    summary.hottestRound = "星光舞台赛";
    EXPECT_EQ(NextMatchLines(summary), (std::vector<std::string>{"您未参与任何比赛", "最火爆场次为星光舞台赛"}));
    // 754 seconds are 12 minutes and 34 seconds, shown as 12:34. A summary with no time set, as
    // above, gives the line that there is no match.
    summary.nextMatchSeconds = 754;
    summary.stageA = 16;
    summary.stageB = 8;
    EXPECT_EQ(NextMatchLines(summary), (std::vector<std::string>{"您下一场比赛将于12:34开始", "您目前处于16进8的晋级赛",
                                                                 "最火爆场次为星光舞台赛"}));
}

TEST(ActiveDegree, ARecipeCountsWhenEveryMaterialIsOwnedInFull) {
    const RefineRecipeRow& first = RefineRecipe(0);
    std::vector<RefineStockPair> stock;
    // Stocks exactly what the first recipe needs. Other recipes may be makeable from the same
    // materials, so the test asks for at least 1 and later for fewer than before, not for a fixed
    // number.
    for (const RefineNeed& need : first.Needs()) stock.push_back({need.kind, need.count});
    const int makeable = MakeableRecipeCount(stock);
    EXPECT_GE(makeable, 1);

    // One piece short of the first material, or the pair said to stand for nothing, takes the first recipe away.
    std::vector<RefineStockPair> short1 = stock;
    // The subtraction is done in int and cast back. It relies on the first need being at least 1,
    // since 0 would wrap to 255.
    short1[0].count = static_cast<uint8_t>(short1[0].count - 1);
    EXPECT_LT(MakeableRecipeCount(short1), makeable);
    std::vector<RefineStockPair> skipped = stock;
    skipped[0].kind = RefineStockPair::kSkipped;
    EXPECT_LT(MakeableRecipeCount(skipped), makeable);
    EXPECT_EQ(MakeableRecipeCount({}), 0);
}

TEST(ActiveDegree, EachScreenEnablesTheButtonsOfThePlacesItCanReach) {
    using enum ActivityRequest;
    // Turns the flags into a list in the order of the enumeration, so the expected lists must
    // follow that order too.
    const auto enabled = [](StateId screen, int32_t area) {
        std::vector<ActivityRequest> requests;
        const ActivityButtons buttons = ActivityButtonsFor(screen, area);
        for (size_t i = 0; i < kActivityRequestCount; ++i)
            if (buttons.enabled[i]) requests.push_back(static_cast<ActivityRequest>(i));
        return requests;
    };
    EXPECT_EQ(enabled(StateId::Room, 0), (std::vector{Locker, ItemBag, Community, Alchemy}));
    EXPECT_EQ(enabled(StateId::CommunityHall, 4),
              (std::vector{PlayerList, ActivityScreen, ItemBag, PartnerInfo, Community, Alchemy, Shopping}));
    // The area matters in the community hall: 4 enables seven buttons, 3 none. The shop gets none
    // even with area 4.
    EXPECT_TRUE(enabled(StateId::CommunityHall, 3).empty());
    for (StateId house : {StateId::MyHouse, StateId::CohabitHouse})
        EXPECT_EQ(enabled(house, 0), (std::vector{Locker, ItemBag, PartnerInfo, Community, Shopping}));
    EXPECT_TRUE(enabled(StateId::Shop, 4).empty());
}

class ActiveDegreeDlgTest : public CClientTest {
protected:
    void Open(StateId screen) {
        StartOnBlankScreen(screen);
        OpenActivityBox();
        // Waits until the first summary is on display, so that what a test pushes afterwards meets
        // a filled box.
        Play("expect-text MsgBoxInfo1 \"您有2位好友在线\"");
    }
};

TEST_F(ActiveDegreeDlgTest, ShortOrSenselessSummariesAreDroppedAndChangeNothing) {
    Open(StateId::Room);
    // The first message ends too early, the second has -3 in its 16-bit field and the third -7
    // after the eight bytes. All three must be dropped whole: level 12 and the two friends are
    // still there after the final redraw.
    Play(R"(
        expect-text Level "12"
        push 62136 i32:0 i32:5
        expect-error "message 62136 dropped"
        push 62136 i32:0 i32:10 i16:-3 hex:0102030405060708 i32:-1 str:"" i32:0 i32:0
        expect-error "message 62136 dropped"
        push 62136 i32:0 i32:10 i16:2 hex:0102030405060708 i32:-7 str:"" i32:0 i32:0
        expect-error "message 62136 dropped"
        # A refusal keeps the summary too; the next materials redraw it as it was.
        push 62136 i32:3
        push 2140 u8:0 u8:1 u8:255 u8:9
        expect-text Level "12"
        expect-text MsgBoxInfo1 "您有2位好友在线"
        expect-text MsgBoxInfo7 "您有0件物品可以进行合成"
    )");
}

TEST_F(ActiveDegreeDlgTest, TheHoldingScreenServesTheFirstRequestWithTheWardrobeBesideItAndClosesTheBox) {
    Open(StateId::Room);
    Play(
        "expect-disabled MsgBoxBtn1\nexpect-disabled MsgBoxBtn8\nclick MsgBoxBtn4\nclick MsgBoxBtn3\nclick MsgBoxBtn6");
    std::vector<std::string> served;
    // The inner function copies the text, because it outlives the parameter, but refers to the
    // list, which must therefore outlive the actions.
    const auto note = [&served](std::string what) { return [&served, what] { served.push_back(what); }; };
    const ActivityAction actions[] = {
        {ActivityRequest::Locker, note("locker"), true},
        {ActivityRequest::ItemBag, note("bag")},
        {ActivityRequest::Community, note("hall")},
    };
    CDlgHost dialogs;
    // Three requests are waiting. The locker is marked to go along with another, so it runs
    // together with the bag, and the community's action is left out. The leftover request is not
    // kept: the second call finds nothing to serve.
    EXPECT_TRUE(ServeActivityBox(dialogs, actions));
    EXPECT_EQ(served, (std::vector<std::string>{"locker", "bag"}));
    EXPECT_FALSE(ServeActivityBox(dialogs, actions));
    Play("expect-hidden ComeBack");
}

// The summary is a dialog like the others: its own buttons hear clicks, a message box that comes over it takes them
// first, and the escape key closes it.
TEST_F(ActiveDegreeDlgTest, TheBoxTakesClicksUnderTheMessageBoxesAndClosesOnEscape) {
    Open(StateId::Room);
    CQelUIMgr::Get().ShowMessageBox(MessageKind::Close).SetText("先看这里");
    Play("expect-box \"先看这里\"\nexpect-disabled MsgBoxBtn4\nclick Dialog-Close\nexpect-no-box\nclick MsgBoxBtn6");
    CDlgHost dialogs;
    // An empty action is enough, as only the return value and the closing of the box are checked.
    const ActivityAction actions[] = {{ActivityRequest::Community, [] {}}};
    EXPECT_TRUE(ServeActivityBox(dialogs, actions));
    Play("expect-hidden ComeBack");

    OpenActivityBox();
    Play("expect-shown ComeBack\nkey Escape\nexpect-hidden ComeBack");
    // Looks at the host as well, since a hidden control alone would not prove that the dialog is
    // gone.
    EXPECT_TRUE(CStateMgr::Get().ActivityHost().IsEmpty());
}

TEST_F(ActiveDegreeDlgTest, TheWayOutEndsTheGameAndTheWayBackOnlyClosesTheBox) {
    Open(StateId::Shop);
    Play("expect-disabled MsgBoxBtn4\nclick ComeBack\nexpect-hidden ComeBack");
    EXPECT_TRUE(CStateMgr::Get().ActivityHost().IsEmpty());
    // Going back has closed the box, so it must be opened again before the exit button can be
    // clicked.
    OpenActivityBox();
    Play("click ExitGame\nexpect-quit");
}

}  // namespace
