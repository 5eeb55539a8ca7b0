#pragma once

#include <array>

#include "platform/InputEvent.h"

/// The codes that the note modes listen to, whichever keys the player has bound.
constexpr std::array<uint8_t, 7> kLaneCodes = {kKeyS, kKeyD, kKeyF, kKeySpace, kKeyJ, kKeyK, kKeyL};
constexpr std::array<uint8_t, 2> kDrumLaneCodes = {kKeyLeftShift, kKeyRightShift};
