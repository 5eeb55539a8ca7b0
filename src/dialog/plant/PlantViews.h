#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/house/PlantTables.h"

namespace Ctl2D {
class CCtlAvtShow;
class CCtlLabel;
}  // namespace Ctl2D

// The plants as the plant dialogs show them in their views. They are the pots' plants without the pot, except that
// the four flowers show their grown look while still growing in a bought house.
namespace PlantViews {

/// The plant choice's previews, by list index, for house styles 0, 1 and 2.
inline constexpr std::array<std::array<std::string_view, 3>, kPlantListSize> kPreviewMeshes = {{
    {"101007_hua04.msh", "101058_hua04.msh", "101080_hua04.msh"},
    {"101020_hua17.msh", "101071_hua17.msh", "101093_hua17.msh"},
    {"101006_hua03.msh", "101057_hua03.msh", "101079_hua03.msh"},
    {"101012_hua09.msh", "101063_hua09.msh", "101085_hua09.msh"},
    {"101008_hua05.msh", "101059_hua05.msh", "101081_hua05.msh"},
    {"101011_hua08.msh", "101062_hua08.msh", "101084_hua08.msh"},
    {"101009_hua06.msh", "101060_hua06.msh", "101082_hua06.msh"},
    {"101010_hua07.msh", "101061_hua07.msh", "101083_hua07.msh"},
    {"101010_hua07.msh", "101061_hua07.msh", "101083_hua07.msh"},
    {"101101_hua03.msh", "101104_hua06.msh", "101107_hua09.msh"},
    {"101021_hua18.msh", "101072_hua18.msh", "101094_hua18.msh"},
    {"101207_hua02.msh", "101210_hua05.msh", "101209_hua04.msh"},
    {"101211_hua06.msh", "101211_hua06.msh", "101213_hua08.msh"},
    {"101229_hua02.msh", "101229_hua02.msh", "101229_hua02.msh"},
    {"101231_hua04.msh", "101231_hua04.msh", "101231_hua04.msh"},
    {"101233_hua06.msh", "101233_hua06.msh", "101233_hua06.msh"},
    {"101235_hua08.msh", "101235_hua08.msh", "101235_hua08.msh"},
}};

/// Styles past 2 look like style 2.
std::string_view PreviewMesh(size_t listIndex, uint8_t style);
/// The plant of a pot; empty for an empty pot, a stage other than 1 to 3 or a kind past the tables.
std::string PlantMesh(uint8_t kind, uint8_t stage, uint8_t style);

/// Builds the plant on the plants' skeleton with its resting motion looping; a view whose mesh is empty is cleared.
void ShowPlant(Ctl2D::CCtlAvtShow& view, std::string_view mesh);
/// Where the care dialog's views stand a plant of that stage; other stages keep the view's placement.
void PlacePlant(Ctl2D::CCtlAvtShow& view, uint8_t stage);

/// The result dialogs' texts: brown, 12 pixels, bold.
void PaintResultText(Ctl2D::CCtlLabel& label);

}  // namespace PlantViews
