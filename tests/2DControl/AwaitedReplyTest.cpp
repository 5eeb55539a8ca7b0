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

    /// A request given up, its box closed, and the same request sent again: the answer owed to the first is due.
    void GiveUpAndAskAgain(CAwaitedReply& reply) {
        EXPECT_TRUE(reply.Send(BalancesReq{}));
        Play("wait 30500\nclick Dialog-Close");
        EXPECT_TRUE(reply.Send(BalancesReq{}));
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

// Answers come in the order of their requests: while a request given up is owed its answer, the next one is that
// answer, and the request sent since still waits for its own.
TEST_F(AwaitedReplyTest, ALateAnswerIsTakenForTheRequestGivenUpAndTheNextForTheRequestSentSince) {
    CAwaitedReply reply(*m_screen, {.gaveUp = [this] { ++m_nGaveUp; }});
    GiveUpAndAskAgain(reply);
    EXPECT_EQ(reply.Outstanding(), 1u);
    EXPECT_EQ(reply.Take(), Awaited::Late) << "the answer owed to the request given up was taken for the new one";
    EXPECT_TRUE(reply.IsAwaited());
    EXPECT_EQ(reply.Take(), Awaited::Yes);
    EXPECT_EQ(reply.Take(), Awaited::Unasked);
    EXPECT_EQ(m_nGaveUp, 1);
}

// An answer that never comes costs the request after it its answer, and no more: the answer that comes right behind
// a late one does not, so that request is given up a moment later, and the one after it is answered as its own.
TEST_F(AwaitedReplyTest, AnAnswerThatNeverComesMistakesNoMoreThanTheNextRequest) {
    CAwaitedReply reply(*m_screen, {.gaveUp = [this] { ++m_nGaveUp; }});
    GiveUpAndAskAgain(reply);
    EXPECT_EQ(reply.Take(), Awaited::Late);
    Play("wait 2800\nexpect-no-box");
    EXPECT_TRUE(reply.IsAwaited());
    Play("wait 400");
    Client().ExpectBox(kNoAnswerText);
    EXPECT_EQ(m_nGaveUp, 2);
    Play("click Dialog-Close");
    EXPECT_TRUE(reply.Send(BalancesReq{}));
    EXPECT_EQ(reply.Outstanding(), 0u);
    EXPECT_EQ(reply.Take(), Awaited::Yes) << "one lost answer shifted the answers of later requests";

    // Several given up in a row are owed in turn, and a late one still comes late after the owner forgot it.
    CAwaitedAnswer answer;
    for (int request = 0; request < 2; ++request) {
        answer.Begin();
        Play("wait 30500");
    }
    answer.Forget();
    answer.Begin();
    EXPECT_EQ(answer.Outstanding(), 2u);
    EXPECT_EQ(answer.Take(), Awaited::Late);
    EXPECT_EQ(answer.Take(), Awaited::Late);
    EXPECT_EQ(answer.Take(), Awaited::Yes);
}

// Requests out together keep what each asked; one that is given up is owed its answer, which is dropped if it comes.
TEST_F(AwaitedReplyTest, AnswersInTurnPairWithTheirOwnRequestsOnceOneIsLost) {
    CAwaitedAnswers<int> pages;
    pages.Begin(1);
    pages.Begin(2);
    EXPECT_EQ(pages.Take(), 1);
    EXPECT_EQ(pages.Take(), 2);
    EXPECT_EQ(pages.Take(), std::nullopt) << "an unasked answer was paired";

    // The first answer late: it is dropped, and the second is the second request's.
    pages.Begin(1);
    Play("wait 30500");
    pages.Begin(2);
    EXPECT_EQ(pages.Take(), std::nullopt);
    EXPECT_EQ(pages.Take(), 2);

    // The first answer lost: the second is taken for it, the second request is given up once its own has not followed
    // for 3 s, and the third is paired with its own answer.
    pages.Begin(1);
    Play("wait 30500");
    pages.Begin(2);
    EXPECT_EQ(pages.Take(), std::nullopt);
    Play("wait 3100");
    pages.Begin(3);
    EXPECT_EQ(pages.Take(), 3) << "one lost answer shifted the later ones";
    EXPECT_TRUE(pages.IsEmpty());
}

// Answers that name nothing, with one lost for good among requests out together: the answers behind it are taken for
// the requests before their own, but the last of those owes nothing when it is given up.
TEST_F(AwaitedReplyTest, ALostAnswerAmongRequestsOutTogetherCostsNoLaterRequestItsAnswer) {
    CAwaitedAnswers<int> pages;
    for (int page : {1, 2, 3}) pages.Begin(page);
    EXPECT_EQ(pages.Take(), 1);
    EXPECT_EQ(pages.Take(), 2);
    Play("wait 30500");
    pages.Begin(4);
    Awaited awaited = Awaited::Unasked;
    EXPECT_EQ(pages.Take(&awaited), 4) << "the request given up after the lost answer owed one";
    EXPECT_EQ(awaited, Awaited::Yes);
}

// Answers that name what they answer: each is its own request's, the requests before it are dropped as lost, and one
// for nothing out leaves the requests out as they were.
TEST_F(AwaitedReplyTest, AnAnswerThatNamesItsRequestIsTakenForItWhateverCameBefore) {
    CAwaitedAnswers<int> pages;
    Awaited awaited = Awaited::Unasked;
    const auto take = [&pages, &awaited](int named) {
        return pages.TakeFor([named](int asked) { return asked == named; }, &awaited);
    };

    // A late answer, then the own answer of the request sent since.
    pages.Begin(1);
    Play("wait 30500");
    pages.Begin(2);
    EXPECT_EQ(take(1), std::nullopt);
    EXPECT_EQ(awaited, Awaited::Late);
    EXPECT_EQ(take(2), 2);
    EXPECT_TRUE(pages.IsEmpty());

    // The first answer lost for good: the second and third are their own, and nothing is owed afterwards.
    for (int page : {1, 2, 3}) pages.Begin(page);
    EXPECT_EQ(take(2), 2);
    EXPECT_EQ(take(3), 3);
    EXPECT_TRUE(pages.IsEmpty()) << "the request whose answer was lost is still awaited";
    pages.Begin(4);
    Play("wait 30500");
    pages.Begin(5);
    EXPECT_EQ(take(1), std::nullopt) << "a given-up request's late answer was taken";
    EXPECT_EQ(awaited, Awaited::Late);
    EXPECT_EQ(take(5), 5);

    // An answer for nothing out: unasked, and the request out still awaits its own.
    pages.Begin(6);
    EXPECT_EQ(take(9), std::nullopt);
    EXPECT_EQ(awaited, Awaited::Unasked);
    EXPECT_TRUE(pages.Awaits(6));
    EXPECT_EQ(take(6), 6);
}

}  // namespace
