#include <algorithm>

#include "StandInClientTest.h"
#include "data/angel/AngelPoints.h"
#include "net/msg/Angel.h"
#include "net/msg/Card.h"
#include "net/msg/Mail.h"
#include "standin/Players.h"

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

/// Each wish's answer tells what it brought, and that is the player's: the garment waits in the mailbox, the G coins
/// and the experience are in the record.
TEST_F(StandInCardAngel, EachWishBringsWhatItsAnswerTells) {
    const PlayerSheet& leo = m_server.State<CPlayerDirectory>().Find("leo")->sheet;
    MailListReq opening;
    opening.zero.reset();
    const size_t mails = Ask<MailListAck>(opening).mails.size();

    const WishAck garment = Ask<WishAck>(WishReq{.content = "愿大家都快乐"});
    ASSERT_EQ(garment.result, 0);
    ASSERT_GE(garment.reward, 0);
    const std::vector<MailRecord> box = Ask<MailListAck>(MailListReq{}).mails;
    ASSERT_EQ(box.size(), mails + 1);
    // The welcome post holds the same jacket, so only the newest mail tells.
    const MailRecord& newest = *std::ranges::max_element(box, {}, &MailRecord::id);
    EXPECT_EQ(newest.attachedItem, garment.reward);

    const int32_t coins = leo.m_nGCoin;
    const WishAck money = Ask<WishAck>(WishReq{.quick = true});
    ASSERT_EQ(money.result, 0);
    EXPECT_EQ(money.reward, -300000);
    EXPECT_EQ(leo.m_nGCoin, coins + money.amount);

    const int32_t experience = leo.m_nExp;
    const WishAck learnt = Ask<WishAck>(WishReq{.quick = true});
    ASSERT_EQ(learnt.result, 0);
    EXPECT_EQ(learnt.reward, -200000);
    EXPECT_EQ(leo.m_nExp, experience + learnt.amount);
}

}  // namespace
