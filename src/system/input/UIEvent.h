#pragma once

#include <cstdint>

enum class EventKind : uint32_t {
    LeftDown = 1,
    RightDown,
    MiddleDown,
    LeftUp,
    RightUp,
    MiddleUp,
    MouseMove,
    LeftDoubleClick,
    RightDoubleClick,
    MiddleDoubleClick,
    Wheel,
    KeyDown,
    KeyUp,
};

/// Bits of an event's flags.
namespace InputFlag {
constexpr uint32_t kLeftButton = 1;
constexpr uint32_t kRightButton = 2;  ///< Only while the left one is not held.
constexpr uint32_t kCtrl = 8;
constexpr uint32_t kAlt = 16;
constexpr uint32_t kShift = 32;
}  // namespace InputFlag

/// Bits 8 to 15 of a key code say which device it came from.
enum class InputDevice : uint32_t { Keyboard = 0, DanceMat = 0x8000 };

/// One thing that the player did. Read it through the accessors: the words mean different things for each kind.
struct UIEvent {
    EventKind kind = EventKind::MouseMove;
    uint32_t a = 0;  ///< Mouse: flags. Key: code.
    uint32_t b = 0;  ///< Mouse: y << 16 | x. Wheel: delta. Key: flags.
    uint32_t c = 0;  ///< Key: the millisecond at which it arrived.

    static constexpr UIEvent ForMouse(EventKind kind, int x, int y, uint32_t flags = 0) {
        return {kind, flags, static_cast<uint32_t>(y) << 16 | (static_cast<uint32_t>(x) & 0xFFFF), 0};
    }
    static constexpr UIEvent ForWheel(int delta, uint32_t flags = 0) {
        return {EventKind::Wheel, flags, static_cast<uint32_t>(delta), 0};
    }
    static constexpr UIEvent ForKey(bool down, uint32_t code, uint32_t flags = 0, uint32_t time = 0) {
        return {down ? EventKind::KeyDown : EventKind::KeyUp, code, flags, time};
    }

    constexpr bool IsKey() const { return kind == EventKind::KeyDown || kind == EventKind::KeyUp; }
    /// Whether the event happened at a place of the pointer: keys and the wheel have none.
    constexpr bool HasPoint() const { return !IsKey() && kind != EventKind::Wheel; }
    constexpr uint32_t Flags() const { return IsKey() ? b : a; }
    constexpr int X() const { return static_cast<int>(b & 0xFFFF); }
    constexpr int Y() const { return static_cast<int>(b >> 16); }
    constexpr int WheelDelta() const { return static_cast<int32_t>(b); }
    constexpr uint32_t Code() const { return a; }
    constexpr uint32_t Time() const { return c; }

    bool operator==(const UIEvent&) const = default;
};
