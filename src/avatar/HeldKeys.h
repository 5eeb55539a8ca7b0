#pragma once

#include "system/input/InputMgrDInput.h"

/// The local keyboard, which steers a few item effects and tunes item views.
namespace HeldKeys {

constexpr uint8_t kUp = 0xC8;
constexpr uint8_t kLeft = 0xCB;
constexpr uint8_t kRight = 0xCD;
constexpr uint8_t kDown = 0xD0;

inline bool Has(uint8_t key) {
    const CInputMgrDInput* input = CInputMgrDInput::TryGet();
    return input && (input->IsKeyDown(key) || input->WasKeyDown(key));
}

}  // namespace HeldKeys
