#include "StandInClientTest.h"
#include "net/msg/StarAgency.h"
#include "net/msg/StarProduction.h"

namespace {

using StandInStarProduction = CStandInClientTest;

TEST_F(StandInStarProduction, AProductionMakesAndCostsWhatTheSettingWindowShows) {
    // A level-9 agency makes 6 a half hour, a tenth more with its output technology; records and films cost 5% less.
    // An hour of 星辰's records (singing 30) and half an hour of 月影's films (acting 30). The start's push follows
    // its answer.
    const int32_t takings = Ask<CompanyInfoAck>(CompanyInfoReq{}).takings;
    EXPECT_EQ(Ask<ProductionStartedPush>(ProduceReq{501, 1, 60}).amount, 13);
    EXPECT_EQ(Ask<ProductionStartedPush>(ProduceReq{502, 2, 30}).amount, 6);
    EXPECT_EQ(Ask<CompanyInfoAck>(CompanyInfoReq{}).takings, takings - 95 * 30 * 13 / 100 - 95 * 30 * 6 / 100);
    EXPECT_EQ(Ask<ProduceAck>(ProduceReq{502, 2, 30}).result, 3);
    EXPECT_EQ(Ask<ProduceAck>(ProduceReq{999, 2, 30}).result, 1);
}

}  // namespace
