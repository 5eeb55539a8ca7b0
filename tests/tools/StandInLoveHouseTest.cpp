#include <gtest/gtest.h>

#include <functional>

#include "StandInClientTest.h"
#include "net/msg/Chat.h"
#include "net/msg/HouseSeats.h"
#include "net/msg/InterMotion.h"
#include "net/msg/Link.h"
#include "net/msg/LoveHouse.h"
#include "net/msg/Pet.h"
#include "net/msg/Plant.h"
#include "standin/LoveHouses.h"

namespace {

/// The housemate comes in on the stand-in's clock, which passes only when a test says so.
struct SteppedClock {
    SteppedClock() { Clock::UseSteppedTime(); }
    ~SteppedClock() { Clock::UseRealTime(); }
};

class StandInLoveHouse : private SteppedClock, public CStandInClientTest {
protected:
    /// Lets the server's timers run until `Answer` has come.
    template <class Answer>
    Answer AwaitAfter(uint32_t ms) {
        m_answer.reset();
        Clock::Advance(ms);
        while (!m_answer || m_answer->Id() != Answer::kId) {
            m_server.Poll(1);
            m_pClient->Poll();
        }
        return m_answer->As<Answer>();
    }
    /// Lets `ms` pass in small steps, the server's timers running; whether a message `id` came meanwhile.
    bool CameDuring(MsgId id, uint32_t ms) { return CountDuring(id, ms) > 0; }
    /// Lets `ms` pass in small steps, the server's timers running; how many messages `id` came meanwhile.
    size_t CountDuring(MsgId id, uint32_t ms) {
        std::vector<MsgId> heard;
        CLifetime listening;
        m_pClient->Handlers().Add(listening, [&](const CMsg& msg) { heard.push_back(msg.Id()); });
        for (uint32_t passed = 0; passed < ms; passed += kStepMs) {
            Clock::Advance(kStepMs);
            for (int i = 0; i < 5; ++i) {
                m_server.Poll(1);
                m_pClient->Poll();
            }
        }
        return static_cast<size_t>(std::ranges::count(heard, id));
    }
    /// Two visits, each entering the house, waiting for the housemate to come in, doing `inside`, and leaving.
    void VisitTwice(const std::function<void()>& inside) {
        for (int visit = 0; visit < 2; ++visit) {
            SCOPED_TRACE(visit);
            ASSERT_EQ(Ask<LoveHouseEnterReply>(LoveHouseEnter{}).result, 0);
            AwaitAfter<LoveHousePartnerEnter>(3000);
            inside();
            EXPECT_EQ(Ask<LoveHouseLeaveReply>(LoveHouseLeave{}).result, 0);
        }
    }

    static constexpr uint32_t kStepMs = 100;
};

TEST_F(StandInLoveHouse, TheComputerHousemateComesInAfterThePlayerAndGoesOnAGoodbye) {
    int entries = 0;
    m_server.State<CLoveHouses>().PartnerEntered.Add([&](CSession&, ::StandInLoveHouse&) { ++entries; });
    const LoveHouseEnterReply entry = Ask<LoveHouseEnterReply>(LoveHouseEnter{});
    ASSERT_EQ(entry.result, 0);
    EXPECT_EQ(entry.ownIndex, 0);
    EXPECT_FALSE(entry.partnerPresent) << "the housemate is never in before the player";
    EXPECT_EQ(entry.decoration.type, 1);

    const LoveHousePartnerEnter mate = AwaitAfter<LoveHousePartnerEnter>(3000);
    EXPECT_EQ(mate.index, 1);
    EXPECT_EQ(mate.partner.m_szName, "美嘉");
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(AwaitAfter<HouseChatNotice>(1500).sender, "美嘉");

    // A line is heard by its speaker too; a goodbye sends the housemate out.
    EXPECT_EQ(Ask<HouseChatNotice>(HouseChatReq{"你好"}).text, "你好");
    m_pClient->Send(HouseChatReq{"再见啦"});
    EXPECT_EQ(AwaitAfter<LoveHousePartnerLeave>(0).index, 1);

    EXPECT_EQ(Ask<LoveHouseLeaveReply>(LoveHouseLeave{}).result, 0);
}

TEST_F(StandInLoveHouse, TheComputerHousemateSitsDownOnlyOnceHerGreetingHasGone) {
    ASSERT_EQ(Ask<LoveHouseEnterReply>(LoveHouseEnter{}).result, 0);
    AwaitAfter<LoveHousePartnerEnter>(3000);
    EXPECT_EQ(AwaitAfter<HouseChatNotice>(kHousemateGreetsMs).sender, "美嘉");
    // A client keeps the greeting's bubble for ten seconds; she stays where it is seen whole until then.
    EXPECT_FALSE(CameDuring(LoveHouseRestNotice::kId, 10000));
    EXPECT_TRUE(CameDuring(LoveHouseRestNotice::kId, kHousemateSitsMs - kHousemateGreetsMs - 10000 + 500));
}

// A house line is heard in the house only: a player who left before the greeting hears it nowhere else.
TEST_F(StandInLoveHouse, AGreetingDueAfterThePlayerLeftIsNotSent) {
    ASSERT_EQ(Ask<LoveHouseEnterReply>(LoveHouseEnter{}).result, 0);
    AwaitAfter<LoveHousePartnerEnter>(3000);
    ASSERT_EQ(Ask<LoveHouseLeaveReply>(LoveHouseLeave{}).result, 0);
    EXPECT_FALSE(CameDuring(HouseChatNotice::kId, kHousemateGreetsMs + 500));
}

// What the housemate does on a visit belongs to it: a player who goes out just after she has come in and comes back
// at once is greeted once, by the housemate of the new visit, who sits down only once that greeting has gone.
TEST_F(StandInLoveHouse, APlayerWhoComesBackAtOnceIsGreetedOnceOnTheNewVisit) {
    ASSERT_EQ(Ask<LoveHouseEnterReply>(LoveHouseEnter{}).result, 0);
    AwaitAfter<LoveHousePartnerEnter>(3000);
    ASSERT_EQ(Ask<LoveHouseLeaveReply>(LoveHouseLeave{}).result, 0);
    ASSERT_EQ(Ask<LoveHouseEnterReply>(LoveHouseEnter{}).result, 0);
    EXPECT_EQ(CountDuring(HouseChatNotice::kId, 2500), 0u) << "the first visit's greeting";
    AwaitAfter<LoveHousePartnerEnter>(500);
    EXPECT_EQ(CountDuring(HouseChatNotice::kId, kHousemateGreetsMs + 500), 1u);
    EXPECT_FALSE(CameDuring(LoveHouseRestNotice::kId, kHousemateSitsMs - kHousemateGreetsMs - 1500))
        << "the first visit's sitting down";
    EXPECT_TRUE(CameDuring(LoveHouseRestNotice::kId, 2000));
}

// The house keeps no place for one who has gone: the housemate who went out from the sofa comes in standing on the next
// visit, as the client then has her, and sits down there again.
TEST_F(StandInLoveHouse, AHousemateWhoWentOutFromTheSofaSitsDownAgainOnTheNextVisit) {
    VisitTwice([this] {
        EXPECT_TRUE(CameDuring(LoveHouseRestNotice::kId, kHousemateSitsMs + 500));
        m_pClient->Send(HouseChatReq{"再见"});
        AwaitAfter<LoveHousePartnerLeave>(0);
    });
}

TEST_F(StandInLoveHouse, TheFactsTellTheRoommateAndAPhotoAndTheDisbandingCanBeTakenBack) {
    const LoveHouseInfoReply facts = Ask<LoveHouseInfoReply>(LoveHouseInfo{});
    EXPECT_GT(facts.houseId, 0);
    EXPECT_EQ(facts.information.roommate, "美嘉");
    EXPECT_EQ(facts.photo.present, 1);

    EXPECT_EQ(Ask<LoveHouseCancelDissolveReply>(LoveHouseCancelDissolve{}).result, -2) << "none applied for";
    EXPECT_EQ(Ask<LoveHouseDissolveReply>(LoveHouseDissolve{}).result, 0);
    EXPECT_EQ(Ask<LoveHouseDissolveReply>(LoveHouseDissolve{}).result, -3) << "applied already";
    EXPECT_EQ(Ask<LoveHouseCancelDissolveReply>(LoveHouseCancelDissolve{}).result, 0);
}

TEST_F(StandInLoveHouse, ADecorationIsBoughtOnceAndStaysWithTheHouse) {
    LoveHouseDecorate wallpaper;
    wallpaper.styleIds[1] = 400103;
    const LoveHouseDecorateReply bought = Ask<LoveHouseDecorateReply>(wallpaper);
    EXPECT_EQ(bought.result, 0);
    EXPECT_EQ(bought.decoration.wallpaper, 400103);
    EXPECT_EQ(bought.decoration.effectItem, 0);
    EXPECT_EQ(Ask<LoveHouseDecorateReply>(wallpaper).result, -2) << "the house has it";
    EXPECT_EQ(Ask<LoveHouseEnterReply>(LoveHouseEnter{}).decoration.wallpaper, 400103);
}

// The housemate asks one thing at a time, and only of a player who stands still and has been quiet a while: the hug
// waits for the end of a walk, and the care together for the hug's answer.
TEST_F(StandInLoveHouse, TheHousemateAsksOneThingAtATimeOfAQuietPlayer) {
    ASSERT_EQ(Ask<LoveHouseEnterReply>(LoveHouseEnter{}).result, 0);
    AwaitAfter<LoveHousePartnerEnter>(3000);
    EXPECT_FALSE(CameDuring(InterMotionInvite::kId, kHousemateInvitesMs - 1000));
    m_pClient->Send(LoveHouseMove{.direction = 1, .mode = LoveHouseMove::kStart});
    EXPECT_FALSE(CameDuring(InterMotionInvite::kId, 3000)) << "not while the player walks";
    m_pClient->Send(LoveHouseMove{.direction = 1, .mode = LoveHouseMove::kStop});
    EXPECT_FALSE(CameDuring(InterMotionInvite::kId, kHousemateWaitsForQuietMs - 500));
    EXPECT_TRUE(CameDuring(InterMotionInvite::kId, 1000));

    EXPECT_FALSE(CameDuring(PlantCoCareInvite::kId, kHousemateAsksForCareMs - kHousemateInvitesMs + 3000))
        << "not before the hug has been answered";
    m_pClient->Send(InterMotionAnswer{.accepted = false});
    EXPECT_FALSE(CameDuring(PlantCoCareInvite::kId, kHousemateWaitsForQuietMs - 500));
    EXPECT_TRUE(CameDuring(PlantCoCareInvite::kId, 1000));
    EXPECT_FALSE(CameDuring(PlantCoCareInvite::kId, 5000)) << "asked once";
}

// Her question is answered only as she put it: an answer before she asks, or for another pot or care, begins nothing.
TEST_F(StandInLoveHouse, OnlyTheAnswerToTheHousematesOwnQuestionBeginsACareTogether) {
    ASSERT_EQ(Ask<LoveHouseEnterReply>(LoveHouseEnter{}).result, 0);
    AwaitAfter<LoveHousePartnerEnter>(3000);
    const PlantCoCareAnswer asked{.accepted = 1, .pot = 1, .care = PlantCareCode::kCheerUp};
    m_pClient->Send(asked);
    EXPECT_FALSE(CameDuring(PlantCoCareStart::kId, 1000)) << "not asked yet";
    EXPECT_TRUE(CameDuring(InterMotionInvite::kId, kHousemateInvitesMs + kHousemateWaitsForQuietMs));
    m_pClient->Send(InterMotionAnswer{.accepted = false});
    EXPECT_TRUE(CameDuring(PlantCoCareInvite::kId,
                           kHousemateAsksForCareMs - kHousemateInvitesMs + kHousemateWaitsForQuietMs + 1000));
    for (const PlantCoCareAnswer& other : {PlantCoCareAnswer{.accepted = 1, .pot = 2, .care = PlantCareCode::kCheerUp},
                                           PlantCoCareAnswer{.accepted = 1, .pot = 1, .care = PlantCareCode::kWater}}) {
        m_pClient->Send(other);
        EXPECT_FALSE(CameDuring(PlantCoCareStart::kId, 1000)) << int{other.pot} << " " << int{other.care};
    }
    m_pClient->Send(asked);
    const PlantCoCareStart started = AwaitAfter<PlantCoCareStart>(0);
    EXPECT_EQ(started.result, 0);
    EXPECT_EQ(started.game, PlantCoCareStart::kFlowerGame);
}

// The housemate asks to cheer up only a plant that is unhappy: a care together that the server would refuse is no
// question to put.
TEST_F(StandInLoveHouse, TheHousemateAsksForNoCheeringUpThatThePlantDoesNotWant) {
    // A seedling in pot 1, which one game does not ripen, cheered up. Each answer ends with the plant's change.
    ASSERT_EQ(Ask<PlantRemoveReply>(PlantDestroy{.pot = 1, .house = PlantHouse::Love}).result, 0);
    const PlantSeed rose{.kind = 1, .pot = 1, .payment = PlantPayment::kMCoins, .house = PlantHouse::Love};
    ASSERT_EQ(Ask<PlantUpdateNotice>(rose).stage, 1);
    const PlantCare cheerUp{.pot = 1, .care = PlantCareCode::kCheerUp, .house = PlantHouse::Love, .carer = "leo"};
    ASSERT_EQ(Ask<PlantCareReply>(cheerUp).result, 0);
    const PlantGameResult cheered{.pot = 1, .care = PlantCareCode::kCheerUp, .won = 1, .house = PlantHouse::Love};
    ASSERT_EQ(Ask<PlantUpdateNotice>(cheered).stage, 1);
    ASSERT_EQ(Ask<LoveHouseEnterReply>(LoveHouseEnter{}).result, 0);
    AwaitAfter<LoveHousePartnerEnter>(3000);
    EXPECT_TRUE(CameDuring(InterMotionInvite::kId, kHousemateInvitesMs + kHousemateWaitsForQuietMs));
    m_pClient->Send(InterMotionAnswer{.accepted = false});
    EXPECT_FALSE(CameDuring(PlantCoCareInvite::kId, kHousemateAsksForCareMs + kHousemateWaitsForQuietMs));
}

// A harvest's box and the draw that its claim opens are questions of the server's own: the hug waits for the claim.
TEST_F(StandInLoveHouse, TheHousemateWaitsWhileAHarvestIsClaimed) {
    ASSERT_EQ(Ask<LoveHouseEnterReply>(LoveHouseEnter{}).result, 0);
    AwaitAfter<LoveHousePartnerEnter>(3000);
    EXPECT_FALSE(CameDuring(InterMotionInvite::kId, kHousemateInvitesMs - 1000));
    const PlantHarvest harvest{
        .form = HarvestForm::LoveHouse, .nickname = "leo", .pot = 2, .kind = 5, .house = PlantHouse::Love};
    // The ripe pot's change and the mail of what it gave come along with the answer.
    std::optional<PlantHarvestReply> harvested;
    CLifetime listening;
    m_pClient->Handlers().Add(listening, [&](const CMsg& msg) {
        if (msg.Id() == PlantHarvestReply::kId) harvested = msg.As<PlantHarvestReply>();
    });
    m_pClient->Send(harvest);
    EXPECT_FALSE(CameDuring(InterMotionInvite::kId, 5000)) << "not over the harvest's box";
    ASSERT_TRUE(harvested);
    EXPECT_EQ(harvested->result, 0);
    EXPECT_EQ(Ask<PlantClaimOffer>(PlantHarvestClaim{.kind = 5}).result, 0);
    EXPECT_FALSE(CameDuring(InterMotionInvite::kId, 5000)) << "not over the draw";
    m_pClient->Send(PlantDrawClaim{.claim = 1, .house = PlantHouse::Love});
    EXPECT_FALSE(CameDuring(InterMotionInvite::kId, kHousemateWaitsForQuietMs - 500));
    EXPECT_TRUE(CameDuring(InterMotionInvite::kId, 1000));
}

// A pot's dialog is up from the click until the player's next request, which may be long in coming: the sowing's.
TEST_F(StandInLoveHouse, TheHousemateWaitsOverADialogThatAPotOpened) {
    ASSERT_EQ(Ask<LoveHouseEnterReply>(LoveHouseEnter{}).result, 0);
    AwaitAfter<LoveHousePartnerEnter>(3000);
    EXPECT_FALSE(CameDuring(InterMotionInvite::kId, kHousemateInvitesMs - 1000));
    EXPECT_EQ(Ask<PlantInfoReply>(PlantInfoRequest{PlantHouse::Love}).result, 0);
    EXPECT_FALSE(CameDuring(InterMotionInvite::kId, 20000)) << "not over the pot's dialog";
    for (const CMsg& onATimer : {CMsg(PetStatusReq{}), CMsg(KeepAlive{})}) {
        m_pClient->Send(onATimer);
        EXPECT_FALSE(CameDuring(InterMotionInvite::kId, 5000))
            << onATimer.Id() << ": the client's own asking on a timer closes no dialog";
    }
    m_pClient->Send(PlantSeed{.kind = 17, .pot = 3, .payment = PlantPayment::kGCoins, .house = PlantHouse::Love});
    EXPECT_FALSE(CameDuring(InterMotionInvite::kId, kHousemateWaitsForQuietMs - 500));
    EXPECT_TRUE(CameDuring(InterMotionInvite::kId, 1000));
}

// A dialog that is closed without a word to the server is taken to be over after a while.
TEST_F(StandInLoveHouse, TheHousemateWaitsOverADialogOnlySoLong) {
    ASSERT_EQ(Ask<LoveHouseEnterReply>(LoveHouseEnter{}).result, 0);
    AwaitAfter<LoveHousePartnerEnter>(3000);
    EXPECT_EQ(Ask<PlantInfoReply>(PlantInfoRequest{PlantHouse::Love}).result, 0);
    EXPECT_FALSE(CameDuring(InterMotionInvite::kId, kHousemateWaitsOverDialogMs - 1000));
    EXPECT_TRUE(CameDuring(InterMotionInvite::kId, 2000));
}

// A question left unanswered when the player went is not waited for on the next visit.
TEST_F(StandInLoveHouse, TheHousemateAsksAgainOnTheNextVisit) {
    VisitTwice([this] { EXPECT_TRUE(CameDuring(InterMotionInvite::kId, kHousemateInvitesMs + 1000)); });
}

}  // namespace
