#include <gtest/gtest.h>

#include "data/star/AgencyTables.h"
#include "data/star/AgencyTimers.h"
#include "platform/Clock.h"
#include "support/SampleContent.h"

namespace {

TEST(AgencyTables, TheSampleTablesReadWhole) {
    const CSampleContent sample;
    const TechnologyTexts texts = ReadTechnologyEffects();
    ASSERT_EQ(texts.size(), 10u);
    for (const std::vector<std::string>& levels : texts) EXPECT_EQ(levels.size(), 3u);
    const std::vector<CompanyLevelRow> levels = ReadCompanyLevels();
    ASSERT_GE(levels.size(), 41u);
    EXPECT_EQ(levels[9].exp, 4500);
    EXPECT_EQ(ReadShopLevels().size(), 100u);
    EXPECT_EQ(ReadCustomerNames().size(), 60u);
    EXPECT_EQ(ReadStarLevelExp().at(2), 100);
}

TEST(AgencyTables, ATechnologysEntryFollowsItsLevelAndItsResearch) {
    const TechnologyTexts texts = {{"a1", "a2"}, {"b1", "b2", "b3"}};
    const struct {
        int32_t level;
        std::optional<std::string> current, next;
        size_t nextPosition;
    } cases[] = {
        {0, std::nullopt, "b1", 2},
        {1, "b1", "b2", 3},
        {3, "b3", std::nullopt, 4},
        // A level beyond the texts counts as the last, one below 0 as none.
        {9, "b3", std::nullopt, 4},
        {-1, std::nullopt, "b1", 2},
    };
    for (const auto& [level, current, next, nextPosition] : cases) {
        const TechEntry entry = TechEntriesAt(texts, {1, level})[1];
        EXPECT_EQ(entry.current, current) << level;
        EXPECT_EQ(entry.next, next) << level;
        EXPECT_EQ(entry.nextPosition, nextPosition) << level;
    }
    // Without a level a technology is at 0.
    EXPECT_EQ(TechEntriesAt(texts, {}).size(), 2u);

    // Research takes a technology up one level; at the top it stays where it is.
    TechEntry entry = TechEntriesAt(texts, {0, 1})[1];
    for (const char* reached : {"b2", "b3", "b3"}) {
        entry = TechEntryAfterResearch(texts, 1, entry).value();
        EXPECT_EQ(entry.current, reached);
    }
    EXPECT_EQ(entry.nextPosition, 4u);
    EXPECT_FALSE(entry.next);
    EXPECT_FALSE(TechEntryAfterResearch(texts, 2, entry));
}

TEST(AgencyTimers, ProductionsSortByOwnerThenIdAndRepliesLoseHalfTheirWait) {
    const ProductionOf production = ParseProductionKey(ProductionKey("Ann", 504));
    EXPECT_EQ(production.owner, "Ann");
    EXPECT_EQ(production.starId, 504);
    EXPECT_TRUE(ProductionKeyLess(ProductionKey("Ann", 9), ProductionKey("Ann", 10)));
    EXPECT_TRUE(ProductionKeyLess(ProductionKey("Zoe", 10), ProductionKey("\xB0\xA2", 1)));
    EXPECT_FALSE(ProductionKeyLess(ProductionKey("Ann", 9), ProductionKey("Ann", 9)));

    Clock::UseSteppedTime();
    CTimerMgr timers;
    timers.AddGroup(AgencyTimer::kAcademyUpgrade);
    const struct {
        uint32_t waitedMs, seconds, left;
    } cases[] = {{2'900, 100, 100}, {3'000, 100, 99}, {10'000, 100, 95}, {10'000, 4, 0}, {60'000, 0, 0}};
    for (const auto& [waitedMs, seconds, left] : cases) {
        MarkRequestSent(AgencyTimer::kAcademyUpgrade);
        Clock::Advance(waitedMs);
        EXPECT_EQ(LessReplyDelay(AgencyTimer::kAcademyUpgrade, seconds), left) << waitedMs << " " << seconds;
    }
}

}  // namespace
