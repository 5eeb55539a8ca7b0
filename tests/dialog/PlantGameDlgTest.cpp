#include "dialog/plant/PlantGameDlg.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlProgressBar.h"
#include "data/house/GrowLog.h"
#include "net/msg/Plant.h"
#include "platform/InputEvent.h"
#include "sound/SoundEffectMgr.h"
#include "state/State.h"
#include "support/ClientTest.h"
#include "system/Screens.h"

namespace {

/// The judged point of each track's flower lies this far right of its left edge.
constexpr std::array<float, 2> kHitOffset{65.0f, 46.0f};

class PlantGameDlgTest : public CClientTest {
protected:
    IState& Open(uint8_t joint, bool ownHouse = true) {
        IState& screen = StartOnBlankScreen(StateId::MyHouse);
        CGrowLog::Get().m_bOwnHouse = ownHouse;
        screen.Open<CPlantGameDlg>(3, joint);
        Play("expect-shown winnormal\nexpect-hidden wingame\nexpect-disabled BNplayAgain");
        return screen;
    }

    static const Ctl2D::CCtlBase* Control(std::string_view name) { return CQelUIMgr::Get().FindControl(name); }
    static bool Shown(std::string_view name) {
        const Ctl2D::CCtlBase* control = Control(name);
        return control && control->IsVisible();
    }
    static int Bar(int track) {
        return dynamic_cast<const Ctl2D::CCtlProgressBar&>(*Control(Format("Flower_progress%d", track))).GetPos();
    }
    static float TargetX() {
        const Ctl2D::CCtlBase& line = *Control("LabelGamestart");
        return line.GetPosition().x + static_cast<float>(line.GetWidth()) / 2;
    }

    /// The track whose flower is on its way; its pot goes wherever the flower goes.
    static int FlowerTrack() {
        for (int track = 0; track < 2; ++track) {
            if (Shown(Format("Huapen%d", track))) return track;
        }
        return -1;
    }
    static float FlowerX(int track) { return Control(Format("Huapen%d", track))->GetPosition().x; }

    int NextFlower() {
        Client().Expect("a flower", [] { return FlowerTrack() >= 0; });
        return FlowerTrack();
    }
    /// Until the flower has left the track and the next one, if any, has taken its place.
    void WaitGone(int track) {
        float last = FlowerX(track);
        Client().Expect(
            "the flower gone",
            [&] {
                if (!Shown(Format("Huapen%d", track)) || FlowerX(track) > last) return true;
                last = FlowerX(track);
                return false;
            },
            20000);
    }

    /// Presses the space bar as the flower comes so near the line that the press's flash ends with the flower on it
    /// (on easy, the flashes of the sample last as long as the flower takes for these distances).
    void Press(int track) {
        constexpr std::array<float, 2> kAhead{23.0f, 23.0f};
        Client().Expect(
            "the flower near the line", [&] { return FlowerX(track) + kHitOffset[track] - TargetX() <= kAhead[track]; },
            20000);
        Client().SetKey(kKeySpace, true);
    }
    /// Presses as the next flower comes and waits until it grows.
    int Grow() {
        const int track = NextFlower();
        Press(track);
        Client().Expect("the flower caught", [&] { return Shown(Format("Flower_progress%d", track)); });
        return track;
    }
    /// Catches the next flower and lets go once the bar shows `release` or more; gives the track.
    int Catch(int release) {
        const int track = Grow();
        Client().Expect(
            "the flower grown", [&] { return Bar(track) >= release; }, 10000);
        Client().SetKey(kKeySpace, false);
        Client().Step();
        return track;
    }
    void LetPass() { WaitGone(NextFlower()); }
    static bool GrowingHeard() { return CSoundEffectMgr::Get().IsEffectPlaying(kGrowingSound); }

    static constexpr int kGrowingSound = 276;
};

// The flowers slide and the catching bar stands on the tracks, down to the bottom right corner: the play-again button
// stands clear of them.
TEST_F(PlantGameDlgTest, ThePlayAgainButtonCoversNoTrack) {
    Open(0);
    const auto onScreen = [](std::string_view name) {
        const Ctl2D::CCtlBase& control = *Control(name);
        return control.LocalRectToScreen(Rect::FromSize(0, 0, control.GetWidth(), control.GetHeight()));
    };
    EXPECT_TRUE(onScreen("BNplayAgain").Intersect(onScreen("track")).IsEmpty());
}

TEST_F(PlantGameDlgTest, TheMiniGameMarkLastsAsLongAsTheDialogAndEscapeDoesNotEndIt) {
    Open(0);
    EXPECT_TRUE(IScreens::Get().HandOver().miniGame);
    Play("key Escape\nwait 100\nexpect-shown winnormal\nclick BNclose\nexpect-hidden winnormal\nwait 100");
    EXPECT_FALSE(IScreens::Get().HandOver().miniGame);
    Play("expect-not-sent 13048");
}

TEST_F(PlantGameDlgTest, AGameOpenedAgainKeepsTheMarkUntilItCloses) {
    Open(0).Open<CPlantGameDlg>(4, 0);
    Play("wait 100\nexpect-shown winnormal");
    EXPECT_TRUE(IScreens::Get().HandOver().miniGame);
    Play("click BNclose\nexpect-hidden winnormal\nwait 100");
    EXPECT_FALSE(IScreens::Get().HandOver().miniGame);
}

TEST_F(PlantGameDlgTest, FiveMissedFlowersLoseBeforeTheTwelfthAndASingleCareReportsNothing) {
    Open(0);
    Shot("plant-game-start");
    Play("click start\nexpect-shown wingame\nexpect-shown life4");
    for (int flower = 0; flower < 5; ++flower) LetPass();
    Play("expect-shown Lose\nexpect-hidden Win\nexpect-enabled BNplayAgain\nexpect-hidden life0");
    Play("click BNplayAgain\nexpect-shown winnormal\nexpect-hidden wingame\nexpect-disabled BNplayAgain");
    Play("click BNclose\nexpect-hidden winnormal\nexpect-not-sent 13048");
}

TEST_F(PlantGameDlgTest, AJointCareReportsALossToo) {
    Open(1, false);
    CGrowLog::Get().m_bJointCare = true;
    Play("click hard\nclick start");
    for (int flower = 0; flower < 5; ++flower) LetPass();
    // Pot, cheer-up, joint, lost, hard, the love house, the log's joint mark.
    Play("expect-shown Lose\nclick BNclose\nexpect-sent 13048 u8:3 u8:2 u8:1 u8:0 u8:3 u8:0 u8:1");
    EXPECT_FALSE(CGrowLog::Get().m_bJointCare);
}

TEST_F(PlantGameDlgTest, LettingGoTooEarlyOrTooLateFailsAndAPressFarFromTheLineJudgesNothing) {
    Open(0);
    Play("click start");
    // Pressed far too early: the flash ends 80 pixels or more away, so the flower may still be caught.
    const int track = NextFlower();
    Play("key Space\nwait 400");
    EXPECT_FALSE(Shown(Format("Bad%d", track)));
    EXPECT_EQ(Catch(90), track);
    EXPECT_TRUE(Shown(Format("Notfull_progress%d", track)));
    EXPECT_FALSE(Shown(Format("flowergood%d", track)) || Shown(Format("perfect%d", track)));
    WaitGone(track);

    // Held on past full grown: over-full, while the space bar is still down.
    const int next = NextFlower();
    Press(next);
    Client().Expect(
        "over-full", [&] { return Shown(Format("Full%d", next)); }, 10000);
    EXPECT_FALSE(Shown(Format("flowergood%d", next)));
    Client().SetKey(kKeySpace, false);
    WaitGone(next);

    // Let go at once: missed the line entirely.
    const int third = NextFlower();
    Press(third);
    Client().SetKey(kKeySpace, false);
    Client().Expect("missed", [&] { return Shown(Format("Bad%d", third)); });
}

TEST_F(PlantGameDlgTest, TheGrowingSoundEndsWithTheFlowerThoughAnotherSoundCameAfterItAndWithTheGame) {
    Open(0);
    Play("click start");
    const int track = Grow();
    EXPECT_TRUE(GrowingHeard());
    CSoundEffectMgr::Get().PlaySE(281);
    Client().SetKey(kKeySpace, false);
    Client().Step();
    EXPECT_FALSE(GrowingHeard());
    WaitGone(track);

    Grow();
    EXPECT_TRUE(GrowingHeard());
    Play("click BNclose\nexpect-hidden winnormal\nwait 100");
    EXPECT_FALSE(GrowingHeard());
}

TEST_F(PlantGameDlgTest, TwelvePerfectFlowersWinAndTheResultGoesOutFiveSecondsLater) {
    Open(0);
    Play("click start");
    for (int flower = 0; flower < CPlantGameDlg::kTurns; ++flower) {
        const int track = Catch(99);
        if (flower == 0) Shot("plant-game-perfect");
        EXPECT_TRUE(Shown(Format("perfect%d", track))) << "flower " << flower;
        WaitGone(track);
    }
    Play("expect-shown Win\nexpect-disabled BNplayAgain\nwait 4500\nexpect-not-sent 13048");
    // Pot, cheer-up, alone, won, easy, the own house, no joint mark.
    Play("wait 600\nexpect-sent 13048 u8:3 u8:2 u8:0 u8:1 u8:1 u8:1 u8:0\nexpect-hidden wingame");
    EXPECT_FALSE(IScreens::Get().HandOver().miniGame);
}

}  // namespace
