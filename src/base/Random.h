#pragma once

#include <cstdint>

constexpr int kRandMax = 0x7FFF;

/// The game's 15-bit generator. Clients draw the same sequence from a shared seed, so its formula is part of the
/// protocol.
class CRand {
public:
    explicit constexpr CRand(uint32_t seed = 1) : m_nState(seed) {}

    /// 0 to kRandMax.
    constexpr int Next() {
        m_nState = m_nState * 214013u + 2531011u;
        return static_cast<int>(m_nState >> 16) & kRandMax;
    }

private:
    uint32_t m_nState;
};

/// The calling thread's own CRand, which starts with seed 1.
int Rand();
void SeedRand(uint32_t seed);

/// The one mt11213b that play, notes, effects, avatars and sounds share. Any thread.
uint32_t SharedRandom();
void SeedSharedRandom(uint32_t seed);
