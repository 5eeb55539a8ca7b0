#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "base/Math.h"
#include "data/star/SaleIncome.h"
#include "data/star/StarTable.h"

// The rules of the agency's street: who walks, how fast, where, and what a customer buys. Functions of their arguments.

struct WalkerPace {
    int count = 1;  ///< Customers walking at once, 1 to 8.
    float speed = 1.0f;
};
/// The pace that the company's popularity calls for; from 320 up the street keeps the pace it has.
WalkerPace WalkerPaceFor(int32_t popularity, WalkerPace current);
constexpr int kMaxWalkers = 8;
constexpr int kFriendWalkers = 4;

/// The street scene of a company level.
int32_t StreetSceneOfLevel(int32_t level);

/// A walker enters at `a`, buys at the shop `b` and leaves at `c`.
struct StreetPath {
    Vec3 a, b, c;
};
extern const std::array<StreetPath, kMaxWalkers> kStreetPaths;
/// Where the stars on the street stand and sign.
extern const std::array<Vec3, 4> kStarSpots;
/// How far into its first walk a walker starts, so that the walkers reach the shop one after another: walker `number`
/// arrives (number + 1) gaps after the street starts. Started together from their paths' starts, the walkers of paths
/// of one length would reach the shop and leave it as one figure, walk after walk.
uint32_t FirstLegHeadStartMs(int number, float speed);
/// When walker `number` first reaches the shop, counted from the street's start, with its head start.
uint32_t FirstShopArrivalMs(int number, float speed);
/// How long walker `number` takes over its whole path, the shop on the way; a new customer starts it again.
uint32_t WalkMs(int number, float speed);
/// A walker on its way from the shop passes the signing stars: it is beside the first two spots, within a step.
bool IsAtSigningSpot(const Vec3& position, float speed);

/// The customer that a walker shows: numbers drawn modulo the map's size until the map holds one as a key; none from an
/// empty map. A map that holds no key below its size would never give one, so there the first draw counts round its
/// keys instead.
template <class Map, class Draw>
std::optional<int32_t> DrawCustomerKey(const Map& customers, Draw&& draw) {
    if (customers.empty()) return std::nullopt;
    const auto modulo = [size = customers.size()](int value) {
        return static_cast<size_t>(value < 0 ? -static_cast<int64_t>(value) : value) % size;
    };
    const auto lowest = customers.lower_bound(0);
    if (lowest != customers.end() && static_cast<size_t>(lowest->first) < customers.size()) {
        while (true) {
            const auto key = static_cast<int32_t>(modulo(draw()));
            if (customers.contains(key)) return key;
        }
    }
    auto key = customers.begin();
    std::advance(key, modulo(draw()));
    return key->first;
}

/// A walker's place on its leg `elapsedMs` after the leg began, with the turn that it takes. Each of the four tests
/// moves it along one axis; a leg that is at its end leaves the walker where it is.
struct LegStep {
    Vec3 position;
    float yaw;
};
LegStep StepAlongLeg(LegStep now, const Vec3& start, const Vec3& end, float speed, uint32_t elapsedMs);

/// What a shelf's star has to sell, by ProductKind; none for a slot without a star.
using ShelfStock = std::optional<std::array<int32_t, 4>>;
struct ShelfSale {
    size_t slot;
    ProductKind kind;
};
/// The sales that a customer of `level` makes going along the shelves in order. `bought` (by ProductKind) says what
/// the customer has already and is updated. Only levels 1 to 4 buy.
std::vector<ShelfSale> PlanPurchase(int32_t level, std::array<bool, 4>& bought, std::span<const ShelfStock> shelves);

/// The overhead picture of a customer level, in the agency's pictures.
const char* CustomerLevelPicture(int32_t level);
