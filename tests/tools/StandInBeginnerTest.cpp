#include <algorithm>

#include "StandInClientTest.h"
#include "net/msg/Card.h"
#include "net/msg/Effort.h"
#include "net/msg/Player.h"
#include "net/msg/Star.h"
#include "net/msg/StarAgency.h"
#include "net/msg/Wing.h"
#include "net/msg/Zodiac.h"
#include "standin/Players.h"

namespace {

/// What the card, the tasks, the agency and its stars show of what a player has done.
struct Standing {
    int32_t gamesOfKeySequence, onlineMinutes, famePoints, angelPoints, mvp;
    size_t honoursEarned, honoursWorn, efforts, zodiacPassed;
    size_t wings;
    int32_t wingGrowth, wingTasksDone, taskStars;
    int32_t agencyLevel, agencyTakings;
    size_t stars;

    bool operator==(const Standing&) const = default;
    friend void PrintTo(const Standing& s, std::ostream* out) {
        *out << "games " << s.gamesOfKeySequence << ", online " << s.onlineMinutes << ", fame " << s.famePoints
             << ", angel " << s.angelPoints << ", mvp " << s.mvp << ", honours earned " << s.honoursEarned << ", worn "
             << s.honoursWorn << ", efforts " << s.efforts << ", zodiac " << s.zodiacPassed << ", wings " << s.wings
             << ", growth " << s.wingGrowth << ", tasks done " << s.wingTasksDone << ", task stars " << s.taskStars
             << ", agency " << s.agencyLevel << ", takings " << s.agencyTakings << ", stars " << s.stars;
    }
};

/// A beginner has done nothing that any of them could show; every other account has the sample's history, which the
/// demonstrations rely on: a level-12 record, the sample collection with its four honours earned (the first game's
/// worn), two wings, the first with a task done, and the level-9 agency with its takings and six stars.
constexpr Standing kBeginner{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0};
constexpr Standing kSampleHistory{36, 18 * 60, 480, 2000, 36, 4, 1, 6, 5, 2, 80, 1, 20, 9, 20000, 6};

struct Account {
    const char* name;
    Standing standing;
};

class StandInBeginner : public CStandInClientTest, public testing::WithParamInterface<Account> {
protected:
    StandInBeginner() : CStandInClientTest(GetParam().name) {}

    Standing Look() {
        const std::string name = GetParam().name;
        const PlayerCardAck card = Ask<PlayerCardAck>(PlayerCardReq{name});
        const PlayerSheet& sheet = card.sheet;
        const auto honours = Ask<PlayerInfoAck>(PlayerInfoReq{name}).honours;
        // The own record, which the login sends as it stands, holds the online time and the tasks' stars.
        const PlayerSheet& own = m_server.State<CPlayerDirectory>().Find(name)->sheet;
        const auto wings = Ask<WingListAck>(WingListReq{}).kinds;
        const auto tasks = Ask<WingMainTasksAck>(WingMainTasksReq{1}).states;
        const ZodiacStars zodiac = Ask<ZodiacStarsAck>(ZodiacStarsReq{name}).stars;
        const CompanyInfoAck company = Ask<CompanyInfoAck>(CompanyInfoReq{});
        return {.gamesOfKeySequence = sheet.m_nWins2 + sheet.m_nLosses2,
                .onlineMinutes = own.m_nOnlineMinutes,
                .famePoints = sheet.m_nFamePoints,
                .angelPoints = sheet.m_nStepValue,
                .mvp = card.card.mvp,
                .honoursEarned = static_cast<size_t>(std::ranges::count_if(
                    honours, [](const HonourRow& row) { return row.target > 0 && row.progress >= row.target; })),
                .honoursWorn = static_cast<size_t>(
                    std::ranges::count_if(honours, [](const HonourRow& row) { return row.equipped != 0; })),
                .efforts = Ask<EffortListAck>(EffortListReq{name}).efforts.size(),
                .zodiacPassed = static_cast<size_t>(std::ranges::count(zodiac.passed, 1)),
                .wings = wings.size(),
                .wingGrowth = Ask<WingInfoAck>(WingInfoReq{1}).growth,
                .wingTasksDone = static_cast<int32_t>(std::ranges::count(tasks, 2)),
                .taskStars = own.m_abyExchangeCount[0],
                .agencyLevel = company.level,
                .agencyTakings = company.takings,
                .stars = Ask<StarListAck>(StarListReq{}).stars.size()};
    }
};

TEST_P(StandInBeginner, ShowsOnlyWhatThePlayerHasDone) {
    EXPECT_EQ(Look(), GetParam().standing);
}

INSTANTIATE_TEST_SUITE_P(Accounts, StandInBeginner,
                         testing::Values(Account{"newbie-ann", kBeginner}, Account{"NEWBIE2", kBeginner},
                                         Account{"leo", kSampleHistory}, Account{"girl-ann", kSampleHistory}));

}  // namespace
