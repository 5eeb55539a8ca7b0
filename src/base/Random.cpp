/*
 * Keeps one CRand per thread, which needs no lock, and one Mersenne Twister for all threads, whose
 * draws and seeding take a mutex.
 */
#include "base/Random.h"

#include <boost/random/mersenne_twister.hpp>
#include <mutex>

namespace {

thread_local CRand t_rand;

std::mutex g_sharedMutex;
boost::random::mt11213b g_shared;

}  // namespace

int Rand() {
    return t_rand.Next();
}
void SeedRand(uint32_t seed) {
    t_rand = CRand(seed);
}

uint32_t SharedRandom() {
    const std::lock_guard lock(g_sharedMutex);
    return g_shared();
}

void SeedSharedRandom(uint32_t seed) {
    const std::lock_guard lock(g_sharedMutex);
    g_shared.seed(seed);
}
