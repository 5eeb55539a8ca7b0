/*
 * Checks the street's rules as plain functions, with time and chance passed in as arguments, so
 * that nothing here waits or draws at random. The walking tests advance a clock by 10 ms a frame
 * and feed each LegStep into the next StepAlongLeg call. A walker goes from a path's point a to
 * the shop at b and then on to c, and the timing rules are held against these simulated walks.
 */
#include "state/star/StreetRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// The fraction goes before the band is chosen: 38.9 still earns 52, while 39 earns 53. Income may
// drop at a band's edge, as from 107 at 79 to 104 at 80, so it does not always rise with the
// value.
TEST(StreetRulesTest, SaleIncomeTakesTheFirstBandThatHoldsTheTruncatedValue) {
    struct Case {
        float value;
        int32_t income;
    };
    const Case cases[] = {
        {0, 0},    {10, 15},  {10.9f, 15}, {11, 15},   {30, 42},   {31, 43},   {38.9f, 52},  {39, 53},
        {79, 107}, {80, 104}, {200, 260},  {201, 261}, {299, 384}, {300, 385}, {1000, 1225},
    };
    for (const Case& c : cases) EXPECT_EQ(CalcSaleIncome(c.value), c.income) << c.value;
}

TEST(StreetRulesTest, PopularityGivesTheWalkersAndTheirSpeedUpTo320) {
    const WalkerPace start;
    EXPECT_EQ(start.count, 1);
    // Below 160 every 20 points add a walker at speed 1: 159 / 20 + 1 = 8. From 160 the speed is 2
    // and every 40 points add one: 160 / 40 + 1 = 5, so the count falls where the speed rises.
    const auto pace = [&](int32_t popularity, WalkerPace current = {}) { return WalkerPaceFor(popularity, current); };
    EXPECT_EQ(pace(0).count, 1);
    EXPECT_EQ(pace(19).count, 1);
    EXPECT_EQ(pace(20).count, 2);
    EXPECT_EQ(pace(159).count, 8);
    EXPECT_EQ(pace(159).speed, 1.0f);
    EXPECT_EQ(pace(160).count, 5);
    EXPECT_EQ(pace(160).speed, 2.0f);
    EXPECT_EQ(pace(319).count, 8);
    // At 320 the pace handed in comes back unchanged, so the caller has to pass the current one
    // and not a default.
    const WalkerPace kept = pace(320, {6, 2.0f});
    EXPECT_EQ(kept.count, 6);
    EXPECT_EQ(kept.speed, 2.0f);
}

TEST(StreetRulesTest, TheSceneFollowsTheLevelInStepsOfTen) {
    for (const auto& [level, scene] : std::initializer_list<std::pair<int32_t, int32_t>>{{0, 55},
                                                                                         {9, 55},
                                                                                         {10, 56},
                                                                                         {19, 56},
                                                                                         {20, 57},
                                                                                         {30, 58},
                                                                                         {39, 58},
                                                                                         {40, 59},
                                                                                         {50, 59},
                                                                                         {99, 59},
                                                                                         {-3, 55}}) {
        EXPECT_EQ(StreetSceneOfLevel(level), scene) << level;
    }
}

/// The draws in turn, counting those taken.
struct Draws {
    std::vector<int> values;
    size_t taken = 0;
    // at() throws when the values run out, so one draw too many fails the test instead of reading
    // past the vector.
    int operator()() { return values.at(taken++); }
};

TEST(StreetRulesTest, ADrawTakesAKeyThatTheMapHoldsWhateverItsKeys) {
    const auto drawn = [](const std::map<int32_t, int>& customers, std::vector<int> values) {
        Draws draws{std::move(values)};
        // std::ref keeps the counting in this object; a copy of the callable would leave taken at
        // 0 here.
        const std::optional<int32_t> key = DrawCustomerKey(customers, std::ref(draws));
        return std::pair{key, draws.taken};
    };
    // The number drawn modulo the size is the key, drawn again until the map holds it.
    const std::map<int32_t, int> dense{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
    for (const int draw : {0, 4, 7, 1234})
        EXPECT_EQ(drawn(dense, {draw}), std::pair(std::optional(draw % 5), size_t{1}));
    const std::map<int32_t, int> gap{{0, 0}, {5, 0}};
    EXPECT_EQ(drawn(gap, {1, 3, 0}), std::pair(std::optional(0), size_t{3}));
    const std::map<int32_t, int> shifted{{1, 0}, {2, 0}, {7, 0}};
    EXPECT_EQ(drawn(shifted, {3, 6, 32767}), std::pair(std::optional(1), size_t{3}));
    // Keys that are all beyond the size once made the draw go round for ever: the first draw counts round them.
    const std::map<int32_t, int> sparse{{10, 0}, {20, 0}};
    // Neither remainder of 2 is a key here, so it picks by position instead: 3 % 2 = 1 gives the
    // second key, 20. A negative draw must land on a key too.
    for (const auto& [draw, key] : {std::pair{0, 10}, {3, 20}, {32767, 20}, {-5, 20}})
        EXPECT_EQ(drawn(sparse, {draw}), std::pair(std::optional(key), size_t{1})) << draw;
    // An empty map gives no key and takes no draw, as there is no size to divide by.
    EXPECT_EQ(drawn({}, {7}), std::pair(std::optional<int32_t>(), size_t{0}));
}

TEST(StreetRulesTest, AWalkerGoesAlongEachAxisFromTheLegsStartAndStopsAtItsEnd) {
    const Vec3 start{150, 0, -375}, end{0, 0, 100};
    LegStep step{start, 0};
    // In 250 ms a walker covers as many units as its speed: 10,000 / 250 * 1 = 40. The distance is
    // counted from start over the leg's whole time, not from the previous position.
    step = StepAlongLeg(step, start, end, 1.0f, 10'000);  // 40 units along each axis.
    EXPECT_FLOAT_EQ(step.position.x, 110);
    EXPECT_FLOAT_EQ(step.position.z, -335);
    EXPECT_FLOAT_EQ(step.yaw, 135);
    // A long frame would carry x past the shop, from where it never came back: it stops there.
    step = StepAlongLeg(step, start, end, 1.0f, 40'000);
    // 40,000 ms make 160 units, which would put x at -10. It is held at 0 while z goes on to -375
    // + 160 = -215.
    EXPECT_FLOAT_EQ(step.position.x, 0);
    EXPECT_FLOAT_EQ(step.position.z, -215);
    EXPECT_FLOAT_EQ(step.yaw, 135);
    step = StepAlongLeg(step, start, end, 1.0f, 500'000);
    EXPECT_FLOAT_EQ(step.position.x, 0);
    EXPECT_FLOAT_EQ(step.position.z, 100);
    // A walker already at the end has no direction left to face, so it keeps the yaw it came with.
    const LegStep still = StepAlongLeg({end, 7}, start, end, 1.0f, 99'000);
    EXPECT_EQ(still.position.x, end.x);
    EXPECT_EQ(still.yaw, 7);
}

TEST(StreetRulesTest, EveryWalkFromTheShopPassesTheSigningStars) {
    for (const float speed : {1.0f, 2.0f}) {
        for (size_t number = 0; number < kStreetPaths.size(); ++number) {
            const StreetPath& path = kStreetPaths[number];
            LegStep step{path.b, 0};
            int frames = 0, beside = 0;
            const auto atEnd = [&] {
                return std::abs(step.position.x - path.c.x) <= speed && std::abs(step.position.z - path.c.z) <= speed;
            };
            for (uint32_t ms = 0; !atEnd(); ms += 10, ++frames) {
                // The bound turns a walk that never reaches c into a failure. It has to be an
                // ASSERT, which leaves the test, where an EXPECT would go on looping.
                ASSERT_LT(frames, 100'000) << number;
                step = StepAlongLeg(step, path.b, path.c, speed, ms);
                beside += IsAtSigningSpot(step.position, speed) ? 1 : 0;
            }
            EXPECT_GT(beside, 0) << "path " << number << " at speed " << speed;
        }
    }
    EXPECT_FALSE(IsAtSigningSpot({80, 0, -30}, 1));
    EXPECT_FALSE(IsAtSigningSpot({0, 0, 20}, 1));
    EXPECT_TRUE(IsAtSigningSpot({-81, 0, 19}, 1));
}

TEST(StreetRulesTest, WalkersStartingTogetherReachTheShopOneAfterAnother) {
    for (const float speed : {1.0f, 2.0f}) {
        std::vector<uint32_t> arrivals;
        for (int number = 0; number < kMaxWalkers; ++number) {
            const StreetPath& path = kStreetPaths[static_cast<size_t>(number)];
            // The head start is added to the clock from the first frame, so the walker begins
            // partway along its leg, and ms alone is the time since all of them set out.
            const uint32_t headStart = FirstLegHeadStartMs(number, speed);
            LegStep step{path.a, 0};
            uint32_t ms = 0;
            for (; std::abs(step.position.x - path.b.x) > speed || std::abs(step.position.z - path.b.z) > speed;
                 ms += 10)
                step = StepAlongLeg(step, path.a, path.b, speed, headStart + ms);
            arrivals.push_back(ms);
            // What the server counts on: the walker reaches the shop, and ends its walk, near the times that the
            // rules give. It arrives within its speed of the spot, which it covers in 250 ms at any speed.
            constexpr uint32_t stepMs = 250 + 10;
            EXPECT_NEAR(ms, FirstShopArrivalMs(number, speed), stepMs) << number << " at " << speed;
            uint32_t back = 0;
            for (step = {path.b, 0};
                 std::abs(step.position.x - path.c.x) > speed || std::abs(step.position.z - path.c.z) > speed;
                 back += 10)
                step = StepAlongLeg(step, path.b, path.c, speed, back);
            // Each of the two legs may end one step early, hence the doubled slack. The head start
            // is added back because WalkMs counts the first leg in full.
            EXPECT_NEAR(ms + headStart + back, WalkMs(number, speed), 2 * stepMs) << number << " at " << speed;
        }
        // Paths 1, 4 and 6 are of one length, as are 0, 3 and 7: from their starts they would arrive together.
        for (size_t i = 1; i < arrivals.size(); ++i)
            EXPECT_GE(arrivals[i], arrivals[i - 1] + static_cast<uint32_t>(11'000 / speed)) << i << " at " << speed;
    }
    EXPECT_EQ(FirstLegHeadStartMs(8, 1), 0u);
    EXPECT_EQ(FirstLegHeadStartMs(-1, 1), 0u);
    EXPECT_EQ(WalkMs(8, 1), 0u);
}

// Index 0 is a filler: the product kinds serve as indexes, and records are at 1.
ShelfStock Stock(int32_t records, int32_t films, int32_t magazines) {
    return std::array<int32_t, 4>{0, records, films, magazines};
}

// Level 3 buys a record and a film, and level 4 a magazine as well. Level 2 finds nothing on a
// shelf of films and magazines, and levels 0 and 5 buy nothing at all.
TEST(StreetRulesTest, ACustomersLevelSaysWhatItBuysAndWhere) {
    struct Case {
        int32_t level;
        // A sale's slot is the index in this vector. A nullopt entry sells nothing but still
        // counts, so the first case sells from slot 2.
        std::vector<ShelfStock> shelves;
        std::vector<std::pair<size_t, ProductKind>> sales;
    };
    using enum ProductKind;
    const Case cases[] = {
        // The first shelf with records, though a later one has more.
        {1, {std::nullopt, Stock(0, 5, 5), Stock(1, 0, 0), Stock(9, 0, 0)}, {{2, Record}}},
        {2, {Stock(0, 3, 3)}, {}},
        // A shelf sells one product; a kind bought is not bought again.
        {3, {Stock(2, 2, 0), Stock(2, 2, 0)}, {{0, Record}, {1, Film}}},
        {3, {Stock(0, 0, 4), Stock(0, 1, 0)}, {{1, Film}}},
        {4, {Stock(1, 1, 1), Stock(0, 1, 1), Stock(0, 0, 1)}, {{0, Record}, {1, Film}, {2, Magazine}}},
        {0, {Stock(9, 9, 9)}, {}},
        {5, {Stock(9, 9, 9)}, {}},
    };
    for (const Case& c : cases) {
        std::array<bool, 4> bought{};
        const std::vector<ShelfSale> sales = PlanPurchase(c.level, bought, c.shelves);
        ASSERT_EQ(sales.size(), c.sales.size()) << c.level;
        for (size_t i = 0; i < sales.size(); ++i) {
            EXPECT_EQ(sales[i].slot, c.sales[i].first) << c.level;
            EXPECT_EQ(sales[i].kind, c.sales[i].second) << c.level;
            EXPECT_TRUE(bought[static_cast<size_t>(sales[i].kind)]);
        }
    }
    std::array<bool, 4> hasRecord{false, true, false, false};
    EXPECT_TRUE(PlanPurchase(1, hasRecord, std::vector<ShelfStock>{Stock(5, 0, 0)}).empty());
}

// Levels 1 and 2 share a picture, so levels 3 and 4 show the number one below their own.
TEST(StreetRulesTest, TheLevelPicturesGoByLevel) {
    EXPECT_STREQ(CustomerLevelPicture(1), "StateSuperStar\\CustomerLv1.an");
    EXPECT_STREQ(CustomerLevelPicture(2), "StateSuperStar\\CustomerLv1.an");
    EXPECT_STREQ(CustomerLevelPicture(3), "StateSuperStar\\CustomerLv2.an");
    EXPECT_STREQ(CustomerLevelPicture(4), "StateSuperStar\\CustomerLv3.an");
}

}  // namespace
