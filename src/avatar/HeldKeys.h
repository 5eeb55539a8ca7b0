#pragma once

#include "system/input/InputMgrDInput.h"

/// On the local keyboard, which steers a few item effects and tunes item views. Main thread.
inline bool IsKeyHeld(uint8_t key) {
    const CInputMgrDInput* input = CInputMgrDInput::TryGet();
    return input && (input->IsKeyDown(key) || input->WasKeyDown(key));
}
