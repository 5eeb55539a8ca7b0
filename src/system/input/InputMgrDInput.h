#pragma once

#include <bitset>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/Geometry.h"
#include "base/Singleton.h"
#include "platform/InputEvent.h"
#include "system/input/UIEvent.h"

class CKeyMapper;

/// What the input manager needs from the folders above it. Any may be empty.
struct InputHooks {
    /// Gets every event after the key mapper has, with key codes cut to their low byte.
    std::function<void(const UIEvent&)> onEvent;
    /// For edit boxes: typed and composed text, key presses and their repeats, in order with the events.
    std::function<void(const InputEvent&)> onTextInput;
    /// The current room's, which decides what the mat's buttons mean.
    std::function<int()> playMode;
};

/// The key code of a mat button; InputDevice::DanceMat alone if the button means nothing in that mode.
uint32_t DanceMatCode(int playMode, int button);

/// Turns what the window has received into the frame's events. Keys keep the time at which they arrived, so that a
/// press is judged by when it happened and not by when the frame ran. Main thread.
class CInputMgrDInput final : public CSingleton<CInputMgrDInput> {
public:
    CInputMgrDInput();
    ~CInputMgrDInput();

    /// Creates the key mapper, which Shutdown deletes.
    void Initialize();
    void Shutdown();
    void SetHooks(InputHooks hooks) { m_hooks = std::move(hooks); }

    /// Keeps the event for the next ProcessInput.
    void Queue(const InputEvent& event);
    /// Once a frame while the window is active.
    void ProcessInput();
    /// In place of ProcessInput while it is not: the last frame's presses must not count again.
    void ClearEvents();

    /// Within the frame's bounds.
    Point GetMousePos() const { return m_mouse; }
    /// Pressed in this frame, and not released again.
    bool IsKeyDown(uint8_t key) const { return m_pressed[key]; }
    /// Held.
    bool WasKeyDown(uint8_t key) const { return m_held[key]; }
    /// The InputFlag bits of what was held at the end of this frame's input.
    uint32_t GetFlags() const { return m_nFlags; }

private:
    /// The code that a key or mat event carries; nothing for other kinds.
    std::optional<uint32_t> KeyCodeOf(const InputEvent& event) const;
    void TrackKey(const InputEvent& event);
    void Translate(const InputEvent& event, uint32_t keyFlags);
    void OnButton(const InputEvent& event);
    void PushEvent(UIEvent event);
    uint32_t ModifierFlags() const;
    uint32_t ButtonFlags() const;

    std::unique_ptr<CKeyMapper> m_pKeyMapper;
    InputHooks m_hooks;
    std::vector<InputEvent> m_queue;
    std::vector<InputEvent> m_draining;
    std::bitset<256> m_pressed;
    std::bitset<256> m_held;
    std::bitset<3> m_buttons;
    Point m_mouse{};
    uint32_t m_nFlags = 0;
};
