/*
 * Turns raw input into a consistent stream. Push stamps an event, then under the mutex Accept has
 * Track check it against the held keys, mat buttons, mouse position and focus before queueing it;
 * Take hands over the whole batch. The private methods take no lock: they call each other and rely
 * on the public ones holding the non-recursive mutex.
 */
#include "platform/InputQueue.h"

#include "platform/Clock.h"

namespace {

constexpr uint32_t kDoubleClickMs = 500;
/// While nobody takes events, mouse moves beyond this many events replace each other.
constexpr size_t kBacklog = 1024;

}  // namespace

void CInputQueue::Push(InputEvent event) {
    if (event.time == 0) event.time = Clock::Now();
    const std::lock_guard lock(m_mutex);
    Accept(std::move(event));
}

void CInputQueue::Accept(InputEvent event) {
    if (!Track(event)) return;
    // Read after Track, so a press of Shift itself already carries shift, and its release does not
    // unless the other Shift is held.
    event.shift = m_keys[kKeyLeftShift] || m_keys[kKeyRightShift];
    event.ctrl = m_keys[kKeyLeftCtrl] || m_keys[kKeyRightCtrl];
    event.alt = m_keys[kKeyLeftAlt] || m_keys[kKeyRightAlt];
    // Only a move right behind another move is replaced, so keys and clicks keep their order among
    // the moves.
    if (m_vecEvents.size() >= kBacklog && event.kind == InputKind::MouseMove && m_vecEvents.back().kind == event.kind)
        m_vecEvents.pop_back();
    m_vecEvents.push_back(std::move(event));
}

bool CInputQueue::Track(InputEvent& event) {
    switch (event.kind) {
    case InputKind::KeyDown:
        if (m_keys[event.key]) event.kind = InputKind::KeyRepeat;
        m_keys[event.key] = true;
        return true;
    case InputKind::KeyUp: {
        const bool wasHeld = m_keys[event.key];
        m_keys[event.key] = false;
        // A release without a known press is dropped, such as the real one that follows a release
        // made by FocusLost.
        return wasHeld;
    }
    case InputKind::MatDown:
    case InputKind::MatUp: {
        const bool down = event.kind == InputKind::MatDown;
        // Without focus, presses are dropped but releases pass, so ReleaseMatButtons still works
        // once m_bFocus is false.
        if (m_matButtons[event.matButton] == down || (down && !m_bFocus)) return false;
        m_matButtons[event.matButton] = down;
        return true;
    }
    case InputKind::MouseMove:
    case InputKind::MouseDown:
    case InputKind::MouseUp: TrackMouse(event); return true;
    case InputKind::Wheel:
        event.x = m_ptMouse.x;
        event.y = m_ptMouse.y;
        return true;
    case InputKind::FocusGained: m_bFocus = true; return true;
    case InputKind::FocusLost:
        m_bFocus = false;
        // Goes back through Accept, so the releases are queued ahead of the FocusLost event.
        ReleaseKeys(event.time);
        ReleaseMatButtons(event.time);
        return true;
    default: return true;
    }
}

void CInputQueue::TrackMouse(InputEvent& event) {
    const Point position{event.x, event.y};
    if (position != m_ptMouse) m_firstClicks.fill(std::nullopt);
    m_ptMouse = position;
    if (event.kind != InputKind::MouseDown) return;
    // Each button pairs its own clicks, so a click of another one in between does not break a pair.
    std::optional<uint32_t>& first = m_firstClicks[static_cast<size_t>(event.button)];
    // Clicks at 1000, 1400 and 1450 ms give single, double, single: a double empties the slot, so
    // the third starts a new pair.
    event.doubleClick = first && event.time - *first < kDoubleClickMs;
    first = event.doubleClick ? std::nullopt : std::optional(event.time);
}

void CInputQueue::ReleaseKeys(uint32_t time) {
    for (size_t key = 0; key < m_keys.size(); ++key)
        if (m_keys[key]) Accept({.kind = InputKind::KeyUp, .time = time, .key = static_cast<ScanCode>(key)});
}

void CInputQueue::ReleaseMatButtons(uint32_t time) {
    for (size_t button = 0; button < m_matButtons.size(); ++button)
        if (m_matButtons[button])
            Accept({.kind = InputKind::MatUp, .time = time, .matButton = static_cast<uint8_t>(button)});
}

void CInputQueue::ReleaseMat() {
    const std::lock_guard lock(m_mutex);
    ReleaseMatButtons(Clock::Now());
}

void CInputQueue::Take(std::vector<InputEvent>& events) {
    events.clear();
    const std::lock_guard lock(m_mutex);
    events.swap(m_vecEvents);
}

bool CInputQueue::HasFocus() const {
    const std::lock_guard lock(m_mutex);
    return m_bFocus;
}

Point CInputQueue::MousePosition() const {
    const std::lock_guard lock(m_mutex);
    return m_ptMouse;
}
