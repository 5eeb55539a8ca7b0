#include <gtest/gtest.h>

#include "StandInClientTest.h"
#include "net/msg/Mail.h"
#include "net/msg/TreasureHouse.h"

namespace {

using StandInTreasureHouse = CStandInClientTest;

TEST_F(StandInTreasureHouse, TheDayRefusesWhatItsCountersAndCoinsDoNotAllow) {
    const TreasureInfoAck day = Ask<TreasureInfoAck>(TreasureInfoReq{});
    ASSERT_EQ(day.result, 0);
    EXPECT_EQ(day.jars[4], TreasurePrize::kGoldJar);
    EXPECT_EQ(day.chancesAvailable, 5);

    // Five purchases a day, the sixth refused.
    for (int32_t count = 1; count <= kTreasureMostBought; ++count)
        EXPECT_EQ(Ask<TreasureBuyAck>(TreasureBuyReq{1}).bought, 1) << count;
    EXPECT_EQ(Ask<TreasureBuyAck>(TreasureBuyReq{1}).result, TreasureBuyAck::kNoMoreToday);

    EXPECT_EQ(Ask<TreasureSmashAck>(TreasureSmashReq{0}).value, 100717);
    // An opened jar, or one past the board, is no chance.
    EXPECT_EQ(Ask<TreasureSmashAck>(TreasureSmashReq{0}).result, TreasureSmashAck::kNoChance);
    EXPECT_EQ(Ask<TreasureSmashAck>(TreasureSmashReq{9}).result, TreasureSmashAck::kNoChance);
    for (int32_t jar : {1, 2, 3}) EXPECT_EQ(Ask<TreasureSmashAck>(TreasureSmashReq{jar}).result, 0);
    EXPECT_EQ(Ask<TreasureSmashAck>(TreasureSmashReq{5}).value, TreasurePrize::kDevil);
    EXPECT_EQ(Ask<TreasureSmashAck>(TreasureSmashReq{6}).result, TreasureSmashAck::kDevilThere);
    EXPECT_EQ(Ask<TreasureRefreshAck>(TreasureRefreshReq{}).result, TreasureRefreshAck::kDevilThere);
    EXPECT_EQ(Ask<TreasureDevilAck>(TreasureDevilReq{}).result, 0);

    // Three refreshes for G coins take the newcomer's 50,000 down to 20,000, too little for the third.
    EXPECT_EQ(Ask<TreasureRefreshAck>(TreasureRefreshReq{}).result, 0);
    EXPECT_EQ(Ask<TreasureRefreshAck>(TreasureRefreshReq{}).result, 0);
    EXPECT_EQ(Ask<TreasureRefreshAck>(TreasureRefreshReq{}).result, TreasureRefreshAck::kTooPoor);

    // Nine vouchers and the one found: the first prize's ten, and then too few.
    EXPECT_EQ(Ask<TreasureExchangeAck>(TreasureExchangeReq{0}).result, 0);
    EXPECT_EQ(Ask<TreasureExchangeAck>(TreasureExchangeReq{0}).result, TreasureExchangeAck::kTooFewVouchers);

    const TreasureInfoAck after = Ask<TreasureInfoAck>(TreasureInfoReq{});
    EXPECT_EQ(after.chancesUsed, 5);
    EXPECT_EQ(after.chancesAvailable, 11);
    EXPECT_EQ(after.refreshes, 2);
    EXPECT_EQ(after.bought, 1);
    EXPECT_EQ(after.finds[4], TreasurePrize::kDevil);
    EXPECT_EQ(after.vouchers, 0);

    // The exchanged prize and the gold jar's wings come by mail.
    EXPECT_EQ(Ask<TreasureSmashAck>(TreasureSmashReq{4}).value, TreasurePrize::kWings);
    const MailListAck box = Ask<MailListAck>(MailListReq{});
    const auto has = [&](std::initializer_list<int32_t> codes) {
        return std::ranges::any_of(
            box.mails, [&](const auto& mail) { return std::ranges::find(codes, mail.attachedItem) != codes.end(); });
    };
    EXPECT_TRUE(has({15641, 15636}));
    EXPECT_TRUE(has({17285, 17287}));
}

}  // namespace
