/*
 * Picks the mesh file of a potted plant from its kind, its growth stage and the style of its pot.
 * Pots and seedlings have one stem for each style, while growing and mature meshes come from a
 * table that is searched by kind. MeshFile joins these together and adds the extension to the stem
 * it finds. Everything is constant data, so a lookup needs no setup and changes nothing.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// The files of the house plants. A model is the pot with its plant.
namespace PlantModels {

inline constexpr std::string_view kLoveHousePack = "Datas\\scene\\Mapobj\\cohabitFirst\\Plant.bin";
inline constexpr std::string_view kSingleHousePack = "Datas\\scene\\Mapobj\\3dhouse\\plant.bin";
inline constexpr std::string_view kSkeleton = "101013_hua10.hrc";
/// Rest, under the mouse, harvest and care.
inline constexpr std::string_view kMotions[] = {"zhiwudaiji1.mot", "zhiwudaiji2.mot", "zhiwudaiji3.mot",
                                                "zhiwudaiji4.mot"};

enum Stage : uint8_t { kEmpty, kSeedling, kGrowing, kMature };

constexpr size_t kPotStyleCount = 3;
constexpr uint8_t kLastLoveHouseKind = 18;

using ByStyle = std::array<std::string_view, kPotStyleCount>;
// Both arrays are indexed by pot style, so a model that is the same in every style must be
// repeated three times, as in kinds 19 to 22.
struct Kind {
    uint8_t kind;
    ByStyle growing, mature;
};

inline constexpr ByStyle kPots{"huapen", "101113_huapenxin", "101114_huapenhuangjia"};
inline constexpr ByStyle kSeedlings{"101004_hua01", "101055_hua01", "101077_hua01"};
// The one kind that takes its seedling from kOwnSeedlings; the other nonzero kinds share
// kSeedlings.
constexpr uint8_t kKindWithOwnSeedling = 10;
inline constexpr ByStyle kOwnSeedlings{"101099_hua01", "101102_hua04", "101105_hua07"};
// Rows are matched by their first number, not by position, so gaps such as 13 to 16 do no harm.
// Kinds 8 and 9 name the same files.
inline constexpr Kind kKinds[] = {
    {1, {"101005_hua02", "101056_hua02", "101078_hua02"}, {"101007_hua04", "101058_hua04", "101080_hua04"}},
    {2, {"101019_hua16", "101070_hua16", "101092_hua16"}, {"101020_hua17", "101071_hua17", "101093_hua17"}},
    {3, {"101015_hua12", "101073_hua19", "101095_hua19"}, {"101006_hua03", "101057_hua03", "101079_hua03"}},
    {4, {"101017_hua14", "101068_hua14", "101090_hua14"}, {"101012_hua09", "101063_hua09", "101085_hua09"}},
    {5, {"101014_hua11", "101065_hua11", "101087_hua11"}, {"101008_hua05", "101059_hua05", "101081_hua05"}},
    {6, {"101016_hua13", "101067_hua13", "101089_hua13"}, {"101011_hua08", "101062_hua08", "101084_hua08"}},
    {7, {"101013_hua10", "101064_hua10", "101086_hua10"}, {"101009_hua06", "101060_hua06", "101082_hua06"}},
    {8, {"101018_hua15", "101069_hua15", "101091_hua15"}, {"101010_hua07", "101061_hua07", "101083_hua07"}},
    {9, {"101018_hua15", "101069_hua15", "101091_hua15"}, {"101010_hua07", "101061_hua07", "101083_hua07"}},
    {10, {"101100_hua02", "101103_hua05", "101106_hua08"}, {"101101_hua03", "101104_hua06", "101107_hua09"}},
    {11, {"101026_hua23", "101075_hua21", "101097_hua21"}, {"101027_hua24", "101076_hua22", "101098_hua22"}},
    {12, {"101024_hua21", "101066_hua12", "101088_hua12"}, {"101025_hua22", "101074_hua20", "101096_hua20"}},
    {17, {"101206_hua01", "101214_hua09", "101208_hua03"}, {"101207_hua02", "101215_hua10", "101209_hua04"}},
    {18, {"101210_hua05", "101216_hua11", "101212_hua07"}, {"101211_hua06", "101217_hua12", "101213_hua08"}},
    {19, {"101228_hua01", "101228_hua01", "101228_hua01"}, {"101229_hua02", "101229_hua02", "101229_hua02"}},
    {20, {"101230_hua03", "101230_hua03", "101230_hua03"}, {"101231_hua04", "101231_hua04", "101231_hua04"}},
    {21, {"101232_hua05", "101232_hua05", "101232_hua05"}, {"101233_hua06", "101233_hua06", "101233_hua06"}},
    {22, {"101234_hua07", "101234_hua07", "101234_hua07"}, {"101235_hua08", "101235_hua08", "101235_hua08"}},
};

/// Empty if there is no such model. Kind 0 is the bare pot.
inline std::string MeshFile(uint8_t kind, uint8_t stage, size_t potStyle) {
    // Must come first, since every lookup below indexes an array by the style.
    if (potStyle >= kPotStyleCount) return {};
    const auto file = [potStyle](const ByStyle& stems) { return std::string(stems[potStyle]) + ".msh"; };
    // Tested before the stage, so the bare pot has its mesh at any stage, kEmpty included.
    if (kind == 0) return file(kPots);
    // The table is not consulted here, so a kind without a row still gets a seedling: 13 in style
    // 0 gives 101004_hua01.msh.
    if (stage == kSeedling) return file(kind == kKindWithOwnSeedling ? kOwnSeedlings : kSeedlings);
    // Kind 7, growing, in style 1 gives 101064_hua10.msh.
    for (const Kind& row : kKinds) {
        if (row.kind == kind && stage == kGrowing) return file(row.growing);
        if (row.kind == kind && stage == kMature) return file(row.mature);
    }
    // Reached by a planted kind at kEmpty, or by a grown kind that has no row.
    return {};
}

}  // namespace PlantModels
