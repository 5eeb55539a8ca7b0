/*
 * Checks the badge exchange dialog: the marks of the special badges, the scrolling grid of family
 * badges, and the replies to list and exchange requests. The mark rule is tested alone, then the
 * fixture opens the dialog with a chosen special level. Scripts click, push messages and compare
 * texts, while helpers move the scroll bar and compare pictures. Counts come from message 7598,
 * and a successful 7602 makes the dialog ask for them again with 7597.
 */
#include "dialog/family/BadgeExchangeDlg.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlScrollBar.h"
#include "2DControl/effects/AnimationEffect.h"
#include "data/player/PlayerInfo.h"
#include "state/State.h"
#include "support/ClientTest.h"
#include "system/render/UIPicMgr.h"

namespace {

TEST(SpecialBadgeMark, TheLevelReachedIsTheCurrentBadgeAndThoseBelowAreReached) {
    using enum SpecialBadgeMark;
    struct Case {
        int level;
        std::array<SpecialBadgeMark, 5> marks;
    };
    // Levels count from 1 and badges from 0, so level 3 makes badge 2 the current one, with 0 and
    // 1 reached. At level 0 no badge is current.
    const Case cases[] = {
        {0, {Unreached, Unreached, Unreached, Unreached, Unreached}},
        {1, {Current, Unreached, Unreached, Unreached, Unreached}},
        {3, {Reached, Reached, Current, Unreached, Unreached}},
        {5, {Reached, Reached, Reached, Reached, Current}},
    };
    for (const Case& c : cases) {
        for (int badge = 0; badge < 5; ++badge)
            EXPECT_EQ(SpecialBadgeMarkOf(badge, c.level), c.marks[static_cast<size_t>(badge)])
                << "level " << c.level << ", badge " << badge;
    }
}

/// A newcomer of the stand-in holds three of badge 0, twelve of badge 4 and one of badge 7; five of a badge make one
/// of the next.
class BadgeExchangeDlgTest : public CClientTest {
protected:
    void Open(uint8_t specialLevel = 0) {
        IState& screen = StartOnBlankScreen();
        // Written into the own record before the dialog opens, so that its first display already
        // uses this level.
        FetchOwnRecord().m_bySpecialBadge = specialLevel;
        screen.Open<CBadgeExchangeDlg>();
        Play("expect-sent 7597 str:\"tester\"\nexpect-shown SpecialExchangeWin");
    }

    static void Scroll(int position) {
        auto* bar = dynamic_cast<Ctl2D::CCtlScrollBar*>(CQelUIMgr::Get().FindControl("familycreat_scoll"));
        // A fatal assertion leaves just this helper; the calling test goes on with the old scroll
        // position.
        ASSERT_NE(bar, nullptr);
        bar->SetPos(position);
    }

    /// The badge whose picture slot `slot` shows.
    static void ExpectSlotShows(int slot, int badge) {
        const Ctl2D::CCtlBase* picture = CQelUIMgr::Get().FindControl(Format("emblem%d", slot));
        ASSERT_TRUE(picture && picture->GetBackground());
        // The expected picture is loaded by its file name and its frames are compared with those
        // of the slot, since the control itself does not tell which badge it shows.
        PictureFrames frames;
        CUIPicMgr::Get().GetPic(Format("BadgeExchange\\Emblem\\big%d.an", badge), &frames);
        EXPECT_EQ(picture->GetBackground()->GetFrames(), frames) << "slot " << slot << ", badge " << badge;
    }
};

TEST_F(BadgeExchangeDlgTest, TheSpecialBadgesShowTheLevelReached) {
    Open(3);
    // With level 3, badges 0 and 1 appear as able, badge 2 as equipped, and 3 and 4 as unable.
    // Escape must leave the dialog open; the close button hides it.
    Play(R"(
        expect-hidden FamilyExchangeWin
        expect-shown able0
        expect-shown able1
        expect-hidden unable1
        expect-shown equiped2
        expect-shown enable2
        expect-hidden able2
        expect-hidden unable2
        expect-shown unable3
        expect-shown unable4
        expect-hidden equiped4
        expect-shown special4
        key Escape
        expect-shown SpecialExchangeWin
        shot badge-exchange-special.png
        click close
        expect-hidden SpecialExchangeWin
    )");
}

TEST_F(BadgeExchangeDlgTest, FamilyBadgesScrollAndTheChosenSlotIsExchanged) {
    Open();
    Play(R"(
        click FamilyBadge
        expect-shown FamilyExchangeWin
        expect-hidden SpecialExchangeWin
        expect-text emblemown "3"
        expect-text emblemtotal "50"
        expect-text num0 "3"
        expect-hidden BadgeShadow0
        expect-text num4 "12"
        expect-text num1 "0"
        expect-shown BadgeShadow1
        expect-text num7 "1"
        shot badge-exchange-family.png
    )");
    ExpectSlotShows(0, 0);
    // The position counts badges. With fifteen slots and fifty badges, 35 is the last full page:
    // slot 0 shows badge 35 and slot 14 shows badge 49.
    Scroll(35);
    Play("expect-text num0 \"0\"");
    ExpectSlotShows(0, 35);
    ExpectSlotShows(14, 49);

    // The scroll position and the chosen slot make the badge.
    Scroll(10);
    // Position 10 plus slot 4 asks for badge 14, of which none is held. In the script after this
    // one, badge 0 fails because three are fewer than the five needed. Badge 4 succeeds: 12 - 5
    // leaves 7, badge 5 rises from 0 to 1, and the text counts from 1, so it names the sixth. The
    // newcomer then holds badges 0, 4, 5 and 7, which is the 4 shown once the tab is clicked
    // again.
    Play(R"(
        click emblemcheck4
        click FamilyExchange
        expect-sent 7601 i32:14
        expect-box "没有记录!"
        click Dialog-Close
    )");

    // Back from the special tab, the first page with its first slot.
    Play(R"(
        click SpecialBadge
        click FamilyBadge
        expect-text num4 "12"
        click FamilyExchange
        expect-sent 7601 i32:0
        expect-box "个数不足"
        click Dialog-Close
        push 7602 i32:9
        wait 50
        expect-no-box
        click emblemcheck4
        click FamilyExchange
        expect-sent 7601 i32:4
        expect-sent 7597 str:"tester"
        expect-text ExchangeResult "成功获得第6种徽章"
        expect-text num4 "7"
        expect-text num5 "1"
        expect-hidden BadgeShadow5
        wait 500
        shot badge-exchange-result.png
        click closebadgeexchange
        expect-text emblemown "3"
    )");
    // Only the tab's own refresh counts the entries anew.
    Play("click FamilyBadge\nexpect-text emblemown \"4\"\nclick closeFamilyexchange\nexpect-hidden FamilyExchangeWin");
}

TEST_F(BadgeExchangeDlgTest, SenselessRepliesChangeNothingOrShowWhatTheyCan) {
    Open();
    // Message 7598 carries a result, a number of entries, and then a badge and a count for each.
    // An accepted list replaces the former one, so badge 0, absent from it, falls to 0 and gets
    // its shadow back. Of the failure results, -1 brings a box, and the script expects none for 5
    // or for the 7602 with 7. Badge 200 has no cell in the grid, but a successful exchange still
    // names it, as number 201, and asks for the list again.
    Play(R"(
        click FamilyBadge
        expect-text num4 "12"
        # A count beyond the rows, then a badge past the fifty, and the last entry of a badge wins.
        push 7598 i32:0 i32:3 u8:4 u16:1
        expect-error "message 7598 dropped"
        push 7598 i32:0 i32:3 u8:200 u16:9 u8:4 u16:2 u8:4 u16:8
        expect-text num4 "8"
        expect-text num0 "0"
        expect-shown BadgeShadow0
        push 7598 i32:-1
        expect-box "数据库错误"
        click Dialog-Close
        push 7598 i32:5
        push 7602 i32:7
        push 7602 i32:0 u8:200
        expect-text ExchangeResult "成功获得第201种徽章"
        expect-sent 7597
        click closebadgeexchange
    )");
}

}  // namespace
