/*
 * Checks the star agency's helpers without a client: numbers read from effect texts, the company's
 * technologies and friends, the technology message, rows of numbers from text files and the price
 * of finishing early. The tests share no state.
 */
#include <gtest/gtest.h>

#include "base/Bytes.h"
#include "base/Error.h"
#include "data/star/StarLines.h"
#include "data/star/SuperStarCompanyMgr.h"
#include "dialog/star/SpeedUpDlg.h"
#include "net/Msg.h"

namespace {

TEST(StarAgency, ReadsTheNthNumberOfAnEffectText) {
    // Numbers are counted from 0. A minus sign is skipped, so "-5" gives 5; a missing number gives
    // 0, and one too large for the type stops at INT32_MAX.
    const struct {
        std::string_view text;
        size_t n;
        int32_t value;
    } cases[] = {{"升级时间减少10%", 0, 10}, {"升级时间减少10%", 1, 0},
                 {"25%的加成", 0, 25},       {"每次3个，共12个", 1, 12},
                 {"减-5点", 0, 5},           {"", 0, 0},
                 {"没有数字", 0, 0},         {"99999999999", 0, INT32_MAX}};
    for (const auto& [text, n, value] : cases) EXPECT_EQ(NumberInText(text, n), value) << text << " " << n;
}

// An empty effect text and an index past the end both give 0, so callers need no check of their
// own.
TEST(StarAgency, TechnologiesAtLevelZeroGiveZeroAndFriendsAreKeptOnce) {
    CSuperStarCompanyMgr companies;
    companies.AddTech({});
    companies.AddTech({.current = "货架增加20%", .nextPosition = 3, .next = "货架增加30%"});
    EXPECT_EQ(companies.GetTechValue(0, 0), 0);
    EXPECT_EQ(companies.GetTechValue(1, 0), 20);
    EXPECT_EQ(companies.GetTechValue(7, 0), 0);
    companies.SetTech(0, {.current = "满意度上限增加5"});
    EXPECT_EQ(companies.GetTechValue(0, 0), 5);

    SuperStarCompanyInfo friendCompany{.ownerName = "Ann", .level = 3};
    companies.AddFriendCompany(friendCompany);
    friendCompany.level = 4;
    // The second entry for the same owner is ignored, not merged: the level stays 3. Names are
    // compared with their case, so "ann" finds nobody.
    companies.AddFriendCompany(friendCompany);
    ASSERT_EQ(companies.GetFriendCompanies().size(), 1u);
    EXPECT_EQ(companies.FindFriendCompany("Ann")->level, 3);
    EXPECT_FALSE(companies.FindFriendCompany("ann"));

    companies.MakeCompany().level = 9;
    // Drops the own company and its technologies but keeps the friends.
    companies.Clear();
    EXPECT_EQ(companies.GetCompany(), nullptr);
    EXPECT_TRUE(companies.GetTechs().empty());
    EXPECT_EQ(companies.GetFriendCompanies().size(), 1u);
}

TEST(StarAgency, TechnologyLevelsAreWhatLiesBetweenTheRoomLevelAndTheResearch) {
    const TechnologyAck sent{.researchRoomLevel = 2, .levels = {1, 0, 3}, .researchTech = 2, .remaining = 600};
    // The message carries no count for the levels: they are what remains between the first fields
    // and the last two, so those two must come at the end.
    const auto read = CMsg(sent).As<TechnologyAck>();
    EXPECT_EQ(read.researchRoomLevel, 2);
    EXPECT_EQ(read.levels, (std::vector<int32_t>{1, 0, 3}));
    EXPECT_EQ(read.researchTech, 2);
    EXPECT_EQ(read.remaining, 600);

    EXPECT_TRUE(CMsg(TechnologyAck{.researchRoomLevel = 1}).As<TechnologyAck>().levels.empty());
    // After the result 0 and the room level a single number remains, too few for the research
    // fields, so reading throws. With a result of 1, as below, nothing more has to follow.
    EXPECT_THROW(CMsg(TechnologyAck::kId, CByteWriter().I32(0).I32(1).I32(5).Take()).As<TechnologyAck>(), CBadInput);
    EXPECT_EQ(CMsg(TechnologyAck::kId, CByteWriter().I32(1).Take()).As<TechnologyAck>().result, 1);
}

TEST(StarAgency, NumberRowsSkipShortOrWordyLines) {
    const std::vector<std::string> lines = {"1 2 3 4,5", "1 2 3", "1 x 3 4 5", "6\t7 8 9 10 11"};
    // Five is the least a row needs, not its exact length: the last line keeps all six. Spaces,
    // tabs and commas separate, and a line with a word in it is dropped whole.
    const auto rows = ParseNumberRows(lines, 5, "DetectorInfo.txt");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(rows[1].size(), 6u);
}

TEST(StarAgency, FinishingNowCostsMoreTheLongerItWouldTake) {
    const struct {
        // Whole minutes plus one, at 10 each for short times: 600 seconds give 11 * 10 = 110, and
        // 30 seconds give 10. A full day costs 14007, less than 1441 * 10.
        uint32_t seconds;
        int32_t price;
    } cases[] = {{30, 10}, {3600, 610}, {86400, 14007}, {600, 110}, {0, 10}};
    for (const auto& [seconds, price] : cases) EXPECT_EQ(FinishNowPrice(seconds), price) << seconds;
    // The fixed options are the prices of 10, 60, 360 and 1440 minutes, less the minute that the formula adds.
    EXPECT_EQ(FinishNowPrice(9 * 60), CSpeedUpDlg::kPrices[1]);
    EXPECT_EQ(FinishNowPrice(1439 * 60), CSpeedUpDlg::kPrices[4]);
}

}  // namespace
