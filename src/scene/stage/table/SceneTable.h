/*
 * Turns a scene number into a full description of what that scene loads. DescribeScene searches
 * the table for the number, settles the path of the scene's pack, and then lets the entry's
 * function fill in the rest of the same row. Each call builds a new row, so callers share nothing
 * but the constant table.
 */
#pragma once

#include "scene/stage/table/DanceStages.h"
#include "scene/stage/table/SocialScenes.h"

namespace SceneRows {

// Two numbers may name one pack and still differ in the rest: 42 and 256 both load Scn_xuanwu but
// are described by different functions.
struct Entry {
    int32_t scene;
    void (*describe)(SceneRow&) = nullptr;  ///< Without it there are only the scene's model and the light.
    std::string_view pack = {};             ///< Without it the pack is named for the number.
};

// clang-format off
inline constexpr Entry kEntries[] = {
    {0, Street}, {1, NeonSigns}, {2}, {3, Ballroom}, {4, Sea}, {5, Christmas}, {6, LampBars}, {7, Sky}, {8, Pyramid},
    {9, Palace}, {10, Town}, {11, Concert}, {12, Stadium<false>}, {13, Stadium<true>}, {14, Undersea}, {15, Garden},
    {16, City}, {17, Subway}, {18, Boat}, {19, Arena}, {20, SubwayScreens}, {21, Saloon}, {22, Graveyard},
    {23, Classroom}, {24, Snow}, {25, Spring}, {26, BasketballCourt}, {27}, {28, Rockets}, {29, Bar}, {30, CartoonRoad},
    {31, Rooftop, "ScnRooftop"},
    {32, Zodiac, "ScnXinZuo"},
    {33, nullptr, "ScnWanShengJie"},
    {34, WinterFair, "SCN0034"},
    {35, nullptr, "SCN0036"},
    {36, ThreeLights, "SCN0037"},
    {37, Dreamland, "Scn_XuHuan"},
    {38, MonsterRoom, "MonsterRoom"},
    {39, FirstLoveHouse, "ScnCohabitHouse1"},
    {40, SecondLoveHouse, "ScnCohabitHouse2"},
    {41, SeniorLoveHouse, "ScnCohabitHouse3"},
    {42, Bare, "Scn_xuanwu"},
    {43, Bare, "Scn_heibai"},
    {44, CandyRoom, "ScnRm_CandyNormal"},
    {45, CandyRoomAtNight, "ScnRm_CandyNight"},
    {46, WeddingRoomA, "MerryRoomA"},
    {47, WeddingRoomB, "MerryRoomB"},
    {48, WeddingRoomC, "MerryRoomC"},
    {49, CommunityHall, "ScnCommunityHall"},
    {50, SingleHouse, "ScnMyHouse"},
    {51, Bare, "ScnCommunity"},
    {52, GameRoom, "ScnRoom"},
    {53, GameRoom, "ScnMerryRoom"},
    {54, GameRoomAtNight, "ScnRoom_Night"},
    {55, StarAgency<1>, "ScnSuperStar_1"},
    {56, StarAgency<2>, "ScnSuperStar_2"},
    {57, StarAgency<3>, "ScnSuperStar_3"},
    {58, StarAgency<4>, "ScnSuperStar_4"},
    {59, StarAgency<5>, "ScnSuperStar_5"},
    {60, BareRoom, "ScnChristmasRoom"},
    {61, BareRoom, "ScnNewYearRoom"},
    {62, nullptr, "SCN0036"},
    {256, Theatre, "Scn_xuanwu"},
    {257, nullptr, "Scn_heibai"},
};
// clang-format on

}  // namespace SceneRows

/// A number that no scene has gives a row without a pack.
inline SceneRow DescribeScene(int32_t scene) {
    SceneRow row;
    // The first match wins, so a number must be listed only once.
    for (const SceneRows::Entry& entry : SceneRows::kEntries) {
        if (entry.scene != scene) continue;
        // Scene 2 names no pack and gets scn0002.bin; scene 34 gets SCN0034.bin from its entry.
        row.pack = entry.pack.empty() ? Format("Datas\\Scene\\scn%04d.bin", scene)
                                      : Format("Datas\\Scene\\%s.bin", entry.pack);
        // Called after the pack is set, so the function can rely on it. Without a function the row
        // keeps its defaults, among them the Light controller.
        if (entry.describe) entry.describe(row);
        return row;
    }
    // Switches the controller from the default Light to Plain. The pack stays empty, which is how
    // a caller can tell that the number is unknown.
    SceneRows::Bare(row);
    return row;
}
