#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>

#include "base/Geometry.h"
#include "drive/Problems.h"
#include "drive/ScratchGame.h"
#include "drive/SteppedLink.h"
#include "platform/Image.h"
#include "platform/InputEvent.h"
#include "system/Screens.h"
#include "system/config/ClientConfig.h"

class CSysRoot;
class IState;
namespace Ctl2D {
class CCtlBase;
}

/// An expectation that was not met. The text is UTF-8.
class CScenarioFailure : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Throws CScenarioFailure; `reason` is GBK.
[[noreturn]] void FailScenario(std::string_view reason);

struct HarnessSetup {
    StateId startState = StateId::Login;
    /// Screens of the test's own; null leaves an id to the client.
    std::function<std::unique_ptr<IState>(StateId)> makeState;
    /// Runs just before the client starts, to change files (FileSystem) and settings (PlatformIni).
    std::function<void()> prepare;
    /// For measuring: the clock runs by itself, a frame lasts as long as it takes, and each Step waits until the
    /// driver has drawn its frame. Such a run depends on the machine.
    bool realTime = false;
};

/// What the last Step's frame cost the client, without the stand-in's share.
struct FrameCost {
    uint64_t micros = 0;     ///< From the start of the frame until the driver had drawn it.
    uint64_t cpuMicros = 0;  ///< Of the main thread.
};

enum class ClickKind { Left, Right, Double };

/// The real client, headless and on the stepped clock, with a stand-in server and an installation of its own. A run
/// takes the same course on any machine. What waits gives up after some game time and throws CScenarioFailure. Texts
/// are GBK. One at a time, on one thread.
class CHarness {
public:
    static constexpr uint32_t kPatienceMs = 5000;

    /// Starts the client; no frame has run yet.
    explicit CHarness(const std::filesystem::path& sampleGame, HarnessSetup setup = {});
    ~CHarness();

    /// Shuts the client down as quitting does, and fails if there were errors or missing content.
    void Finish();
    bool IsRunning() const { return m_pRoot != nullptr; }

    // Time.

    /// One frame. Only Capture rasterises it, unless SetDrawing says otherwise.
    void Step();
    void Wait(uint32_t ms);
    /// Steps until `condition` holds; false if it still does not after `ms`.
    bool WaitUntil(const std::function<bool()>& condition, uint32_t ms = kPatienceMs);
    void Expect(std::string_view what, const std::function<bool()>& condition, uint32_t ms = kPatienceMs);
    /// 10 ms at first. Longer frames get through a long wait sooner.
    void SetFrameLength(uint32_t ms) { m_nFrameMs = ms; }
    const FrameCost& LastFrame() const { return m_lastFrame; }

    // Screens.

    /// Until that screen has loaded and is running.
    void WaitState(StateId id);
    void RequestState(StateId id);
    bool HasQuit() const;

    // Input. Each runs the frames that it takes to have its effect.

    /// As it is, for the next frame.
    void Inject(const InputEvent& event);
    /// Pressed and let go, while `held` (a Ctrl, Shift or Alt key, say) is held down.
    void Key(ScanCode key, ScanCode held = kKeyNone);
    void SetKey(ScanCode key, bool down);
    void SetMatButton(uint8_t button, bool down);
    /// Into the edit box that has the focus; it commits what the input method was composing.
    void Type(std::string_view text);
    /// What the input method shows in the edit box that has the focus, before it commits; empty ends it.
    void Compose(std::string_view text);
    /// Waits until the control is shown and enabled, and clicks its middle.
    void Click(std::string_view control, ClickKind kind = ClickKind::Left);
    void ClickRow(std::string_view list, int row, ClickKind kind = ClickKind::Left);
    void ClickAt(Point point, ClickKind kind = ClickKind::Left);
    void Hover(std::string_view control);
    void MoveMouse(Point point);
    /// With the left button held, in ten steps.
    void Drag(Point from, Point to);
    void Wheel(int notches);
    void CloseWindow();

    // The server.

    /// Connects and logs in without the login screen.
    void LogIn(std::string_view account);
    /// Delivers the message as if from the server, and runs a frame.
    void Push(const CMsg& msg);
    void Mute(MsgId id, bool muted = true) { m_pLink->Mute(id, muted); }
    void Hold(MsgId id, bool held = true) { m_pLink->Hold(id, held); }
    /// The server drops the connection.
    void DropLink();
    /// The server sends nothing more on the connection, which it keeps open.
    void SilenceLink();
    /// The first such message since the last match.
    CMsg ExpectSent(MsgId id, ByteView beginning = {});
    template <MsgRecord Record>
    Record ExpectSent() {
        return ExpectSent(Record::kId).template As<Record>();
    }
    /// Whether one has been sent since the last match.
    bool WasSent(MsgId id) const;
    CStandIn& Server() { return *m_pServer; }
    CSteppedLink& Link() { return *m_pLink; }

    // What the player sees.

    /// Waits until the control is shown.
    Ctl2D::CCtlBase& Control(std::string_view name);
    bool IsShown(std::string_view control) const;
    /// See VisibleText in Controls.h; empty for a control that is absent.
    std::string TextOf(std::string_view control) const;
    /// Nothing while no message box is open.
    std::optional<std::string> BoxText() const;
    /// These two look for a part of the text.
    void ExpectText(std::string_view control, std::string_view text);
    void ExpectBox(std::string_view text);
    /// The whole text, for a number or a name that is the beginning of a wrong one ("舞台 1" of "舞台 12").
    void ExpectExactText(std::string_view control, std::string_view text);
    /// Runs one frame and gives its picture.
    Image Capture();
    void Shot(const std::filesystem::path& png);
    /// For code that reads the frame back itself, such as screenshots and video.
    void SetDrawing(bool always);

    /// Waits for an Error event with this text, which then does not fail the run.
    void ExpectError(std::string_view text);
    CProblems& Problems() { return m_problems; }
    const std::filesystem::path& GameDir() const { return m_game.Path(); }

private:
    bool IsScreenReady() const;
    void PressButton(MouseButton button);

    CScratchGame m_game;
    CProblems m_problems;
    std::unique_ptr<CStandIn> m_pServer;
    std::unique_ptr<CClientConfig> m_pConfig;
    std::unique_ptr<CSysRoot> m_pRoot;
    CSteppedLink* m_pLink = nullptr;  ///< The client owns it.
    uint32_t m_nFrameMs = 10;
    FrameCost m_lastFrame;
    bool m_bAlwaysDrawing = false;
    Point m_mouse;
};
