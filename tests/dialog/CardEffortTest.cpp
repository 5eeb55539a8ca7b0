// The player card's achievement page on the own card, against the stand-in's achievements for a newcomer: Effort.txt
// of the sample has sixteen, the newcomer owns those of keys 0 (slot 1), 20 (slot 2), 21, 102, 140 and 260.
#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlScrollBar.h"
#include "support/ClientTest.h"

namespace {

class CardEffortTest : public CClientTest {
protected:
    CardEffortTest() {
        Play(R"(
            include to-lobby.txt
            click-row AllUserList 0 right
            click PopBtn_Info
            expect-sent 54120
            click playerTabCheck2
            expect-enabled BtnEqipEffort1
        )");
    }
};

TEST_F(CardEffortTest, AChosenSlotIsLeftByASecondClickAndAWornCellChoosesItsSlot) {
    Play(R"(
        click BtnEqipEffort1
        expect-enabled EffortUninstall
        expect-disabled EffortOk
        click BtnEqipEffort1
        expect-disabled EffortUninstall
        expect-disabled EffortOk
        click BtnEffort2
        expect-enabled EffortUninstall
        expect-disabled EffortOk
        click BtnEffort3
        expect-disabled EffortUninstall
        expect-enabled EffortOk
        # A double click on a worn achievement takes it off.
        forget-sent
        click BtnEffort2 double
        expect-sent 54124 u8:2
        expect-disabled BtnEqipEffort1
        expect-not-sent 54122
    )");
}

TEST_F(CardEffortTest, WithAllSixSlotsTakenNothingMoreIsPutOn) {
    // Keys 1, 20, 21 and 100 are those of the cells 1, 3, 6 and 2; one that the table lacks is passed over.
    Play(R"(
        push 54121 i32:0 i32:5 i32:1 str:"永久" u8:3 i32:21 str:"永久" u8:4 i32:100 str:"永久" u8:5 i32:101 str:"" u8:6 i32:9999 str:"" u8:0
        expect-enabled BtnEqipEffort5
        click BtnEffort8
        expect-enabled EffortOk
        forget-sent
        click EffortOk
        expect-box "所装备的成就数已满，请先卸下当前装备的成就图标"
        click Dialog-Cancel
        click BtnEffort8 double
        expect-box "所装备的成就数已满，请先卸下当前装备的成就图标"
        click Dialog-OK
        wait 200
        expect-not-sent 54122
    )");
}

TEST_F(CardEffortTest, TheGridScrollsToTheEntriesPastTheFirstTwelve) {
    Play("expect-disabled BtnEffort5");
    auto& scroll = dynamic_cast<Ctl2D::CCtlScrollBar&>(*CQelUIMgr::Get().FindControl("Effort_scroll"));
    EXPECT_EQ(scroll.GetMax(), 4);
    scroll.SetPos(4);
    // Index 9, key 140, is now in cell 5, index 13, key 260, in cell 9, and index 4, key 22, not owned, in cell 0.
    Play(R"(
        expect-enabled BtnEffort5
        expect-disabled BtnEffort0
        click BtnEffort9
        click EffortOk
        expect-sent 54122 i32:260 u8:3
        expect-enabled BtnEqipEffort2
    )");
}

TEST_F(CardEffortTest, RefusalsAndSlotsThatTheCardLacksChangeNothing) {
    // Were they taken, the worn achievements of keys 0 and 20 would be in no slot of the card.
    Play(R"(
        push 54123 i32:1
        push 54125 i32:2
        push 54125 i32:0 i32:0 u8:9
        expect-error "message 54125 dropped: the slot is not one of the six"
        push 54123 i32:0 i32:20 u8:0
        expect-error "message 54123 dropped: the slot is not one of the six"
        wait 100
        expect-enabled BtnEqipEffort0
        expect-enabled BtnEqipEffort1
        expect-disabled BtnEqipEffort2
        click BtnEffort0
        expect-enabled EffortUninstall
        expect-disabled EffortOk
        click BtnEffort2
        expect-enabled EffortUninstall
        expect-disabled EffortOk
    )");
}

}  // namespace
