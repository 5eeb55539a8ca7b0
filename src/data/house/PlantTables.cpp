/*
 * Answers lookups by plant kind or planting list entry from constant tables. A kind first becomes
 * a display index, or a harvest row, and that picks the value; growth points are then scaled by
 * the house's style. Out-of-range input yields a neutral value such as 0, 255 or an empty name. No
 * state is kept.
 */
#include "data/house/PlantTables.h"

namespace {

// By kind from 1; kinds above 16 share the rows of the six before them.
constexpr std::array<int32_t, 12> kHarvestProducts = {12839,  12837,  101000, 101001, 100140, 15320,
                                                      101003, 101002, 0,      101115, 101202, 101203};
/// Where each of those products stands in kHarvestRewardNames, and whether the harvest's dialog sends the player to the
/// mailbox for it: for all but the two cards.
constexpr std::array<size_t, 12> kHarvestProductNames = {0, 1, 2, 3, 4, 5, 6, 7, 0, 9, 14, 15};
constexpr std::array<bool, 12> kMailedProducts = {true, true, true,  true, true,  true,
                                                  true, true, false, true, false, false};
// Kind 17 becomes 11 and so reads row 10, which is product 101202. Kinds 19 to 22 land on rows 12
// to 15, past the table, and have no product here.
constexpr uint8_t kSharedKindsFrom = 17, kSharedKindsOffset = 6;

constexpr uint8_t kLastOwnDisplayKind = 16, kLastKind = 22, kDisplayOffset = 4;
constexpr uint8_t kFirstFlower = 19, kLastFlower = 22;
constexpr std::array<int32_t, 3> kStylePercents = {100, 75, 50};

}  // namespace

std::optional<size_t> PlantDisplayIndex(uint8_t kind) {
    if (kind == 0 || kind > kLastKind) return std::nullopt;
    // Not reversible: kinds 13 and 17 both give 13.
    return kind <= kLastOwnDisplayKind ? kind : kind - kDisplayOffset;
}

uint8_t PlantWetnessNeed(uint8_t kind) {
    // A display index, unlike the constant of the same name above, which is a kind. Kind 21 has
    // display index 17, so it reads entry 2 and needs 10.
    constexpr size_t kFirstFlower = 15;
    constexpr uint8_t kNeeds[] = {2, 5, 10, 20};
    const std::optional<size_t> display = PlantDisplayIndex(kind);
    if (!display || *display < kFirstFlower || *display - kFirstFlower >= std::size(kNeeds)) return 255;
    return kNeeds[*display - kFirstFlower];
}

std::string_view PlantKindName(uint8_t kind) {
    const std::optional<size_t> index = PlantDisplayIndex(kind);
    return index ? kPlantKindNames[*index - 1] : std::string_view{};
}

std::string_view PlantStageName(uint8_t stage) {
    return stage >= 1 && stage <= kPlantStageNames.size() ? kPlantStageNames[stage - 1] : std::string_view{};
}

int32_t StylePercent(uint8_t style, uint8_t kind) {
    if (kind >= kFirstFlower && kind <= kLastFlower) return 100;
    // A style above 2 counts as the last one, 50 %.
    return style < kStylePercents.size() ? kStylePercents[style] : kStylePercents.back();
}

int32_t PlantGrowthPointsOf(uint8_t kind, uint8_t style) {
    const std::optional<size_t> index = PlantDisplayIndex(kind);
    // Kind 1 in style 1 needs 1500 × 75 / 100 = 1125 points.
    return index ? ScaledBy(kPlantGrowthPoints[*index - 1], StylePercent(style, kind)) : 0;
}

uint8_t PlantListKind(size_t listIndex) {
    constexpr std::array<uint8_t, kPlantListSize> kKinds = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 255, 17, 18, 19, 20, 21, 22};
    return listIndex < kKinds.size() ? kKinds[listIndex] : 0;
}

size_t PlantListDisplayIndex(size_t listIndex) {
    // Display index 12 is skipped because no list entry shows it: entry 10 gives 11 and entry 11
    // gives 13.
    return listIndex < kFirstGCoinEntry ? listIndex + 1 : listIndex + 2;
}

int32_t PlantListGrowthPoints(size_t listIndex, uint8_t style) {
    const size_t display = PlantListDisplayIndex(listIndex);
    if (display > kPlantDisplayCount) return 0;
    // The mystery tree's kind, 255, is no flower, so its points shrink with the style: 800 becomes
    // 400 in style 2.
    return ScaledBy(kPlantGrowthPoints[display - 1], StylePercent(style, PlantListKind(listIndex)));
}

int32_t HarvestProductOf(uint8_t kind) {
    // Worked in int, so kind 0 gives row -1 and is caught below instead of wrapping.
    const int row = (kind >= kSharedKindsFrom ? kind - kSharedKindsOffset : kind) - 1;
    return row >= 0 && row < static_cast<int>(kHarvestProducts.size()) ? kHarvestProducts[static_cast<size_t>(row)] : 0;
}

std::string_view HarvestProductNameOf(uint8_t kind) {
    // This test also guards the index below: a product other than 0 proves that the row is inside
    // the tables. Without it kind 9, whose name index is a filler 0, would be given the rose
    // bouquet's name.
    if (HarvestProductOf(kind) == 0) return {};
    return kHarvestRewardNames[kHarvestProductNames[static_cast<size_t>(
        (kind >= kSharedKindsFrom ? kind - kSharedKindsOffset : kind) - 1)]];
}

bool IsHarvestProductMailed(uint8_t kind) {
    if (HarvestProductOf(kind) == 0) return false;
    return kMailedProducts[static_cast<size_t>((kind >= kSharedKindsFrom ? kind - kSharedKindsOffset : kind) - 1)];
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
