#include "data/star/SuperStarCompanyMgr.h"
#include "net/msg/StarAgency.h"
#include "net/msg/StarStreet.h"
#include "state/StateMgr.h"
#include "state/star/StateSuperStar.h"
#include "support/ClientTest.h"

namespace {

class AgencyStreetTest : public CClientTest {
protected:
    CStateSuperStar& Enter(std::string_view account = "starfan") {
        Play(
            Format("wait-state 1\ntype \"%s\"\nkey Enter\ntype secret\nkey Enter\nwait-state 2\nclick server0\n"
                   "wait-state 16\nexpect-shown guangyun0\nclick TheBossDlg_Btn_OK\nexpect-hidden TheBossDlg_Btn_OK\n"
                   "click hallrank\nclick Apply_Pop3\nclick SuperStarCheck\nwait-state 27\nexpect-sent 63054",
                   account));
        return dynamic_cast<CStateSuperStar&>(*CStateMgr::Get().GetCurrentState());
    }

    /// Visits 阿强, whose company the test gives instead of the stand-in.
    CStateSuperStar& VisitWithCustomers(int32_t customerCount) {
        Play("mute 63066\nclick Friend_btn\nexpect-sent 63066");
        Client().Push(FriendCompaniesAck{0, {{.owner = "阿强", .level = 3, .customerCount = customerCount}}});
        Play("expect-enabled FriendCheck_0\nclick FriendCheck_0\nwait-state 27\nexpect-sent 63072 str:\"阿强\"");
        return dynamic_cast<CStateSuperStar&>(*CStateMgr::Get().GetCurrentState());
    }
};

TEST_F(AgencyStreetTest, TheCustomerListSendsItsCustomersWalking) {
    CStateSuperStar& screen = Enter();
    Client().Expect("the customers", [&] { return screen.Street().Customers().size() == 12; });
    EXPECT_EQ(screen.Street().GetWalkerCount(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(screen.Street().Walker(i).model) << i;
        EXPECT_GE(screen.Street().Walker(i).index, 0) << i;
    }
}

}  // namespace

namespace {

/// Waits until a walker with a customer is back in front of the shop after buying, and clicks it.
const StreetWalker& ClickHappyWalker(CHarness& client, CStateSuperStar& screen) {
    const StreetWalker* chosen = nullptr;
    client.SetFrameLength(100);
    client.Expect(
        "a happy customer on the way back",
        [&] {
            for (int i = 0; i < screen.Street().GetWalkerCount(); ++i) {
                const StreetWalker& walker = screen.Street().Walker(i);
                if (walker.happy && !walker.served && !walker.labelHidden && walker.level < 4 && walker.position.z < 40)
                    chosen = &walker;
            }
            return chosen != nullptr;
        },
        400'000);
    client.SetFrameLength(10);
    const Rect& hit = chosen->hitRect;
    // The middle of the figure, a little below the head.
    client.ClickAt({(hit.left + hit.right) / 2, hit.top + (hit.bottom - hit.top) * 3 / 4});
    return *chosen;
}

TEST_F(AgencyStreetTest, AServedCustomerCostsAPointAndANewCustomerOpensTheBook) {
    CStateSuperStar& screen = Enter();
    const StreetWalker& walker = ClickHappyWalker(Client(), screen);
    const ServeCustomerReq served = Client().ExpectSent<ServeCustomerReq>();
    EXPECT_EQ(served.index, walker.index);
    EXPECT_EQ(served.service, CustomerService::SatisfactionPoint);
    EXPECT_TRUE(walker.served);
    EXPECT_EQ(screen.Company()->satisfaction, 29);
    Play("expect-shown win3");
    // The server's word on the customer, with a new one: the list comes again, and the book opens.
    Client().Push(ServeCustomerAck{.index = walker.index, .progress = 0, .level = 3, .newCustomer = 1});
    Play("expect-sent 63054\nexpect-box 恭喜你，开启新顾客了！\nclick Dialog-Close\nexpect-shown Customer_Avt");
    EXPECT_EQ(walker.level, 3);
    // Outside the sixty kinds nothing changes.
    Client().Push(ServeCustomerAck{.index = 99, .level = 4});
    Client().Push(ServeCustomerAck{.index = -1, .level = 4});
    Play("wait 100");
    EXPECT_FALSE(screen.Street().Customers().contains(99));
}

TEST_F(AgencyStreetTest, AtZeroSatisfactionTheClickOffersToBuySome) {
    CStateSuperStar& screen = Enter();
    Play("push 63090 i32:0");
    Client().Expect("no satisfaction", [&] { return screen.Company()->satisfaction == 0; });
    const StreetWalker& walker = ClickHappyWalker(Client(), screen);
    Play(
        "expect-box 满意值为零，是否需要购买满意值？\nexpect-not-sent 63056\nclick Dialog-Yes\nexpect-shown "
        "Chk_Item_1\nwait 500");
    EXPECT_FALSE(walker.served);
    Play(
        "click Chk_Item_1\nclick Btn_ApproveAccept\nexpect-box \"当前满意值为0, 是否需要购买满意值?\"\nclick "
        "Dialog-Yes");
    // The stand-in's agency had 30 points; the push spoke only to the client.
    Play("expect-sent 63092 u8:1\nexpect-box \"购买成功, 当前满意度为:80, 当前M币为:19955\"");
    EXPECT_EQ(screen.Company()->satisfaction, 80);
}

}  // namespace

namespace {

TEST_F(AgencyStreetTest, AFriendsCustomersAreAtMostTheSixtyKindsAndNoneIsDrawnFromNone) {
    Enter();
    CStateSuperStar& visit = VisitWithCustomers(2'000'000'000);
    Play("wait 500");
    EXPECT_EQ(visit.Street().Customers().size(), 60u);
    EXPECT_EQ(visit.Street().GetWalkerCount(), 4);
    EXPECT_FALSE(visit.IsOwnAgency());
    Play("click Back_btn\nwait-state 27\nexpect-sent 63001");
}

TEST_F(AgencyStreetTest, AFriendWithoutCustomersHasNoneWalking) {
    Enter();
    CStateSuperStar& visit = VisitWithCustomers(0);
    Play("wait 500");
    EXPECT_TRUE(visit.Street().Customers().empty());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(visit.Street().Walker(i).model) << i;
}

}  // namespace
