/*
 * Builds labels, number labels and progress bars from small XML strings and checks them through
 * getters or the pixels they draw. The loaders of LabelsTest format the values under test into a
 * screen and return its control. The tests then let time pass with Wait or Frame before they read
 * results. Those that read pixels call Draw first and give the text colour 0, so that only
 * pictures count.
 */
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlNumLabel.h"
#include "2DControl/controls/CtlProgressBar.h"
#include "ControlFixture.h"

using namespace Ctl2D;

namespace {

class LabelsTest : public CControlTest {
protected:
    CCtlLabel& LoadLabel(std::string_view attributes) {
        LoadScreen(Format(R"(<Label name="l" x="0" y="0" %s/>)", attributes));
        return Control<CCtlLabel>("l");
    }
    CCtlNumLabel& LoadNumber(int digits, bool hideZero) {
        LoadScreen(Format(R"(<NumLabel name="n" x="0" y="0" w="99" h="12" number="%d" hidezero="%d" labelnum="0"
                             diginame="digits.an"/>)",
                          digits, hideZero));
        return Control<CCtlNumLabel>("n");
    }
    CCtlProgressBar& LoadBar(int max) {
        LoadScreen(Format(R"(<ProgressBar name="p" x="0" y="0" forename="bar.an" backname="none.an" w="100" h="20"
                             maxrange="%d"/>)",
                          max));
        return Control<CCtlProgressBar>("p");
    }
};

TEST_F(LabelsTest, ColoursCycleFourTimesASecond) {
    CCtlLabel& label = LoadLabel(R"(w="50" h="20")");
    label.SetScrollMode(ScrollMode::ColorCycle);
    // The colour is read after 1, 6 and 11 steps of 250 ms; the same one at 1 and 11 shows the
    // cycle closing within ten steps.
    Wait(250);
    EXPECT_EQ(label.GetTextColor(), 0xFFFF12D7);
    Wait(1250);
    EXPECT_EQ(label.GetTextColor(), 0xFF0039F8);
    Wait(1250);
    EXPECT_EQ(label.GetTextColor(), 0xFFFF12D7);
}

TEST_F(LabelsTest, AMarqueeMovesByWholeCharactersAndRepeats) {
    CCtlLabel& label = LoadLabel(R"(w="24" h="20" labeltext="a中文")");
    label.SetScrollMode(ScrollMode::Marquee);
    // Four columns fit into 24 pixels, and 中 takes two. Both sides are trimmed, so the padding is
    // not compared.
    for (const char* expected : {"   a", "a中", "中文", "文 ", "  ", "  ", "  ", " a"}) {
        Wait(250);
        EXPECT_EQ(Gbk::Trim(label.GetShownText()), Gbk::Trim(expected));
    }
    EXPECT_EQ(label.GetText(), "a中文");
}

TEST_F(LabelsTest, AnExpressionStandsWhereItsCodeWasAndAnimates) {
    CCtlLabel& label = LoadLabel(R"(w="100" h="24" color="00000000" labeltext="ab/GOc")");
    Draw();
    // The code is still plain text here, invisible in colour 0. Once enabled, the picture starts
    // at 12, after two letters of 6 pixels.
    EXPECT_EQ(BoundsOfAllBut(kBackdrop), Rect{});
    label.EnableExpressions(true);
    Draw();
    EXPECT_EQ(BoundsOfAllBut(kBackdrop), (Rect{12, 0, 36, 24}));
    EXPECT_EQ(PixelAt(20, 10), kYellow);
    Wait(200);
    Draw();
    EXPECT_EQ(PixelAt(20, 10), kGreen);
}

TEST_F(LabelsTest, NumbersBecomeDigitFrames) {
    // Frame 10 is the minus sign and -1 an empty place. The sign needs hidden zeros and a spare
    // place: -5 gives -1, 10, 5 in three places but just 5 in one. Too long a value keeps its last
    // digits, 98076 giving 0, 7, 6.
    const struct {
        int digits;
        bool hideZero;
        int value;
        std::vector<int> frames;
    } cases[] = {
        {3, false, 7, {0, 0, 7}}, {3, true, 0, {-1, -1, 0}},   {3, true, -5, {-1, 10, 5}},   {1, true, -5, {5}},
        {2, false, -5, {0, 5}},   {3, true, 98076, {0, 7, 6}}, {2, true, INT32_MIN, {4, 8}}, {0, true, 1, {}},
    };
    for (const auto& test : cases) {
        CCtlNumLabel& label = LoadNumber(test.digits, test.hideZero);
        label.SetNumber(test.value);
        EXPECT_EQ(label.GetShownFrames(), test.frames) << test.value;
    }
}

TEST_F(LabelsTest, ANumberRollsWithinASecond) {
    CCtlNumLabel& label = LoadNumber(3, true);
    label.RollTo(100);
    EXPECT_FALSE(label.IsRolling());
    label.EnableRolling(true);
    // The roll from 0 to 100 takes 1000 ms, so 100 ms bring it to 10.
    label.RollTo(100);
    Wait(100);
    EXPECT_EQ(label.GetValue(), 10);
    Wait(900);
    EXPECT_EQ(label.GetValue(), 100);
    // Too small a change to step, asked for again in every frame.
    for (int frame = 0; frame < 100; ++frame, Frame()) label.RollTo(103);
    EXPECT_EQ(label.GetValue(), 103);
    EXPECT_FALSE(label.IsRolling());
}

TEST_F(LabelsTest, AProgressBarRevealsItsShare) {
    const std::pair<FillDirection, Rect> cases[] = {
        {FillDirection::Rightward, {0, 0, 25, 20}}, {FillDirection::Leftward, {0, 0, 25, 20}},
        {FillDirection::SlideIn, {75, 0, 100, 20}}, {FillDirection::Upward, {0, 15, 100, 20}},
        {FillDirection::Draining, {0, 0, 100, 15}},
    };
    CCtlProgressBar& bar = LoadBar(200);
    EXPECT_EQ(bar.GetPos(), 200);
    bar.SetTextColor(0);
    // 50 of 200 is a quarter: 25 of 100 pixels across or 5 of 20 down. Draining leaves the other
    // three quarters.
    bar.SetPos(50);
    for (const auto& [direction, filled] : cases) {
        bar.SetDirection(direction);
        Frame();
        Draw();
        EXPECT_EQ(BoundsOfAllBut(kBackdrop), filled) << static_cast<int>(direction);
    }
}

TEST_F(LabelsTest, AProgressBarChoosesItsTextAndAnimates) {
    CCtlProgressBar& bar = LoadBar(200);
    const auto text = [&] {
        Frame();
        return bar.GetLabel().GetText();
    };
    // Percent signs must come out as typed, not be taken as a format.
    bar.SetText("100%s%n");
    EXPECT_EQ(text(), "100%s%n");
    bar.SetPos(98);
    EXPECT_EQ(text(), "49%");

    bar.SetStep(3);
    // A step of 3 from 98 would pass 100, which is 50% of 200. The target counts as reached only a
    // frame later.
    bar.AnimateTo(100);
    EXPECT_EQ(text(), "50%");
    EXPECT_FALSE(bar.HasReachedTarget());
    Frame();
    EXPECT_TRUE(bar.HasReachedTarget());

    bar.SetRange(5, 5);
    bar.PlayIndicator(1, EffectClass::Always, EffectPass::Overlay, {}, {1, 1, 1});
    EXPECT_EQ(text(), "50%") << "an empty range changes nothing";
    bar.SetStaticText("Loading");
    EXPECT_EQ(text(), "Loading");
}

}  // namespace
