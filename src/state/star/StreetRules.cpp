#include "state/star/StreetRules.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kStreetScenes[] = {55, 56, 57, 58, 59};
constexpr int32_t kLevelsPerScene = 10;

constexpr float kFastPopularity = 160, kSteadyPopularity = 320;
constexpr float kLegUnitsPerMs = 0.004f;
/// Between two walkers' first arrivals at the shop, at speed 1.
constexpr float kShopGapMs = 12'000;

}  // namespace

const std::array<StreetPath, kMaxWalkers> kStreetPaths = [] {
    constexpr Vec3 kShop{0, 0, 100};
    constexpr std::array<std::array<float, 4>, kMaxWalkers> kEnds = {{
        {150, -375, -150, -375},
        {-200, -325, 200, -325},
        {-250, -400, 250, -400},
        {-300, -375, 300, -375},
        {-150, -325, 150, -325},
        {200, -350, -200, -350},
        {250, -325, -250, -325},
        {300, -375, -300, -375},
    }};
    std::array<StreetPath, kMaxWalkers> paths{};
    for (size_t i = 0; i < paths.size(); ++i) {
        paths[i] = {{kEnds[i][0], 0, kEnds[i][1]}, kShop, {kEnds[i][2], 0, kEnds[i][3]}};
    }
    return paths;
}();

const std::array<Vec3, 4> kStarSpots = {Vec3{80, 0, 20}, Vec3{-80, 0, 20}, Vec3{140, 0, 20}, Vec3{-140, 0, 20}};

namespace {

/// Both axes move alike, so the longer one decides how long a leg takes.
float LegMs(const Vec3& from, const Vec3& to, float speed) {
    return std::max(std::abs(to.x - from.x), std::abs(to.z - from.z)) / (kLegUnitsPerMs * speed);
}

bool IsWalker(int number, float speed) {
    return number >= 0 && number < kMaxWalkers && speed > 0;
}

}  // namespace

uint32_t FirstLegHeadStartMs(int number, float speed) {
    if (!IsWalker(number, speed)) return 0;
    const StreetPath& path = kStreetPaths[static_cast<size_t>(number)];
    const float walkMs = LegMs(path.a, path.b, speed);
    const float arrivalMs = static_cast<float>(number + 1) * kShopGapMs / speed;
    return walkMs > arrivalMs ? static_cast<uint32_t>(walkMs - arrivalMs) : 0;
}

uint32_t FirstShopArrivalMs(int number, float speed) {
    if (!IsWalker(number, speed)) return 0;
    const StreetPath& path = kStreetPaths[static_cast<size_t>(number)];
    return static_cast<uint32_t>(LegMs(path.a, path.b, speed)) - FirstLegHeadStartMs(number, speed);
}

uint32_t WalkMs(int number, float speed) {
    if (!IsWalker(number, speed)) return 0;
    const StreetPath& path = kStreetPaths[static_cast<size_t>(number)];
    return static_cast<uint32_t>(LegMs(path.a, path.b, speed) + LegMs(path.b, path.c, speed));
}

bool IsAtSigningSpot(const Vec3& position, float speed) {
    // The walk from the shop moves x and z alike, so a walker is 80 to the side just as it crosses the stars' row;
    // a spot further down the street, such as z -30 at x 80, would lie off every path.
    const Vec3& spot = kStarSpots[0];
    const bool beside = std::abs(std::abs(position.x) - spot.x) <= speed;
    return beside && std::abs(position.z - spot.z) <= speed;
}

WalkerPace WalkerPaceFor(int32_t popularity, WalkerPace current) {
    if (popularity < 0) popularity = 0;
    if (popularity < kFastPopularity) return {popularity / 20 + 1, 1.0f};
    if (popularity < kSteadyPopularity) return {popularity / 40 + 1, 2.0f};
    return current;
}

int32_t StreetSceneOfLevel(int32_t level) {
    const int32_t band = std::clamp(level / kLevelsPerScene, 0, static_cast<int32_t>(std::size(kStreetScenes)) - 1);
    return kStreetScenes[band];
}

LegStep StepAlongLeg(LegStep now, const Vec3& start, const Vec3& end, float speed, uint32_t elapsedMs) {
    const float d = kLegUnitsPerMs * static_cast<float>(elapsedMs);
    // Each move stops at the leg's end: a long frame must not carry the walker past it, from where the next test
    // would send it the other way for ever.
    if (now.position.x <= end.x - speed) {
        now.yaw = -90;
        now.position.x = std::min(start.x + speed * d, end.x);
    }
    if (now.position.x >= end.x + speed) {
        now.yaw = 90;
        now.position.x = std::max(start.x - speed * d, end.x);
    }
    if (now.position.z >= end.z + speed) {
        now.yaw = 0;
        now.position.z = std::max(start.z - speed * d, end.z);
    }
    if (now.position.z <= end.z - speed) {
        now.yaw = 135;
        now.position.z = std::min(start.z + speed * d, end.z);
    }
    return now;
}

std::vector<ShelfSale> PlanPurchase(int32_t level, std::array<bool, 4>& bought, std::span<const ShelfStock> shelves) {
    std::vector<ShelfSale> sales;
    if (level < 1 || level > 4) return sales;
    // Levels 1 and 2 buy records only; 3 adds films and 4 magazines. Each shelf sells at most one product.
    const int32_t lastKind = level <= 2 ? 1 : level - 1;
    for (size_t slot = 0; slot < shelves.size(); ++slot) {
        if (!shelves[slot]) continue;
        const std::array<int32_t, 4>& stock = *shelves[slot];
        for (int32_t kind = 1; kind <= lastKind; ++kind) {
            if (stock[kind] <= 0 || bought[kind]) continue;
            bought[kind] = true;
            sales.push_back({slot, static_cast<ProductKind>(kind)});
            break;
        }
        if (level <= 2 && !sales.empty()) break;
    }
    return sales;
}

const char* CustomerLevelPicture(int32_t level) {
    if (level <= 2) return "StateSuperStar\\CustomerLv1.an";
    if (level == 3) return "StateSuperStar\\CustomerLv2.an";
    return "StateSuperStar\\CustomerLv3.an";
}
