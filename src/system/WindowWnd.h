#pragma once

#include <memory>
#include <vector>

#include "base/Delegate.h"
#include "base/Geometry.h"
#include "base/Singleton.h"
#include "platform/InputEvent.h"

class CWindow;

/// The client's main window, with the display setting that belongs to it. Main thread.
class CWindowWnd final : public CSingleton<CWindowWnd> {
public:
    CWindowWnd();
    ~CWindowWnd();

    /// Opens the window, full screen if the settings say so.
    void Initialize();
    void Destroy();

    /// Switches, and saves the settings.
    void SetFullScreen(bool full);
    /// In pixels of the frame; may lie outside it.
    Point GetMousePos() const;
    bool IsActive() const;

    /// Passes what has arrived on to the input manager, and close requests to the delegates.
    void PumpMessages();
    /// The player asks to close the window, which stays open.
    CDelegateList<>& CloseRequested() { return m_closeRequested; }

private:
    std::unique_ptr<CWindow> m_pWindow;
    std::vector<InputEvent> m_events;
    CDelegateList<> m_closeRequested;
};
