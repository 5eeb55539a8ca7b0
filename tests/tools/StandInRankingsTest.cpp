#include <algorithm>

#include "StandInClientTest.h"
#include "data/angel/AngelPoints.h"
#include "net/msg/Rankings.h"
#include "standin/Players.h"

namespace {

class StandInRankings : public CStandInClientTest {
protected:
    /// The entries of a ranking's first `pages` pages, in order.
    template <class Req, class Ack>
    auto FirstPages(int32_t pages) {
        decltype(Ack::entries) ranking;
        for (int32_t page = 0; page < pages; ++page) {
            const Ack ack = Ask<Ack>(Req{page});
            ranking.insert(ranking.end(), ack.entries.begin(), ack.entries.end());
        }
        return ranking;
    }
};

/// "leo", a newcomer of level 12, stands in the level ranking where his experience puts him among the computer
/// dancers, with his own experience; his own place and the integrated ranking's level column say the same.
TEST_F(StandInRankings, TheLevelRankingPlacesThePlayerByHisOwnExperience) {
    const StandInPlayer& own = *m_server.State<CPlayerDirectory>().Find("leo");
    const auto ranking = FirstPages<LevelRankReq, LevelRankAck>(50);
    ASSERT_EQ(ranking.size(), 500u);
    EXPECT_TRUE(std::ranges::is_sorted(ranking, std::greater{}, &LevelRankEntry::experience));
    EXPECT_EQ(std::ranges::count(ranking, own.Name(), &LevelRankEntry::nickname), 1);
    const auto mine = std::ranges::find(ranking, own.Name(), &LevelRankEntry::nickname);
    ASSERT_NE(mine, ranking.end());
    EXPECT_EQ(mine->experience, own.sheet.m_nExp);
    EXPECT_EQ(mine->rank, mine - ranking.begin() + 1);

    const OwnRankAck place = Ask<OwnRankAck>(OwnRankReq{RankKind::Level});
    ASSERT_EQ(place.notRanked, 0);
    CByteReader level(place.entry);
    EXPECT_EQ(ReadRecord<LevelRankEntry>(level).rank, mine->rank);
    const OwnRankAck overall = Ask<OwnRankAck>(OwnRankReq{RankKind::Integrate});
    ASSERT_EQ(overall.notRanked, 0);
    CByteReader integrated(overall.entry);
    EXPECT_EQ(ReadRecord<IntegrateRankEntry>(integrated).standings[0], mine->rank);
}

/// The list shows every count as it stands, so only the own row may hold the counts of no place.
TEST_F(StandInRankings, TheComputerDancersOfTheOverallRankingHaveAPlaceInEveryRanking) {
    for (const int32_t page : {0, 1, 7}) {
        for (const IntegrateRankEntry& entry : Ask<IntegrateRankAck>(IntegrateRankReq{page}).entries) {
            if (entry.nickname == "leo") continue;
            for (const int32_t standing : entry.standings) {
                EXPECT_GT(standing, 0) << entry.nickname;
                EXPECT_LT(standing, 1000) << entry.nickname;
            }
        }
    }
}

/// The angel ranking's two numbers are a rank and the points behind it: each row stands at the rank that its points
/// have reached, the first at the top rank and the ranking falling by points to the last.
TEST_F(StandInRankings, TheAngelRankingGivesEachDancerTheRankHisPointsReach) {
    const auto ranking = FirstPages<AngelRankReq, AngelRankAck>(6);
    ASSERT_EQ(ranking.size(), 60u);
    EXPECT_TRUE(std::ranges::is_sorted(ranking, std::greater{}, &TwoValueRankEntry::value2));
    EXPECT_EQ(ranking.front().value1, kTopAngelRank);
    EXPECT_EQ(ranking.back().value1, 0);
    for (const TwoValueRankEntry& entry : ranking) {
        ASSERT_GE(entry.value1, 0) << entry.nickname;
        ASSERT_LE(entry.value1, kTopAngelRank) << entry.nickname;
        const auto rank = static_cast<uint8_t>(entry.value1);
        const auto points = static_cast<uint32_t>(entry.value2);
        if (rank > 0) {
            EXPECT_GE(points, *AngelPointsToLeave(rank - 1)) << entry.nickname;
        }
        if (rank < kTopAngelRank) {
            EXPECT_LT(points, *AngelPointsToLeave(rank)) << entry.nickname;
        }
    }
}

}  // namespace
