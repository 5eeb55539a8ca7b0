#include "data/star/AgencyTimers.h"

#include <algorithm>
#include <tuple>

namespace {

/// A name never holds a NUL, so the last one ends it.
constexpr char kSeparator = '\0';

std::tuple<std::string_view, uint32_t> SplitProductionKey(const TimerKey& key) {
    const size_t end = key.rfind(kSeparator);
    if (end == TimerKey::npos || key.size() - end != 1 + sizeof(uint32_t)) return {key, 0};
    uint32_t biased = 0;
    for (size_t i = end + 1; i < key.size(); ++i) biased = biased << 8 | static_cast<uint8_t>(key[i]);
    return {std::string_view(key).substr(0, end), biased};
}

}  // namespace

namespace AgencyTimer {

TimerKey ProductionKey(std::string_view owner, int32_t starId) {
    TimerKey key(owner);
    key += kSeparator;
    // Big-endian with the sign bit flipped, so that the bytes sort as the numbers do.
    const uint32_t biased = static_cast<uint32_t>(starId) ^ 0x80000000u;
    for (int shift = 24; shift >= 0; shift -= 8) key += static_cast<char>(biased >> shift & 0xff);
    return key;
}

bool ProductionKeyLess(const TimerKey& a, const TimerKey& b) {
    const auto [ownerA, idA] = SplitProductionKey(a);
    const auto [ownerB, idB] = SplitProductionKey(b);
    if (ownerA != ownerB) {
        return std::ranges::lexicographical_compare(
            ownerA, ownerB, [](char x, char y) { return static_cast<uint8_t>(x) < static_cast<uint8_t>(y); });
    }
    return idA < idB;
}

}  // namespace AgencyTimer
