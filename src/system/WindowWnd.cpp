/*
 * Owns the main window, keeps its display mode in step with the settings and sorts its events.
 * Initialize must run before the other methods, which use m_pWindow unchecked; after Destroy it is
 * null again.
 */
#include "system/WindowWnd.h"

#include "platform/Window.h"
#include "system/config/ClientConfig.h"
#include "system/input/InputMgrDInput.h"

CWindowWnd::CWindowWnd() = default;
CWindowWnd::~CWindowWnd() = default;

void CWindowWnd::Initialize() {
    m_pWindow =
        std::make_unique<CWindow>(WindowDesc{.title = "Tarvio", .fullScreen = CClientConfig::Get().IsFullScreen()});
}

void CWindowWnd::Destroy() {
    m_pWindow.reset();
}

void CWindowWnd::SetFullScreen(bool full) {
    CClientConfig& config = CClientConfig::Get();
    // The window is switched only on a real change, but the settings are saved either way.
    if (config.IsFullScreen() != full) {
        config.SetFullScreen(full);
        m_pWindow->SetFullScreen(full);
    }
    config.Save();
}

Point CWindowWnd::GetMousePos() const {
    return m_pWindow->MousePosition();
}

bool CWindowWnd::IsActive() const {
    return m_pWindow->HasFocus();
}

void CWindowWnd::PumpMessages() {
    m_pWindow->TakeEvents(m_events);
    for (const InputEvent& event : m_events) {
        // A close request goes to the delegates alone and never enters the input queue.
        if (event.kind == InputKind::Close) m_closeRequested.Invoke();
        else CInputMgrDInput::Get().Queue(event);
    }
}
