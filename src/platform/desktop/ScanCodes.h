#pragma once

#include <SDL2/SDL_keyboard.h>

#include <string>

#include "platform/InputEvent.h"

/// kKeyNone for a key that the game has no code for.
ScanCode ToScanCode(SDL_Scancode key);

/// The character that the key types as the keyboard's layout has it, in UTF-8, for when no input method is listening;
/// "" for a key that types none, and for one whose character with the modifiers held the layout's own table does not
/// tell (a shifted digit or sign, anything with Ctrl, Alt or AltGr).
std::string TypedText(const SDL_Keysym& key);
