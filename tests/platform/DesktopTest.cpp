#include "platform/Desktop.h"

#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include <deque>

#include "base/Error.h"
#include "base/Gbk.h"
#include "drive/VirtualDisplay.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Window.h"
#include "platform/desktop/EventLoop.h"
#include "platform/desktop/ScanCodes.h"

namespace {

using enum InputKind;

/// A real window on a display of its own.
class DesktopWindow : public testing::Test {
protected:
    /// Drawing offscreen keeps the driver loaded, so that the leak checker can tell its leftovers from ours.
    DesktopWindow() { CDevice(1, 1).Present(); }

    void Run(const std::function<void(CWindow&)>& test) {
        RunOnDesktop([&] {
            CWindow window({.title = "Desktop test"});
            test(window);
            return 0;
        });
    }

    /// The next event of that kind; those before it are dropped.
    InputEvent Await(InputKind kind) { return AwaitOneOf({kind}); }
    InputEvent AwaitOneOf(std::initializer_list<InputKind> kinds) {
        constexpr uint32_t kPatienceMs = 20000;
        std::vector<InputEvent> arrived;
        for (const uint32_t start = Clock::Now(); Clock::Now() - start < kPatienceMs; Clock::Sleep(1)) {
            CWindow::Get().TakeEvents(arrived);
            pending.insert(pending.end(), arrived.begin(), arrived.end());
            while (!pending.empty()) {
                const InputEvent event = pending.front();
                pending.pop_front();
                if (std::ranges::find(kinds, event.kind) != kinds.end()) return event;
            }
        }
        ThrowError("Await", "No event of kind %d came", *kinds.begin());
    }

    /// Each key pressed and each text typed, in the order that they came, until Escape is pressed.
    std::string KeysAndTextUntilEscape() {
        std::string arrived;
        const auto next = [this] { return AwaitOneOf({KeyDown, Text}); };
        for (InputEvent event = next(); event.key != kKeyEscape; event = next())
            arrived += event.kind == Text ? Format("'%s' ", event.text) : Format("%02X ", event.key);
        return arrived + "01";
    }

    CVirtualDisplay display;
    std::deque<InputEvent> pending;
};

TEST_F(DesktopWindow, ReportsKeysAsScanCodesEachFollowedByTheTextThatItTypes) {
    Run([&](CWindow& window) {
        Await(FocusGained);
        display.Do("key q Left F12 KP_Enter");
        for (const int code : {0x10, 0xCB, 0x58, 0x9C}) EXPECT_EQ(Await(KeyDown).key, code);

        // No box is being edited, so the desktop's input method is off; a key that opens a box still types into it.
        display.Do("key h shift+h 1 shift+1 ctrl+a space Escape");
        EXPECT_EQ(KeysAndTextUntilEscape(), "23 'h' 2A 23 'H' 02 '1' 2A 02 1D 1E 39 ' ' 01");

        window.StartTextInput({10, 10, 11, 22});
        display.Do("key shift+w Escape");
        EXPECT_EQ(KeysAndTextUntilEscape(), "2A 11 'W' 01");
        window.SetClipboardText("舞 dance");
        EXPECT_EQ(window.ClipboardText(), "舞 dance");
    });
}

TEST_F(DesktopWindow, AKeyTypesTheSameWhetherTheInputMethodListensOrNot) {
    // The pad's keys go by their codes: xdotool would otherwise toggle Num Lock itself to reach the sign it is given.
    const std::string keys =
        "key h shift+h Caps_Lock h shift+h Caps_Lock 1 shift+1 slash bracketleft shift+space "
        "key Num_Lock keydown 87 keyup 87 keydown 91 keyup 91 keydown Shift_L keydown 87 keyup 87 keyup Shift_L "
        "key Num_Lock keydown 87 keyup 87 key KP_Add Escape";
    Run([&](CWindow& window) {
        Await(FocusGained);
        display.Do(keys);
        const std::string made = KeysAndTextUntilEscape();
        window.StartTextInput({10, 10, 11, 22});
        display.Do(keys);
        const std::string desktops = KeysAndTextUntilEscape();
        // Only a shifted digit or sign is the layout's alone to tell.
        EXPECT_EQ(made,
                  "23 'h' 2A 23 'H' 3A 23 'H' 2A 23 'h' 3A 02 '1' 2A 02 35 '/' 1A '[' 2A 39 ' ' "
                  "45 4F '1' 53 '.' 2A 4F 45 4F 4E '+' 01");
        EXPECT_EQ(desktops,
                  "23 'h' 2A 23 'H' 3A 23 'H' 2A 23 'h' 3A 02 '1' 2A 02 '!' 35 '/' 1A '[' 2A 39 ' ' "
                  "45 4F '1' 53 '.' 2A 4F 45 4F 4E '+' 01");
    });
}

TEST_F(DesktopWindow, ACompositionEndsWhenItIsCommittedOrCancelled) {
    const auto fromInputMethod = [](SDL_EventType type, std::string_view text) {
        SDL_Event event{};
        event.type = type;
        Gbk::ToUtf8(text).copy(type == SDL_TEXTINPUT ? event.text.text : event.edit.text, sizeof event.text.text - 1);
        SDL_PushEvent(&event);
    };
    Run([&](CWindow& window) {
        window.StartTextInput({10, 10, 11, 22});
        fromInputMethod(SDL_TEXTEDITING, "跳wu");
        fromInputMethod(SDL_TEXTINPUT, "跳舞");
        fromInputMethod(SDL_TEXTEDITING, "ba");
        EXPECT_EQ(Await(Composition).text, "跳wu");
        EXPECT_EQ(Await(Composition).text, "");
        EXPECT_EQ(Await(Text).text, "跳舞");
        EXPECT_EQ(Await(Composition).text, "ba");
        window.CancelComposition();
        EXPECT_EQ(Await(Composition).text, "");

        // One too long for the plain event comes whole in an event of its own.
        const std::string longOne = "zhong hua ren min gong he guo 跳舞";
        SDL_Event event{};
        event.editExt = {.type = SDL_TEXTEDITING_EXT, .text = SDL_strdup(Gbk::ToUtf8(longOne).c_str())};
        SDL_PushEvent(&event);
        EXPECT_EQ(Await(Composition).text, longOne);
    });
}

TEST_F(DesktopWindow, ReportsTheMouseInPixelsOfTheFrameWhateverTheWindowsSize) {
    Run([&](CWindow& window) {
        CDevice device;
        device.Present();
        window.SetCursor(Image::Filled(8, 8, kWhite));
        Await(FocusGained);
        display.Do("getwindowfocus windowmove 0 0 windowsize --sync 600 300");
        display.Do("mousemove 150 200 click 3 click 5");
        const InputEvent click = Await(MouseDown);
        EXPECT_EQ(click.button, MouseButton::Right);
        EXPECT_EQ((Point{click.x, click.y}), (Point{100, 400}));
        EXPECT_EQ(Await(Wheel).wheel, -120);
    });
}

TEST_F(DesktopWindow, FindsAMatThatIsPluggedInLater) {
    Run([&](CWindow&) {
        Await(FocusGained);
        if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a real controller would be taken for the mat";
        CEventLoop& loop = CEventLoop::Get();
        for (const int button : {7, 2}) {
            SDL_Joystick* mat = nullptr;
            loop.Call([] { SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_DANCE_PAD, 0, 10, 0); });
            while (!mat) loop.Call([&] { mat = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(0)); });
            loop.Call([&] { SDL_JoystickSetVirtualButton(mat, button, 1); });
            EXPECT_EQ(Await(MatDown).matButton, button);
            loop.Call([] { SDL_JoystickDetachVirtual(0); });
            EXPECT_EQ(Await(MatUp).matButton, button);
        }
    });
}

TEST(Desktop, AKeyTypesWhatItsCodeAndTheModifiersTellAndNothingElse) {
    struct Case {
        SDL_Keycode key;
        uint16_t modifiers;
        std::string typed;
    };
    const Case cases[] = {
        {SDLK_h, 0, "h"},
        {SDLK_h, KMOD_LSHIFT, "H"},
        {SDLK_h, KMOD_CAPS, "H"},
        {SDLK_h, KMOD_CAPS | KMOD_RSHIFT, "h"},
        {SDLK_h, KMOD_NUM, "h"},
        {SDLK_SLASH, 0, "/"},
        {SDLK_SPACE, 0, " "},
        {SDLK_SPACE, KMOD_RSHIFT | KMOD_CAPS, " "},
        {SDLK_1, KMOD_CAPS, "1"},
        // The layout alone does not say what these type.
        {SDLK_1, KMOD_LSHIFT, ""},
        {SDLK_a, KMOD_LCTRL, ""},
        {SDLK_a, KMOD_RALT, ""},
        {SDLK_q, KMOD_MODE, ""},
        // Keys that edit, move or type nothing.
        {SDLK_RETURN, 0, ""},
        {SDLK_BACKSPACE, 0, ""},
        {SDLK_DELETE, 0, ""},
        {SDLK_TAB, 0, ""},
        {SDLK_LEFT, 0, ""},
        {SDLK_F1, 0, ""},
        // The pad's digits need Num Lock, and Shift makes them move the caret again; its signs do not.
        {SDLK_KP_1, 0, ""},
        {SDLK_KP_1, KMOD_NUM, "1"},
        {SDLK_KP_PERIOD, KMOD_NUM, "."},
        {SDLK_KP_1, KMOD_NUM | KMOD_LSHIFT, ""},
        {SDLK_KP_PLUS, 0, "+"},
        {SDLK_KP_ENTER, KMOD_NUM, ""},
    };
    for (const auto& [key, modifiers, typed] : cases) {
        EXPECT_EQ(TypedText({.sym = key, .mod = modifiers}), typed) << SDL_GetKeyName(key) << " " << modifiers;
    }
}

TEST(Desktop, SaysSoWhenThereIsNoDisplay) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    EXPECT_THROW(RunOnDesktop([] { return 0; }), CQelException);
    EXPECT_TRUE(IsHeadless());
}

}  // namespace
