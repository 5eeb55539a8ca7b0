#include "StandInClientTest.h"
#include "net/msg/Player.h"
#include "net/msg/StarAgency.h"
#include "net/msg/StarStreet.h"
#include "standin/Players.h"
#include "standin/StarAgencies.h"

namespace {

using StandInStarStreet = CStandInClientTest;

TEST_F(StandInStarStreet, ServedCustomersGrowAndBringTheNextKindAlong) {
    const std::vector<CustomerRow> first = Ask<CustomerListAck>(CustomerListReq{}).customers;
    ASSERT_EQ(first.size(), 12u);
    for (const CustomerRow& row : first) {
        EXPECT_GE(row.level, 1);
        EXPECT_LE(row.level, 4);
    }
    // Customer 0 is at level 1 with 0 of its 30. The wish brings the customers' technology's 50 star coins, as the
    // client counts them at once.
    ASSERT_EQ(first[0].level, 1);
    const int32_t takings = Ask<CompanyInfoAck>(CompanyInfoReq{}).takings;
    ServeCustomerAck served = Ask<ServeCustomerAck>(ServeCustomerReq{0, CustomerService::Wish});
    EXPECT_EQ(served.progress, first[0].progress + 20);
    EXPECT_EQ(served.newCustomer, 0);
    EXPECT_EQ(Ask<StarRefreshAck>(StarRefreshReq{}).takings, takings + 50);
    served = Ask<ServeCustomerAck>(ServeCustomerReq{0, CustomerService::SatisfactionPoint});
    EXPECT_EQ(served.level, 2);
    EXPECT_EQ(served.progress, 0);
    EXPECT_EQ(served.newCustomer, 1);
    const std::vector<CustomerRow> after = Ask<CustomerListAck>(CustomerListReq{}).customers;
    ASSERT_EQ(after.size(), 13u);
    EXPECT_EQ(after.back().index, 12);
    EXPECT_EQ(Ask<ServeCustomerAck>(ServeCustomerReq{40, CustomerService::Wish}).result, 1);
}

/// The screen takes a satisfaction point from the company for a wish as for a point spent, and so does the stand-in:
/// the next company information, or satisfaction bought, starts from the figure that the player saw.
TEST_F(StandInStarStreet, AWishCostsASatisfactionPointAsAPointDoes) {
    const int32_t before = Ask<CompanyInfoAck>(CompanyInfoReq{}).satisfaction;
    ASSERT_GE(before, 2);
    ASSERT_EQ(Ask<ServeCustomerAck>(ServeCustomerReq{1, CustomerService::Wish}).result, 0);
    ASSERT_EQ(Ask<ServeCustomerAck>(ServeCustomerReq{2, CustomerService::SatisfactionPoint}).result, 0);
    EXPECT_EQ(Ask<CompanyInfoAck>(CompanyInfoReq{}).satisfaction, before - 2);
}

/// The screen adds a wish's reward to the takings up to the largest figure that they hold, and so does the stand-in.
TEST_F(StandInStarStreet, AWishsRewardStopsAtTheLargestTakings) {
    m_server.State<CStarAgencies>().Of(*m_server.State<CPlayerDirectory>().Find("leo")).takings = INT32_MAX - 10;
    ASSERT_EQ(Ask<ServeCustomerAck>(ServeCustomerReq{0, CustomerService::Wish}).result, 0);
    EXPECT_EQ(Ask<StarRefreshAck>(StarRefreshReq{}).takings, INT32_MAX);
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

/// A fan's friends have agencies of their own.
class StandInAgencyFriends : public CStandInClientTest {
protected:
    StandInAgencyFriends() : CStandInClientTest("starfan") {}
};

/// 阿强 has just opened his agency, which has no customer yet, even once it has been looked into.
TEST_F(StandInAgencyFriends, LookingIntoANewAgencyBringsItNoCustomers) {
    ASSERT_EQ(Ask<FriendStarsAck>(FriendStarsReq{"阿强"}).result, 0);
    const std::vector<FriendCompanyRow> rows = Ask<FriendCompaniesAck>(FriendCompaniesReq{{"阿强"}}).companies;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].level, 0);
    EXPECT_EQ(rows[0].customerCount, 0);
}

/// A friend's figure is drawn from the row's look alone, so the row carries a whole one, slot by slot: hair, coat,
/// pants, shoes and face, then the hands. The computer players wear their garments in no order and leave out the
/// parts that every figure has.
TEST_F(StandInStarStreet, AFriendsRowCarriesTheWholeLookByItsSlots) {
    struct Case {
        const char* name;
        std::array<int32_t, 5> look;
        std::vector<int32_t> more;
    };
    const Case cases[] = {
        {"小月", {31103, 31203, 31303, 31501, 900007}, {900011}},
        {"阿峰", {30103, 30203, 30303, 30501, 900001}, {900005}},
    };
    for (const Case& c : cases) {
        const std::vector<FriendCompanyRow> rows = Ask<FriendCompaniesAck>(FriendCompaniesReq{{c.name}}).companies;
        ASSERT_EQ(rows.size(), 1u) << c.name;
        EXPECT_EQ(rows[0].look, c.look) << c.name;
        EXPECT_EQ(rows[0].more, c.more) << c.name;
    }
}

class StandInStreetSales : private SteppedTime, public CStandInClientTest {
protected:
    struct Account {
        int32_t takings;
        std::vector<int32_t> stock;  ///< Of the open shelves, in order.
    };
    Account Refresh() {
        const StarRefreshAck ack = Ask<StarRefreshAck>(StarRefreshReq{});
        Account account{ack.takings, {}};
        for (const ShelfRow& shelf : ack.shelves) account.stock.push_back(shelf.stock);
        return account;
    }
    /// The game is closed without leaving the agency, and started again.
    void DropOutAndReturn() {
        m_pClient->Disconnect();
        while (!m_server.Sessions().empty()) m_server.Poll(1);
        m_pClient = CreateNC(*m_pTimer);
        LogIn("leo");
    }
};

/// The sample agency's popularity of 120 walks seven customers, who reach the shop 12 s apart at first, each with the
/// next customer: levels 1, 2, 3 and 4 in turn. The shelves hold 晨曦's 12 records (singing 25: 35 a record),
/// 歌手阿明's 65 records and 舞王's films, sold out. A customer buys one record at most, from the first shelf that has
/// them, and a film or a magazine only from level 3 or 4.
TEST_F(StandInStreetSales, TheStreetSellsFromTheShelvesAsTheClientsWalkersBuy) {
    const int32_t takings = Ask<CompanyInfoAck>(CompanyInfoReq{}).takings;
    struct Step {
        uint32_t advanceMs;
        int32_t takings;
        std::vector<int32_t> stock;
    };
    const Step steps[] = {
        {11'999, takings, {12, 65, 0}},       // nobody has reached the shop yet
        {1, takings + 35, {11, 65, 0}},       // level 1
        {12'000, takings + 70, {10, 65, 0}},  // level 2
        {12'000, takings + 105, {9, 65, 0}},  // level 3
        {12'000, takings + 140, {8, 65, 0}},  // level 4
        {60'000, takings + 245, {5, 65, 0}},  // the other three of the seven
    };
    for (const Step& step : steps) {
        Clock::Advance(step.advanceMs);
        const Account account = Refresh();
        EXPECT_EQ(account.takings, step.takings) << step.advanceMs;
        EXPECT_EQ(account.stock, step.stock) << step.advanceMs;
    }
    // The company's information agrees.
    EXPECT_EQ(Ask<CompanyInfoAck>(CompanyInfoReq{}).takings, std::end(steps)[-1].takings);
}

/// Over hours the shelves run out and stay empty, the takings stop growing, and no refresh ever shows more stock than
/// the one before.
TEST_F(StandInStreetSales, TheShelvesRunOutAndNoRefreshShowsMoreStock) {
    Ask<CompanyInfoAck>(CompanyInfoReq{});
    Account before = Refresh();
    for (int minutes = 0; minutes < 6 * 60; minutes += 5) {
        Clock::Advance(5 * 60 * 1000);
        const Account now = Refresh();
        ASSERT_EQ(now.stock.size(), before.stock.size());
        for (size_t shelf = 0; shelf < now.stock.size(); ++shelf) {
            EXPECT_LE(now.stock[shelf], before.stock[shelf]) << minutes;
            EXPECT_GE(now.stock[shelf], 0) << minutes;
        }
        EXPECT_GE(now.takings, before.takings);
        before = now;
    }
    EXPECT_EQ(before.stock, (std::vector<int32_t>{0, 0, 0}));
    // 12 records at 35 and 65 at 68 (singing 50).
    EXPECT_EQ(before.takings, 20000 + 12 * 35 + 65 * 68);
}

TEST_F(StandInStreetSales, TheStreetSellsOnlyWhileThePlayerIsInTheAgency) {
    Clock::Advance(60 * 60 * 1000);
    const Account outside = Refresh();
    EXPECT_EQ(outside.stock, (std::vector<int32_t>{12, 65, 0}));
    const int32_t takings = Ask<CompanyInfoAck>(CompanyInfoReq{}).takings;
    EXPECT_EQ(takings, outside.takings);
    Clock::Advance(12'000);
    m_pClient->Send(LeaveAgencyNotice{});
    const Account left = Refresh();
    EXPECT_EQ(left.takings, takings + 35);
    Clock::Advance(60 * 60 * 1000);
    EXPECT_EQ(Refresh().takings, left.takings);
    EXPECT_EQ(Refresh().stock, left.stock);
    // Back in the agency, its walkers start afresh.
    Ask<CompanyInfoAck>(CompanyInfoReq{});
    Clock::Advance(12'000);
    EXPECT_EQ(Refresh().takings, left.takings + 35);
}

/// Past an empty shop every walker goes on along its own path, so that shelves filled again sell when the screen's
/// walkers come back: after sold-out visits up to 300 s, walkers 1, 4, 0 and 6 next reach the shop at 449, 485, 487
/// and 509 s (walks of 212.5, 212.5, 237.5 and 212.5 s).
TEST_F(StandInStreetSales, WalkersPassingAnEmptyShopKeepTheirOwnPace) {
    Ask<CompanyInfoAck>(CompanyInfoReq{});
    StandInAgency& agency = m_server.State<CStarAgencies>().Of(*m_server.State<CPlayerDirectory>().Find("leo"));
    const std::array<ShelfRow, 10> filled = agency.shelves;
    for (ShelfRow& shelf : agency.shelves) shelf.stock = 0;
    Clock::Advance(300'000);
    const int32_t takings = Refresh().takings;
    agency.shelves = filled;
    struct Step {
        uint32_t atMs;
        int32_t sales;
    };
    const Step steps[] = {{448'000, 0}, {450'000, 1}, {484'000, 1}, {488'000, 3}, {508'000, 3}, {510'000, 4}};
    uint32_t nowMs = 300'000;
    for (const Step& step : steps) {
        Clock::Advance(step.atMs - std::exchange(nowMs, step.atMs));
        EXPECT_EQ(Refresh().takings, takings + 35 * step.sales) << step.atMs;
    }
}

/// A player who closes the game in the agency has left it: nobody watches its street, which sells nothing more.
TEST_F(StandInStreetSales, TheStreetClosesWithThePlayersLink) {
    const int32_t takings = Ask<CompanyInfoAck>(CompanyInfoReq{}).takings;
    Clock::Advance(12'000);
    DropOutAndReturn();
    Clock::Advance(60 * 60 * 1000);
    const Account back = Refresh();
    EXPECT_EQ(back.takings, takings + 35);
    EXPECT_EQ(back.stock, (std::vector<int32_t>{11, 65, 0}));
}

}  // namespace
