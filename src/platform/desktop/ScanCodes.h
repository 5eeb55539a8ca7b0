#pragma once

#include <SDL_scancode.h>

#include "platform/InputEvent.h"

/// kKeyNone for a key that the game has no code for.
ScanCode ToScanCode(SDL_Scancode key);
