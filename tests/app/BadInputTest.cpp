// Every screen under a player who does anything at all: random clicks on what is shown and anywhere else, the wheel,
// the pointer and random keys, in whatever dialogs open on the way. And the link dropped, and the window closed, on
// every screen and while it loads. None may crash, hang or keep growing; a dropped link leads through its notice to the
// login, and a closed window asks and quits. TARVIO_MONKEY_SEED and TARVIO_MONKEY_ACTIONS make other and longer runs,
// and TARVIO_WAYS keeps them to the ways it names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlStatic.h"
#include "app/StateTable.h"
#include "base/Error.h"
#include "base/Gbk.h"
#include "drive/Controls.h"
#include "drive/Harness.h"
#include "platform/Window.h"
#include "state/StateMgr.h"
#include "state/shop/StateShop.h"
#include "support/HeapUse.h"
#include "support/ScreenWays.h"
#include "support/TestPaths.h"

namespace {

constexpr size_t kGrowthLimit = size_t{256} << 20;
constexpr ScanCode kKeys[] = {
    kKeyEscape, kKeyEnter, kKeyPadEnter, kKeySpace,     kKeyTab,    kKeyBackspace, kKeyDelete, kKeyUp,  kKeyDown,
    kKeyLeft,   kKeyRight, kKeyHome,     kKeyEnd,       kKeyPageUp, kKeyPageDown,  kKeyF1,     kKeyF2,  kKeyF3,
    kKeyF4,     kKeyF5,    kKeyF6,       kKeyF7,        kKeyF8,     kKeyF9,        kKeyF10,    kKeyF11, kKeyF12,
    kKeyA,      kKeyS,     kKeyD,        kKeyF,         kKeyJ,      kKeyK,         kKeyL,      kKey1,   kKeyPad1,
    kKeyPad5,   kKeyPad9,  kKeyLeftCtrl, kKeyLeftShift, kKeyLeftAlt};
constexpr const char* kTexts[] = {"a", "abc123", "\xC4\xE3\xBA\xC3", "%s%n%d", "/", "                    "};

uint32_t Setting(const char* name, uint32_t fallback) {
    const char* value = std::getenv(name);
    return value ? static_cast<uint32_t>(std::strtoul(value, nullptr, 10)) : fallback;
}

std::string Name(StateId screen) {
    return std::to_string(static_cast<int>(screen));
}

/// A fresh client that has logged in (unless it is the login) and asked for the screen, if one is given; it may still
/// be loading.
std::unique_ptr<CHarness> Start(StateId screen, const char* account = "monkey") {
    auto client = std::make_unique<CHarness>(
        SampleGameDir(), HarnessSetup{.startState = screen == StateId::Login ? StateId::Login : StateId::None});
    if (screen != StateId::Login) {
        client->LogIn(account);
        if (screen != StateId::None) client->RequestState(screen);
    }
    return client;
}

/// Into `client`, which stays for the report when the screen is not reached.
void Reach(std::unique_ptr<CHarness>& client, StateId screen, const ScreenWay* way = nullptr) {
    client = Start(way ? StateId::None : screen, AccountFor(way, "monkey"));
    if (way) {
        if (!FollowWay(*client, *way)) FailScenario(Format("%s was not reached", way->name));
    } else if (!client->WaitUntil(
                   [screen] { return IScreens::Get().GetCurrentId() == screen && !IScreens::Get().IsLoading(); }, 3000))
        FailScenario(Format("screen %d was not reached", screen));
    client->Wait(200);
}

std::string Name(StateId screen, const ScreenWay* way) {
    return way ? Name(screen) + ", " + way->name : Name(screen);
}

/// Until the screen has begun to load, within a few frames of the request. Waiting would let the loading end.
void BeginLoading(CHarness& client, StateId screen) {
    for (int frame = 0; frame < 10 && !IScreens::Get().IsLoading(); ++frame) client.Step();
    if (!IScreens::Get().IsLoading()) FailScenario(Format("screen %d never began to load", screen));
}

void CollectShown(const CSpriteWindow& window, std::vector<Rect>& out) {
    if (!window.IsVisible()) return;
    const auto* control = dynamic_cast<const Ctl2D::CCtlBase*>(&window);
    if (control && !control->GetName().empty() && !window.IsDisabled()) out.push_back(ScreenRect(window));
    for (const auto* child = window.GetFirstChild(); child; child = child->GetNextSibling()) CollectShown(*child, out);
}

/// Where a player would click: every named control that is shown and enabled, on every layer.
std::vector<Rect> ShownControls() {
    std::vector<Rect> controls;
    for (int layer = 0; layer < kUiLayerCount; ++layer) {
        if (const Ctl2D::CCtlStatic* root = CQelUIMgr::Get().GetLayer(static_cast<UiLayer>(layer)))
            CollectShown(*root, controls);
    }
    return controls;
}

Point Anywhere(std::mt19937& random) {
    return {static_cast<int>(random() % kScreenWidth), static_cast<int>(random() % kScreenHeight)};
}

/// One thing a player might do.
void Act(CHarness& client, std::mt19937& random) {
    const auto kind = static_cast<ClickKind>(random() % 3);
    switch (random() % 10) {
    case 0:
    case 1:
    case 2:
    case 3: {
        const std::vector<Rect> controls = ShownControls();
        if (controls.empty()) return client.ClickAt(Anywhere(random), kind);
        const Rect& place = controls[random() % controls.size()];
        return client.ClickAt({place.left + static_cast<int>(random() % std::max(place.Width(), 1)),
                               place.top + static_cast<int>(random() % std::max(place.Height(), 1))},
                              kind);
    }
    case 4: return client.ClickAt(Anywhere(random), kind);
    case 5: client.MoveMouse(Anywhere(random)); return client.Wheel(static_cast<int>(random() % 7) - 3);
    case 6: return client.MoveMouse(Anywhere(random));
    case 7:
        if (CWindow::Get().IsTextInputActive()) return client.Type(kTexts[random() % std::size(kTexts)]);
        [[fallthrough]];
    default: {
        const ScanCode key = kKeys[random() % std::size(kKeys)];
        if (random() % 8) return client.Key(key);
        // Held a while, as a player who leans on it.
        client.SetKey(key, true);
        client.Wait(random() % 600);
        return client.SetKey(key, false);
    }
    }
}

/// Runs `body` on a client for the screen; a scenario failure or a fatal error is the screen's fault.
void OnScreen(const std::string& screen, const char* what,
              const std::function<void(std::unique_ptr<CHarness>&)>& body) {
    std::unique_ptr<CHarness> client;
    try {
        body(client);
    } catch (const CScenarioFailure& failure) {
        ADD_FAILURE() << what << " on screen " << screen << " (now on "
                      << static_cast<int>(IScreens::Get().GetCurrentId()) << "): " << failure.what() << "\n"
                      << Gbk::ToUtf8(DescribeScreen());
    } catch (const CQelException& error) {
        ADD_FAILURE() << what << " on screen " << screen << " ended the game: " << Gbk::ToUtf8(error.what());
    }
}

/// After the input, the item mall's boxes and purchase dialogs close to Escape and their own close buttons, and leave
/// the mall open to the player again.
void ExpectMallUsable(CHarness& client) {
    auto* mall = dynamic_cast<CStateShop*>(CStateMgr::Get().GetCurrentState());
    if (client.HasQuit() || !mall || IScreens::Get().IsLoading()) return;
    for (int tries = 0; tries < 20 && (client.BoxText() || mall->Purchases().IsOpen()); ++tries) {
        if (client.BoxText() && client.IsShown("Dialog-Close")) client.Click("Dialog-Close");
        else client.Key(kKeyEscape);
        client.Wait(300);
        if (CStateMgr::Get().GetCurrentState() != mall) return;
    }
    if (client.BoxText()) FailScenario("a box in the mall that nothing closes");
    if (mall->Purchases().IsOpen()) FailScenario("a purchase dialog that Escape does not close");
    if (client.Control("WinShop").IsDisabled()) FailScenario("the mall left disabled with no dialog open");
}

// Each screen, and each way to a dialog, is a test of its own, in a process of its own; the random input has a seed of
// its own for each.
class BadInputTest : public testing::TestWithParam<size_t> {
protected:
    StateId Screen() const { return BadInputRuns().at(GetParam()).first; }
    const ScreenWay* Way() const { return BadInputRuns().at(GetParam()).second; }
};

TEST_P(BadInputTest, NoScreenBreaksUnderRandomInput) {
    const StateId screen = Screen();
    const ScreenWay* way = Way();
    std::mt19937 random(Setting("TARVIO_MONKEY_SEED", 1) + static_cast<uint32_t>(GetParam()));
    const uint32_t actions = Setting("TARVIO_MONKEY_ACTIONS", 120);
    OnScreen(Name(screen, way), "random input", [&](std::unique_ptr<CHarness>& client) {
        Reach(client, screen, way);
        const size_t heapBefore = HeapBytesInUse();
        uint32_t quits = 0, reopened = 0;
        for (uint32_t done = 0; done < actions; ++done) {
            // A game that the input has ended starts again on the screen.
            if (client->HasQuit()) {
                ++quits;
                client.reset();
                Reach(client, screen, way);
            }
            // Back to the screen now and then, when the input has led away from it, but not past a logout; and
            // along the way again when the input has closed its dialog, as the player card's close button does.
            const StateId now = IScreens::Get().GetCurrentId();
            if (done % 40 == 39 && now != screen && now != StateId::Login && !IScreens::Get().IsLoading())
                client->RequestState(screen);
            else if (done % 40 == 39 && now == screen && way && way->awaited && !client->IsShown(way->awaited)) {
                client.reset();
                Reach(client, screen, way);
                ++reopened;
            }
            Act(*client, random);
        }
        if (!client->HasQuit()) client->Wait(500);
        ExpectMallUsable(*client);
        EXPECT_LT(HeapBytesInUse(), heapBefore + kGrowthLimit) << "on screen " << Name(screen);
        std::printf("screen %2s: %u actions, %u quits, %u times reopened, ends on %2d, %zu errors\n",
                    Name(screen, way).c_str(), actions, quits, reopened,
                    static_cast<int>(IScreens::Get().GetCurrentId()), client->Problems().List().size());
    });
}

/// The notice of the lost connection, and the login after it. The debug screens need no link and stay.
void ExpectLostLink(CHarness& client, StateId screen) {
    client.DropLink();
    if (!IsOnlineState(screen)) {
        client.Wait(500);
        if (client.BoxText()) FailScenario("a screen that needs no link noticed its loss");
        return client.WaitState(screen);
    }
    client.ExpectBox("与服务器连接中断!");
    client.Click("Dialog-Close");
    client.WaitState(StateId::Login);
}

// On the login there is no link to drop but the one of a login under way, which has its own scenario.
TEST_P(BadInputTest, DroppedLinkLeadsToTheLogin) {
    const StateId screen = Screen();
    const ScreenWay* way = Way();
    if (screen == StateId::Login) GTEST_SKIP() << "the login has no link to drop";
    OnScreen(Name(screen, way), "a link dropped", [&](std::unique_ptr<CHarness>& client) {
        Reach(client, screen, way);
        ExpectLostLink(*client, screen);
    });
    if (way) return;
    OnScreen(Name(screen), "a link dropped while loading", [&](std::unique_ptr<CHarness>& client) {
        client = Start(screen);
        BeginLoading(*client, screen);
        ExpectLostLink(*client, screen);
    });
}

/// A screen that is loading quits at once; another asks first, with the plain quit dialog or the activity summary.
void ExpectQuit(CHarness& client) {
    client.CloseWindow();
    client.Expect("the game to ask or quit",
                  [&] { return client.HasQuit() || client.IsShown("Dialog-OK") || client.IsShown("ExitGame"); });
    if (!client.HasQuit()) client.Click(client.IsShown("ExitGame") ? "ExitGame" : "Dialog-OK");
    client.Expect("the game to quit", [&] { return client.HasQuit(); });
}

TEST_P(BadInputTest, ClosedWindowQuits) {
    const StateId screen = Screen();
    const ScreenWay* way = Way();
    OnScreen(Name(screen, way), "the window closed", [&](std::unique_ptr<CHarness>& client) {
        Reach(client, screen, way);
        ExpectQuit(*client);
    });
    if (way) return;
    OnScreen(Name(screen), "the window closed while loading", [&](std::unique_ptr<CHarness>& client) {
        client = Start(screen);
        BeginLoading(*client, screen);
        ExpectQuit(*client);
    });
}

INSTANTIATE_TEST_SUITE_P(Screens, BadInputTest, testing::Range(size_t{0}, BadInputRuns().size()),
                         [](const testing::TestParamInfo<size_t>& info) { return BadInputRunName(info.param); });

}  // namespace
