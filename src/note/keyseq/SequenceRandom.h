#pragma once

#include <array>
#include <cstdint>

#include <boost/random/mersenne_twister.hpp>

/// The sequence generators' own source of chance: MT19937, seeded from the room's seed so that every client of a room
/// draws the same words. One that was never seeded seeds itself from the clock at its first draw.
class CMersenneTwister {
public:
    void Seed(uint32_t seed);
    /// The next word modulo n; 0 when n is 0.
    uint32_t Draw(uint32_t n);
    /// a to b, both included.
    int32_t Range(int32_t a, int32_t b) { return a + static_cast<int32_t>(Draw(static_cast<uint32_t>(b - a + 1))); }

private:
    boost::random::mt19937 m_engine;
    bool m_bSeeded = false;
};

/// Lists 0 to N - 1 once each, in an order fixed by three draws: a stride through a prime at least N, skipping what
/// lies beyond N. The arguments a, b and c are indexes of the prime table.
class CPrimeWalk {
public:
    static constexpr int32_t kLargest = 24509;

    CPrimeWalk(int32_t n, int32_t a, int32_t b, int32_t c);

    /// The next number, or -1 once all have been given. `restart` begins again.
    int32_t Next(bool restart = false);

private:
    int32_t m_nStep = 0;
    int32_t m_nCursor = 0;
    int32_t m_nCount = 0;
    int32_t m_nPrime = 0;  ///< 0 when N is out of range: the walk is empty.
    int32_t m_nVisited = 0;
};

/// The primes from which a walk picks: all up to 1009, then about one for every 50, 100 and 500.
const std::array<int32_t, 331>& WalkPrimes();
