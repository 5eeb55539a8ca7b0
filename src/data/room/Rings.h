#pragma once

#include <cstdint>

/// The options that change how notes are shown. Each is allowed by one card, and travels as that card's code. A room
/// has at most one of the first three and one of the last three.
namespace Ring {
constexpr uint32_t kFirstA = 0x1, kFirstB = 0x10, kFirstC = 0x100;
constexpr uint32_t kSecondA = 0x10000, kSecondB = 0x100000, kSecondC = 0x1000000;
}  // namespace Ring

/// Both give 0 for anything else.
int32_t RingToItemCode(uint32_t ring);
uint32_t ItemCodeToRing(int32_t code);
