#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "base/Singleton.h"
#include "platform/InputEvent.h"

class CDesktopWindow;
class CInputQueue;
struct Image;

struct WindowDesc {
    std::string title{};       ///< GBK
    int width = kScreenWidth;  ///< of the frame; the window starts at this size and may be resized
    int height = kScreenHeight;
    bool fullScreen = false;
};

/// The game's window and its input. Inside RunOnDesktop (platform/Desktop.h) it is a real one. Anywhere else it is
/// headless: it has the focus, only remembers what it is told, and its input is what Inject gives it.
///
/// For the game's main thread, except where noted.
class CWindow : public CSingleton<CWindow> {
public:
    /// Throws if the window cannot be created.
    explicit CWindow(const WindowDesc& desc = {});
    ~CWindow();

    /// Replaces `events` with all that arrived since the last call, oldest first. Pass the same vector every frame
    /// and nothing is allocated.
    void TakeEvents(std::vector<InputEvent>& events);
    /// Queues an event as if it had just arrived: the modifiers, `doubleClick` and a `time` of 0 are filled in, and a
    /// KeyDown of a held key becomes a KeyRepeat. Any thread.
    void Inject(InputEvent event);

    /// As of the newest event, taken or not. Any thread.
    bool HasFocus() const;
    Point MousePosition() const;

    /// Fills the display at the desktop's own resolution. A refusal is logged.
    void SetFullScreen(bool fullScreen);
    bool IsFullScreen() const { return m_bFullScreen; }

    /// The input method listens from now on: the desktop sends its Text and Composition events, and shows its
    /// candidates beside `caret` (pixels of the frame). Off at first, and to be kept off while no box is being edited,
    /// since an input method swallows keys; a key that types a character still sends it as Text after its KeyDown
    /// meanwhile, as the layout has it, so that a box which that key opens gets it. Repeating a call costs nothing.
    void StartTextInput(const Rect& caret);
    void StopTextInput();
    bool IsTextInputActive() const { return m_bTextInput; }
    /// As last started.
    const Rect& GetTextInputCaret() const { return m_rcCaret; }
    /// Makes the input method drop what it has not committed.
    void CancelComposition();

    /// GBK; empty if the clipboard holds no text.
    std::string ClipboardText() const;
    void SetClipboardText(const std::string& text);

    /// Shows the picture as the mouse cursor, with its hot spot at that pixel.
    void SetCursor(const Image& image, int hotX = 0, int hotY = 0);
    /// Repeating the call costs nothing.
    void SetArrowCursor();
    bool HasArrowCursor() const { return m_bArrowCursor; }

    /// For the device; null when headless.
    CDesktopWindow* Desktop() const { return m_pDesktop.get(); }

private:
    std::unique_ptr<CInputQueue> m_pQueue;
    std::unique_ptr<CDesktopWindow> m_pDesktop;
    bool m_bFullScreen;
    bool m_bTextInput = false;
    bool m_bArrowCursor = true;
    Rect m_rcCaret{};
    std::string m_strHeadlessClipboard;
};
