/*
 * Runs an SDL window and turns its events into entries of the input queue. Public calls pass their
 * work to the event loop's thread and use the results when it returns; events arrive on the
 * listener and are sorted by OnEvent. Mouse positions go through the letterbox into frame
 * coordinates, and text is converted between the game's GBK and SDL's UTF-8. The drawable size is
 * shared with the GL contexts through an atomic.
 */
#include "platform/desktop/DesktopWindow.h"

#include <SDL.h>

#include "base/Error.h"
#include "base/Gbk.h"
#include "platform/Image.h"
#include "platform/InputQueue.h"
#include "platform/desktop/DanceMat.h"
#include "platform/desktop/EventLoop.h"
#include "platform/desktop/ScanCodes.h"
#include "platform/gl/GlContext.h"

namespace {

// The work captures locals by reference and its results are read straight afterwards, so
// everything here relies on Call returning only once the work is done.
void OnEventThread(const std::function<void()>& work) {
    CEventLoop::Get().Call(work);
}

// Made on the event thread but current on the thread that constructs it, which must also be the
// one to destroy it. It refers to the window's size, so the window has to outlive it.
class CWindowContext final : public IGlContext {
public:
    CWindowContext(SDL_Window* window, const std::atomic<Size>& size) : m_pWindow(window), m_size(size) {
        // Creating it swaps the display's error handler, which is only safe while no events are being read.
        OnEventThread([this] {
            m_context = SDL_GL_CreateContext(m_pWindow);
            if (!m_context) ThrowError("CDevice::CDevice", "Error CreateDevice()\n%s", SDL_GetError());
            // Creation leaves the context current on the event thread. It must be let go there,
            // since a context can be current on only one thread at a time.
            SDL_GL_MakeCurrent(m_pWindow, nullptr);
        });
        if (SDL_GL_MakeCurrent(m_pWindow, m_context) != 0)
            ThrowError("CDevice::CDevice", "Error CreateDevice()\n%s", SDL_GetError());
        // Swaps do not wait for the display's refresh. The setting applies to the current context,
        // so it follows the call that binds it.
        SDL_GL_SetSwapInterval(0);
    }

    ~CWindowContext() override {
        // Unbound on its own thread first; the event thread then deletes a context that nobody has
        // current.
        SDL_GL_MakeCurrent(m_pWindow, nullptr);
        OnEventThread([this] { SDL_GL_DeleteContext(m_context); });
    }

    std::optional<Size> SurfaceSize() const override { return m_size.load(); }
    void Swap() override { SDL_GL_SwapWindow(m_pWindow); }

private:
    SDL_Window* m_pWindow;
    const std::atomic<Size>& m_size;
    SDL_GLContext m_context = nullptr;
};

SDL_Cursor* CreateCursor(Image image, Point hotSpot) {
    constexpr int kPixelSize = sizeof(uint32_t);
    // The surface only borrows the image's pixels, while the cursor has its own copy, so the
    // surface can go at once. A row of 32 pixels takes 128 bytes.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, kPixelSize * 8,
                                           image.width * kPixelSize, SDL_PIXELFORMAT_ARGB8888);
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, hotSpot.x, hotSpot.y);
    SDL_FreeSurface(surface);
    return cursor;
}

}  // namespace

CDesktopWindow::CDesktopWindow(const WindowDesc& desc, CInputQueue& queue)
    : m_queue(queue), m_letterbox{{desc.width, desc.height}} {
    OnEventThread([&] { Open(desc); });
}

CDesktopWindow::~CDesktopWindow() {
    OnEventThread([this] {
        // The listener goes first, so that no event reaches the mat or the window while they are
        // torn down. Closing the mat still calls the queue, which therefore has to outlive this
        // object.
        CEventLoop::Get().SetListener(nullptr);
        CEventLoop::Get().WatchWindow(nullptr);
        m_pMat.reset();
        SDL_FreeCursor(m_pCursor);
        SDL_DestroyWindow(m_pWindow);
    });
}

void CDesktopWindow::Open(const WindowDesc& desc) {
    // SDL chooses the window's pixel format from these attributes, so they have to be set before
    // the window is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (desc.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    m_pWindow = SDL_CreateWindow(Gbk::ToUtf8(desc.title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 desc.width, desc.height, flags);
    if (!m_pWindow) ThrowError("CWindow::CWindow", "Can't create window!\nError : %s", SDL_GetError());
    SDL_SetWindowMinimumSize(m_pWindow, desc.width / 2, desc.height / 2);
    // SDL on the desktop begins with text input on; it stays off until a text box asks for it.
    SDL_StopTextInput();
    MeasureWindow();
    m_pMat = std::make_unique<CDanceMat>(m_queue);
    // Only now can events be taken: OnEvent uses the mat without a null check and the letterbox
    // needs the measured size.
    CEventLoop::Get().SetListener([this](const SDL_Event& event) { OnEvent(event); });
    CEventLoop::Get().WatchWindow(m_pWindow);
}

// The two sizes differ on a dense display, where a window of 800 by 600 may have 1600 by 1200
// pixels. Mouse events use window units, so the letterbox gets the first and the GL contexts the
// second.
void CDesktopWindow::MeasureWindow() {
    SDL_GetWindowSize(m_pWindow, &m_letterbox.window.width, &m_letterbox.window.height);
    Size pixels;
    SDL_GL_GetDrawableSize(m_pWindow, &pixels.width, &pixels.height);
    // Stored as one value, so that another thread never sees a new width with an old height.
    m_surfaceSize = pixels;
}

std::unique_ptr<IGlContext> CDesktopWindow::CreateContext() {
    return std::make_unique<CWindowContext>(m_pWindow, m_surfaceSize);
}

bool CDesktopWindow::SetFullScreen(bool fullScreen) {
    bool done = false;
    OnEventThread([&] {
        done = SDL_SetWindowFullscreen(m_pWindow, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
        // Measured at once, so that the sizes are right when the call returns and not only after
        // the resize event.
        MeasureWindow();
    });
    if (!done) LogError("CWindow::SetFullScreen", "切换分辨率失败");
    return done;
}

void CDesktopWindow::StartTextInput(const Rect& caret) {
    OnEventThread([&] {
        // Not started again while active, so that a call which only moves the caret leaves the
        // input method alone.
        if (!SDL_IsTextInputActive()) SDL_StartTextInput();
        const Point from = m_letterbox.ToWindow(caret.TopLeft());
        // The extent is the difference of two mapped corners, so an offset common to both cancels
        // out.
        const Point size = m_letterbox.ToWindow({caret.right, caret.bottom}) - from;
        const SDL_Rect area{from.x, from.y, size.x, size.y};
        SDL_SetTextInputRect(&area);
    });
}

void CDesktopWindow::StopTextInput() {
    OnEventThread([this] {
        SDL_StopTextInput();
        EndComposition();
    });
}

void CDesktopWindow::CancelComposition() {
    OnEventThread([this] {
        if (!m_bComposing) return;
        // Stopping is the one way to reset every kind of input method.
        SDL_StopTextInput();
        SDL_StartTextInput();
        EndComposition();
    });
}

std::string CDesktopWindow::ClipboardText() {
    std::string text;
    OnEventThread([&] {
        char* utf8 = SDL_GetClipboardText();
        if (utf8) text = Gbk::FromUtf8(utf8);
        // The text belongs to the caller and goes back to SDL's allocator; null is accepted.
        SDL_free(utf8);
    });
    return text;
}

void CDesktopWindow::SetClipboardText(const std::string& text) {
    OnEventThread([&] { SDL_SetClipboardText(Gbk::ToUtf8(text).c_str()); });
}

void CDesktopWindow::SetCursor(const Image* image, Point hotSpot) {
    OnEventThread([&] {
        SDL_Cursor* cursor = image ? CreateCursor(*image, hotSpot) : nullptr;
        SDL_SetCursor(cursor ? cursor : SDL_GetDefaultCursor());
        // The old cursor is freed only after its replacement is in use. If none could be made,
        // null is kept and the default arrow shows.
        SDL_FreeCursor(std::exchange(m_pCursor, cursor));
    });
}

void CDesktopWindow::OnEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: OnKey(event.key); break;
    // Moving involves no button; Left merely fills the field.
    case SDL_MOUSEMOTION: PushMouse(InputKind::MouseMove, MouseButton::Left, {event.motion.x, event.motion.y}); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: OnMouseButton(event.button); break;
    case SDL_MOUSEWHEEL:
        if (event.wheel.y != 0)
            m_queue.Push({.kind = InputKind::Wheel, .wheel = event.wheel.y * InputEvent::kWheelNotch});
        break;
    case SDL_TEXTINPUT:
        // Has to come before PushText, which would clear the composing flag without queuing the
        // empty composition that ends the old one.
        EndComposition();
        PushText(InputKind::Text, event.text.text);
        break;
    case SDL_TEXTEDITING: PushText(InputKind::Composition, event.edit.text); break;
    case SDL_TEXTEDITING_EXT:
        PushText(InputKind::Composition, event.editExt.text);
        // SDL allocates this long text and leaves freeing it to the receiver; PushText has made
        // its own converted string by then.
        SDL_free(event.editExt.text);
        break;
    case SDL_WINDOWEVENT: OnWindowEvent(event.window); break;
    default: m_pMat->OnEvent(event); break;
    }
}

void CDesktopWindow::OnKey(const SDL_KeyboardEvent& event) {
    const ScanCode key = ToScanCode(event.keysym.scancode);
    // A key without a scan code is dropped whole, along with any character it types.
    if (!key) return;
    const bool down = event.type == SDL_KEYDOWN;
    m_queue.Push({.kind = down ? InputKind::KeyDown : InputKind::KeyUp, .key = key});
    // While no box is being edited the input method is off, and the desktop drops what a key types. But the key may be
    // the very one that opens a box, and its character belongs there: it follows the key, as the desktop's own would.
    // Text input is switched only by the calls that the loop serves between its rounds of events, so it stands as it
    // stood when the desktop read this key.
    if (!down || SDL_IsTextInputActive()) return;
    if (const std::string typed = TypedText(event.keysym); !typed.empty()) PushText(InputKind::Text, typed.c_str());
}

void CDesktopWindow::OnWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: MeasureWindow(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: m_queue.Push({.kind = InputKind::FocusGained}); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: m_queue.Push({.kind = InputKind::FocusLost}); break;
    case SDL_WINDOWEVENT_CLOSE: m_queue.Push({.kind = InputKind::Close}); break;
    default: break;
    }
}

void CDesktopWindow::OnMouseButton(const SDL_MouseButtonEvent& event) {
    const InputKind kind = event.state == SDL_PRESSED ? InputKind::MouseDown : InputKind::MouseUp;
    switch (event.button) {
    case SDL_BUTTON_LEFT: PushMouse(kind, MouseButton::Left, {event.x, event.y}); break;
    case SDL_BUTTON_RIGHT: PushMouse(kind, MouseButton::Right, {event.x, event.y}); break;
    case SDL_BUTTON_MIDDLE: PushMouse(kind, MouseButton::Middle, {event.x, event.y}); break;
    default: break;
    }
}

void CDesktopWindow::PushMouse(InputKind kind, MouseButton button, Point inWindow) {
    const Point point = m_letterbox.ToFrame(inWindow);
    m_queue.Push({.kind = kind, .button = button, .x = point.x, .y = point.y});
}

void CDesktopWindow::PushText(InputKind kind, const char* utf8) {
    std::string text = Gbk::FromUtf8(utf8);
    // Strips control characters. The cast matters where char is signed: the GBK byte 0xB0 would
    // count as -80 and be removed. No second half of a GBK pair is lost, as those start at 0x40
    // and leave out 0x7F.
    std::erase_if(text, [](char byte) { return static_cast<uint8_t>(byte) < ' ' || byte == '\x7F'; });
    // An input method reports a dismissed composition as empty text, so this ends it instead of
    // queuing a blank entry.
    if (text.empty()) return EndComposition();
    m_bComposing = kind == InputKind::Composition;
    m_queue.Push({.kind = kind, .text = std::move(text)});
}

void CDesktopWindow::EndComposition() {
    // A composition event without text tells the reader that it is over. Clearing the flag in the
    // same step keeps repeated calls from queuing it twice.
    if (std::exchange(m_bComposing, false)) m_queue.Push({.kind = InputKind::Composition});
}
