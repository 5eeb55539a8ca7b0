#include <algorithm>

#include "sample/stages/Places.h"

// The star agency's street: the agency's shop behind the pavement, the road in front of it and a city round about.
// The camera looks from the road's far side towards the shop; customers cross at z -325 to -400 and walk up to its door
// at (0, 0, 100). The higher the company's level, the larger and brighter the shop.
namespace {

constexpr ScenePalette kStreetPalette = {
    0xFF2A3C78, 0xFFFFB48C, 0xFF5A5A64, 0xFF8C6E9A, {0xFFFF6EB4, 0xFF5AD2FF, 0xFFFFD25A}};
constexpr float kRoadNear = -420, kRoadFar = -300, kShopFront = 130;
constexpr int kLastSignStep = 2;

float ShopWidth(int level) {
    return 260 + 40 * static_cast<float>(level);
}

float ShopHeight(int level) {
    return 150 + 20 * static_cast<float>(level);
}

void AddRoad(CScenery& street) {
    street.Solid(Block({0, -2, (kRoadNear + kRoadFar) / 2}, {1400, 2, kRoadFar - kRoadNear}), 0xFF3C3C46);
    for (int i = -6; i <= 6; ++i) {
        street.Glowing(Block({i * 110.0f, -1.5f, (kRoadNear + kRoadFar) / 2}, {50, 1, 4}), 0xFFE6E6DC);
    }
    // The pavement up to the shop, with a kerb.
    street.Solid(Block({0, -2, (kRoadFar + kShopFront) / 2}, {1400, 2, kShopFront - kRoadFar}), 0xFFB4AAA0);
    street.Solid(Block({0, -2, kRoadFar + 3}, {1400, 4, 6}), 0xFFDCD2C8);
}

void AddShop(CScenery& street, int level) {
    const float width = ShopWidth(level), height = ShopHeight(level);
    const Color wall = Lighter(kStreetPalette.body, 0.1 * level);
    street.Solid(Block({0, 0, kShopFront + 60}, {width, height, 120}), wall);
    // The shop window on both sides of the door and the door itself, where customers stop.
    for (const float side : {-1.0f, 1.0f}) {
        street.Glowing(Block({side * (width / 4 + 20), 30, kShopFront - 1}, {width / 2 - 70, 80, 2}), 0xFFFFF0C8);
    }
    street.Solid(Block({0, 0, kShopFront - 1}, {60, 100, 2}), 0xFF6E4632);
    const std::string sign = street.Picture("agency_sign.png", PaintSign("明星经纪", kStreetPalette.Light(level)));
    const StreetSign place = StreetSignOf(level);
    AddScreen(street, place.centre, place.size, sign, kStreetPalette.Light(level + 1));
    // An awning over the door and lamps along the front.
    street.Solid(Block({0, 110, kShopFront - 20}, {width * 0.8f, 6, 40}), kStreetPalette.Light(0));
    for (const float side : {-1.0f, 1.0f}) {
        street.Solid(Column({side * (width / 2 + 40), 0, kShopFront - 60}, 3, 3, 120), 0xFF282832);
        street.Glowing(Ball({side * (width / 2 + 40), 124, kShopFront - 60}, 8), 0xFFFFF5D2);
        AddTree(street, {side * (width / 2 + 130), 0, kShopFront - 40}, 110, 0xFF50B478);
    }
}

void AddNeighbours(CScenery& street) {
    for (int i = 0; i < 8; ++i) {
        const float x = (i < 4 ? -1.0f : 1.0f) * (360 + 140 * (i % 4));
        const float height = 180 + 90 * static_cast<float>(Scatter(i, 55));
        street.Painted(Graded(Block({x, 0, kShopFront + 120}, {120, height, 140}), 0, 0xFF50465A, height,
                              Lighter(kStreetPalette.body, 0.2 * Scatter(i))));
    }
}

}  // namespace

StreetSign StreetSignOf(int level) {
    // Past the second step the sign grows no more and stays as high: a larger one would reach the panels in the sky
    // on either side of it and above it.
    const int grown = std::min(level, kLastSignStep);
    return {{0, ShopHeight(grown) - 30, kShopFront - 3}, {ShopWidth(grown) * 0.6f, 40}};
}

CScenery BuildStarStreet(int level) {
    CScenery street;
    AddRoad(street);
    AddShop(street, level);
    AddNeighbours(street);
    AddSurroundings(street, kStreetPalette, true, 1500, -3);
    return street;
}
