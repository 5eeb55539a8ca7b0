#include "StandInClientTest.h"
#include "net/msg/Player.h"
#include "net/msg/StarAgency.h"
#include "net/msg/StarStreet.h"

namespace {

using StandInStarStreet = CStandInClientTest;

TEST_F(StandInStarStreet, ServedCustomersGrowAndBringTheNextKindAlong) {
    const std::vector<CustomerRow> first = Ask<CustomerListAck>(CustomerListReq{}).customers;
    ASSERT_EQ(first.size(), 12u);
    for (const CustomerRow& row : first) {
        EXPECT_GE(row.level, 1);
        EXPECT_LE(row.level, 4);
    }
    // Customer 0 is at level 1 with 0 of its 30.
    ASSERT_EQ(first[0].level, 1);
    ServeCustomerAck served = Ask<ServeCustomerAck>(ServeCustomerReq{0, CustomerService::Wish});
    EXPECT_EQ(served.progress, first[0].progress + 20);
    EXPECT_EQ(served.newCustomer, 0);
    served = Ask<ServeCustomerAck>(ServeCustomerReq{0, CustomerService::SatisfactionPoint});
    EXPECT_EQ(served.level, 2);
    EXPECT_EQ(served.progress, 0);
    EXPECT_EQ(served.newCustomer, 1);
    const std::vector<CustomerRow> after = Ask<CustomerListAck>(CustomerListReq{}).customers;
    ASSERT_EQ(after.size(), 13u);
    EXPECT_EQ(after.back().index, 12);
    EXPECT_EQ(Ask<ServeCustomerAck>(ServeCustomerReq{40, CustomerService::Wish}).result, 1);
}

TEST_F(StandInStarStreet, SatisfactionCostsMCoinsByOffer) {
    const int32_t before = Ask<BalancesAck>(BalancesReq{}).mCoins;
    const BuySatisfactionAck bought = Ask<BuySatisfactionAck>(BuySatisfactionReq{1});
    ASSERT_EQ(bought.result, 0);
    EXPECT_EQ(bought.mcoins, before - 45);
    EXPECT_EQ(Ask<BuySatisfactionAck>(BuySatisfactionReq{3}).result, 3);
}

TEST_F(StandInStarStreet, AStreetRequestNamesAStarOfTheOwn) {
    EXPECT_EQ(Ask<StreetAck>(StreetReq{"无名", 1}).result, 1);
    EXPECT_EQ(Ask<FriendStarsAck>(FriendStarsReq{"没有这个人"}).result, 1);
    EXPECT_TRUE(Ask<FriendCompaniesAck>(FriendCompaniesReq{{"没有这个人"}}).companies.empty());
}

TEST_F(StandInStarStreet, AFriendWithoutAnAgencyIsListedAtLevelZero) {
    const std::vector<FriendCompanyRow> rows =
        Ask<FriendCompaniesAck>(FriendCompaniesReq{{"小月", "没有这个人"}}).companies;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].owner, "小月");
    EXPECT_EQ(rows[0].level, 0);
    EXPECT_EQ(rows[0].customerCount, 0);
}

}  // namespace
