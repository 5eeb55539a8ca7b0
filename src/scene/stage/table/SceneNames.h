#pragma once

#include <string_view>

#include "base/Math.h"

// Names that the code of particular scenes looks for in their content.

inline constexpr std::string_view kSceneMeshFile = "scene.msh";
inline constexpr std::string_view kSceneSkeletonFile = "scene.hrc";
inline constexpr std::string_view kWalkMaskFile = "mask.msk";
inline constexpr std::string_view kStageMatchWalkMaskFile = "mask3.msk";

// clang-format off
/// For each letter of the two neon signs, its material and the texture that it shows when it is out.
inline constexpr std::string_view kFirstNeonSign[] = {
    "l_.dds", "l.dds", "aa_.dds", "aa.dds", "m_.dds", "m.dds", "a_.dds", "a.dds",
    "i_.dds", "i.dds", "s_.dds", "s.dds", "o_.dds", "o.dds", "n_.dds", "n.dds",
};
inline constexpr std::string_view kSecondNeonSign[] = {
    "s1_.dds", "s1.dds", "n1_.dds", "n1.dds", "bt1_.dds", "bt1.dds", "w1_.dds", "w1.dds", "f1_.dds", "f1.dds",
    "l1_.dds", "l1.dds", "a1_.dds", "a1.dds", "k1_.dds", "k1.dds", "e1_.dds", "e1.dds",
};
// clang-format on

/// The garden's trees are props from this one on, and each carries an effect on one bone.
inline constexpr size_t kFirstTreeProp = 2;
inline constexpr std::string_view kTreeBones[] = {"Plane29", "Plane66", "Plane33", "Plane31"};

/// The props of a love house.
struct LoveHouseProps {
    int pickableCount;
    size_t television;
    size_t wall;
    std::string_view wallpapers[4];
    size_t taskBoard;
    /// Where the task mark floats, over the board.
    Vec3 taskMark;
};

inline constexpr std::string_view kWallpaperPack = "Datas\\scene\\Mapobj\\CohabitSet\\wallpaper.bin";
inline constexpr LoveHouseProps kLoveHouseProps[] = {
    {9, 6, 9, {"wallpaper1.dds", "wallpaper2.dds", "wallpaper4.dds", "wallpaper3.dds"}, 3, {-343.22f, 72.0f, -73.0f}},
    {12,
     10,
     12,
     {"wallpaper8.dds", "wallpaper5.dds", "wallpaper7.dds", "wallpaper6.dds"},
     4,
     {-331.59f, 72.38f, -33.3f}},
    {15,
     14,
     15,
     {"wallpaper09.dds", "wallpaper11.dds", "wallpaper10.dds", "wallpaper12.dds"},
     6,
     {-318.237f, 82.33f, -80.68f}},
};
