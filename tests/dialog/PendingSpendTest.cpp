// One spend at a time behind the security password: what its owner learns of the request the password holds.
#include "dialog/security/PendingSpend.h"

#include "data/security/SecurityPassword.h"
#include "net/msg/Family.h"
#include "net/msg/Wing.h"
#include "state/State.h"
#include "support/ClientTest.h"
#include "support/SpendGate.h"

namespace {

class PendingSpendTest : public CClientTest {
protected:
    void SetUp() override {
        m_screen = &StartOnBlankScreen();
        Play("mute 7561\nmute 7025");
    }

    IState* m_screen = nullptr;
    int m_nDropped = 0, m_nSent = 0;
};

TEST_F(PendingSpendTest, WithoutThePasswordASpendGoesAtOnceAndASecondWaitsForTheAnswer) {
    CPendingSpend spend(
        *m_screen, [this] { ++m_nDropped; }, [this] { ++m_nSent; });
    EXPECT_TRUE(spend.Send(FamilyDonateReq{1, 100}));
    EXPECT_EQ(m_nSent, 1);
    EXPECT_FALSE(spend.Send(FamilyDonateReq{1, 100})) << "a second spend went out before the answer";
    Client().ExpectSent<FamilyDonateReq>();
    Play("wait 100\nexpect-not-sent 7561");
    EXPECT_TRUE(spend.TakeAnswer());
    EXPECT_FALSE(spend.TakeAnswer()) << "a repeated answer was taken for a spend";
    EXPECT_TRUE(spend.Send(FamilyDonateReq{1, 50}));
    EXPECT_EQ(m_nDropped, 0);
}

// The password holds one request: a newer one takes its place, and whoever waited for the older one is told that it
// never goes out, so that its window does not stay locked.
TEST_F(PendingSpendTest, ANewerHeldRequestDropsTheOlderAndOnlyItGoesOut) {
    SwitchSecurityPasswordOn();
    int olderDropped = 0;
    CPendingSpend older(*m_screen, [&olderDropped] { ++olderDropped; });
    CPendingSpend newer(
        *m_screen, [this] { ++m_nDropped; }, [this] { ++m_nSent; });
    EXPECT_TRUE(older.Send(FamilyDonateReq{1, 100}));
    EXPECT_TRUE(older.IsHeld());
    EXPECT_TRUE(newer.Send(WingBuyReq{1, 0}));
    EXPECT_EQ(olderDropped, 1);
    EXPECT_FALSE(older.IsPending());
    EXPECT_TRUE(newer.IsHeld());
    Play("expect-shown SecPassword\nwait 300\ntype abc\nkey Enter\nexpect-sent 2155\nexpect-sent 7025");
    Play("wait 300\nexpect-not-sent 7561");
    EXPECT_EQ(m_nSent, 1);
    EXPECT_EQ(m_nDropped, 0);
    EXPECT_TRUE(newer.IsPending());
    EXPECT_FALSE(newer.IsHeld());
    EXPECT_TRUE(newer.TakeAnswer());
}

// An answer that has not come while a waiting box would wait is given up as the box is, and the player told: the
// next spend may go, and the late answer is taken for nothing but has what the server may have spent asked for again.
TEST_F(PendingSpendTest, ASpendThatIsNotAnsweredInThirtySecondsIsGivenUp) {
    CPendingSpend spend(*m_screen);
    EXPECT_TRUE(spend.Send(FamilyDonateReq{1, 100}));
    Play("wait 29900\nexpect-no-box");
    EXPECT_TRUE(spend.IsPending());
    Play("wait 200");
    EXPECT_FALSE(spend.IsPending());
    Client().ExpectBox("服务器没有响应，请稍后再试。");
    Play("forget-sent");
    EXPECT_FALSE(spend.TakeAnswer()) << "a late answer was taken for the spend";
    Play("expect-sent 2086\nexpect-sent 2000\nexpect-sent 7017");
    EXPECT_TRUE(spend.Send(FamilyDonateReq{1, 50}));
    EXPECT_TRUE(spend.TakeAnswer());
}

}  // namespace
