#pragma once

#include <cstdint>

/// How well a computer player dances a beat, in grades from 0, the best, as the key-sequence mode counts them: well,
/// but not perfectly, never below the third grade, and each seat differently. Along the beats the grades go round a
/// cycle of three to five beats by the seat, whose beats are all of the best grade but the last two. Since they never
/// miss, their combo runs from their first beat to their last. A function of the seat and the beat, so that every
/// player in the room is told the same.
constexpr uint8_t ComputerGrade(uint8_t slot, uint32_t beat) {
    constexpr uint32_t kWorstGrade = 2;
    const uint32_t cycle = kWorstGrade + 1 + slot % 3;
    const uint32_t at = (slot + beat) % cycle;
    return static_cast<uint8_t>(at + kWorstGrade < cycle ? 0 : at + kWorstGrade + 1 - cycle);
}
