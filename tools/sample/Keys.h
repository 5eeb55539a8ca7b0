#pragma once

#include <cstdint>

// The sample installation's content keys. They reach the client only through platform.ini.

constexpr uint32_t kScrambleMultiplier = 0x2C9277B5;
