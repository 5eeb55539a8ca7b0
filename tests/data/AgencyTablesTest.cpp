/*
 * Reads the technology and company-level tables and checks their shape, a few cells and a value
 * worked out from one of the texts.
 */
#include <gtest/gtest.h>

#include "data/star/AgencyTables.h"
#include "data/star/AgencyTimers.h"
#include "data/star/SuperStarData.h"
#include "support/SampleContent.h"

namespace {

TEST(AgencyTables, TheSampleTablesReadWhole) {
    const CSampleContent sample;
    const TechnologyTexts texts = ReadTechnologyEffects();
    ASSERT_EQ(texts.size(), 10u);
    for (const std::vector<std::string>& levels : texts) EXPECT_EQ(levels.size(), 3u);
    EXPECT_EQ(texts[9][0], "满意度上限增加10点");
    CSuperStarCompanyMgr companies;
    // The tenth text raises a cap by 10 points, and that 10 must come back as the entry's value.
    for (TechEntry& entry : TechEntriesAt(texts, {1, 1, 0, 1, 1, 1, 1, 1, 0, 1})) companies.AddTech(entry);
    EXPECT_EQ(companies.GetTechValue(9, 0), 10);
    const std::vector<CompanyLevelRow> levels = ReadCompanyLevels();
    ASSERT_GE(levels.size(), 41u);
    EXPECT_EQ(levels[9].exp, 4500);
}

}  // namespace
