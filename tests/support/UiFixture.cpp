/*
 * Drives the interface with made-up input and records what it sends. The mouse, key and text
 * helpers build events that go through Feed to FeedTogether, which stamps them, queues them on the
 * real input manager and runs one Frame; the hooks set in the constructor hand them on to the UI
 * manager. Press, Release and Wheel take no position: they act at `m_mouse`, which MoveTo sets, so
 * move first.
 */
#include "support/UiFixture.h"

#include "platform/Window.h"
#include "support/SampleContent.h"
#include "system/InstanceMgr.h"
#include "system/input/InputMgrDInput.h"

namespace {

// State stays Connected even after Disconnect, and Poll delivers nothing, so an answer has to come
// from the test.
class CRecordingLink final : public INetHandler {
public:
    void Connect(const std::string&, uint16_t, const std::string&) override {}
    void Disconnect() override {}
    LinkState State() const override { return LinkState::Connected; }
    void Send(const CMsg& msg) override { sent.push_back(msg); }
    void Poll() override {}
    CDelegateList<const CMsg&>& Handlers() override { return m_handlers; }
    LinkCounters Counters() const override { return {}; }

    std::vector<CMsg> sent;

private:
    CDelegateList<const CMsg&> m_handlers;
};

}  // namespace

// Members are constructed in this order, so `ownRoot` notes the test's root before the sample
// content is set up; the fixture's constructor puts that root back.
struct CUiFixture::World {
    std::filesystem::path ownRoot = FileSystem::Root();
    CSampleContent sample;
    CWindow window;
    CInputMgrDInput input;
    CQelUIMgr ui;
};

CUiFixture::CUiFixture() : CRenderTest(std::make_unique<CRecordingLink>()), m_pWorld(std::make_unique<World>()) {
    // The sample archive stays open, and loose files are the test's own again.
    FileSystem::SetRoot(m_pWorld->ownRoot);
    // A folder without `ani.dat` is skipped. The pack is selected on every pass and again after
    // the loop, whatever the loading before left selected.
    for (const char* folder : {"logindlg\\", "tips\\"}) {
        SelectPack(kUiPack);
        if (PackFileExists(Format("%sani.dat", folder))) m_pictures.LoadPics(folder);
    }
    SelectPack(kUiPack);

    m_pWorld->input.Initialize();
    m_pWorld->input.SetHooks({.onEvent = [](const UIEvent& event) { Ui().OnInput(event); },
                              .onTextInput = [](const InputEvent& event) { Ui().OnTextInput(event); },
                              .playMode = {}});
    Ui().Initialize();
}

// Defined here because `World` is complete only in this file, and the unique_ptr needs the whole
// type to delete it.
CUiFixture::~CUiFixture() = default;

void CUiFixture::AddFile(std::string_view path, std::string_view content) {
    WriteFile(Format("Datas\\UI\\%s", path), content);
}

void CUiFixture::AddPictures(const std::vector<TestPicture>& pictures, std::string_view folder) {
    std::vector<UiPicture> drawn;
    for (const TestPicture& picture : pictures) {
        drawn.push_back({picture.name, {}});
        for (Color color : picture.frames)
            drawn.back().frames.push_back(Image::Filled(picture.width, picture.height, color));
    }
    WriteUiFolder(folder, drawn);
    m_pictures.LoadPics(folder);
    SelectPack(kUiPack);
}

void CUiFixture::LoadScreen(std::string_view elements) {
    AddFile("Test\\Screen.xml", Format("<Screen>%s</Screen>", elements));
    SelectPack(kUiPack);
    Ui().LoadScreenLayout("Test\\Screen.xml");
}

Point CUiFixture::CentreOf(std::string_view control) {
    const Ctl2D::CCtlBase& window = Control(control);
    return window.LocalRectToScreen({0, 0, window.GetWidth(), window.GetHeight()}).Center();
}

// The climb stops at the first hidden window, or runs past the topmost one to null, which means
// shown. An unknown name gives false, where Control would throw.
bool CUiFixture::IsShown(std::string_view control) {
    const CSpriteWindow* window = Ui().FindControl(control);
    if (!window) return false;
    while (window && window->IsVisible()) window = window->GetParent();
    return window == nullptr;
}

void CUiFixture::Frame(uint32_t ms) {
    Step(ms);
    m_pWorld->input.ProcessInput();
    Ui().Update();
    m_dialogs.Tick();
}

// Rounds up to whole frames: 25 ms runs three frames of 10 ms, and 0 runs none.
void CUiFixture::Wait(uint32_t ms) {
    for (uint32_t waited = 0; waited < ms; waited += kFrameMs) Frame();
}

void CUiFixture::Feed(InputEvent event) {
    FeedTogether({event});
}

void CUiFixture::FeedTogether(const std::vector<InputEvent>& events) {
    // The caller's time and position are overwritten: the events all take the current mouse
    // position.
    for (InputEvent event : events) {
        event.time = Clock::Now();
        event.x = m_mouse.x;
        event.y = m_mouse.y;
        m_pWorld->input.Queue(event);
    }
    Frame();
}

void CUiFixture::MoveTo(Point point) {
    m_mouse = point;
    Feed({.kind = InputKind::MouseMove});
}

void CUiFixture::Press(MouseButton button, bool doubleClick) {
    Feed({.kind = InputKind::MouseDown, .button = button, .doubleClick = doubleClick});
}

void CUiFixture::Release(MouseButton button) {
    Feed({.kind = InputKind::MouseUp, .button = button});
}

void CUiFixture::Click(Point point, MouseButton button) {
    MoveTo(point);
    Press(button);
    Release(button);
}

void CUiFixture::DoubleClick(Point point) {
    Click(point);
    Press(MouseButton::Left, true);
    Release();
}

void CUiFixture::Drag(Point from, Point to) {
    MoveTo(from);
    Press();
    MoveTo(to);
    Release();
}

void CUiFixture::Wheel(int notches) {
    Feed({.kind = InputKind::Wheel, .wheel = notches * InputEvent::kWheelNotch});
}

// With a modifier four events go in, a frame apart: modifier down, key down, key up, modifier up,
// the last with its flag cleared. Without one the outer two are skipped.
void CUiFixture::Key(ScanCode key, ScanCode modifier) {
    const auto feed = [&](InputKind kind, ScanCode code, ScanCode held) {
        if (code == kKeyNone) return;
        Feed({.kind = kind,
              .key = code,
              .shift = held == kKeyLeftShift,
              .ctrl = held == kKeyLeftCtrl,
              .alt = held == kKeyLeftAlt});
    };
    feed(InputKind::KeyDown, modifier, modifier);
    feed(InputKind::KeyDown, key, modifier);
    feed(InputKind::KeyUp, key, modifier);
    feed(InputKind::KeyUp, modifier, kKeyNone);
}

void CUiFixture::Type(std::string_view text) {
    Feed({.kind = InputKind::Text, .text = std::string(text)});
}

void CUiFixture::Compose(std::string_view text) {
    Feed({.kind = InputKind::Composition, .text = std::string(text)});
}

// The order of the calls is the order of the layers: the fade covers what Render drew, and the top
// layer stays above the fade.
Image CUiFixture::Draw(std::string_view shotName) {
    m_renderer.BeginScene();
    m_renderer.Clear(ClearFlags::All, 0xFF808080);
    Ui().RenderBackground();
    Ui().RenderOverlay1();
    Ui().Render();
    Ui().RenderFade();
    Ui().RenderTopLayer();
    if (!shotName.empty()) SaveShot(shotName);
    return Capture();
}

// The cast holds because the constructor gives the base a CRecordingLink. The reference is to the
// live list, so a test may clear it between steps.
std::vector<CMsg>& CUiFixture::Sent() {
    return static_cast<CRecordingLink&>(CInstanceMgr::Get().GetNetHandler()).sent;
}
