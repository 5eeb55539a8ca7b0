#include "dialog/baby/BabyInfoDlg.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlProgressBar.h"
#include "2DControl/controls/CtlScrollBar.h"
#include "data/chat/WordFilter.h"
#include "drive/Controls.h"
#include "net/msg/Baby.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "support/ClientTest.h"

namespace {

// The defaults describe a born baby, state 2, so a test names just the values it cares about.
// Designated initializers must keep the order of these fields.
struct BabyValues {
    uint8_t state = 2;
    uint8_t father = 0, mother = 0;
    uint8_t level = 1;
    uint16_t exp = 0;
    uint8_t stamina = 100, charm = 50;
    uint8_t carried = 0;
};

CBabyInfo Baby(int32_t id, std::string name, BabyValues values) {
    CBabyInfo baby;
    baby.m_nCode = id;
    baby.m_nKind = 1100000;
    baby.m_szName = std::move(name);
    baby.m_byState = values.state;
    baby.m_byFatherValue = values.father;
    baby.m_byMotherValue = values.mother;
    baby.m_byLevel = values.level;
    baby.m_wExp = values.exp;
    baby.m_byStamina = values.stamina;
    baby.m_byCharm = values.charm;
    baby.m_byCarried = values.carried;
    return baby;
}

// State 0 marks the record as not yet born. The fixed id 8 is the one that a naming request must
// carry, and tests reuse it for the same baby once born.
CBabyInfo Unborn(uint8_t father, uint8_t mother) {
    return Baby(8, "", {.state = 0, .father = father, .mother = mother});
}

CBagItem Item(int32_t code, int16_t count, std::string name) {
    return {.code = code, .count = count, .name = std::move(name)};
}

class BabyInfoDlgTest : public CClientTest {
protected:
    /// On a screen of its own, with the records and items that the test gives; the stand-in answers nothing.
    void Open(std::vector<CBabyInfo> babies, std::vector<CBagItem> items = {}) {
        StartOnBlankScreen();
        FetchOwnRecord();
        Play("mute 11500\nmute 11512\nmute 11506");
        // The manager has them before the dialog comes, as after the hall's request.
        Client().Push(BabyListAck{0, babies});
        Client().Push(BabyItemsAck{items});
        CStateMgr::Get().GetCurrentState()->Open<CBabyInfoDlg>();
        Play("expect-shown winmain\nexpect-sent 11500\nexpect-sent 11512");
        // Takes the place of the muted reply to the request that the dialog sends on opening. The
        // earlier push had to copy the vector; this last use may move it.
        Client().Push(BabyListAck{0, std::move(babies)});
    }

    // The cast is to a reference, so a control of another type throws std::bad_cast instead of
    // passing for an empty bar.
    static int Bar(std::string_view name) {
        return dynamic_cast<const Ctl2D::CCtlProgressBar&>(*CQelUIMgr::Get().FindControl(name)).GetPos();
    }
    // A missing control or tip gives an empty string, which fails the comparison without ending
    // the run.
    static std::string Tip(std::string_view name) {
        const Ctl2D::CCtlBase* control = CQelUIMgr::Get().FindControl(name);
        return control && control->GetTipWindow() ? VisibleText(*control->GetTipWindow()) : std::string();
    }
};

TEST_F(BabyInfoDlgTest, NoRecordAtAllClosesTheDialogWithItsText) {
    Open({Unborn(0, 0)});
    Client().Push(BabyListAck{0, {}});
    Play("expect-box \"对不起，宝宝信息错误\"\nexpect-hidden winmain");
}

TEST_F(BabyInfoDlgTest, OpenedBeforeAnyListTheBornBabiesAreCountedFromTheFirstThatComes) {
    // The fixture's Open is not used here, because it pushes a list before the dialog exists, and
    // this test needs the dialog to come first.
    StartOnBlankScreen();
    FetchOwnRecord();
    Play("mute 11500\nmute 11512\nmute 11506");
    CStateMgr::Get().GetCurrentState()->Open<CBabyInfoDlg>();
    Play("expect-shown winmain\nexpect-disabled MyBaby");
    Client().Push(BabyListAck{0, {Baby(5, "大宝", {}), Unborn(30, 20)}});
    // The second record is the one bred, and the first may be looked at.
    Play("expect-enabled MyBaby");
    EXPECT_EQ(Bar("breedTotal"), 50);
    EXPECT_EQ(Tip("breedTotal"), "男:30/100    女:20/100");
    // Later lists do not count again: only a naming moves on to the next record.
    Client().Push(BabyListAck{0, {Baby(5, "大宝", {}), Baby(8, "小宝", {.father = 60, .mother = 40})}});
    Play("wait 20");
    // Record 8 now has the born state, yet it still feeds the breeding bar, 60 + 40 = 100. The
    // count of born babies stays at one, so Next remains on the first.
    EXPECT_EQ(Bar("breedTotal"), 100);
    Play("click MyBaby\nexpect-text BabyName \"大宝\"\nclick Next\nexpect-text BabyName \"大宝\"");
}

TEST_F(BabyInfoDlgTest, TheBreedingValuesAddUpToOneHundredBeforeTheNameMayBeGiven) {
    // The sums are 100, 99 and 120: the limit itself, one below it, and one above it that the bar
    // cuts to 100 while the tip keeps both values as they came.
    const struct {
        uint8_t father, mother;
        bool mayName;
    } cases[] = {{60, 40, true}, {60, 39, false}, {100, 20, true}};
    Open({Unborn(0, 0)});
    for (const auto& c : cases) {
        Client().Push(BabyListAck{0, {Unborn(c.father, c.mother)}});
        Play(c.mayName ? "expect-enabled HaveBaby" : "expect-disabled HaveBaby");
        // std::min needs both arguments of one type, hence the uint8_t here. The sum in the next
        // check is already an int.
        EXPECT_EQ(Bar("breedMale"), std::min(c.father, uint8_t{100}));
        EXPECT_EQ(Bar("breedTotal"), std::min(c.father + c.mother, 100));
        EXPECT_EQ(Tip("breedTotal"), Format("男:%d/100    女:%d/100", c.father, c.mother));
    }
}

TEST_F(BabyInfoDlgTest, ANameThatTheFilterChangesIsRefusedAndNothingIsSent) {
    // The word list is static and outlives the dialog, so the test empties it again at the end;
    // otherwise later tests would run with this word filtered.
    CWordFilter::SetWordList({"笨蛋"});
    Open({Unborn(60, 40)});
    // The typed name contains the listed word, so the filter alters it. The refusal also hides the
    // naming window, which is why the second attempt starts again from HaveBaby.
    Play(R"(
        click HaveBaby
        click Petname
        type 小笨蛋
        click Changenameok
        expect-box "宝宝名含有非法字符"
        expect-not-sent 11504
        click Dialog-Close
        expect-hidden wineditname
        expect-enabled winGetbaby
        click HaveBaby
        click Petname
        type 小宝
        click Changenameok
        expect-sent 11504 i32:8 str:"小宝"
    )");
    CWordFilter::SetWordList({});
}

TEST_F(BabyInfoDlgTest, UnexpectedNamingAnswersNeverCountAThirdBaby) {
    // One baby is born and one is ready for naming, so the first answer raises the born count from
    // one to two. The second answer must leave it at two, or the dialog would look for a third
    // record.
    Open({Baby(5, "大宝", {}), Unborn(50, 50)}, {Item(1120001, 2, "爸爸的爱")});
    Play("expect-enabled UseMale\nclick HaveBaby\nclick Petname\ntype 小宝");
    // The answer to a naming, then one that nobody asked for.
    Client().Push(BabyNameAck{0});
    Play("expect-sent 11500");
    Client().Push(BabyNameAck{0});
    Client().Push(BabyListAck{0, {Baby(5, "大宝", {}), Baby(8, "小宝", {})}});
    // Both are born: the naming window has no record left to send for.
    Play("click Changenameok\nexpect-not-sent 11504\nexpect-disabled HaveBaby\nexpect-disabled UseMale");
    EXPECT_EQ(Bar("breedTotal"), 0);
    EXPECT_EQ(Tip("breedTotal"), "男: 0/100    女: 0/100");
    Play("click MyBaby\nexpect-text BabyName \"大宝\"\nclick Next\nexpect-text BabyName \"小宝\"");
    // Browsing wraps at both ends: Next from the second baby returns to the first, and Pre from
    // the first goes to the second.
    Play("click Next\nexpect-text BabyName \"大宝\"\nclick Pre\nexpect-text BabyName \"小宝\"");
}

TEST_F(BabyInfoDlgTest, TheBarsReadTheLevelTableAndStaminaAndLevelsOutsideItShowAnEmptyBar) {
    // Levels 0, 50 and 255 give an empty bar whatever the experience, whereas 15 points fill half
    // of level 1 and 1110 half of level 49. The stamina values sit on the borders of the texts: 40
    // and 41, then 90 and 91.
    const struct {
        uint8_t level;
        uint16_t exp;
        int percent;
        uint8_t stamina;
        std::string_view staminaTip;
    } cases[] = {
        {0, 50, 0, 0, "昏迷中"},        {1, 15, 50, 40, "很疲劳"},    {9, 174, 100, 41, "神清气爽"},
        {49, 1110, 50, 90, "神清气爽"}, {50, 100, 0, 91, "精力旺盛"}, {255, 9999, 0, 255, "精力旺盛"},
    };
    Open({Baby(5, "大宝", {})});
    Play("click MyBaby\nexpect-shown winBaby");
    for (const auto& c : cases) {
        Client().Push(BabyListAck{0, {Baby(5, "大宝", {.level = c.level, .exp = c.exp, .stamina = c.stamina})}});
        Play("wait 20");
        // The level is widened to int for the failure message, as a uint8_t would be printed as a
        // character.
        EXPECT_EQ(Bar("exper"), c.percent) << int{c.level};
        EXPECT_EQ(Tip("exper"), Format("LV: %d", c.level));
        EXPECT_EQ(Bar("thew"), std::min<int>(c.stamina, 100));
        EXPECT_EQ(Tip("thew"), c.staminaTip);
    }
}

TEST_F(BabyInfoDlgTest, TheBubbleSaysTheStaminaThenTheCharmAndATiredBabyWarnsFirst) {
    // The second text does not follow from charm alone: charm 80 gives one text with stamina 60
    // and another with stamina 95.
    const struct {
        uint8_t stamina, charm;
        bool tired;
        std::string_view first, second;
    } cases[] = {
        {40, 50, false, "舞技不错继续加油~", "心情不错，带我去跳舞吧~"},
        {60, 80, false, "舞技不错继续加油~", "舞技不错继续加油~"},
        {95, 80, false, "我是超人，体力充沛～", "光彩照人,魅力四射"},
        {20, 10, true, "我好累啊！", "别惹我，我不爽了！"},
    };
    Open({Baby(5, "大宝", {})});
    Play("click MyBaby");
    for (const auto& c : cases) {
        Client().Push(BabyListAck{0, {Baby(5, "大宝", {.stamina = c.stamina, .charm = c.charm})}});
        // Sent after the list, so that the bubble speaks of the new values. For a tired baby the
        // warning box has to be closed before the bubble is checked.
        Client().Push(BabyStatusAck{.tired = c.tired});
        if (c.tired) Play("expect-box \"您的宝宝已经很疲劳了，赶快回复他(她)的体力吧！\"\nclick Dialog-Close");
        Play(Format("expect-shown Bubble\nexpect-text labeltext \"%s\"\nwait 2100", c.first));
        // Each text stands for about one wait of 2100: the first wait leads to the second text,
        // the next to a hidden bubble.
        Play(Format("expect-text labeltext \"%s\"\nwait 2100\nexpect-hidden Bubble", c.second));
    }
}

TEST_F(BabyInfoDlgTest, TheGridPagesByRowsOfFourAndAnItemIsUsedAsAskedEvenIfTheListChangesMeanwhile) {
    std::vector<CBagItem> items;
    // Number, code and count rise together, so a cell's text tells which item it shows: item 6 has
    // code 1120016 and count 7.
    for (int i = 0; i < 10; ++i) items.push_back(Item(1120010 + i, static_cast<int16_t>(i + 1), Format("道具%d", i)));
    Open({Baby(5, "大宝", {.carried = 1})}, items);
    Client().Push(BabyItemsAck{items});
    Play("click MyBaby\nclick Item\nexpect-text itemNum0 X1\nexpect-enabled check7\nexpect-text itemNum7 X8");
    // A row is taken only while the list reaches it.
    dynamic_cast<Ctl2D::CCtlScrollBar&>(*CQelUIMgr::Get().FindControl("scroll")).SetPos(1);
    // One scroll step moves the list by four items. Cell 0 then shows item 4 and cell 5 item 9,
    // the last, which leaves cell 6 without one.
    Play("wait 100\nexpect-text itemNum0 X5\nexpect-text itemNum5 X10\nexpect-disabled check6");
    Play("click check2 double\nexpect-box \"要给宝宝大宝使用道具6吗？\"");
    // The new list no longer holds item 6 while the question is open. The request must still carry
    // the code that the question was asked about, with baby id 5.
    Client().Push(BabyItemsAck{{items[0]}});
    Play("click Dialog-OK\nexpect-sent 11514 i32:1120016 i32:5");
    Client().Push(BabyItemUseAck{6});
    Play("expect-box \"对不起，无法对您未携带的宝宝使用道具\"\nclick Dialog-Close");
    // The clothes tab shows pictures alone, which cannot be used.
    Play("click clothing\nexpect-disabled check0");
}

}  // namespace
