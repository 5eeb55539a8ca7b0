/*
 * Puts one effect at a time on a window and checks, as simulated time passes, its alpha, place,
 * angle or drawn pixels. Each Load builds a fresh screen, sets the count of finishes to zero and
 * subscribes to the new effect, so a test can run through a table of attributes. The expected
 * values belong to set moments and change with the frames and waits before them.
 */
#include "2DControl/effects/AnimationEffect.h"
#include "2DControl/effects/CircumgyrateEffect.h"
#include "2DControl/effects/TweenEffects.h"
#include "support/UiFixture.h"

using namespace Ctl2D;

namespace {

class EffectsTest : public CUiFixture {
protected:
    /// Puts the effect on the window "w" and counts how often it finishes.
    template <class T = CCtlEffect>
    T& Load(std::string_view kind, std::string_view attributes) {
        LoadScreen(
            Format("<Window name='w' x='100' y='100' w='40' h='40'><Effects><%s name='e' %s/></Effects></Window>", kind,
                   attributes));
        m_nFinishes = 0;
        T& effect = dynamic_cast<T&>(*Ui().FindEffect("e"));
        effect.OnFinish.Add([this](CCtlEffect*) { ++m_nFinishes; });
        return effect;
    }

    int m_nFinishes = 0;
};

TEST_F(EffectsTest, AFadeTakesItsSteps) {
    struct Case {
        const char* attributes;
        std::vector<float> alphas;  ///< After frames of 50 ms.
        int finishes;
    };
    // A start time of 150 ms leaves the window's own alpha of 1 for two frames and shows the start
    // value on the third. An endless fade jumps from 1 back to 0 and does not finish; one that
    // runs backward finishes once, after its return.
    const Case cases[] = {
        {"period='200'", {0, 0.5f, 1, 1, 1}, 1},
        {"period='200' enable_backward='1'", {0, 0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0, 0}, 1},
        {"period='200' repeat_times='-1'", {0, 0.5f, 1, 0, 0.5f, 1, 0}, 0},
        {"period='200' start_time='150'", {1, 1, 0, 0.5f}, 0},
        {"start_alpha_rate='0.5' end_alpha_rate='0.5'", {0.5f, 0.5f, 0.5f}, 1},
        {"period='0' elapse='0'", {0, 1, 1}, 1},
    };
    for (const Case& test : cases) {
        Load("AlphaBlend", Format("startdirectly='1' %s", test.attributes));
        std::vector<float> alphas;
        for (size_t i = 0; i < test.alphas.size(); ++i) {
            Frame(50);
            alphas.push_back(Control("w").GetAlpha());
        }
        EXPECT_EQ(alphas, test.alphas) << test.attributes;
        EXPECT_EQ(m_nFinishes, test.finishes) << test.attributes;
    }
}

TEST_F(EffectsTest, AMoveStartsFromWhereItsTargetStandsAndCanRunAgain) {
    CCtlEffect& move = Load("TransForm", "targetx='300' targety='100' period='400'");
    Wait(500);
    EXPECT_EQ(Control("w").GetPosition(), (Vec2{100, 100}));

    // Moved after loading: the path starts where the window stands at Start, so after 60 ms it is
    // a quarter of the way from (200, 0) to (300, 100). Restart puts it back on (200, 0) without a
    // frame.
    Control("w").SetPosition({200, 0});
    move.Start();
    Wait(60);
    EXPECT_EQ(Control("w").GetPosition(), (Vec2{225, 25}));
    Wait(500);
    EXPECT_EQ(Control("w").GetPosition(), (Vec2{300, 100}));

    move.Restart();
    EXPECT_EQ(Control("w").GetPosition(), (Vec2{200, 0}));
    Wait(500);
    EXPECT_EQ(m_nFinishes, 2);
}

TEST_F(EffectsTest, AScaleGrowsAboutItsCentre) {
    AddPictures({{"red.an", 40, 40, {0xFFFF0000}}});
    Load("Scale", "end_ratex='2' end_ratey='3' centerx='20' centery='20' period='200' startdirectly='true'");
    Control("w").SetBackground("red.an");
    Wait(300);
    const Image frame = Draw();
    // The window's centre is (120, 120). Twice the width spans x 80 to 160 and three times the
    // height y 60 to 180, so the first two points lie just inside and the last just outside.
    EXPECT_EQ(frame.At(82, 62), 0xFFFF0000);
    EXPECT_EQ(frame.At(158, 178), 0xFFFF0000);
    EXPECT_NE(frame.At(78, 120), 0xFFFF0000);
}

TEST_F(EffectsTest, AnAnimationShowsItsFramesAndStopsOnTheLast) {
    AddPictures({{"rgb.an", 40, 40, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF}}});
    Load("Animation", "ani_name='rgb.an' repeat_times='1'");
    for (Color expected : {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF}) {
        Frame(50);
        EXPECT_EQ(Draw().At(120, 120), expected);
    }
    EXPECT_EQ(m_nFinishes, 1);

    // An unknown picture name is no error; the window just shows no frame of it.
    Load("Animation", "ani_name='unknown.an'");
    Wait(200);
    EXPECT_EQ(Draw().At(120, 120), 0xFF808080);
}

TEST_F(EffectsTest, ATurnEndsOnItsEndAngle) {
    // With no end angle given, a turn ends on 0 wherever it began. A backward run ends on its
    // start, here 30.
    const std::pair<const char*, float> cases[] = {
        {"", 0},
        {"start_angle='270' elapse='20' period='200'", 0},
        {"end_angle='90' elapse='20' period='200'", 90},
        {"start_angle='30' end_angle='90' enable_backward='1'", 30},
    };
    for (const auto& test : cases) {
        auto& turn = Load<CCircumgyrateEffect>("Circumgyrate", Format("startdirectly='1' %s", test.first));
        Wait(1100);
        EXPECT_NEAR(ToDegrees(turn.GetAngle()), test.second, 0.01) << test.first;
        EXPECT_EQ(m_nFinishes, 1) << test.first;
    }
}

TEST_F(EffectsTest, AStoppedTurnGoesBackToItsStart) {
    auto& turn = Load<CCircumgyrateEffect>("Circumgyrate", "start_angle='30' startdirectly='1'");
    Wait(300);
    turn.Reset();
    Wait(100);
    EXPECT_NEAR(ToDegrees(turn.GetAngle()), 30, 0.01);
}

TEST_F(EffectsTest, ANeedleThatIsAimedEveryFrameFollows) {
    for (const char* attributes : {"elapse='10'", "elapse='20'", "elapse='50'"}) {
        auto& needle = Load<CCircumgyrateEffect>("Circumgyrate", attributes);
        for (const float degrees : {129.0f, 53.0f}) {
            for (int frame = 0; frame < 20; ++frame) {
                // Aimed anew before each frame: a call that began the turn from scratch could keep
                // the needle from ever arriving.
                needle.RotateTo(degrees);
                Frame();
            }
            EXPECT_NEAR(ToDegrees(needle.GetAngle()), degrees, 0.1) << attributes;
        }
    }
}

TEST_F(EffectsTest, AWheelSpinsUpComesToRestAndTurnsToAnAngle) {
    auto& wheel = Load<CCircumgyrateEffect>("Circumgyrate", "elapse='20' repeat_times='-1' startdirectly='1'");
    const float fullSpeed = wheel.GetSpeed();
    // Ten steps of 20 ms take the wheel from rest to full speed: half of it after 100 ms, all of
    // it before 300 ms.
    wheel.SetStep(10, 0);
    Wait(100);
    EXPECT_NEAR(wheel.GetSpeed(), fullSpeed / 2, 1e-4);
    Wait(200);
    EXPECT_EQ(wheel.GetSpeed(), fullSpeed);

    wheel.SpinDownTo(10, 2.0f);
    Wait(2000);
    EXPECT_EQ(wheel.GetSpeed(), 0);

    wheel.RotateTo(300);
    Wait(200);
    EXPECT_NEAR(ToDegrees(wheel.GetAngle()), 300, 0.01);
}

}  // namespace
