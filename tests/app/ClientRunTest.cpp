/*
 * Runs the client from RunClient to its return, and also steps one frame by frame. The CRunTest
 * cases give the file system a game directory of their own and judge a run by the returned flag,
 * the log file and the recorded messages and links. The CFrameTest cases start on a blank screen
 * and read window, cursor, input and clock between steps.
 */
#include "app/Client.h"
#include "app/CommandLine.h"
#include "base/Gbk.h"
#include "drive/VirtualDisplay.h"
#include "platform/CrashNote.h"
#include "platform/Desktop.h"
#include "platform/Device.h"
#include "platform/FileSystem.h"
#include "platform/PlatformIni.h"
#include "platform/Window.h"
#include "state/State.h"
#include "support/ClientTest.h"
#include "support/TestPaths.h"
#include "system/CursorMgr.h"
#include "system/InstanceMgr.h"
#include "system/WindowWnd.h"
#include "system/input/InputMgrDInput.h"

#include <csignal>

namespace {

class CQuittingScreen final : public IState {
    void MainStep() override { IScreens::Get().Quit(); }
};

class CRunTest : public testing::Test {
protected:
    // m_game is built before this body runs, though declared below it, so its path is ready to
    // become the root.
    CRunTest() {
        Clock::UseSteppedTime();
        FileSystem::SetRoot(m_game.Path());
        PlatformIni::Load();
    }

    static std::string Log() { return std::string(AsText(FileSystem::Read(kLogFileName).value_or(Bytes()))); }

    CScratchGame m_game{SampleGameDir()};
};

TEST_F(CRunTest, ACleanExitDeletesTheLogAndOpensTheExitPage) {
    PlatformIni::Set("web.exit_page", "https://example.org/bye");
    EXPECT_TRUE(RunClient({}, {.makeState = [](StateId) { return std::make_unique<CQuittingScreen>(); }}));

    EXPECT_FALSE(FileSystem::IsFile(kLogFileName));
    const HeadlessRecord shown = TakeHeadlessRecord();
    EXPECT_TRUE(shown.messages.empty());
    EXPECT_EQ(shown.links, std::vector<std::string>{"https://example.org/bye"});
}

TEST_F(CRunTest, InARealWindowAKeyReachesTheScreen) {
    class CKeyScreen final : public IState {
    public:
        explicit CKeyScreen(const CVirtualDisplay& display) : m_display(display) {}

    private:
        void MainStep() override {
            // The key is asked for from inside the run, because the run ends only once the screen
            // quits. The exchange is evaluated only while the window is active: the first such
            // step gets false and sends the key, later ones get true.
            if (CWindowWnd::Get().IsActive() && !std::exchange(m_bAsked, true)) m_display.Do("keydown q");
            if (CInputMgrDInput::Get().IsKeyDown(kKeyQ)) IScreens::Get().Quit();
        }
        const CVirtualDisplay& m_display;
        bool m_bAsked = false;
    };
    // Drawing offscreen keeps the driver loaded, so that the leak checker can tell its leftovers from ours.
    CDevice(1, 1).Present();
    Clock::UseRealTime();
    const CVirtualDisplay display;
    const auto makeState = [&](StateId) { return std::make_unique<CKeyScreen>(display); };
    EXPECT_TRUE(RunOnDesktop([&] { return RunClient({}, {.makeState = makeState}); }));
}

TEST_F(CRunTest, AMissingArchiveIsShownAndLeavesTheLog) {
    FileSystem::Remove("Datas.sai");
    EXPECT_FALSE(RunClient({}));

    const HeadlessRecord shown = TakeHeadlessRecord();
    ASSERT_EQ(shown.messages.size(), 1u);
    EXPECT_TRUE(Gbk::Contains(shown.messages[0], "Can't open arc index file [Datas.sai]"));
    EXPECT_TRUE(shown.links.empty());
    EXPECT_TRUE(Gbk::Contains(Log(), "<Message>Can't open arc index file [Datas.sai]</Message>"));
    EXPECT_TRUE(Gbk::Contains(Log(), "<OS>Linux "));
    EXPECT_TRUE(Log().ends_with("</RuntimeLog>\n"));
}

TEST_F(CRunTest, AnErrorInAFrameEndsTheRunWhileALoaderIsAtWork) {
    // The loader fills a member of the screen, 1 << 20 or 1,048,576 bytes, while Render throws.
    // The screen has to outlive the loader as the run unwinds, or the resize would touch freed
    // memory.
    class CFailingScreen final : public IState {
        void Load2DInterface() override { m_data.resize(1 << 20); }
        void Render() override { throw std::length_error("too long"); }
        Bytes m_data;
    };
    EXPECT_FALSE(RunClient({}, {.makeState = [](StateId) { return std::make_unique<CFailingScreen>(); }}));
    EXPECT_TRUE(Gbk::Contains(Log(), "<Message>too long</Message>"));
}

TEST_F(CRunTest, ACrashIsAppendedToTheLog) {
    FileSystem::Save(kLogFileName, AsBytes("before\n"));
    // The statement runs in a child process, so the signal does not end the tests, and the file
    // the child wrote is read here afterwards. KilledBySignal also demands that the signal still
    // kills the process after the note is written.
    EXPECT_EXIT((InstallCrashNote(m_game.Path() / kLogFileName), std::raise(SIGILL)), testing::KilledBySignal(SIGILL),
                "");
    EXPECT_EQ(Log(), "before\n<ExceptionCode>00000004</ExceptionCode>\n<ExceptionAddr>00000000</ExceptionAddr>\n");
}

TEST(CommandLine, NeedsThreeTokens) {
    const auto parse = [](std::string_view line) {
        const auto parsed = ParseCommandLine(Gbk::Tokens(line));
        return parsed ? Format("%s %d %d %d", parsed->host, parsed->port, parsed->movieThread, parsed->areaId) : "";
    };
    EXPECT_EQ(parse("host 80"), "");
    EXPECT_EQ(parse("host 80 2"), "host 80 0 0");
    EXPECT_EQ(parse("host 80 1 -IGA"), "host 80 1 0");
    // 258 is 256 + 2 and comes back as its low byte, 2. In the case above, -IGA stands in the
    // area's place and gives 0.
    EXPECT_EQ(parse("host 80 1 258 -IGA"), "host 80 1 2");
}

using CFrameTest = CClientTest;

TEST_F(CFrameTest, PrintScreenSavesOnePicture) {
    StartOnBlankScreen();
    Play("key PrintScreen down\n wait 2000");
    const auto names = FileSystem::List("screensave");
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(names[0].starts_with("202406") && names[0].ends_with(".bmp")) << names[0];
    EXPECT_EQ(DecodeImage(*FileSystem::Read("screensave\\" + names[0]), names[0]).width, 800);
}

TEST_F(CFrameTest, ARecordedFrameLastsFiftyMilliseconds) {
    StartOnBlankScreen();
    const uint32_t start = LocalTime().Now();
    IGameMgr::Get().SetRecording(true);
    Client().Step();
    Client().Step();
    IGameMgr::Get().SetRecording(false);
    Client().Step();
    // Two recorded frames of 50 ms and one ordinary frame of 10 ms: 2 * 50 + 10 = 110.
    EXPECT_EQ(LocalTime().Now() - start, 110u);
}

TEST_F(CFrameTest, TheGameCursorLastsAFrameAndTheHammerStays) {
    StartOnBlankScreen();
    const auto arrowAfterAFrame = [this] {
        Client().Step();
        return CWindow::Get().HasArrowCursor();
    };
    for (const CursorType type : {CursorType::Game, CursorType::Hammer}) {
        CCursorMgr::Get().SetCursorType(type);
        // Each call steps a frame of its own. After the first, neither type shows the arrow; after
        // the second, Game has given way to it and Hammer has not.
        EXPECT_FALSE(arrowAfterAFrame());
        EXPECT_EQ(arrowAfterAFrame(), type == CursorType::Game);
    }
}

TEST_F(CFrameTest, KeysWaitWhileTheWindowIsInactive) {
    StartOnBlankScreen();
    const CInputMgrDInput& input = CInputMgrDInput::Get();
    Client().SetKey(kKeyA, true);
    Client().Inject({.kind = InputKind::FocusLost});
    // B is pressed once, without focus, and not sent again, so the press has to be kept until the
    // focus is back and a frame has run. A, held when the focus goes, must read as up.
    Client().SetKey(kKeyB, true);
    EXPECT_FALSE(input.IsKeyDown(kKeyA) || input.IsKeyDown(kKeyB));

    Client().Inject({.kind = InputKind::FocusGained});
    Client().Step();
    EXPECT_TRUE(input.IsKeyDown(kKeyB));
}

TEST_F(CFrameTest, FullScreenIsRemembered) {
    // This has to be set before the start, which takes the mode from the file. The first byte is
    // the flag: 1 opens full screen, and leaving it writes 0 back.
    Options().prepare = [] { FileSystem::Save("config.dat", Bytes{1}); };
    StartOnBlankScreen();
    EXPECT_TRUE(CWindow::Get().IsFullScreen());
    CWindowWnd::Get().SetFullScreen(false);
    EXPECT_FALSE(CWindow::Get().IsFullScreen());
    EXPECT_EQ(FileSystem::Read("config.dat")->front(), 0);
}

}  // namespace
