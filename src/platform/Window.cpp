/*
 * Passes window calls on to the desktop window when there is one, and otherwise just keeps their
 * effect in its own fields. Events take one path in both cases: through the queue, which the
 * desktop window is given and Inject fills too.
 */
#include "platform/Window.h"

#include "platform/Desktop.h"
#include "platform/Image.h"
#include "platform/InputQueue.h"
#include "platform/desktop/DesktopWindow.h"

CWindow::CWindow(const WindowDesc& desc) : m_pQueue(std::make_unique<CInputQueue>()), m_bFullScreen(desc.fullScreen) {
    // The desktop window is handed the queue, so the queue must exist first.
    if (!IsHeadless()) m_pDesktop = std::make_unique<CDesktopWindow>(desc, *m_pQueue);
}

CWindow::~CWindow() = default;

void CWindow::TakeEvents(std::vector<InputEvent>& events) {
    m_pQueue->Take(events);
}

void CWindow::Inject(InputEvent event) {
    m_pQueue->Push(std::move(event));
}

bool CWindow::HasFocus() const {
    return m_pQueue->HasFocus();
}

Point CWindow::MousePosition() const {
    return m_pQueue->MousePosition();
}

void CWindow::SetFullScreen(bool fullScreen) {
    if (fullScreen == m_bFullScreen) return;
    // A refusal leaves the flag as it was; headless, nothing can refuse.
    if (!m_pDesktop || m_pDesktop->SetFullScreen(fullScreen)) m_bFullScreen = fullScreen;
}

void CWindow::StartTextInput(const Rect& caret) {
    // A caret that has moved is passed on even while input is active.
    if (m_bTextInput && caret == m_rcCaret) return;
    m_bTextInput = true;
    m_rcCaret = caret;
    if (m_pDesktop) m_pDesktop->StartTextInput(caret);
}

void CWindow::StopTextInput() {
    if (std::exchange(m_bTextInput, false) && m_pDesktop) m_pDesktop->StopTextInput();
}

void CWindow::CancelComposition() {
    if (m_pDesktop) m_pDesktop->CancelComposition();
}

std::string CWindow::ClipboardText() const {
    return m_pDesktop ? m_pDesktop->ClipboardText() : m_strHeadlessClipboard;
}

void CWindow::SetClipboardText(const std::string& text) {
    if (m_pDesktop) m_pDesktop->SetClipboardText(text);
    else m_strHeadlessClipboard = text;
}

void CWindow::SetCursor(const Image& image, int hotX, int hotY) {
    if (image.pixels.empty()) return SetArrowCursor();
    m_bArrowCursor = false;
    if (m_pDesktop) m_pDesktop->SetCursor(&image, {hotX, hotY});
}

void CWindow::SetArrowCursor() {
    // The desktop is told only when a picture was showing; the flag starts as true.
    if (!std::exchange(m_bArrowCursor, true) && m_pDesktop) m_pDesktop->SetCursor(nullptr, {});
}
