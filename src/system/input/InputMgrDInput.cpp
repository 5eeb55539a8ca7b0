#include "system/input/InputMgrDInput.h"

#include <algorithm>
#include <array>

#include "system/input/KeyMapper.h"

namespace {

/// The kinds of the three buttons follow one another.
EventKind KindFor(EventKind leftKind, MouseButton button) {
    return static_cast<EventKind>(static_cast<uint32_t>(leftKind) + static_cast<uint32_t>(button));
}

bool IsPress(const InputEvent& event) {
    return event.kind == InputKind::KeyDown || event.kind == InputKind::MatDown;
}

Point CutToFrame(const InputEvent& event) {
    return {std::clamp(event.x, 0, kScreenWidth), std::clamp(event.y, 0, kScreenHeight)};
}

}  // namespace

uint32_t DanceMatCode(int playMode, int button) {
    using Layout = std::array<uint8_t, 10>;
    constexpr Layout kFourPanels = {kKey1, kKey4, kKey7, kKey9, 0, 0, 0, 0, kKeyEscape, kKeyEnter};
    constexpr Layout kSixPanels = {kKey4, 0, 0, kKey6, kKey1, kKey3, kKey7, kKey9, kKeyEscape, kKeyEnter};

    uint32_t key = 0;
    if (button >= 0 && button < std::ssize(kFourPanels)) {
        if (playMode == 0 || playMode == 2) key = kFourPanels[button];
        if (playMode == 5 || playMode == 6) key = kSixPanels[button];
    }
    return static_cast<uint32_t>(InputDevice::DanceMat) | key;
}

CInputMgrDInput::CInputMgrDInput() = default;
CInputMgrDInput::~CInputMgrDInput() = default;

void CInputMgrDInput::Initialize() {
    m_pKeyMapper = std::make_unique<CKeyMapper>();
    m_pKeyMapper->ResetDefaults();
}

void CInputMgrDInput::Shutdown() {
    m_hooks = {};
    m_pKeyMapper.reset();
}

void CInputMgrDInput::Queue(const InputEvent& event) {
    // A mouse may report many times a frame, and each move walks the whole interface.
    const bool movesOn =
        event.kind == InputKind::MouseMove && !m_queue.empty() && m_queue.back().kind == InputKind::MouseMove;
    if (movesOn) m_queue.back() = event;
    else m_queue.push_back(event);
}

void CInputMgrDInput::ProcessInput() {
    ClearEvents();
    m_draining.clear();
    m_draining.swap(m_queue);

    // The held keys are taken in first and the flags worked out from them once a frame: a key event carries the
    // flags as the last frame left them, so a key pressed in the same frame as Ctrl comes without it, while the
    // mouse's events of that frame come with it.
    const uint32_t keyFlags = m_nFlags;
    for (const InputEvent& event : m_draining) TrackKey(event);
    for (const InputEvent& event : m_draining) Translate(event, keyFlags);
    m_nFlags = ModifierFlags() | ButtonFlags();
}

void CInputMgrDInput::ClearEvents() {
    m_pressed.reset();
    m_pKeyMapper->ClearEvents();
}

std::optional<uint32_t> CInputMgrDInput::KeyCodeOf(const InputEvent& event) const {
    switch (event.kind) {
    case InputKind::KeyDown:
    case InputKind::KeyUp: return event.key;
    case InputKind::MatDown:
    case InputKind::MatUp: return DanceMatCode(m_hooks.playMode ? m_hooks.playMode() : 0, event.matButton);
    default: return std::nullopt;
    }
}

void CInputMgrDInput::TrackKey(const InputEvent& event) {
    const auto code = KeyCodeOf(event);
    if (!code) return;
    // A mat button also marks the key of the digit row that shares its low byte.
    const auto key = static_cast<uint8_t>(*code);
    m_pressed[key] = IsPress(event);
    m_held[key] = IsPress(event);
}

void CInputMgrDInput::Translate(const InputEvent& event, uint32_t keyFlags) {
    if (const auto code = KeyCodeOf(event)) {
        if (event.kind == InputKind::KeyDown && m_hooks.onTextInput) m_hooks.onTextInput(event);
        return PushEvent(UIEvent::ForKey(IsPress(event), *code, keyFlags, event.time));
    }
    switch (event.kind) {
    case InputKind::MouseMove:
        m_mouse = CutToFrame(event);
        PushEvent(UIEvent::ForMouse(EventKind::MouseMove, m_mouse.x, m_mouse.y, ModifierFlags() | ButtonFlags()));
        break;
    case InputKind::MouseDown:
    case InputKind::MouseUp: OnButton(event); break;
    case InputKind::Wheel: PushEvent(UIEvent::ForWheel(event.wheel, ModifierFlags() | ButtonFlags())); break;
    case InputKind::KeyRepeat:
    case InputKind::Text:
    case InputKind::Composition:
        if (m_hooks.onTextInput) m_hooks.onTextInput(event);
        break;
    default: break;
    }
}

void CInputMgrDInput::OnButton(const InputEvent& event) {
    const bool down = event.kind == InputKind::MouseDown;
    m_mouse = CutToFrame(event);
    m_buttons[static_cast<size_t>(event.button)] = down;

    const auto push = [this](EventKind kind) {
        PushEvent(UIEvent::ForMouse(kind, m_mouse.x, m_mouse.y, ModifierFlags()));
    };
    push(KindFor(down ? EventKind::LeftDown : EventKind::LeftUp, event.button));
    if (down && event.doubleClick) push(KindFor(EventKind::LeftDoubleClick, event.button));
    // Lets whatever is under the mouse now, after the click has had its effect, take up its hover look.
    if (!down && event.button == MouseButton::Left) push(EventKind::MouseMove);
}

void CInputMgrDInput::PushEvent(UIEvent event) {
    m_pKeyMapper->OnInputEvent(event);
    // This is what makes the mat's last two buttons Escape and Enter in menus.
    event.a &= 0xFF;
    if (m_hooks.onEvent) m_hooks.onEvent(event);
}

uint32_t CInputMgrDInput::ModifierFlags() const {
    uint32_t flags = 0;
    if (m_held[kKeyLeftCtrl] || m_held[kKeyRightCtrl]) flags |= InputFlag::kCtrl;
    if (m_held[kKeyLeftAlt] || m_held[kKeyRightAlt]) flags |= InputFlag::kAlt;
    if (m_held[kKeyLeftShift] || m_held[kKeyRightShift]) flags |= InputFlag::kShift;
    return flags;
}

uint32_t CInputMgrDInput::ButtonFlags() const {
    if (m_buttons[static_cast<size_t>(MouseButton::Left)]) return InputFlag::kLeftButton;
    if (m_buttons[static_cast<size_t>(MouseButton::Right)]) return InputFlag::kRightButton;
    return 0;
}
