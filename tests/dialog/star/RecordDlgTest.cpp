/*
 * Tests CRecordDlg, which shows one star at a time with its values, worn costumes and a paged
 * wardrobe, and sends requests about that star by name. SetUp needs the item information to be
 * ready before it builds the costume lists and opens the dialog. Most steps are scripts that click
 * and then check labels and messages; where the reply matters, the request is muted and the reply
 * pushed. Data changed directly in CSuperStarData is brought onto the screen by going to the other
 * star and back.
 */
#include "dialog/star/RecordDlg.h"

#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlProgressBar.h"
#include "avatar/dress/DressTables.h"
#include "data/shop/ItemInfoMgr.h"
#include "data/star/AgencyTables.h"
#include "data/star/SuperStarData.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "support/ClientTest.h"
#include "system/render/UIPicMgr.h"

namespace {

// The stand-in's "stars" accounts have 星辰 (a man, shown first) and 月影. He wears his 舞台西装 and keeps nine
// costumes in the wardrobe; the Boots (third) have run out and can be renewed, the Plimsolls (ninth) cannot.
class RecordDlgTest : public CClientTest {
protected:
    // The order matters: the costume lists are built only once the item information has arrived,
    // and the dialog opens on finished lists and loaded pictures.
    void SetUp() override {
        StartOnBlankScreen(StateId::CommunityHall, "starsRecord");
        FetchOwnRecord();
        CItemInfoMgr::Get().SyncItemInfo();
        Play(R"(
            expect-sent 63003
            expect-sent 63005
            wait 2000
        )");
        // A fatal failure in SetUp keeps the test body from running, so no test works on a dialog
        // that was never opened.
        ASSERT_TRUE(CItemInfoMgr::Get().IsReady());
        BuildStarCostumeLists();
        // As the agency's screen does.
        CUIPicMgr::Get().LoadPics("SuperStarDialog\\RecordDlg\\");
        CStateMgr::Get().GetCurrentState()->Open<CRecordDlg>();
        Play("expect-shown WinMainEffect");
    }

    // The experience is read from the label drawn on the bar, apart from the bar's own position.
    std::string BarText() {
        return dynamic_cast<Ctl2D::CCtlProgressBar&>(Client().Control("Pro_RecordLevelUp")).GetLabel().GetText();
    }
};

// A wardrobe page has eight places, so nine costumes make two pages: the first fills buttons 0 to
// 7 and the second only button 0. A renewal mark belongs to a place on the page, here the third,
// whose costume has run out. Choosing a costume category pages that category alone, which leaves
// two costumes on one page.
TEST_F(RecordDlgTest, AStarShowsItsValuesWornCostumesAndWardrobePages) {
    Play(R"(
        expect-text Lab_RecordStarNickname 星辰
        expect-text Lab_RecordStarLevel 3
        expect-text Lab_RecordGeYi 30.0
        expect-text Lab_RecordWuDao 40.0
        expect-text Lab_RecordChengZhang 3.7
        expect-shown Btn_RecordDress_1
        expect-hidden Btn_RecordDress_0
        expect-hidden Btn_RecordShow
        expect-hidden Btn_RecordUnShow
        expect-text Lab_RecordPageNum "1 / 2"
        expect-shown Btn_RecordXuanZhong_7
        expect-shown Lab_RecordQingXuFei_2
        expect-hidden Lab_RecordQingXuFei_1
        expect-disabled Btn_RecordPageLeft
        expect-disabled Btn_RecordPre
        expect-enabled Btn_RecordNext
        click Btn_RecordPageRight
        expect-text Lab_RecordPageNum "2 / 2"
        expect-shown Btn_RecordXuanZhong_0
        expect-hidden Btn_RecordXuanZhong_1
        expect-disabled Btn_RecordPageRight
        expect-enabled Btn_RecordPageLeft
    )");
    // She has fewer pages: her last is shown, not the page he was on.
    Play(R"(
        click Btn_RecordNext
        expect-text Lab_RecordStarNickname 月影
        expect-text Lab_RecordPageNum "1 / 1"
        expect-disabled Btn_RecordNext
        expect-hidden Btn_RecordXuanZhong_0
        click Btn_RecordPre
        click Btn_RecordLabelXiaZhuang
        expect-text Lab_RecordPageNum "1 / 1"
        expect-shown Btn_RecordXuanZhong_1
        expect-hidden Btn_RecordXuanZhong_2
    )");
}

// A worn costume leaves the wardrobe: nine become eight and the page count drops to 1, and taking
// it off brings back the second page. One button serves two purposes: on a usable costume it puts
// it on, on an expired one it asks about renewal. The ninth costume is button 0 of the second
// page; it only brings up a box, and neither a renewal nor a dressing request may go out.
TEST_F(RecordDlgTest, CostumesGoOnAndComeOffAndOnlyTheMallsCanBeRenewed) {
    Play(R"(
        forget-sent
        click Btn_RecordXuanZhong_0
        expect-sent 63013 str:"星辰" i32:1130003 i32:2
        expect-shown Btn_RecordDress_2
        expect-text Lab_RecordPageNum "1 / 1"
        click Btn_RecordDress_2
        expect-sent 63015 str:"星辰" i32:1130003 i32:2
        expect-hidden Btn_RecordDress_2
        expect-text Lab_RecordPageNum "1 / 2"

        click Btn_RecordXuanZhong_2
        expect-box "要续费该物品 ?"
        click Dialog-Yes
        expect-sent 63019 str:"星辰" i32:3004
        expect-box "购买或续费成功,请去背包查看"
        click Dialog-Close
        expect-hidden Lab_RecordQingXuFei_2

        click Btn_RecordPageRight
        forget-sent
        click Btn_RecordXuanZhong_0
        expect-box "请去商城获得商品信息"
        expect-not-sent 63019
        expect-not-sent 63013
    )");
}

// The pushed list holds types 4, 5, 6, 107 and 103 in that order, so the boots are its fifth entry
// while their button is number 3. Taking the button's number as a list index would send 1130009 of
// type 107; the expected request has 1130004 of type 103. Going to the other star and back makes
// the dialog show the pushed costumes.
TEST_F(RecordDlgTest, AWornCostumeFarDownTheListIsTheOneItsButtonTakesOff) {
    // Four worn costumes of the types without a place of their own come before his boots.
    Play(R"(
        push 63006 i32:0 zero:32 i32:5 str:"星辰" i32:4 i32:1130005 i32:1 i32:30 str:"星辰" i32:5 i32:1130006 i32:1 i32:30 str:"星辰" i32:6 i32:1130007 i32:1 i32:30 str:"星辰" i32:107 i32:1130009 i32:1 i32:30 str:"星辰" i32:103 i32:1130004 i32:1 i32:30
        click Btn_RecordNext
        click Btn_RecordPre
        expect-shown Btn_RecordDress_3
        expect-hidden Btn_RecordDress_0
        forget-sent
        click Btn_RecordDress_3
        expect-sent 63015 str:"星辰" i32:1130004 i32:103
    )");
}

TEST_F(RecordDlgTest, LevellingUpShowsTheNewLevelAndRefusalsTheirTexts) {
    // The game's own table of star levels, as the agency's screen reads it: his third level runs from 400 to 900,
    // and the 650 he has come to are not yet enough for the fourth.
    CSuperStarData& agency = CSuperStarData::Get();
    agency.starLevelExp = ReadStarLevelExp();
    // Neither the table nor a star's experience, when set directly, shows by itself; changing
    // stars makes the dialog read them again.
    Play("click Btn_RecordNext\nclick Btn_RecordPre");
    Play("expect-disabled Btn_RecordUpgrade");
    // The bar counts total experience, not the part gained since level 3 began, which would read
    // 250/500.
    EXPECT_EQ(BarText(), "650/900");
    // Exactly the limit: reaching 900 is enough, it need not be passed.
    agency.OwnStars().GetAt(0)->exp = 900;
    Play(R"(
        click Btn_RecordNext
        click Btn_RecordPre
        expect-enabled Btn_RecordUpgrade
    )");
    EXPECT_EQ(BarText(), "900/900");
    EXPECT_EQ(dynamic_cast<Ctl2D::CCtlProgressBar&>(Client().Control("Pro_RecordLevelUp")).GetPos(), 900);
    // The accepted reply carries the star's name, new level and three attributes, and the labels
    // follow without a change of star. The refusals carry only their result, 2 for too little
    // experience and 1 for an unknown star.
    Play(R"(
        forget-sent
        mute 63082
        click Btn_RecordUpgrade
        expect-sent 63082 str:"星辰"
        push 63083 i32:0 str:"星辰" i32:4 f32:31.2 f32:21.1 f32:41.4
        expect-box "明星星辰, 升级成功,当前等级为:4 级"
        expect-text Lab_RecordStarLevel 4
        expect-text Lab_RecordGeYi 31.2
        click Dialog-Close
        push 63083 i32:2
        expect-box 经验不够
        push 63083 i32:1
        expect-box 明星不存在
    )");
}

// The reply 63081 has a result but no name, so the dialog must remember which star it asked about.
// By the time the reply comes the other star is shown; removing the shown one would delete the
// wrong star. Request 63035 is expected after the success and also after the refusal with result
// 2.
TEST_F(RecordDlgTest, ACancelledContractRemovesTheStarItWasSentFor) {
    Play(R"(
        forget-sent
        mute 63080
        click Btn_RecordJieYue
        expect-box "明星解约后其道具将全部删除，并且无法恢复。是否确定将明星删除？"
        click Dialog-Yes
        expect-sent 63080 str:"星辰"
        click Btn_RecordNext
        expect-text Lab_RecordStarNickname 月影
        push 63081 i32:0
        expect-box "明星星辰, 解约成功"
        expect-sent 63035
        expect-text Lab_RecordStarNickname 月影
        expect-disabled Btn_RecordNext
        click Dialog-Close
        push 63081 i32:2
        expect-box 明星状态错误
        expect-sent 63035
    )");
    // Checks the data as well as the labels: only the star that was on screen when the reply came
    // is left.
    EXPECT_EQ(CSuperStarData::Get().OwnStars().GetCount(), 1u);
    EXPECT_EQ(CSuperStarData::Get().OwnStars().GetAt(0)->name, "月影");
}

TEST_F(RecordDlgTest, EscapeClosesTheDialog) {
    Play("key Escape\nwait 500\nexpect-hidden WinMainEffect");
}

}  // namespace
