#pragma once

#include <cstdint>

// What a production brings and costs, and how far a running one has come.

/// The production's lengths that the setting window offers: half an hour to four hours.
constexpr int kDurationCount = 8;
constexpr int32_t DurationMinutes(int durationRow) {
    return durationRow * 30 + 30;
}

/// What the company's level and technologies give a production.
struct ProductionTerms {
    uint32_t outputPerHalfHour = 0;  ///< Of the company's level.
    int32_t outputBonus = 0;         ///< In percent, of the output technology.
    int32_t costCut = 0;             ///< In percent, of the product's cost technology.
};

struct ProductionFigures {
    uint32_t output = 0;
    uint32_t cost = 0;    ///< Star coins.
    uint32_t profit = 0;  ///< Star coins, when everything sells.
};

/// `attribute` is the star's of the product's kind.
ProductionFigures CalcProduction(int durationRow, const ProductionTerms& terms, float attribute);

/// The products made so far of a production of `minutes` and `amount` with `secondsLeft` to go; none of a
/// production that has no length.
int32_t ProducedSoFar(uint32_t secondsLeft, int32_t minutes, int32_t amount);
