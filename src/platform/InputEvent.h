#pragma once

#include <cstdint>
#include <string>

/// A key by its place on the keyboard, whatever the layout. Settings store these values and the server gets them.
// clang-format off
enum ScanCode : uint8_t {
    kKeyNone = 0x00, kKeyEscape,
    kKey1 = 0x02, kKey2, kKey3, kKey4, kKey5, kKey6, kKey7, kKey8, kKey9, kKey0, kKeyMinus, kKeyEquals, kKeyBackspace,
    kKeyTab = 0x0F, kKeyQ, kKeyW, kKeyE, kKeyR, kKeyT, kKeyY, kKeyU, kKeyI, kKeyO, kKeyP,
    kKeyLeftBracket = 0x1A, kKeyRightBracket, kKeyEnter, kKeyLeftCtrl,
    kKeyA = 0x1E, kKeyS, kKeyD, kKeyF, kKeyG, kKeyH, kKeyJ, kKeyK, kKeyL, kKeySemicolon, kKeyApostrophe, kKeyGrave,
    kKeyLeftShift = 0x2A, kKeyBackslash, kKeyZ, kKeyX, kKeyC, kKeyV, kKeyB, kKeyN, kKeyM, kKeyComma, kKeyPeriod,
    kKeySlash = 0x35, kKeyRightShift, kKeyPadMultiply, kKeyLeftAlt, kKeySpace, kKeyCapsLock,
    kKeyF1 = 0x3B, kKeyF2, kKeyF3, kKeyF4, kKeyF5, kKeyF6, kKeyF7, kKeyF8, kKeyF9, kKeyF10, kKeyNumLock, kKeyScrollLock,
    kKeyPad7 = 0x47, kKeyPad8, kKeyPad9, kKeyPadMinus, kKeyPad4, kKeyPad5, kKeyPad6, kKeyPadPlus,
    kKeyPad1 = 0x4F, kKeyPad2, kKeyPad3, kKeyPad0, kKeyPadPeriod,
    kKeyExtraBackslash = 0x56, kKeyF11, kKeyF12,
    kKeyPadEnter = 0x9C, kKeyRightCtrl, kKeyPadDivide = 0xB5, kKeyPrintScreen = 0xB7, kKeyRightAlt, kKeyPause = 0xC5,
    kKeyHome = 0xC7, kKeyUp, kKeyPageUp, kKeyLeft = 0xCB, kKeyRight = 0xCD,
    kKeyEnd = 0xCF, kKeyDown, kKeyPageDown, kKeyInsert, kKeyDelete,
    kKeyLeftSuper = 0xDB, kKeyRightSuper, kKeyMenu
};
// clang-format on

enum class MouseButton : uint8_t { Left, Right, Middle };

enum class InputKind : uint8_t {
    KeyDown,    ///< `key`; once per press
    KeyUp,      ///< `key`; also sent for every held key when the focus goes
    KeyRepeat,  ///< `key` is still held: for edit boxes only
    MatDown,    ///< `matButton` of the dance mat, which is the first game controller
    MatUp,
    MouseMove,  ///< `x`, `y`
    MouseDown,  ///< `button`, `x`, `y`, `doubleClick`
    MouseUp,
    Wheel,        ///< `wheel`, `x`, `y`
    Text,         ///< `text` was typed, after its KeyDown, or committed by the input method; never a control character
    Composition,  ///< `text` is what the input method has not committed yet; empty when it ends
    FocusGained,
    FocusLost,
    Close  ///< the player asks to close the window, which stays open
};

struct InputEvent {
    static constexpr int kWheelNotch = 120;

    InputKind kind = InputKind::KeyDown;
    uint32_t time = 0;  ///< Clock::Now() when the event arrived
    ScanCode key = kKeyNone;
    uint8_t matButton = 0;  ///< from 0
    MouseButton button = MouseButton::Left;
    bool doubleClick = false;  ///< the second press of a pair: within 500 ms, the mouse not moved
    int x = 0;                 ///< pixels of the frame, whatever the window's size; may lie outside it
    int y = 0;
    int wheel = 0;       ///< kWheelNotch for each notch away from the player
    std::string text{};  ///< GBK
    bool shift = false;  ///< the modifier keys that are held once this event has happened
    bool ctrl = false;
    bool alt = false;
};
