/*
 * Finds a monster pet's placement by scanning a short table of code ranges, where neighbouring
 * kinds with equal placements share one row.
 */
#include "data/hunt/MonsterPlacement.h"

namespace {

// Both ends are inclusive, so a row for a single kind repeats its code.
struct PlacementRow {
    int32_t first, last;
    MonsterPlacement placement;
};

constexpr PlacementRow kPlacements[] = {
    {1000145, 1000150, {5.2f, {0, 80, 0}}}, {1000151, 1000152, {4.6f, {0, 60, 0}}},
    {1000153, 1000153, {5.2f, {0, 70, 0}}}, {1000154, 1000154, {5.2f, {0, 80, 0}}},
    {1000155, 1000155, {5.2f, {0, 60, 0}}}, {1000156, 1000156, {5.2f, {0, 80, 0}}},
    {1000157, 1000157, {4.3f, {0, 70, 0}}}, {1000158, 1000159, {2.3f, {0, 0, 0}}},
    {1000160, 1000161, {5.2f, {0, 80, 0}}}, {1000162, 1000162, {5.2f, {0, 70, 0}}},
    {1000163, 1000164, {4.3f, {0, 50, 0}}}, {1000165, 1000166, {3.6f, {0, 30, 0}}},
    {1000167, 1000167, {2.3f, {0, 0, 0}}},
};

}  // namespace

std::optional<MonsterPlacement> MonsterPlacementOf(int32_t kind) {
    for (const PlacementRow& row : kPlacements) {
        // The ranges do not overlap, so row order does not matter: 1000152 matches 1000151 to
        // 1000152 and gets factor 4.6.
        if (kind >= row.first && kind <= row.last) return row.placement;
    }
    return std::nullopt;
}
