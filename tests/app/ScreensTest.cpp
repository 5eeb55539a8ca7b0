/*
 * Drives the client from screen to screen and checks in what order screens are built, left, loaded
 * and given messages. Every screen is replaced by one that notes its events in a journal and runs
 * a loader chosen by the test. The tests request a state, step or wait, and then compare the
 * journal, the current id, the sent messages or the layers of the interface. The journal and the
 * loader are shared by the fixture and its screens, so a test sets the loader before it requests
 * the screen that is to run it.
 */
#include <future>

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlStatic.h"
#include "data/UIPreloader.h"
#include "data/room/RoomData.h"
#include "net/msg/Link.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/FileSystem.h"
#include "standin/StandIn.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "support/ClientTest.h"
#include "system/files/Pack.h"
#include "system/render/UIPicMgr.h"

namespace {

using Journal = std::vector<std::string>;

/// Writes down what happens to it. Its loading picture is the file red.png.
class CJournalScreen final : public IState {
public:
    // A new screen is built while the old one still stands: the journal has "6 new" before "1
    // leave for 6".
    CJournalScreen(StateId id, Journal& journal, std::function<void()> load)
        : m_id(id), m_journal(journal), m_load(std::move(load)) {
        Note("new");
        SelectDefaultPack();
        AddLoadingPicture("red.png");
        // The handler only leaves a note, so the place of "message" in the journal tells when a
        // waiting message was delivered.
        OnMessage<ServerProbe>([this] { Note("message"); });
    }
    ~CJournalScreen() override { Note("delete"); }

private:
    void PreLoad() override { Note("preload"); }
    // This runs off the thread that steps the client: a test can block it and Step still returns.
    // It writes no note itself, as the journal has no lock.
    void Load2DInterface() override { m_load(); }
    void DrawLoading() override { DrawLoadingPicture(0, HAlign::Right, VAlign::Bottom); }
    void Initialize() override {
        Note("initialize");
        // The loading picture of this frame is still there.
        const Image frame = CDevice::Get().ReadFrame();
        // The picture is 10 by 20 and sits in the bottom right corner of 800 by 600, so its top
        // left pixel is (790, 580). The black pixel beside it shows that the picture was neither
        // stretched nor moved.
        if (frame.At(790, 580) == 0xFFFF0000 && frame.At(789, 580) == kBlack) Note("was red");
    }
    // The current id has already changed when the old screen is told to leave, hence "1 leave for
    // 6" and not "1 leave for 1".
    void Leave() override { Note(Format("leave for %d", IScreens::Get().GetCurrentId())); }
    void Note(std::string_view event) { m_journal.push_back(Format("%d %s", m_id, event)); }

    StateId m_id;
    // Even the destructor writes here, so the journal has to outlive every screen.
    Journal& m_journal;
    std::function<void()> m_load;
};

/// Before the fixture, so that it outlives the screens.
struct JournalHolder {
    Journal m_journal;
    // Does nothing by default, so that loading ends at once. Each screen takes a copy when it is
    // built; a later change reaches only the screens built after it.
    std::function<void()> m_load = [] {};
};

class CScreensTest : public JournalHolder, public CClientTest {
protected:
    // The options are set before the first use of Client(). The wait then lets each test begin on
    // the login screen.
    CScreensTest() {
        Options().prepare = [] {
            FileSystem::Save("red.png", EncodeImage(Image::Filled(10, 20, 0xFFFF0000), ImageType::Png));
        };
        Options().makeState = [this](StateId id) { return std::make_unique<CJournalScreen>(id, m_journal, m_load); };
        Client().WaitState(StateId::Login);
    }

    void Enter(StateId id) {
        Client().RequestState(id);
        Client().WaitState(id);
    }
    // Waits a fixed time and not for the state, because a refused or redirected request would
    // never reach the id asked for.
    StateId IdAfterRequesting(StateId id) {
        Client().RequestState(id);
        Client().Wait(50);
        return IScreens::Get().GetCurrentId();
    }
    /// Keeps the next screen loading, in real time, until the promise is kept.
    std::promise<void> HoldNextLoading() {
        Clock::UseRealTime();
        std::promise<void> release;
        // A std::function must be copyable and a plain future is not, hence share(). Should a test
        // end early, the destroyed promise also ends the wait, so the loader is not stuck.
        m_load = [released = release.get_future().share()] { released.wait(); };
        return release;
    }
};

TEST_F(CScreensTest, MessagesWaitWhileTheNextScreenLoadsBehindItsPicture) {
    Client().LogIn("anna");
    Client().SetDrawing(true);
    std::promise<void> release = HoldNextLoading();
    // Drops the notes of the login screen's own start, so that the comparison below begins with
    // the request.
    m_journal.clear();

    Client().RequestState(StateId::Room);
    Client().Link().Push(ServerProbe{});
    for (int frame = 0; frame < 3; ++frame) Client().Step();
    EXPECT_TRUE(IScreens::Get().IsBusy());
    // No answer yet: the probe stays queued, although three frames have run since it was pushed.
    EXPECT_FALSE(Client().WasSent(ServerProbeAck::kId));

    release.set_value();
    Client().ExpectSent<ServerProbeAck>();
    // The old screen is gone before the new one preloads, and the message comes last, after
    // Initialize.
    EXPECT_EQ(m_journal,
              (Journal{"6 new", "1 leave for 6", "1 delete", "6 preload", "6 initialize", "6 was red", "6 message"}));
    EXPECT_EQ(IScreens::Get().GetPreviousId(), StateId::Login);
}

TEST_F(CScreensTest, ClosingTheWindowWhileLoadingQuitsOnceLoaded) {
    std::promise<void> release = HoldNextLoading();
    Client().RequestState(StateId::DbgMenu);
    Client().CloseWindow();
    // The close request is held back while the loader is blocked. Once released, the client quits
    // without asking, so no dialog may be open.
    EXPECT_FALSE(Client().HasQuit());

    release.set_value();
    Play("expect-quit");
    EXPECT_FALSE(IScreens::Get().IsQuitDialogOpen());
}

TEST_F(CScreensTest, ASecondCloseRequestKeepsTheOpenQuitDialog) {
    Client().CloseWindow();
    // The handle follows this very button. Looking it up by name again would also find the button
    // of a dialog that had been closed and rebuilt.
    const CtlHandle<> ok = &Client().Control("Dialog-OK");
    Play("close-window\nwait 100");
    EXPECT_TRUE(ok);
    EXPECT_FALSE(Client().HasQuit());
}

TEST_F(CScreensTest, WhateverALoaderThrowsIsFatalOnTheMainThread) {
    // Not a CQelException: Step has to turn whatever the loader threw into one, and keep its text.
    m_load = [] { throw std::out_of_range("no such stage"); };
    Client().RequestState(StateId::DbgMenu);
    EXPECT_THROW(Client().Step(), CQelException);
    EXPECT_TRUE(Client().Problems().TakeErrors("IState::Update: no such stage"));
}

// However long the loader's text, the player is told all of it.
TEST_F(CScreensTest, ALoadersErrorIsToldWhole) {
    // 12 + 200 + 11 = 223 characters, with an ending unlike the filling, so a text cut anywhere is
    // not found.
    const std::string text = "cannot load " + std::string(200, 'x') + " to the end";
    m_load = [&text] { throw std::runtime_error(text); };
    Client().RequestState(StateId::DbgMenu);
    try {
        Client().Step();
        ADD_FAILURE() << "the error was not fatal";
    } catch (const CQelException& error) {
        EXPECT_NE(std::string_view(error.what()).find(text), std::string_view::npos);
    }
    EXPECT_TRUE(Client().Problems().TakeErrors("IState::Update: " + text));
}

// Nobody logs in here. Each line starts from the screen that the line before it left: the web
// pages open from the login but not from the scene test.
TEST_F(CScreensTest, OnlyScreensThatNeedNoServerOpenWithoutOne) {
    EXPECT_EQ(IdAfterRequesting(StateId::Lobby), StateId::Login);
    EXPECT_EQ(IdAfterRequesting(StateId::Web), StateId::Web);
    EXPECT_FALSE(Client().BoxText()) << "the web pages do not miss the connection";
    EXPECT_EQ(IdAfterRequesting(StateId::SceneTest), StateId::SceneTest);
    EXPECT_EQ(IdAfterRequesting(StateId::Web), StateId::SceneTest);
    EXPECT_EQ(IdAfterRequesting(StateId::Login), StateId::Login);
}

TEST_F(CScreensTest, RequestsAreRedirectedAndOnlyTheStarAgencyRebuildsItself) {
    Client().LogIn("anna");
    CHandOverState& handOver = IScreens::Get().HandOver();
    // The flag sends the request for the room to the hall, and the screen first wanted is kept in
    // redirectedTarget.
    handOver.hallRedirect = true;
    EXPECT_EQ(IdAfterRequesting(StateId::Room), StateId::CommunityHall);
    EXPECT_EQ(handOver.redirectedTarget, StateId::Room);
    handOver.hallRedirect = false;

    for (const StateId id : {StateId::CommunityHall, StateId::SuperStar}) {
        Enter(id);
        m_journal.clear();
        Enter(id);
        // An empty journal means that the second request built nothing.
        EXPECT_EQ(m_journal.empty(), id != StateId::SuperStar);
    }
}

TEST_F(CScreensTest, TheKeepAliveGoesOnceAMinuteAfterTheLoginScreen) {
    // The wait on the login screen is longer than a minute, so the silence is not merely a timer
    // that has yet to run out.
    Play("login anna\n frame 500\n wait 70000\n expect-not-sent 2100");
    Enter(StateId::Room);
    Play(R"(expect-sent 2100
            wait 55000
            expect-not-sent 2100
            expect-sent 2100)");
    CStateMgr::Get().OnLoggedOut();
    Play("wait 70000\n expect-not-sent 2100");
}

TEST_F(CScreensTest, ALostConnectionLeadsBackToTheLogin) {
    Client().LogIn("anna");
    Enter(StateId::Room);
    // The redirect is left on to show that it does not bend the way back to the login.
    IScreens::Get().HandOver().hallRedirect = true;
    Play("drop-link\n expect-box 与服务器连接中断!");

    Notice("another box");
    Play("expect-box 与服务器连接中断!\n click Dialog-Close\n wait-state 1\n expect-no-box");
}

// The play-time notice lies above the message boxes: once the link is lost it goes, so that the first click on the
// notice of the loss answers it.
TEST_F(CScreensTest, ALostConnectionPutsThePlayTimeNoticeAway) {
    Client().LogIn("anna");
    Enter(StateId::Lobby);
    CQelUIMgr::Get().ShowPlayTimeNotice("您累计在线时间已满3小时");
    Play("expect-shown FangChenMi-OK\ndrop-link\nexpect-box 与服务器连接中断!\nexpect-hidden FangChenMi-OK");
    Play("click Dialog-Close\nwait-state 1\nexpect-no-box");
}

// A screen that asks to leave while the link is down stays as it was until the loss is answered: a replay recorded
// to video keeps its panel, a dialog stays open. Only the tooltip goes, as with every request.
TEST_F(CScreensTest, ARefusedRequestLeavesTheScreenAsItWas) {
    Client().LogIn("anna");
    Enter(StateId::Room);
    CQelUIMgr& ui = CQelUIMgr::Get();
    CUIPicMgr::Get().LoadPics("replay\\");
    const CPackScope pack(kUiPack);
    ui.LoadRecordLayout("replay\\recordavi.xml");
    ui.LoadLayout(UiLayer::Dialog, "replay\\recordavi.xml");
    Play("drop-link\n expect-box 与服务器连接中断!");
    Ctl2D::CCtlStatic tip;
    ASSERT_TRUE(tip.Create({}, Rect{0, 0, 9, 9}));
    ui.ShowTooltip(0, 0, tip);

    EXPECT_EQ(IdAfterRequesting(StateId::Lobby), StateId::Room);
    // The request is dropped, not put off: otherwise the screen would change later on its own.
    EXPECT_EQ(CStateMgr::Get().GetRequestedId(), StateId::None);
    EXPECT_TRUE(ui.HasContent(UiLayer::Record));
    EXPECT_TRUE(ui.HasContent(UiLayer::Dialog));
    EXPECT_FALSE(ui.HasContent(UiLayer::Tooltip));
    ui.HideTooltip();
    Play("expect-box 与服务器连接中断!\n click Dialog-Close\n wait-state 1");
    EXPECT_FALSE(ui.HasContent(UiLayer::Record));
}

TEST_F(CScreensTest, TheBackgroundFollowsTheScreenAndTheArea) {
    for (const std::string name : {"BG_Lobby\\BG_Lobby", "BG_MatchLobby\\BG_Match"}) {
        // Only where the sample has no such layout: the archive comes first.
        FileSystem::Save("Datas\\UI\\BG\\" + name + ".xml",
                         AsBytes(R"(<Screen><Window x="0" y="0" w="1" h="1"/></Screen>)"));
    }
    Client().LogIn("anna");
    // Screen, area and whether a background is expected. The match lobby has one only in areas 5
    // and 6, not in 0; the room and the game in between must take the earlier one away.
    const std::tuple<StateId, uint16_t, bool> steps[] = {
        {StateId::Lobby, 0, true},      {StateId::MatchLobby, 0, false}, {StateId::Room, 0, false},
        {StateId::MatchLobby, 5, true}, {StateId::Gameplay, 5, false},   {StateId::MatchLobby, 6, true},
    };
    for (const auto& [id, area, hasBackground] : steps) {
        CRoomData::Get().m_wAreaId = area;
        Enter(id);
        EXPECT_EQ(CQelUIMgr::Get().HasContent(UiLayer::Background), hasBackground) << Format("%d in %d", id, area);
    }
}

TEST_F(CScreensTest, TheSelectionScreensPicturesArePreloadedOnce) {
    CUIPreloader& preloader = CUIPreloader::Get();
    // Ready while the login is open, asked for again after another screen, and dropped once the
    // selection screen itself has been entered.
    EXPECT_EQ(preloader.GetStatus(StateId::LobbySel), PreloadStatus::Preloaded);

    Enter(StateId::DbgMenu);
    EXPECT_EQ(preloader.GetStatus(StateId::LobbySel), PreloadStatus::Requested);
    Client().LogIn("anna");
    Enter(StateId::LobbySel);
    EXPECT_EQ(preloader.GetStatus(StateId::LobbySel), PreloadStatus::Dropped)
        << "nobody waits for a worker that has ended";
}

}  // namespace
