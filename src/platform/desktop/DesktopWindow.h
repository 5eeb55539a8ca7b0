#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "base/Geometry.h"
#include "platform/Letterbox.h"
#include "platform/Window.h"

class CDanceMat;
class IGlContext;
struct SDL_Cursor;
struct SDL_KeyboardEvent;
struct SDL_MouseButtonEvent;
struct SDL_Window;
struct SDL_WindowEvent;
union SDL_Event;

/// The real window behind CWindow. The game's main thread calls it; the work is done on the event thread, which alone
/// touches the members.
class CDesktopWindow {
public:
    CDesktopWindow(const WindowDesc& desc, CInputQueue& queue);
    ~CDesktopWindow();

    /// Current on the calling thread.
    std::unique_ptr<IGlContext> CreateContext();

    bool SetFullScreen(bool fullScreen);
    void StartTextInput(const Rect& caret);
    void StopTextInput();
    void CancelComposition();
    std::string ClipboardText();
    void SetClipboardText(const std::string& text);
    /// Null for the arrow.
    void SetCursor(const Image* image, Point hotSpot);

private:
    void Open(const WindowDesc& desc);
    void MeasureWindow();
    void OnEvent(const SDL_Event& event);
    void OnKey(const SDL_KeyboardEvent& event);
    void OnWindowEvent(const SDL_WindowEvent& event);
    void OnMouseButton(const SDL_MouseButtonEvent& event);
    void PushMouse(InputKind kind, MouseButton button, Point inWindow);
    void PushText(InputKind kind, const char* utf8);
    void EndComposition();

    CInputQueue& m_queue;
    Letterbox m_letterbox;
    std::atomic<Size> m_surfaceSize;  ///< The device reads it too.
    SDL_Window* m_pWindow = nullptr;
    SDL_Cursor* m_pCursor = nullptr;
    std::unique_ptr<CDanceMat> m_pMat;
    bool m_bComposing = false;
};
