#pragma once

#include <functional>

#include "scene/dancer/StageDancer.h"

/// Lets `ms` of play pass in frames of 50 ms, through `wait`, with the dancer doing each frame's work as a play screen
/// has it.
inline void DanceFor(CStageDancer& dancer, uint32_t ms, const std::function<void()>& wait) {
    for (uint32_t passed = 0; passed < ms; passed += 50) {
        wait();
        dancer.UpdateMotion(RoomMode::Partner);
        dancer.UpdatePlacement();
        dancer.UpdateHandTrails();
        dancer.UpdateEffects();
    }
}
