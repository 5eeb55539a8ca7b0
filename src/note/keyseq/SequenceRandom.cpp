/*
 * Supplies orders that look random but come out alike for the same inputs. CPrimeWalk seeds its
 * own generator with n, draws three factors, bounded by entries of the prime table when the
 * indexes are valid, and makes a stride from them that Next follows modulo a prime. The table's
 * contents and the order of the draws are therefore part of the result.
 */
#include "note/keyseq/SequenceRandom.h"

#include <algorithm>
#include <vector>

#include "platform/Clock.h"

namespace {

bool IsPrime(int32_t n) {
    if (n < 2) return false;
    for (int32_t d = 2; d * d <= n; ++d) {
        if (n % d == 0) return false;
    }
    return true;
}

int32_t PrimeAtLeast(int32_t n) {
    while (!IsPrime(n)) ++n;
    return n;
}

std::array<int32_t, 331> BuildPrimes() {
    struct Run {
        int32_t from, to, step;
    };
    // The table is part of what every client must agree on, quirks included.
    constexpr Run kRuns[] = {{1050, 5000, 50}, {5100, 10000, 100}, {10500, 24500, 500}};
    constexpr std::pair<int32_t, int32_t> kExtraAfter[] = {{2111, 2113}, {2551, 2557}, {2753, 2767}};
    constexpr std::pair<int32_t, int32_t> kReplaced[] = {{6200, 6211}, {16000, 16033}};

    std::vector<int32_t> primes;
    for (int32_t n = 2; n <= 1009; ++n) {
        if (IsPrime(n)) primes.push_back(n);
    }
    for (const Run& run : kRuns) {
        for (int32_t n = run.from; n <= run.to; n += run.step) {
            const auto replaced = std::ranges::find(kReplaced, n, &std::pair<int32_t, int32_t>::first);
            const int32_t prime = replaced != std::end(kReplaced) ? replaced->second : PrimeAtLeast(n);
            primes.push_back(prime);
            const auto extra = std::ranges::find(kExtraAfter, prime, &std::pair<int32_t, int32_t>::first);
            if (extra != std::end(kExtraAfter)) primes.push_back(extra->second);
        }
    }
    // The 169 primes up to 1009, 159 from the runs and 3 extras fill the 331 places exactly. They
    // must stay in ascending order for the lower_bound in CPrimeWalk.
    std::array<int32_t, 331> table{};
    std::copy_n(primes.begin(), std::min(primes.size(), table.size()), table.begin());
    return table;
}

}  // namespace

const std::array<int32_t, 331>& WalkPrimes() {
    static const std::array<int32_t, 331> kPrimes = BuildPrimes();
    return kPrimes;
}

void CMersenneTwister::Seed(uint32_t seed) {
    m_engine.seed(seed);
    m_bSeeded = true;
}

uint32_t CMersenneTwister::Draw(uint32_t n) {
    if (!m_bSeeded) Seed(static_cast<uint32_t>(Clock::UnixTime()));
    // A word is used up even when n is 0, which keeps later draws in step.
    const uint32_t word = m_engine();
    return n == 0 ? 0 : word % n;
}

CPrimeWalk::CPrimeWalk(int32_t n, int32_t a, int32_t b, int32_t c) : m_nCount(n) {
    constexpr int32_t kLastIndex = 330;
    const auto& primes = WalkPrimes();
    CMersenneTwister random;
    random.Seed(static_cast<uint32_t>(n));
    uint32_t x = 0, y = 0, z = 0;
    const auto outside = [](int32_t index) { return index < 0 || index > kLastIndex; };
    if (outside(a) || outside(b) || outside(c)) {
        x = random.Draw(332) + 1;
        y = random.Draw(60) + 1;
        z = random.Draw(6) + 1;
    } else {
        x = random.Draw(static_cast<uint32_t>(primes[a]) + 1) + 1;
        y = random.Draw(static_cast<uint32_t>(primes[b]) + 1) + 1;
        z = random.Draw(static_cast<uint32_t>(primes[c]) + 1) + 1;
    }
    const auto count = static_cast<uint32_t>(n);
    m_nStep = static_cast<int32_t>(((count * x + y) * count + z) & 0x3FFFFFFF);
    if (n < 1 || n > kLargest) return;
    m_nPrime = *std::ranges::lower_bound(primes, n);
    // A stride that is a multiple of the prime would keep the cursor at 0.
    if (m_nStep % m_nPrime == 0) ++m_nStep;
}

int32_t CPrimeWalk::Next(bool restart) {
    if (restart) m_nCursor = m_nVisited = 0;
    if (m_nPrime == 0 || m_nVisited == m_nPrime) return -1;
    // With a count of 10, a prime of 11 and a stride of 321 (2 modulo 11), the walk gives 2, 4, 6,
    // 8, skips 10, then gives 1, 3, 5, 7, 9, 0. The last visit lands on 0, which is below the
    // count, so the loop ends.
    do {
        ++m_nVisited;
        m_nCursor = static_cast<int32_t>((static_cast<int64_t>(m_nStep) + m_nCursor) % m_nPrime);
    } while (m_nCursor >= m_nCount);
    return m_nCursor;
}
