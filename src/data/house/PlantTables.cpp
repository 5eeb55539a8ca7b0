#include "data/house/PlantTables.h"

#include <array>

namespace {

// By kind from 1; kinds above 16 share the rows of the six before them.
constexpr std::array<int32_t, 12> kHarvestProducts = {12839,  12837,  101000, 101001, 100140, 15320,
                                                      101003, 101002, 0,      101115, 101202, 101203};
constexpr uint8_t kSharedKindsFrom = 17, kSharedKindsOffset = 6;

}  // namespace

int32_t HarvestProductOf(uint8_t kind) {
    const int row = (kind >= kSharedKindsFrom ? kind - kSharedKindsOffset : kind) - 1;
    return row >= 0 && row < static_cast<int>(kHarvestProducts.size()) ? kHarvestProducts[static_cast<size_t>(row)] : 0;
}

int32_t MysteryFruitOf(uint8_t kind) {
    switch (kind) {
    case 3: return 1;
    case 8: return 2;
    case 11: return 3;
    case 12: return 4;
    default: return 0;
    }
}
