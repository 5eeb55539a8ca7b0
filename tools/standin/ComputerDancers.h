#pragma once

#include <cstdint>

/// How well a computer player dances a beat, in grades from 0, the best, as the key-sequence mode counts them: well,
/// but not perfectly, never below the third grade, and each seat a little differently. Since they never miss, their
/// combo runs from their first beat to their last. A function of the seat and the beat, so that every player in the
/// room is told the same.
constexpr uint8_t ComputerGrade(uint8_t slot, uint32_t beat) {
    return static_cast<uint8_t>((slot + beat) % 3);
}
