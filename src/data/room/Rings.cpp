/*
 * Translates between a ring's bit and its card's code by searching one table from either side, so
 * 0x10 gives 100980 and 100980 gives 0x10. A value with two bits set matches no row.
 */
#include "data/room/Rings.h"

namespace {

struct RingCard {
    uint32_t ring;
    int32_t code;
};

constexpr RingCard kRingCards[] = {
    {Ring::kFirstA, 100981},  {Ring::kFirstB, 100980},  {Ring::kFirstC, 100979},
    {Ring::kSecondA, 100984}, {Ring::kSecondB, 100982}, {Ring::kSecondC, 100983},
};

}  // namespace

int32_t RingToItemCode(uint32_t ring) {
    for (const RingCard& card : kRingCards) {
        if (card.ring == ring) return card.code;
    }
    return 0;
}

uint32_t ItemCodeToRing(int32_t code) {
    for (const RingCard& card : kRingCards) {
        if (card.code == code) return card.ring;
    }
    return 0;
}
