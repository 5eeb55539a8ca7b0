#include "StandInClientTest.h"
#include "data/angel/AngelPoints.h"
#include "net/msg/Angel.h"
#include "net/msg/Card.h"

namespace {

using StandInCardAngel = CStandInClientTest;

/// Every card's angel rank is one that its points have reached: the sample players', the computer dancers' whose
/// points come with their level, and the own.
TEST_F(StandInCardAngel, EveryCardsAngelRankIsReachedByItsPoints) {
    for (const char* name : {"leo", "小月", "阿峰", "夜风", "糖糖", "美嘉", "阿乐"}) {
        const PlayerSheet sheet = Ask<PlayerCardAck>(PlayerCardReq{name}).sheet;
        EXPECT_LE(sheet.m_byStepLevel, kTopAngelRank) << name;
        EXPECT_GE(sheet.m_nStepValue, 0) << name;
        EXPECT_GE(static_cast<uint32_t>(sheet.m_nStepValue), AngelPointsToReach(sheet.m_byStepLevel)) << name;
    }
}

/// leo's 2000 points have passed the 960 that leave his third rank: the fourth is certified and the points stay, and
/// they are short of the fifth's 4800. A rank other than the next is refused.
TEST_F(StandInCardAngel, TheNextRankIsCertifiedOnceThePointsReachItAndThePointsStay) {
    const PlayerSheet before = Ask<PlayerCardAck>(PlayerCardReq{"leo"}).sheet;
    ASSERT_EQ(before.m_byStepLevel, 3);
    ASSERT_EQ(before.m_nStepValue, 2000);
    EXPECT_EQ(Ask<AngelCertifyAck>(AngelCertifyReq{5}).result, 1);
    EXPECT_EQ(Ask<AngelCertifyAck>(AngelCertifyReq{4}).result, 0);
    const PlayerSheet after = Ask<PlayerCardAck>(PlayerCardReq{"leo"}).sheet;
    EXPECT_EQ(after.m_byStepLevel, 4);
    EXPECT_EQ(after.m_nStepValue, 2000);
    EXPECT_EQ(Ask<AngelCertifyAck>(AngelCertifyReq{5}).result, 1);
}

}  // namespace
