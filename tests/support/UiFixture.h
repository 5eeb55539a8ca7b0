#pragma once

#include <set>

#include "2DControl/QelUIMgr.h"
#include "2DControl/dialog/DlgHost.h"
#include "net/Msg.h"
#include "platform/InputEvent.h"
#include "support/RenderFixture.h"
#include "system/Screens.h"

/// The interface on its own: the UI manager over an offscreen renderer, a stepped clock, the real input manager and a
/// connection that only records. The sample archive is open; a test adds layouts and pictures of its own.
class CUiFixture : public CRenderTest {
protected:
    static constexpr uint32_t kFrameMs = 10;

    /// What the interface asked of the state manager.
    struct FakeScreens final : IScreens {
        bool IsLoading() const override { return loading; }
        void OnEscape() override { ++escapes; }
        void Quit() override { quit = true; }
        void RequestState(StateId id) override { requests.push_back(id); }
        bool HasScreen(StateId id) const override { return !missing.contains(id); }

        bool loading = false;
        bool quit = false;
        int escapes = 0;
        std::vector<StateId> requests;
        std::set<StateId> missing;  ///< Ids that have no screen.
    };

    struct TestPicture {
        std::string name;  ///< "ok.an"
        int width, height;
        std::vector<Color> frames = {kWhite};  ///< Each is one plain colour.
    };

    CUiFixture();
    ~CUiFixture() override;

    static CQelUIMgr& Ui() { return CQelUIMgr::Get(); }

    // Content. "Test\\" is the folder of the helpers that name none.

    /// A file of the UI pack.
    void AddFile(std::string_view path, std::string_view content);
    void AddPictures(const std::vector<TestPicture>& pictures, std::string_view folder = "Test\\");
    /// Loads `elements`, wrapped in a Screen, as the screen's layout.
    void LoadScreen(std::string_view elements);
    /// Throws if there is no such control.
    template <class T = Ctl2D::CCtlBase>
    static T& Control(std::string_view name) {
        if (auto* control = dynamic_cast<T*>(Ui().FindControl(name))) return *control;
        throw std::runtime_error("no such control: " + std::string(name));
    }
    /// On the screen.
    static Point CentreOf(std::string_view control);
    /// Visible, and so are its ancestors.
    static bool IsShown(std::string_view control);

    // Time. A frame takes the input, updates the interface and ticks `m_dialogs`.

    void Frame(uint32_t ms = kFrameMs);
    void Wait(uint32_t ms);

    // Input. Each event is followed by a frame.

    void Feed(InputEvent event);
    /// Events that arrive within one frame, in this order.
    void FeedTogether(const std::vector<InputEvent>& events);
    void MoveTo(Point point);
    void Press(MouseButton button = MouseButton::Left, bool doubleClick = false);
    void Release(MouseButton button = MouseButton::Left);
    void Click(Point point, MouseButton button = MouseButton::Left);
    void Click(std::string_view control) { Click(CentreOf(control)); }
    void DoubleClick(Point point);
    void Drag(Point from, Point to);
    void Wheel(int notches);
    /// Down and up, with the modifier key held meanwhile.
    void Key(ScanCode key, ScanCode modifier = kKeyNone);
    void Type(std::string_view text);
    /// What the input method shows before it commits.
    void Compose(std::string_view text);

    /// Draws the interface over grey. With a name, the picture is also left in ShotDir().
    Image Draw(std::string_view shotName = {});

    /// What has been sent to the server.
    std::vector<CMsg>& Sent();

private:
    struct World;
    std::unique_ptr<World> m_pWorld;
    Point m_mouse;

protected:
    FakeScreens m_screens;
    CDlgHost m_dialogs;
};
