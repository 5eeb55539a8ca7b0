// A request whose answer is awaited: refused again while awaited, given up after a waiting box's time with the player
// told once, tried again, and its late answer told apart from one that nobody asked for.
#include "2DControl/dialog/AwaitedReply.h"

#include "net/msg/Player.h"
#include "state/State.h"
#include "support/ClientTest.h"

namespace {

class AwaitedReplyTest : public CClientTest {
protected:
    void SetUp() override {
        m_screen = &StartOnBlankScreen();
        Play("mute 2086");
    }

    IState* m_screen = nullptr;
    int m_nGaveUp = 0;
};

TEST_F(AwaitedReplyTest, AnAnswerIsTakenOnceAndTheSameRequestWaitsForIt) {
    CAwaitedReply reply(*m_screen, {.gaveUp = [this] { ++m_nGaveUp; }});
    EXPECT_EQ(reply.Take(), Awaited::Unasked);
    EXPECT_TRUE(reply.Send(BalancesReq{}));
    EXPECT_FALSE(reply.Send(BalancesReq{})) << "a second request went out while the first was awaited";
    Play("expect-sent 2086\nwait 29000\nexpect-not-sent 2086\nexpect-no-box");
    EXPECT_TRUE(reply.IsAwaited());
    EXPECT_EQ(reply.Take(), Awaited::Yes);
    EXPECT_EQ(reply.Take(), Awaited::Unasked) << "a repeated answer was taken";
    Play("wait 2000\nexpect-no-box");
    EXPECT_EQ(m_nGaveUp, 0);
}

TEST_F(AwaitedReplyTest, AnUnansweredRequestIsGivenUpOnceAndMayBeSentAgain) {
    CAwaitedReply reply(*m_screen, {.gaveUp = [this] { ++m_nGaveUp; }});
    EXPECT_TRUE(reply.Send(BalancesReq{}));
    Play("wait 29800\nexpect-no-box");
    EXPECT_EQ(m_nGaveUp, 0);
    Play("wait 400");
    Client().ExpectBox(kNoAnswerText);
    EXPECT_EQ(m_nGaveUp, 1);
    EXPECT_FALSE(reply.IsAwaited());
    Play("click Dialog-Close\nwait 30000\nexpect-no-box");
    EXPECT_EQ(m_nGaveUp, 1) << "the player was told twice";
    EXPECT_EQ(reply.Take(), Awaited::Late);
    EXPECT_EQ(reply.Take(), Awaited::Unasked);

    EXPECT_TRUE(reply.Send(BalancesReq{}));
    Play("forget-sent");
    EXPECT_EQ(reply.Take(), Awaited::Yes) << "the answer to the request sent again was taken as late";
}

// Each part of an answer in parts restarts the wait; a waiting box over the same request tells the player itself.
TEST_F(AwaitedReplyTest, APartRestartsTheWaitAndAWaitingBoxTellsInsteadOfIt) {
    CAwaitedReply reply(*m_screen, {.gaveUp = [this] { ++m_nGaveUp; }});
    EXPECT_TRUE(reply.Send(BalancesReq{}));
    Play("wait 20000");
    reply.Heard();
    Play("wait 20000\nexpect-no-box");
    EXPECT_TRUE(reply.IsAwaited());
    ShowWaiting("请稍候……");
    Play("wait 10500");
    EXPECT_FALSE(reply.IsAwaited());
    Client().ExpectBox("请稍候……");
    EXPECT_EQ(m_nGaveUp, 0) << "the screen was given back under the waiting box";
    Play("wait 20000");
    Client().ExpectBox(kNoAnswerText);
    EXPECT_EQ(m_nGaveUp, 1);
}

}  // namespace
