#pragma once

#include <cstdint>

// The sample installation's content keys. They reach the client only through platform.ini.

constexpr uint32_t kScrambleMultiplier = 0x2C9277B5;

constexpr uint32_t kArchiveKey = 0x51A7C0DE;
constexpr uint32_t kMemberKey = 0x0DDBA115;
constexpr uint32_t kMemberHead = 0xE3C19A57;
constexpr uint32_t kMemberTail = 0x75A91C3E;
constexpr uint8_t kServerConfigKey[] = {0x6B, 0x1F, 0xD2, 0x48, 0x93, 0x0C, 0xA5, 0x7E};
