/*
 * Drives a bare CScreen frame by frame through LeaveTo and checks when the change of state is
 * requested. The fixture's m_screens records the requests and can declare a state missing. Since
 * the record is compared whole, a second request would fail a test as well.
 */
#include "state/common/Screen.h"

#include "2DControl/dialog/NoticeDlg.h"
#include "support/UiFixture.h"

namespace {

// Makes the two members public so that the tests can call them directly.
class CLeavingScreen final : public CScreen {
public:
    using CScreen::LeaveTo;
    using CScreen::TickScope;
};

class ScreenTest : public CUiFixture {
protected:
    // Runs whole frames until at least ms have passed, so a time that is no multiple of kFrameMs
    // is rounded up.
    void Run(uint32_t ms) {
        for (uint32_t passed = 0; passed < ms; passed += kFrameMs) {
            Frame();
            m_screen.TickScope();
            // As in the game, every frame is drawn: the fade moves on as it is.
            Ui().RenderFade();
        }
    }

    CLeavingScreen m_screen;
};

TEST_F(ScreenTest, LeavesOnceAfterTheFade) {
    int lastSteps = 0;
    m_screen.LeaveTo(StateId::Shop,
                     {.waitText = "请稍候……", .changeBackground = false, .lastStep = [&] { ++lastSteps; }});
    // Leaving has already begun, so this call must change nothing, although its zero fade would
    // finish first.
    m_screen.LeaveTo(StateId::Room, {.fadeMs = 0, .changeBackground = false});
    Run(990);
    EXPECT_EQ(Ui().GetMessageBox()->GetText(), "请稍候……");
    EXPECT_TRUE(m_screens.requests.empty());
    Run(100);
    EXPECT_EQ(m_screens.requests, std::vector{StateId::Shop});
    EXPECT_EQ(lastSteps, 1);
}

TEST_F(ScreenTest, WaitsForItsExitEffect) {
    LoadScreen("<Effects><AlphaBlend name='out' period='400' startdirectly='1'/></Effects>");
    m_screen.LeaveTo(
        StateId::Room,
        {.waitText = {}, .fadeMs = 0, .changeBackground = false, .exitEffect = m_screen.FindEffect("out")});
    // With no fade, only the effect can hold the request back.
    Run(150);
    EXPECT_FALSE(Ui().GetMessageBox());
    EXPECT_TRUE(m_screens.requests.empty());
    Run(150);
    EXPECT_EQ(m_screens.requests, std::vector{StateId::Room});
}

TEST_F(ScreenTest, AScreenThatIsNotThereIsRefusedAndTheScreenStays) {
    m_screens.missing = {StateId::Shop};
    m_screen.LeaveTo(StateId::Shop, {.waitText = "请稍候……", .fadeMs = 0});
    Run(100);
    EXPECT_TRUE(m_screens.requests.empty());
    EXPECT_FALSE(Ui().GetMessageBox()) << "refused before it blocks the screen, and no notice of what is missing";

    // The screen may still leave for another.
    m_screen.LeaveTo(StateId::Room, {.fadeMs = 0, .changeBackground = false});
    Run(100);
    EXPECT_EQ(m_screens.requests, std::vector{StateId::Room});
}

}  // namespace
