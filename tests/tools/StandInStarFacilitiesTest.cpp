#include <optional>

#include "StandInClientTest.h"
#include "net/msg/Star.h"
#include "net/msg/StarAgency.h"
#include "net/msg/StarFacilities.h"
#include "net/msg/StarRecords.h"
#include "standin/Players.h"
#include "standin/StarAgencies.h"

namespace {

using StandInStarFacilities = CStandInClientTest;

TEST_F(StandInStarFacilities, UpgradesAreRefusedForMoneyForTheAgencysLevelAndWhileOneRuns) {
    // The sample agency has 20000 star coins; the academy at level 3 asks 12000 of a level-9 agency.
    const UpgradeAck academy = Ask<UpgradeAck>(UpgradeReq{FacilityKind::Academy});
    EXPECT_EQ(academy.result, 0);
    EXPECT_EQ(academy.value, 12000);
    EXPECT_EQ(Ask<UpgradeAck>(UpgradeReq{FacilityKind::Academy}).result, 3);
    EXPECT_EQ(Ask<UpgradeAck>(UpgradeReq{FacilityKind::ResearchRoom}).result, 1);
    const FacilitySpeedUpAck finished = Ask<FacilitySpeedUpAck>(FacilitySpeedUpReq{FacilityKind::Academy, 1});
    EXPECT_EQ(finished.result, 0);
    EXPECT_EQ(finished.remaining, 0);
    // At level 4 the next upgrade needs an agency of level 15.
    EXPECT_EQ(Ask<UpgradeAck>(UpgradeReq{FacilityKind::Academy}).result, 2);
    EXPECT_EQ(Ask<FacilitySpeedUpAck>(FacilitySpeedUpReq{FacilityKind::Academy, 1}).result, 1);
}

TEST_F(StandInStarFacilities, TheRankingsShowTheAgencysOwnLevelAndTakingsBelowTheirLastRow) {
    StandInAgency& agency = m_server.State<CStarAgencies>().Of(*m_server.State<CPlayerDirectory>().Find("leo"));
    agency.takings = 23000;
    const StarSellRankAck sales = Ask<StarSellRankAck>(StarSellRankReq{0});
    EXPECT_EQ(sales.ownExtra, 23000) << "what the agency's panel shows as taken";
    EXPECT_EQ(sales.ownRank, 57);
    ASSERT_EQ(sales.rows.size(), 10u);
    // The table falls by the same step to its 25th row, which must still have taken more than the 57th.
    const int32_t step = sales.rows[0].extra - sales.rows[1].extra;
    EXPECT_GT(sales.rows[9].extra - 15 * step, sales.ownExtra);
    EXPECT_EQ(Ask<StarLevelRankAck>(StarLevelRankReq{0}).ownExtra, agency.level);
}

TEST_F(StandInStarFacilities, TheScoutsReportAnOwnStarFirstAndSellABatchButNotTheFreeOneEarly) {
    const ScoutReportsAck first = Ask<ScoutReportsAck>(ScoutReportsReq{});
    EXPECT_EQ(first.reports[0].name, "星辰");
    EXPECT_EQ(Ask<SignStarAck>(SignStarReq{"星辰"}).result, 3);
    const NewBatchAck early = Ask<NewBatchAck>(NewBatchReq{0});
    EXPECT_EQ(early.result, NewBatchAck::kNotYet);
    EXPECT_EQ(early.nextBatchSeconds, 480);  // The sample office has level 2.
    const NewBatchAck bought = Ask<NewBatchAck>(NewBatchReq{1});
    ASSERT_EQ(bought.result, 0);
    EXPECT_EQ(bought.reports[0].name, "流萤");
    const SignStarAck signed_ = Ask<SignStarAck>(SignStarReq{bought.reports[1].name});
    EXPECT_EQ(signed_.result, 0);
    EXPECT_EQ(signed_.star.name, "秋水");
    EXPECT_EQ(Ask<SignStarAck>(SignStarReq{"秋水"}).result, 3);
}

TEST_F(StandInStarFacilities, ResearchAndStudyAnswerTheirRefusals) {
    // The sample's third technology is at level 0; the first at level 1 needs a room of level 5 for its second.
    EXPECT_EQ(Ask<ResearchAck>(ResearchReq{1, 2}).result, 1);
    EXPECT_EQ(Ask<ResearchAck>(ResearchReq{0, 1}).result, 3);
    EXPECT_EQ(Ask<ResearchAck>(ResearchReq{3, 2}).result, 4);
    EXPECT_EQ(Ask<ResearchAck>(ResearchReq{3, 1}).technology, 3);
    EXPECT_EQ(Ask<ResearchAck>(ResearchReq{4, 2}).result, 5);
    EXPECT_EQ(Ask<CancelResearchAck>(CancelResearchReq{}).result, 0);
    EXPECT_EQ(Ask<CancelResearchAck>(CancelResearchReq{}).result, 1);

    EXPECT_EQ(Ask<StudyAck>(StudyReq{static_cast<StudyKind>(2), 1, {"星辰"}}).result, StudyAck::kWrongKind);
    // Hours that the classroom does not offer cost nothing: none or fewer once paid the player.
    StandInPlayer& leo = *m_server.State<CPlayerDirectory>().Find("leo");
    StandInAgency& agency = m_server.State<CStarAgencies>().Of(leo);
    const int32_t takings = agency.takings, mcoins = leo.sheet.m_nMCoin;
    for (const auto& [kind, hours] : {std::pair{StudyKind::Normal, 0},
                                      {StudyKind::Normal, -5},
                                      {StudyKind::Normal, 11},
                                      {StudyKind::Efficient, -1},
                                      {StudyKind::Efficient, 25}}) {
        EXPECT_EQ(Ask<StudyAck>(StudyReq{kind, hours, {"星辰"}}).result, StudyAck::kWrongKind) << hours;
    }
    EXPECT_EQ(agency.takings, takings);
    EXPECT_EQ(leo.sheet.m_nMCoin, mcoins);
    // Each star pays what the classroom shows for him: a normal hour of 星辰, of level 3, costs 300 star coins and the
    // study technology's 5% more at its first level; an efficient hour of 月影, of level 2, 7 M coins.
    agency.takings = 944;
    EXPECT_EQ(Ask<StudyAck>(StudyReq{StudyKind::Normal, 3, {"星辰"}}).result, StudyAck::kTooLittleMoney);
    agency.takings = takings;
    // The studying star is passed over, and a star named twice is paid for once.
    const StudyAck study = Ask<StudyAck>(StudyReq{StudyKind::Normal, 3, {"星辰", "星辰", "晨曦"}});
    EXPECT_EQ(study.result, 0);
    EXPECT_EQ(study.starCoinsSpent, 945);
    EXPECT_EQ(agency.takings, takings - 945);
    const StudyAck efficient = Ask<StudyAck>(StudyReq{StudyKind::Efficient, 4, {"月影"}});
    EXPECT_EQ(efficient.result, 0);
    EXPECT_EQ(efficient.mcoins, mcoins - 28);
    const StopStudyAck stopped = Ask<StopStudyAck>(StopStudyReq{"星辰"});
    EXPECT_EQ(stopped.result, 0);
    EXPECT_EQ(stopped.stopped.starName, "星辰");
    EXPECT_EQ(Ask<StopStudyAck>(StopStudyReq{"星辰"}).result, 1);
}

/// The academy shows a star's progress through his level, from the experience at which it begins to the next level's,
/// a hundred times the square of each level below by the sample's tables: every sample star stands inside his level,
/// none short of its start, which would show him at 0%, nor ready for the next.
TEST_F(StandInStarFacilities, EverySampleStarHasTheExperienceOfHisLevel) {
    m_server.State<CStarAgencies>().Of(*m_server.State<CPlayerDirectory>().Find("leo"));
    const std::vector<StarSheet> stars = Ask<StarListAck>(StarListReq{}).stars;
    ASSERT_EQ(stars.size(), 6u);
    for (const StarSheet& star : stars) {
        EXPECT_GE(star.exp, 100 * (star.level - 1) * (star.level - 1)) << star.name;
        EXPECT_LT(star.exp, 100 * star.level * star.level) << star.name;
    }
}

class StandInStarStudies : private SteppedTime, public CStandInClientTest {};

/// A study gives what the academy shows for the time studied, when it is stopped or at its end: the level row's hourly
/// experience (10 and two a level), ten times for a normal study and fifteen times for an efficient one, with the
/// study technology's ten percent at its first level, in thousandths. The sample's 晨曦, of level 5 with 1900, has 50
/// minutes left of a normal study of two hours; 星辰, of level 3 with 650, and 月影, of level 2 with 250, are idle.
TEST_F(StandInStarStudies, AStudyGivesWhatTheAcademyShowsForTheTimeStudied) {
    struct Case {
        const char* star;
        std::optional<StudyKind> starts;  ///< For `hours`; none for the study under way.
        int32_t hours;
        uint32_t studiesMs;
        bool stop;  ///< Or wait for the end, as the screen asks when its countdown runs out.
        int32_t exp;
    };
    const Case cases[] = {
        {"晨曦", std::nullopt, 2, 0, true, 1900 + 25},                     // 20 x 10 x 110 x 4200 s / 3600000
        {"星辰", StudyKind::Efficient, 1, 1800 * 1000, true, 650 + 13},    // 16 x 15 x 110 x 1800 s / 3600000
        {"月影", StudyKind::Normal, 3, 3 * 3600 * 1000, false, 250 + 46},  // 14 x 10 x 110 x 10800 s / 3600000
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.star);
        if (test.starts) {
            ASSERT_EQ(Ask<StudyAck>(StudyReq{*test.starts, test.hours, {test.star}}).result, 0);
        }
        Clock::Advance(test.studiesMs);
        if (test.stop) {
            const StopStudyAck stopped = Ask<StopStudyAck>(StopStudyReq{test.star});
            ASSERT_EQ(stopped.result, 0);
            EXPECT_EQ(stopped.stopped.exp, test.exp);
        } else {
            const StudyEndedAck ended = Ask<StudyEndedAck>(StudyEndedReq{test.star});
            ASSERT_EQ(ended.remaining, 0);
            EXPECT_EQ(ended.exp, test.exp);
        }
    }
}

}  // namespace
