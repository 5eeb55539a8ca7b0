#include "platform/desktop/ScanCodes.h"

#include <span>
#include <utility>

namespace {

// clang-format off
constexpr std::pair<SDL_Scancode, ScanCode> kKeys[] = {
    {SDL_SCANCODE_A, kKeyA}, {SDL_SCANCODE_B, kKeyB}, {SDL_SCANCODE_C, kKeyC}, {SDL_SCANCODE_D, kKeyD},
    {SDL_SCANCODE_E, kKeyE}, {SDL_SCANCODE_F, kKeyF}, {SDL_SCANCODE_G, kKeyG}, {SDL_SCANCODE_H, kKeyH},
    {SDL_SCANCODE_I, kKeyI}, {SDL_SCANCODE_J, kKeyJ}, {SDL_SCANCODE_K, kKeyK}, {SDL_SCANCODE_L, kKeyL},
    {SDL_SCANCODE_M, kKeyM}, {SDL_SCANCODE_N, kKeyN}, {SDL_SCANCODE_O, kKeyO}, {SDL_SCANCODE_P, kKeyP},
    {SDL_SCANCODE_Q, kKeyQ}, {SDL_SCANCODE_R, kKeyR}, {SDL_SCANCODE_S, kKeyS}, {SDL_SCANCODE_T, kKeyT},
    {SDL_SCANCODE_U, kKeyU}, {SDL_SCANCODE_V, kKeyV}, {SDL_SCANCODE_W, kKeyW}, {SDL_SCANCODE_X, kKeyX},
    {SDL_SCANCODE_Y, kKeyY}, {SDL_SCANCODE_Z, kKeyZ}, {SDL_SCANCODE_1, kKey1}, {SDL_SCANCODE_2, kKey2},
    {SDL_SCANCODE_3, kKey3}, {SDL_SCANCODE_4, kKey4}, {SDL_SCANCODE_5, kKey5}, {SDL_SCANCODE_6, kKey6},
    {SDL_SCANCODE_7, kKey7}, {SDL_SCANCODE_8, kKey8}, {SDL_SCANCODE_9, kKey9}, {SDL_SCANCODE_0, kKey0},
    {SDL_SCANCODE_F1, kKeyF1}, {SDL_SCANCODE_F2, kKeyF2}, {SDL_SCANCODE_F3, kKeyF3}, {SDL_SCANCODE_F4, kKeyF4},
    {SDL_SCANCODE_F5, kKeyF5}, {SDL_SCANCODE_F6, kKeyF6}, {SDL_SCANCODE_F7, kKeyF7}, {SDL_SCANCODE_F8, kKeyF8},
    {SDL_SCANCODE_F9, kKeyF9}, {SDL_SCANCODE_F10, kKeyF10}, {SDL_SCANCODE_F11, kKeyF11}, {SDL_SCANCODE_F12, kKeyF12},
    {SDL_SCANCODE_KP_0, kKeyPad0}, {SDL_SCANCODE_KP_1, kKeyPad1}, {SDL_SCANCODE_KP_2, kKeyPad2},
    {SDL_SCANCODE_KP_3, kKeyPad3}, {SDL_SCANCODE_KP_4, kKeyPad4}, {SDL_SCANCODE_KP_5, kKeyPad5},
    {SDL_SCANCODE_KP_6, kKeyPad6}, {SDL_SCANCODE_KP_7, kKeyPad7}, {SDL_SCANCODE_KP_8, kKeyPad8},
    {SDL_SCANCODE_KP_9, kKeyPad9}, {SDL_SCANCODE_ESCAPE, kKeyEscape}, {SDL_SCANCODE_MINUS, kKeyMinus},
    {SDL_SCANCODE_EQUALS, kKeyEquals}, {SDL_SCANCODE_BACKSPACE, kKeyBackspace}, {SDL_SCANCODE_TAB, kKeyTab},
    {SDL_SCANCODE_LEFTBRACKET, kKeyLeftBracket}, {SDL_SCANCODE_RIGHTBRACKET, kKeyRightBracket},
    {SDL_SCANCODE_SEMICOLON, kKeySemicolon}, {SDL_SCANCODE_APOSTROPHE, kKeyApostrophe}, {SDL_SCANCODE_GRAVE, kKeyGrave},
    {SDL_SCANCODE_BACKSLASH, kKeyBackslash}, {SDL_SCANCODE_COMMA, kKeyComma}, {SDL_SCANCODE_PERIOD, kKeyPeriod},
    {SDL_SCANCODE_SLASH, kKeySlash}, {SDL_SCANCODE_SPACE, kKeySpace}, {SDL_SCANCODE_CAPSLOCK, kKeyCapsLock},
    {SDL_SCANCODE_SCROLLLOCK, kKeyScrollLock}, {SDL_SCANCODE_PRINTSCREEN, kKeyPrintScreen},
    {SDL_SCANCODE_PAUSE, kKeyPause}, {SDL_SCANCODE_HOME, kKeyHome}, {SDL_SCANCODE_UP, kKeyUp},
    {SDL_SCANCODE_PAGEUP, kKeyPageUp}, {SDL_SCANCODE_LEFT, kKeyLeft}, {SDL_SCANCODE_RIGHT, kKeyRight},
    {SDL_SCANCODE_END, kKeyEnd}, {SDL_SCANCODE_DOWN, kKeyDown}, {SDL_SCANCODE_PAGEDOWN, kKeyPageDown},
    {SDL_SCANCODE_INSERT, kKeyInsert}, {SDL_SCANCODE_DELETE, kKeyDelete}, {SDL_SCANCODE_RETURN, kKeyEnter},
    {SDL_SCANCODE_LCTRL, kKeyLeftCtrl}, {SDL_SCANCODE_RCTRL, kKeyRightCtrl}, {SDL_SCANCODE_LSHIFT, kKeyLeftShift},
    {SDL_SCANCODE_RSHIFT, kKeyRightShift}, {SDL_SCANCODE_LALT, kKeyLeftAlt}, {SDL_SCANCODE_RALT, kKeyRightAlt},
    {SDL_SCANCODE_LGUI, kKeyLeftSuper}, {SDL_SCANCODE_RGUI, kKeyRightSuper}, {SDL_SCANCODE_APPLICATION, kKeyMenu},
    {SDL_SCANCODE_NUMLOCKCLEAR, kKeyNumLock}, {SDL_SCANCODE_NONUSBACKSLASH, kKeyExtraBackslash},
    {SDL_SCANCODE_KP_MULTIPLY, kKeyPadMultiply}, {SDL_SCANCODE_KP_MINUS, kKeyPadMinus},
    {SDL_SCANCODE_KP_PLUS, kKeyPadPlus}, {SDL_SCANCODE_KP_PERIOD, kKeyPadPeriod}, {SDL_SCANCODE_KP_ENTER, kKeyPadEnter},
    {SDL_SCANCODE_KP_DIVIDE, kKeyPadDivide},
};
// clang-format on

// clang-format off
/// The pad's signs type whatever the lock; its digits and point only while Num Lock is on.
constexpr std::pair<SDL_Keycode, char> kPadSigns[] = {
    {SDLK_KP_DIVIDE, '/'}, {SDLK_KP_MULTIPLY, '*'}, {SDLK_KP_MINUS, '-'}, {SDLK_KP_PLUS, '+'}};
constexpr std::pair<SDL_Keycode, char> kPadDigits[] = {
    {SDLK_KP_0, '0'}, {SDLK_KP_1, '1'}, {SDLK_KP_2, '2'}, {SDLK_KP_3, '3'}, {SDLK_KP_4, '4'}, {SDLK_KP_5, '5'},
    {SDLK_KP_6, '6'}, {SDLK_KP_7, '7'}, {SDLK_KP_8, '8'}, {SDLK_KP_9, '9'}, {SDLK_KP_PERIOD, '.'}};
// clang-format on

std::string CharOf(const std::span<const std::pair<SDL_Keycode, char>> table, SDL_Keycode key) {
    for (const auto& [code, typed] : table)
        if (code == key) return std::string(1, typed);
    return {};
}

}  // namespace

ScanCode ToScanCode(SDL_Scancode key) {
    for (const auto& [theirs, ours] : kKeys)
        if (theirs == key) return ours;
    return kKeyNone;
}

std::string TypedText(const SDL_Keysym& key) {
    if (key.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI | KMOD_MODE)) return {};
    const bool shift = (key.mod & KMOD_SHIFT) != 0;
    // A key's code is what it types unshifted in the player's layout. Shift or Caps Lock, but not both, make a letter
    // a capital; what Shift makes of any other key, only the layout knows.
    if (key.sym >= 'a' && key.sym <= 'z') {
        const bool capital = shift != ((key.mod & KMOD_CAPS) != 0);
        return std::string(1, static_cast<char>(capital ? key.sym - 'a' + 'A' : key.sym));
    }
    // Space is the one other key that Shift leaves as it is.
    if (key.sym == SDLK_SPACE) return " ";
    if (key.sym > ' ' && key.sym < 0x7F) return shift ? std::string() : std::string(1, static_cast<char>(key.sym));
    if (std::string sign = CharOf(kPadSigns, key.sym); !sign.empty()) return sign;
    return (key.mod & KMOD_NUM) && !shift ? CharOf(kPadDigits, key.sym) : std::string();
}
