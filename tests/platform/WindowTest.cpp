/*
 * Tests how a window turns raw input into queued events, how a letterboxed window maps to the
 * frame, and how web links are handed to a launcher. The window tests inject input, move the
 * stepped clock between injections, and then take the queue.
 */
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "base/Log.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/FileSystem.h"
#include "platform/Letterbox.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"

namespace {

using enum InputKind;

// The clock is shared by the whole process, so the fixture returns it to real time for the tests
// that follow.
class Window : public testing::Test {
protected:
    Window() { Clock::UseSteppedTime(); }
    ~Window() override { Clock::UseRealTime(); }

    std::vector<InputKind> TakeKinds() {
        // TakeEvents replaces what the list held and empties the queue, so the events stay in the
        // member for closer checks until the next take.
        window.TakeEvents(events);
        std::vector<InputKind> kinds;
        for (const InputEvent& event : events) kinds.push_back(event.kind);
        return kinds;
    }

    CWindow window;
    std::vector<InputEvent> events;
};

TEST_F(Window, KeysKeepTheirArrivalTimesAndArePressedOnlyOnce) {
    window.Inject({.kind = KeyDown, .key = kKeyRightShift});
    Clock::Advance(7);
    window.Inject({.kind = KeyDown, .key = kKeyLeft});
    window.Inject({.kind = KeyDown, .key = kKeyLeft});
    window.Inject({.kind = KeyUp, .key = kKeyRightShift});
    // This key was never down, so its release gives no event; the second press of a held key above
    // arrives as a repeat.
    window.Inject({.kind = KeyUp, .key = kKeyA});
    Clock::Advance(100);

    ASSERT_EQ(TakeKinds(), (std::vector{KeyDown, KeyDown, KeyRepeat, KeyUp}));
    EXPECT_EQ(events[0].time, Clock::kStartMs);
    EXPECT_EQ(events[1].time, Clock::kStartMs + 7);
    EXPECT_TRUE(events[1].shift);
    EXPECT_FALSE(events[3].shift);
    EXPECT_TRUE(TakeKinds().empty());
}

TEST_F(Window, LosingTheFocusLetsGoOfKeysAndTheMat) {
    window.Inject({.kind = KeyDown, .key = kKeyLeftAlt});
    window.Inject({.kind = MatDown, .matButton = 3});
    window.Inject({.kind = FocusLost});
    // Input that comes without the focus is dropped. The releases stand before FocusLost in the
    // queue, so nothing is still held when that event is handled.
    window.Inject({.kind = MatDown, .matButton = 4});
    EXPECT_EQ(TakeKinds(), (std::vector{KeyDown, MatDown, KeyUp, MatUp, FocusLost}));
    EXPECT_FALSE(window.HasFocus());
}

TEST_F(Window, ADoubleClickIsAQuickPairOnOneSpot) {
    using enum MouseButton;
    // A pair must come within less than 500 ms, at the same x. A double click ends its pair, so
    // the third click starts anew. Each button remembers its own first click: the left pair of
    // clicks 6 and 8 holds although a right click comes between.
    const struct {
        uint32_t pause;
        int x;
        bool isDouble;
        MouseButton button = Left;
    } clicks[] = {{0, 5, false}, {499, 5, true},      {1, 5, false},         {500, 5, false},
                  {1, 6, false}, {1, 6, true},        {1, 6, false},         {1, 6, false, Right},
                  {1, 6, true},  {1, 6, true, Right}, {1, 6, false, Middle}, {1, 7, false, Middle}};
    for (const auto& click : clicks) {
        Clock::Advance(click.pause);
        window.Inject({.kind = MouseDown, .button = click.button, .x = click.x});
        window.Inject({.kind = MouseUp, .button = click.button, .x = click.x});
        window.TakeEvents(events);
        EXPECT_EQ(events.at(0).doubleClick, click.isDouble) << "click " << &click - clicks;
    }
}

TEST(Letterbox, MapsAWideWindowOntoTheFrame) {
    const Letterbox box{{800, 600}, {1920, 1080}};
    // The height limits the scale to 1080 / 600 = 1.8. The frame is then 1440 wide, which leaves
    // bars of 240 on either side.
    EXPECT_EQ(box.Area(), (Rect{240, 0, 1680, 1080}));
    EXPECT_EQ(box.ToFrame({1679, 1079}), (Point{799, 599}));
    // One pixel into the bar is -0.56 of a frame pixel. It must round down to -1, as cutting it to
    // 0 would place it inside the frame.
    EXPECT_EQ(box.ToFrame({239, 0}), (Point{-1, 0}));
    EXPECT_EQ(box.ToWindow({400, 300}), (Point{960, 540}));
}

TEST(Desktop, OpensOnlyWebLinks) {
    for (const char* url : {"file:///etc/passwd", "--help", "httpx://a", " http://a", "http://a\nb", ""})
        EXPECT_TRUE(OpenLink(url).Failed()) << url;
    EXPECT_EQ(OpenLink("HTTPS://example.org/?a=1&b=2").Outcome(), LinkOutcome::Opened);
    EXPECT_EQ(TakeHeadlessRecord().links, std::vector<std::string>{"HTTPS://example.org/?a=1&b=2"});
}

/// The outcome once the launcher has ended, which takes it a moment.
LinkOutcome Settled(const CLinkOpening& opening) {
    // Uses real time, as a real process is awaited. When the 20 seconds run out, the result is
    // still Pending, which fails the comparison instead of hanging the test.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (opening.Outcome() == LinkOutcome::Pending && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return opening.Outcome();
}

TEST(Desktop, ALinkIsOpenedOnlyIfItsLauncherDidItsWork) {
    const CTempDir folder;
    const std::string written = (folder.Path() / "argument").string();
    struct Case {
        std::vector<std::string> launcher;
        LinkOutcome outcome;
    };
    const Case cases[] = {
        {{"true"}, LinkOutcome::Opened},
        {{"false"}, LinkOutcome::Failed},
        {{"sh", "-c", "kill -9 $$"}, LinkOutcome::Failed},
        // The address is its one argument, as it stands: no shell reads it.
        {{"sh", "-c", "printf %s \"$1\" >" + written, "launcher"}, LinkOutcome::Opened},
    };
    // Holds characters that a shell would act on, so any shell reading it would alter the written
    // argument.
    const std::string url = "https://example.org/?a=1;b=$(touch x)`id`'\" c&d";
    for (const Case& c : cases) {
        SetLinkLauncher(c.launcher);
        EXPECT_EQ(Settled(OpenLink(url)), c.outcome) << c.launcher.back();
    }
    const auto argument = FileSystem::ReadPath(written);
    ASSERT_TRUE(argument);
    EXPECT_EQ(AsText(*argument), url);

    // A launcher that is not there fails at once, and says so.
    std::vector<std::string> logged;
    {
        CLogger logger;
        logger.AddTarget(std::make_unique<CLogCapture>(logged));
        SetLinkLauncher({"/nonexistent/tarvio-launcher"});
        EXPECT_TRUE(OpenLink(url).Failed());
    }
    // The launcher setting outlasts the test, so it is cleared here.
    SetLinkLauncher({});
    EXPECT_EQ(logged,
              std::vector<std::string>{
                  "Cannot start the browser's launcher /nonexistent/tarvio-launcher: No such file or directory"});
    EXPECT_TRUE(TakeHeadlessRecord().links.empty());
}

}  // namespace
