#include <algorithm>
#include <set>

#include "StandInClientTest.h"
#include "StandInRoomPair.h"
#include "data/house/PlantTables.h"
#include "net/msg/HouseSeats.h"
#include "net/msg/LoveHouse.h"
#include "net/msg/Mail.h"
#include "net/msg/Plant.h"
#include "net/msg/Player.h"
#include "standin/LoveHouses.h"
#include "standin/Players.h"

namespace {

class StandInPlants : public CStandInClientTest {
protected:
    explicit StandInPlants(const std::string& account = "leo") : CStandInClientTest(account) {
        m_pClient->Handlers().Add([this](const CMsg& msg) { m_received.push_back(msg); });
    }

    /// Everything that came until an answer of id `last`.
    std::vector<CMsg> Exchange(const CMsg& request, MsgId last) {
        m_received.clear();
        m_pClient->Send(request);
        while (std::ranges::none_of(m_received, [last](const CMsg& msg) { return msg.Id() == last; })) {
            m_server.Poll(1);
            m_pClient->Poll();
        }
        return m_received;
    }
    template <MsgRecord Record>
    static Record Find(const std::vector<CMsg>& messages) {
        const auto found = std::ranges::find(messages, Record::kId, &CMsg::Id);
        EXPECT_NE(found, messages.end()) << Record::kId;
        return found == messages.end() ? Record{} : found->template As<Record>();
    }
    /// A care of the own plant, and the stage that it leaves.
    uint8_t CareFor(uint8_t care) {
        const auto answers = Exchange(PlantCare{.care = care, .carer = "leo"}, PlantUpdateNotice::kId);
        EXPECT_EQ(Find<PlantCareReply>(answers).result, 0) << int{care};
        return Find<PlantUpdateNotice>(answers).stage;
    }
    PlantInfoReply Info() { return Ask<PlantInfoReply>(PlantInfoRequest{PlantHouse::Single}); }

    std::vector<CMsg> m_received;
};

TEST_F(StandInPlants, APlantFromASeedRipensInFourCaresAndSproutsAgainWhenHarvested) {
    PlantInfoReply info = Info();
    EXPECT_TRUE(info.entries.empty());
    ASSERT_TRUE(info.ReadTail(PlantHouse::Single));
    EXPECT_EQ(info.ReadTail(PlantHouse::Single)->seeds, (std::array<int32_t, 4>{1, 0, 0, 0}));

    const auto sow = [this](uint8_t kind, uint8_t payment) {
        return Ask<PlantSowReply>(PlantSeed{.kind = kind, .payment = payment});
    };
    EXPECT_EQ(sow(20, PlantPayment::kSeed).result, -8);
    EXPECT_EQ(sow(30, PlantPayment::kGCoins).result, -1);
    const PlantSowReply sown = sow(19, PlantPayment::kSeed);
    ASSERT_EQ(sown.result, 0);
    EXPECT_EQ(sown.entry.plant.kind, 19);
    EXPECT_EQ(sown.entry.plant.stage, 1);
    EXPECT_EQ(sow(1, PlantPayment::kGCoins).result, -2);
    info = Info();
    ASSERT_EQ(info.entries.size(), 1u);
    EXPECT_EQ(info.ReadTail(PlantHouse::Single)->seeds[0], 0);

    EXPECT_EQ(CareFor(PlantCareCode::kWater), 1);
    // The soil is as wet as this flower wants it, two waterings' worth: its bar is full and its other cares are open.
    EXPECT_EQ(Info().ReadTail(PlantHouse::Single)->wetness, 2);
    EXPECT_EQ(Ask<PlantCareReply>(PlantCare{.care = PlantCareCode::kWater, .carer = "leo"}).result, -8);
    EXPECT_EQ(CareFor(PlantCareCode::kFertilise), 2);
    EXPECT_EQ(Ask<PlantCareReply>(PlantCare{.care = PlantCareCode::kCheerUp, .carer = "leo"}).care, 2);
    EXPECT_EQ(Ask<PlantCareFinished>(PlantGameResult{.won = 0}).result, -2);
    const auto won = Exchange(PlantGameResult{.won = 1, .difficulty = 2}, PlantUpdateNotice::kId);
    // Two fifths of the flower's 100 points.
    EXPECT_EQ(Find<PlantCareFinished>(won).gained, 40);
    EXPECT_EQ(Find<PlantCareFinished>(won).growth, 90);
    const PlantUpdateNotice ripe = Find<PlantUpdateNotice>(Exchange(
        PlantCare{.care = PlantCareCode::kWater, .carer = "leo", .wideMachines = true}, PlantUpdateNotice::kId));
    EXPECT_EQ(ripe.stage, 3);
    EXPECT_EQ(ripe.PreviousStage(PlantHouse::Single), 2);
    // Ripe with its bar full, and no fuller.
    EXPECT_EQ(ripe.growth, PlantGrowthPointsOf(19, 0));

    EXPECT_EQ(Ask<PlantRemoveReply>(PlantDestroy{}).result, PlantRemoveReply::kRipe);
    const auto harvest = Exchange(PlantHarvest{.nickname = "leo", .kind = 19}, PlantUpdateNotice::kId);
    EXPECT_EQ(Find<PlantHarvestReply>(harvest).kind, 19);
    const PlantUpdateNotice sprout = Find<PlantUpdateNotice>(harvest);
    EXPECT_EQ(sprout.stage, 1);
    EXPECT_EQ(sprout.PreviousStage(PlantHouse::Single), 0);

    // The lucky draw's G coins are the player's once claimed, and only once; the client, which knows only the amount,
    // is told the new balance.
    const int32_t& coins = m_server.State<CPlayerDirectory>().Find("leo")->sheet.m_nGCoin;
    const int32_t before = coins;
    EXPECT_EQ(Ask<PlantClaimOffer>(PlantHarvestClaim{19, 0}).value, 50);
    EXPECT_EQ(Ask<BalancesAck>(PlantDrawClaim{.claim = 1}).gCoins, before + 50);
    m_pClient->Send(PlantDrawClaim{.claim = 1});
    Info();
    EXPECT_EQ(coins, before + 50);
    EXPECT_EQ(Ask<PlantClaimOffer>(PlantHarvestClaim{19, 0}).value, 50);
    m_pClient->Send(PlantDrawClaim{.claim = 0});
    Info();
    EXPECT_EQ(coins, before + 50);

    EXPECT_EQ(Ask<PlantRemoveReply>(PlantDestroy{}).result, 0);
    EXPECT_EQ(Ask<PlantRemoveReply>(PlantDestroy{}).result, PlantRemoveReply::kNoPlant);
    EXPECT_TRUE(Info().entries.empty());
}

// A plant of any kind is ripe at the points that the care dialog shows it grown at, after the same four cares, and is a
// growing plant from half of them.
TEST_F(StandInPlants, EveryKindRipensAtItsOwnGrowthPointsInFourCares) {
    for (const uint8_t kind : {1, 5, 10, 21}) {
        ASSERT_EQ(Ask<PlantSowReply>(PlantSeed{.kind = kind, .payment = PlantPayment::kMCoins}).result, 0) << int{kind};
        const int32_t points = PlantGrowthPointsOf(kind, 0);
        std::vector<std::pair<uint8_t, int32_t>> steps;
        for (const uint8_t care :
             {PlantCareCode::kWater, PlantCareCode::kFertilise, PlantCareCode::kWater, PlantCareCode::kFertilise}) {
            const auto answers = Exchange(PlantCare{.care = care, .carer = "leo"}, PlantUpdateNotice::kId);
            ASSERT_EQ(Find<PlantCareReply>(answers).result, 0) << int{kind} << " " << int{care};
            // The answer's points are those after the care, which the result dialog counts the rest from.
            EXPECT_EQ(Find<PlantCareReply>(answers).growth, Find<PlantUpdateNotice>(answers).growth) << int{kind};
            steps.emplace_back(Find<PlantUpdateNotice>(answers).stage, Find<PlantUpdateNotice>(answers).growth);
        }
        const std::vector<std::pair<uint8_t, int32_t>> expected = {
            {1, points / 5}, {2, points / 2}, {2, points * 7 / 10}, {3, points}};
        EXPECT_EQ(steps, expected) << int{kind};
        const PlantInfoReply info = Info();
        ASSERT_EQ(info.entries.size(), 1u);
        EXPECT_EQ(info.entries[0].plant.growth, points) << int{kind};
        const auto harvest = Exchange(PlantHarvest{.nickname = "leo", .kind = kind}, PlantUpdateNotice::kId);
        ASSERT_EQ(Find<PlantHarvestReply>(harvest).result, 0);
        ASSERT_EQ(Ask<PlantRemoveReply>(PlantDestroy{}).result, 0);
    }
}

// A plant costs what the plant choice quotes for it, in what it is paid with; the reply names that price.
TEST_F(StandInPlants, APlantCostsWhatThePlantChoiceQuotes) {
    struct Case {
        uint8_t kind, payment;
        int32_t price;
    };
    const Case cases[] = {{20, PlantPayment::kMCoins, 200},
                          {3, PlantPayment::kGoldLeaves, 40},
                          {17, PlantPayment::kGCoins, 10000},
                          {PlantSeed::kAnyKind, PlantPayment::kMCoins, 200},
                          {22, PlantPayment::kGoldLeaves, 0}};
    PlayerSheet& sheet = m_server.State<CPlayerDirectory>().Find("leo")->sheet;
    for (const Case& test : cases) {
        const PlayerSheet before = sheet;
        const PlantSowReply sown = Ask<PlantSowReply>(PlantSeed{.kind = test.kind, .payment = test.payment});
        ASSERT_EQ(sown.result, 0) << int{test.kind};
        EXPECT_EQ(sown.price, test.price) << int{test.kind};
        const int32_t paid = test.payment == PlantPayment::kMCoins   ? before.m_nMCoin - sheet.m_nMCoin
                             : test.payment == PlantPayment::kGCoins ? before.m_nGCoin - sheet.m_nGCoin
                                                                     : before.m_nYPoint - sheet.m_nYPoint;
        EXPECT_EQ(paid, test.price) << int{test.kind};
        EXPECT_EQ(Ask<PlantRemoveReply>(PlantDestroy{}).result, 0);
    }
    // The new player's peach tree is not for gold leaves.
    EXPECT_EQ(Ask<PlantSowReply>(PlantSeed{.kind = 9, .payment = PlantPayment::kGoldLeaves}).result, -1);
}

// A new plant is sown into dry soil: a flower watered before its pot was emptied does not leave the next one's bar
// full, which would shut its watering off while it wants water.
TEST_F(StandInPlants, ANewPlantIsSownIntoDrySoil) {
    ASSERT_EQ(Ask<PlantSowReply>(PlantSeed{.kind = 19, .payment = PlantPayment::kSeed}).result, 0);
    EXPECT_EQ(CareFor(PlantCareCode::kWater), 1);
    ASSERT_EQ(Info().ReadTail(PlantHouse::Single)->wetness, 2);
    ASSERT_EQ(Ask<PlantRemoveReply>(PlantDestroy{}).result, 0);
    ASSERT_EQ(Ask<PlantSowReply>(PlantSeed{.kind = 19, .payment = PlantPayment::kGCoins}).result, 0);
    EXPECT_EQ(Info().ReadTail(PlantHouse::Single)->wetness, 0);
}

TEST_F(StandInPlants, FriendsPlantsAreWateredAndPickedOnceAndTheOwnLogHasTwoPages) {
    EXPECT_EQ(Ask<GrowLogReply>(GrowLogRequest{}).entries.size(), 8u);
    const GrowFriendsReply friends = Ask<GrowFriendsReply>(GrowFriendsRequest{});
    ASSERT_GT(friends.entries.size(), 5u);
    // The player's friends come first.
    const std::set<std::string> first{friends.entries[0].nickname, friends.entries[1].nickname};
    EXPECT_EQ(first, (std::set<std::string>{"小月", "阿峰"}));
    const auto ripe = std::ranges::find(friends.entries, uint8_t{1}, &GrowFriendsReply::Entry::mayPick);
    const auto dry = std::ranges::find(friends.entries, uint8_t{1}, &GrowFriendsReply::Entry::mayWater);
    ASSERT_NE(ripe, friends.entries.end());
    ASSERT_NE(dry, friends.entries.end());

    const PlantHarvest pick{.form = HarvestForm::FriendPick, .nickname = ripe->nickname, .kind = 1};
    EXPECT_EQ(Ask<PlantHarvestReply>(pick).result, 0);
    EXPECT_EQ(Ask<PlantHarvestReply>(pick).result, -4);
    const PlantCareReply watered = Ask<PlantCareReply>(PlantCare{.carer = dry->nickname});
    EXPECT_EQ(watered.result, 0);
    EXPECT_EQ(watered.care, PlantCareCode::kFriendWater);
    EXPECT_EQ(watered.carer, dry->nickname);
    EXPECT_EQ(Ask<PlantCareReply>(PlantCare{.carer = dry->nickname}).result, -8);

    const GrowFriendsReply after = Ask<GrowFriendsReply>(GrowFriendsRequest{});
    const auto row = [&](const std::string& name) {
        return *std::ranges::find(after.entries, name, &GrowFriendsReply::Entry::nickname);
    };
    EXPECT_EQ(row(ripe->nickname).mayPick, 0);
    EXPECT_EQ(row(dry->nickname).mayWater, 0);
}

/// "leo" shares a love house with the computer housemate, whose garden holds a growing plant in pot 1 and a ripe one
/// in pot 2; both are at home in it.
class StandInLoveGarden : public StandInPlants {
protected:
    StandInLoveGarden() {
        CLoveHouses& houses = m_server.State<CLoveHouses>();
        for (const char* resident : {"leo", "美嘉"}) houses.ComeIn(House(), resident);
    }
    ::StandInLoveHouse& House() {
        return *m_server.State<CLoveHouses>().Of(m_server.State<CPlayerDirectory>().OfAccount("leo"));
    }
};

TEST_F(StandInLoveGarden, EachRestTakesTheFirstFreePlaceOfItsFurnitureAndLeavesTheLastOne) {
    const auto rest = [this](RestKind kind) { return Ask<LoveHouseRestReply>(LoveHouseRest{kind}); };
    const LoveHouseRestReply sofa = rest(RestKind::Sofa);
    EXPECT_EQ(sofa.result, 0);
    EXPECT_EQ(sofa.place, 3);
    // The resident leaves the sofa for the bed, and the sofa's first place is free again.
    EXPECT_EQ(rest(RestKind::Bed).place, 0);
    m_pClient->Send(LoveHouseStandUp{});
    EXPECT_EQ(rest(RestKind::Sofa).place, 3);
}

TEST_F(StandInLoveGarden, TheGardenIsCaredForTogetherAndHarvestedByItsOwnForm) {
    const PlantInfoReply info = Ask<PlantInfoReply>(PlantInfoRequest{PlantHouse::Love});
    ASSERT_EQ(info.entries.size(), 2u);
    EXPECT_EQ(info.entries[0].pot, 1);
    EXPECT_EQ(info.entries[1].plant.stage, 3);
    ASSERT_TRUE(info.ReadTail(PlantHouse::Love));

    // The computer housemate agrees at once, and the flower game starts.
    auto answers = Exchange(PlantJointCare{.pot = 1, .care = PlantCareCode::kCheerUp}, PlantCoCareStart::kId);
    EXPECT_EQ(Find<PlantCoCareInviteReply>(answers).result, 0);
    const PlantCoCareStart start = Find<PlantCoCareStart>(answers);
    EXPECT_EQ(start.result, 0);
    EXPECT_EQ(start.pot, 1);
    EXPECT_EQ(start.game, PlantCoCareStart::kFlowerGame);
    // An empty pot is refused by the start's own text, which the client shows, and no invitation goes out.
    answers = Exchange(PlantJointCare{.pot = 4, .care = 2}, PlantCoCareStart::kId);
    EXPECT_EQ(Find<PlantCoCareStart>(answers).result, -1);
    EXPECT_EQ(std::ranges::count(answers, PlantCoCareInviteReply::kId, &CMsg::Id), 0);

    answers =
        Exchange(PlantGameResult{.pot = 1, .joint = 1, .won = 1, .house = PlantHouse::Love}, PlantUpdateNotice::kId);
    const PlantCareFinished finished = Find<PlantCareFinished>(answers);
    EXPECT_EQ(finished.result, 0);
    EXPECT_EQ(finished.twoPerson, 1);
    // The game's points ripen the plant: its bar is full.
    EXPECT_EQ(Find<PlantUpdateNotice>(answers).growth, PlantGrowthPointsOf(3, 0));
    EXPECT_EQ(Find<PlantUpdateNotice>(answers).stage, 3);

    const auto harvest = [](uint8_t pot) {
        return PlantHarvest{
            .form = HarvestForm::LoveHouse, .nickname = "leo", .pot = pot, .kind = 5, .house = PlantHouse::Love};
    };
    EXPECT_EQ(Ask<PlantHarvestReply>(harvest(3)).result, -1);
    // The harvested plant sprouts again, and the residents are told, so that no pot still shows it ripe.
    answers = Exchange(harvest(2), PlantUpdateNotice::kId);
    const PlantHarvestReply harvested = Find<PlantHarvestReply>(answers);
    EXPECT_EQ(harvested.result, 0);
    EXPECT_EQ(harvested.kind, 5);
    const PlantUpdateNotice sprout = Find<PlantUpdateNotice>(answers);
    EXPECT_EQ(sprout.pot, 2);
    EXPECT_EQ(sprout.kind, 5);
    EXPECT_EQ(sprout.stage, 1);
    EXPECT_EQ(sprout.PreviousStage(PlantHouse::Love), 0);
    EXPECT_EQ(Ask<PlantHarvestReply>(harvest(2)).result, -2);
    EXPECT_EQ(Ask<PlantInfoReply>(PlantInfoRequest{PlantHouse::Love}).entries[1].plant.stage, 1);
    // What it gave waits in the mailbox, once, as the harvest's dialog says.
    const MailListAck mails = Ask<MailListAck>(MailListReq{});
    EXPECT_EQ(std::ranges::count(mails.mails, 100140, &MailRecord::attachedItem), 1);
    EXPECT_EQ(HarvestProductNameOf(5), "大喇叭（1个）");
    // It is titled by what it holds.
    const auto mail = std::ranges::find(mails.mails, 100140, &MailRecord::attachedItem);
    ASSERT_NE(mail, mails.mails.end());
    EXPECT_EQ(mail->sender, "小屋管家");
    EXPECT_EQ(mail->title, "收获的大喇叭（1个）");
    // The cards that the dialog does not send to the mailbox are not mailed.
    EXPECT_TRUE(IsHarvestProductMailed(5));
    EXPECT_FALSE(IsHarvestProductMailed(12));
}

// The computer housemate cares together only while she is in this house: not before she has come in, nor while she
// is at home in another player's.
TEST_F(StandInLoveGarden, TheComputerHousemateCaresTogetherOnlyWhileSheIsInThisHouse) {
    CLoveHouses& houses = m_server.State<CLoveHouses>();
    houses.GoOut(House(), "美嘉");
    const PlantJointCare cheerUp{.pot = 1, .care = PlantCareCode::kCheerUp};
    EXPECT_EQ(Find<PlantCoCareStart>(Exchange(cheerUp, PlantCoCareStart::kId)).result, -3) << "not come in yet";
    ::StandInLoveHouse& other = *houses.Of(m_server.State<CPlayerDirectory>().OfAccount("ann"));
    houses.ComeIn(other, "美嘉");
    EXPECT_EQ(Find<PlantCoCareStart>(Exchange(cheerUp, PlantCoCareStart::kId)).result, -3) << "at home at ann's";
    houses.GoOut(other, "美嘉");
    houses.ComeIn(House(), "美嘉");
    EXPECT_EQ(Find<PlantCoCareStart>(Exchange(cheerUp, PlantCoCareStart::kId)).result, 0);
}

// A game's result for another pot than the care together's is refused, and the care goes on for its own pot.
TEST_F(StandInLoveGarden, AGameResultForAnotherPotLeavesTheCareTogetherUnderWay) {
    ASSERT_EQ(Find<PlantCoCareStart>(
                  Exchange(PlantJointCare{.pot = 1, .care = PlantCareCode::kCheerUp}, PlantCoCareStart::kId))
                  .result,
              0);
    // Each result is followed by a question whose answer shows that the server has dealt with the result.
    const auto resultOf = [this](uint8_t pot) {
        m_pClient->Send(PlantGameResult{.pot = pot, .joint = 1, .won = 1, .house = PlantHouse::Love});
        const auto answers = Exchange(PlantInfoRequest{PlantHouse::Love}, PlantInfoReply::kId);
        const auto finished = std::ranges::find(answers, PlantCareFinished::kId, &CMsg::Id);
        return finished == answers.end() ? std::optional<int32_t>{} : finished->As<PlantCareFinished>().result;
    };
    EXPECT_EQ(resultOf(2), -1);
    EXPECT_EQ(resultOf(1), 0);
    EXPECT_EQ(resultOf(1), std::nullopt) << "the care is over";
}

// A game alone gives only the care that opened it, of its own pot: a result for a game that no care opened, for
// another pot that wants the same, or for another want of the same pot, is refused and grows nothing.
TEST_F(StandInLoveGarden, AGameAloneGivesOnlyTheCareThatOpenedIt) {
    const PlantSeed seed{.kind = 17, .pot = 3, .payment = PlantPayment::kGCoins, .house = PlantHouse::Love};
    ASSERT_EQ(Find<PlantSowReply>(Exchange(seed, PlantUpdateNotice::kId)).result, 0);
    const auto won = [](uint8_t pot, uint8_t care) {
        return PlantGameResult{.pot = pot, .care = care, .won = 1, .house = PlantHouse::Love};
    };
    // The result's answer, and the garden once the server has dealt with it.
    const auto resultOf = [this](const PlantGameResult& result) {
        m_pClient->Send(result);
        const auto answers = Exchange(PlantInfoRequest{PlantHouse::Love}, PlantInfoReply::kId);
        return std::pair{Find<PlantCareFinished>(answers).result, Find<PlantInfoReply>(answers).entries};
    };
    // Pot 1 is sad and has insects; pot 3, a seedling, is sad.
    EXPECT_EQ(resultOf(won(1, PlantCareCode::kCheerUp)).first, -1) << "no game was opened";
    ASSERT_EQ(Ask<PlantCareReply>(
                  PlantCare{.pot = 1, .care = PlantCareCode::kCheerUp, .house = PlantHouse::Love, .carer = "leo"})
                  .result,
              0);
    for (const PlantGameResult& other : {won(3, PlantCareCode::kCheerUp), won(1, PlantCareCode::kKillInsects),
                                         PlantGameResult{.pot = 1, .care = PlantCareCode::kCheerUp, .won = 1}}) {
        const auto [result, pots] = resultOf(other);
        EXPECT_EQ(result, -1) << int{other.pot} << " " << int{other.care};
        ASSERT_EQ(pots.size(), 3u);
        EXPECT_EQ(pots[0].plant.conditions, (std::array<uint8_t, 4>{1, 1, 0, 0}));
        EXPECT_EQ(pots[2].plant.conditions[1], 1);
    }
    const auto [result, pots] = resultOf(won(1, PlantCareCode::kCheerUp));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(pots[0].plant.conditions[1], 0) << "cheered up";
}

// The love house's empty pots are sown as the own one is, and the new plant is told, so that the scene shows it.
TEST_F(StandInLoveGarden, AnEmptyPotIsSownAndTheResidentsHearOfItsPlant) {
    PlayerSheet& sheet = m_server.State<CPlayerDirectory>().Find("leo")->sheet;
    const int32_t coins = sheet.m_nGCoin;
    const auto seed = [](uint8_t pot) {
        return PlantSeed{.kind = 17, .pot = pot, .payment = PlantPayment::kGCoins, .house = PlantHouse::Love};
    };
    const auto answers = Exchange(seed(3), PlantUpdateNotice::kId);
    const PlantSowReply sown = Find<PlantSowReply>(answers);
    ASSERT_EQ(sown.result, 0);
    EXPECT_EQ(sown.entry.pot, 3);
    EXPECT_EQ(sown.entry.plant.kind, 17);
    EXPECT_EQ(sown.entry.plant.stage, 1);
    EXPECT_EQ(sown.price, 10000);
    EXPECT_EQ(coins - sheet.m_nGCoin, 10000);
    const PlantUpdateNotice plant = Find<PlantUpdateNotice>(answers);
    EXPECT_EQ(plant.pot, 3);
    EXPECT_EQ(plant.kind, 17);
    EXPECT_EQ(plant.stage, 1);
    EXPECT_EQ(plant.PreviousStage(PlantHouse::Love), 0);
    const PlantInfoReply info = Ask<PlantInfoReply>(PlantInfoRequest{PlantHouse::Love});
    ASSERT_EQ(info.entries.size(), 3u);
    EXPECT_EQ(info.entries[2].pot, 3);
    // A pot that holds a plant, and one that is not there, are refused and cost nothing.
    for (const uint8_t pot : {1, 3, 0, 7}) EXPECT_EQ(Ask<PlantSowReply>(seed(pot)).result, -2) << int{pot};
    EXPECT_EQ(coins - sheet.m_nGCoin, 10000);
    // The own house's pot is still its own.
    EXPECT_EQ(Ask<PlantSowReply>(PlantSeed{.kind = 17, .payment = PlantPayment::kGCoins}).result, 0);
}

// Either resident cares for a love-house plant alone too, as the care dialog's own button asks, and both hear of it.
TEST_F(StandInLoveGarden, APlantIsCaredForAloneAndTheResidentsHearOfItsGrowth) {
    const PlantSeed seed{.kind = 17, .pot = 3, .payment = PlantPayment::kGCoins, .house = PlantHouse::Love};
    ASSERT_EQ(Find<PlantSowReply>(Exchange(seed, PlantUpdateNotice::kId)).result, 0);
    const auto care = [](uint8_t pot, uint8_t code) {
        return PlantCare{.pot = pot, .care = code, .house = PlantHouse::Love, .carer = "leo", .wideMachines = true};
    };
    const int32_t ripeAt = PlantGrowthPointsOf(17, 0);
    ASSERT_GE(ripeAt, 10);
    const auto answers = Exchange(care(3, PlantCareCode::kWater), PlantUpdateNotice::kId);
    const PlantCareReply watered = Find<PlantCareReply>(answers);
    ASSERT_EQ(watered.result, 0);
    EXPECT_EQ(watered.pot, 3);
    EXPECT_EQ(watered.care, PlantCareCode::kWater);
    // A fifth of the ripe points, and the answer tells the points after the care, in the love house's form.
    EXPECT_EQ(watered.gained, ripeAt / 5);
    EXPECT_EQ(watered.growth, ripeAt / 5);
    EXPECT_FALSE(watered.carer.has_value());
    const PlantUpdateNotice grown = Find<PlantUpdateNotice>(answers);
    EXPECT_EQ(grown.pot, 3);
    EXPECT_EQ(grown.growth, ripeAt / 5);
    EXPECT_EQ(Ask<PlantInfoReply>(PlantInfoRequest{PlantHouse::Love}).entries[2].plant.growth, ripeAt / 5);
    // The own house's plant is another: the love house's care leaves it alone.
    EXPECT_TRUE(Info().entries.empty());

    // Watered already, ripe, an empty pot and one that is not there: each refused as the dialog's texts say.
    const struct {
        uint8_t pot, care;
        int32_t result;
    } refused[] = {{3, PlantCareCode::kWater, -8},
                   {2, PlantCareCode::kWater, -6},
                   {4, PlantCareCode::kWater, -3},
                   {7, PlantCareCode::kWater, -3}};
    for (const auto& [pot, code, result] : refused)
        EXPECT_EQ(Ask<PlantCareReply>(care(pot, code)).result, result) << int{pot};
}

// Watering and fertilising together need no game: the care is done as the housemate agrees, once, and the plant's
// need goes. A care that the plant does not want, or cannot be paid for, is refused before anyone is asked.
TEST_F(StandInLoveGarden, WateringAndFertilisingTogetherAreDoneAtOnceAndRefusedWhenNotWanted) {
    PlayerSheet& sheet = m_server.State<CPlayerDirectory>().Find("leo")->sheet;
    const PlantSeed seed{.kind = 17, .pot = 3, .payment = PlantPayment::kGCoins, .house = PlantHouse::Love};
    ASSERT_EQ(Find<PlantSowReply>(Exchange(seed, PlantUpdateNotice::kId)).result, 0);
    const int32_t ripeAt = PlantGrowthPointsOf(17, 0);
    const auto together = [this](uint8_t pot, uint8_t care) {
        return Exchange(PlantJointCare{.pot = pot, .care = care}, PlantUpdateNotice::kId);
    };

    auto answers = together(3, PlantCareCode::kWater);
    EXPECT_EQ(Find<PlantCoCareInviteReply>(answers).result, 0);
    EXPECT_EQ(std::ranges::count(answers, PlantCoCareStart::kId, &CMsg::Id), 0);
    PlantCareFinished finished = Find<PlantCareFinished>(answers);
    EXPECT_EQ(finished.result, 0);
    EXPECT_EQ(finished.care, PlantCareCode::kWater);
    EXPECT_EQ(finished.twoPerson, 1);
    EXPECT_EQ(finished.gained, ripeAt / 5);
    EXPECT_EQ(finished.growth, ripeAt / 5);
    EXPECT_EQ(Find<PlantUpdateNotice>(answers).growth, ripeAt / 5);

    sheet.m_nGCoin = 1000;
    answers = together(3, PlantCareCode::kFertilise);
    finished = Find<PlantCareFinished>(answers);
    EXPECT_EQ(finished.care, PlantCareCode::kFertilise);
    EXPECT_EQ(finished.gained, ripeAt * 3 / 10);
    EXPECT_EQ(finished.growth, ripeAt / 2);
    // The fertiliser costs what it costs alone, and the client, which takes nothing for a care together, is told.
    EXPECT_EQ(sheet.m_nGCoin, 500);
    EXPECT_EQ(Find<BalancesAck>(answers).gCoins, 500);
    const PlantSlot grown = Ask<PlantInfoReply>(PlantInfoRequest{PlantHouse::Love}).entries[2].plant;
    EXPECT_EQ(grown.stage, 2);
    EXPECT_EQ(grown.growth, ripeAt / 2);

    const PlantSeed rose{.kind = 1, .pot = 4, .payment = PlantPayment::kMCoins, .house = PlantHouse::Love};
    ASSERT_EQ(Find<PlantSowReply>(Exchange(rose, PlantUpdateNotice::kId)).result, 0);
    // Pot 1 has had its water and fertiliser; pot 2 is ripe; pot 5 is empty.
    const struct {
        uint8_t pot, care;
        int32_t gCoins, result;
    } refused[] = {{1, PlantCareCode::kWater, 1000, -2},    {1, PlantCareCode::kFertilise, 1000, -2},
                   {2, PlantCareCode::kCheerUp, 1000, -2},  {5, PlantCareCode::kWater, 1000, -1},
                   {4, PlantCareCode::kFertilise, 499, -5}, {4, 9, 1000, -1}};
    for (const auto& [pot, care, gCoins, result] : refused) {
        sheet.m_nGCoin = gCoins;
        answers = Exchange(PlantJointCare{.pot = pot, .care = care}, PlantCoCareStart::kId);
        EXPECT_EQ(Find<PlantCoCareStart>(answers).result, result) << int{pot} << " " << int{care};
        EXPECT_EQ(std::ranges::count(answers, PlantCoCareInviteReply::kId, &CMsg::Id), 0) << int{pot};
        EXPECT_EQ(sheet.m_nGCoin, gCoins) << int{pot};
    }
}

// A mystery fruit tree's seed comes up as an apple, peach, banana or cherry tree, in either house, and its harvest is
// that fruit's badge, with nothing in the mailbox.
TEST_F(StandInLoveGarden, AMysteryFruitTreeGrowsAFruitTreeAndIsHarvestedForItsBadge) {
    const auto ripen = [this](PlantHouse house, uint8_t pot) {
        for (const uint8_t care :
             {PlantCareCode::kWater, PlantCareCode::kFertilise, PlantCareCode::kWater, PlantCareCode::kFertilise}) {
            const PlantCare request{.pot = pot, .care = care, .house = house, .carer = "leo", .wideMachines = true};
            ASSERT_EQ(Find<PlantCareReply>(Exchange(request, PlantUpdateNotice::kId)).result, 0) << int{care};
        }
    };
    std::set<uint8_t> kinds;
    for (uint8_t pot = 3; pot <= 6; ++pot) {
        const PlantSeed seed{
            .kind = PlantSeed::kAnyKind, .pot = pot, .payment = PlantPayment::kMCoins, .house = PlantHouse::Love};
        const PlantSowReply sown = Find<PlantSowReply>(Exchange(seed, PlantUpdateNotice::kId));
        ASSERT_EQ(sown.result, 0);
        EXPECT_EQ(sown.price, 200);
        kinds.insert(sown.entry.plant.kind);
    }
    EXPECT_EQ(kinds, (std::set<uint8_t>{3, 8, 11, 12}));
    const size_t mails = Ask<MailListAck>(MailListReq{}).mails.size();

    ripen(PlantHouse::Love, 3);
    const auto harvest = Exchange(
        PlantHarvest{.form = HarvestForm::LoveHouse, .nickname = "leo", .pot = 3, .kind = 0, .house = PlantHouse::Love},
        PlantUpdateNotice::kId);
    PlantHarvestReply harvested = Find<PlantHarvestReply>(harvest);
    EXPECT_EQ(harvested.result, 0);
    EXPECT_TRUE(kinds.contains(harvested.kind));
    EXPECT_EQ(harvested.mode, PlantHarvestReply::kFruitBadge);

    // The own house's pot too; a plant sown there after it is an ordinary one again.
    ASSERT_EQ(Ask<PlantSowReply>(PlantSeed{.kind = PlantSeed::kAnyKind, .payment = PlantPayment::kMCoins}).result, 0);
    ripen(PlantHouse::Single, 1);
    harvested = Find<PlantHarvestReply>(Exchange(PlantHarvest{.nickname = "leo"}, PlantUpdateNotice::kId));
    EXPECT_EQ(harvested.mode, PlantHarvestReply::kFruitBadge);
    EXPECT_EQ(Ask<MailListAck>(MailListReq{}).mails.size(), mails);
    ASSERT_EQ(Ask<PlantRemoveReply>(PlantDestroy{}).result, 0);
    ASSERT_EQ(Ask<PlantSowReply>(PlantSeed{.kind = 3, .payment = PlantPayment::kMCoins}).result, 0);
    ripen(PlantHouse::Single, 1);
    harvested = Find<PlantHarvestReply>(Exchange(PlantHarvest{.nickname = "leo", .kind = 3}, PlantUpdateNotice::kId));
    EXPECT_EQ(harvested.mode, PlantHarvestReply::kNormal);
}

// A love-house plant is destroyed in its own pot, as either house's is refused when ripe or missing; the own house's
// plant, in its pot 1, is another and stays.
TEST_F(StandInLoveGarden, APlantIsDestroyedInTheLoveHousesPotAndTheOwnPlantStays) {
    ASSERT_EQ(Ask<PlantSowReply>(PlantSeed{.kind = 17, .payment = PlantPayment::kGCoins}).result, 0);
    const auto destroy = [this](uint8_t pot) {
        return Ask<PlantRemoveReply>(PlantDestroy{.pot = pot, .house = PlantHouse::Love});
    };
    EXPECT_EQ(destroy(2).result, PlantRemoveReply::kRipe);
    for (const uint8_t pot : {4, 0, 7}) EXPECT_EQ(destroy(pot).result, PlantRemoveReply::kNoPlant) << int{pot};
    const PlantRemoveReply removed = destroy(1);
    EXPECT_EQ(removed.result, 0);
    EXPECT_EQ(removed.pot, 1);
    EXPECT_EQ(destroy(1).result, PlantRemoveReply::kNoPlant);

    const PlantInfoReply love = Ask<PlantInfoReply>(PlantInfoRequest{PlantHouse::Love});
    ASSERT_EQ(love.entries.size(), 1u);
    EXPECT_EQ(love.entries[0].pot, 2);
    ASSERT_EQ(Info().entries.size(), 1u);
    EXPECT_EQ(Info().entries[0].plant.kind, 17);
}

/// "x" and "girl-x" live together, and both are in their love house.
class StandInSharedGarden : public testing::Test {
protected:
    StandInSharedGarden() {
        for (auto [player, account] : {std::pair{&m_x, "x"}, std::pair{&m_girl, "girl-x"}}) {
            player->LogIn(m_server, account);
            player->link->Send(LoveHouseEnter{});
            std::vector<LoveHouseEnterReply> entered;
            Until([&] { return !(entered = player->Take<LoveHouseEnterReply>()).empty(); });
            EXPECT_EQ(entered[0].result, 0) << account;
        }
    }

    /// CTest's time limit ends the wait for what never comes.
    void Until(const std::function<bool()>& condition) {
        while (!condition()) {
            m_server.Poll(1);
            m_x.link->Poll();
            m_girl.link->Poll();
        }
    }
    /// A seedling sown in `pot`, which one game does not ripen, and a game together to cheer it up that x has asked
    /// for and both have begun.
    void StartGameTogether(uint8_t pot) {
        HousemateHears(PlantSeed{.kind = 17, .pot = pot, .payment = PlantPayment::kGCoins, .house = PlantHouse::Love});
        m_x.link->Send(PlantJointCare{.pot = pot, .care = PlantCareCode::kCheerUp});
        Until([&] { return !m_girl.Take<PlantCoCareInvite>().empty(); });
        m_girl.link->Send(PlantCoCareAnswer{.accepted = 1, .pot = pot, .care = PlantCareCode::kCheerUp});
        for (RoomPlayer* player : {&m_x, &m_girl}) Until([&] { return !player->Take<PlantCoCareStart>().empty(); });
    }
    /// Sends `request` from x; what the housemate then hears of the pot's plant.
    PlantUpdateNotice HousemateHears(const CMsg& request) {
        m_girl.heard.clear();
        m_x.link->Send(request);
        std::vector<PlantUpdateNotice> heard;
        Until([&] { return !(heard = m_girl.Take<PlantUpdateNotice>()).empty(); });
        return heard.front();
    }

    RoomPlayer m_x, m_girl;
    // Goes first, so that the residents need not wait for an answer to their goodbyes.
    CStandIn m_server{SampleGameDir(), 0};
};

// What one resident does alone in the garden is told to the other, whose scene then shows it: a new plant, and its
// growth after a care.
TEST_F(StandInSharedGarden, TheHousemateHearsOfASowingAndOfACareAlone) {
    const PlantUpdateNotice sown =
        HousemateHears(PlantSeed{.kind = 17, .pot = 3, .payment = PlantPayment::kGCoins, .house = PlantHouse::Love});
    EXPECT_EQ(sown.pot, 3);
    EXPECT_EQ(sown.kind, 17);
    EXPECT_EQ(sown.stage, 1);
    EXPECT_EQ(sown.PreviousStage(PlantHouse::Love), 0);

    const PlantUpdateNotice watered = HousemateHears(PlantCare{
        .pot = 3, .care = PlantCareCode::kWater, .house = PlantHouse::Love, .carer = "x", .wideMachines = true});
    EXPECT_EQ(watered.pot, 3);
    EXPECT_EQ(watered.growth, PlantGrowthPointsOf(17, 0) / 5);
    EXPECT_EQ(watered.PreviousStage(PlantHouse::Love), 1);
}

// A care game together is one care: the first won game ends it for both, and the plant grows by one game's points;
// the other's late result changes nothing.
TEST_F(StandInSharedGarden, ACareGameTogetherGrowsThePlantOnceForBoth) {
    // A seedling, which one game does not ripen.
    HousemateHears(PlantSeed{.kind = 17, .pot = 3, .payment = PlantPayment::kGCoins, .house = PlantHouse::Love});
    m_x.link->Send(PlantJointCare{.pot = 3, .care = PlantCareCode::kCheerUp});
    std::vector<PlantCoCareInvite> invited;
    Until([&] { return !(invited = m_girl.Take<PlantCoCareInvite>()).empty(); });
    EXPECT_EQ(invited[0].care, PlantCareCode::kCheerUp);
    m_girl.link->Send(PlantCoCareAnswer{.accepted = 1, .pot = 3, .care = PlantCareCode::kCheerUp});
    for (RoomPlayer* player : {&m_x, &m_girl}) {
        std::vector<PlantCoCareStart> started;
        Until([&] { return !(started = player->Take<PlantCoCareStart>()).empty(); });
        EXPECT_EQ(started[0].game, PlantCoCareStart::kFlowerGame) << player->account;
    }

    const int32_t ripeAt = PlantGrowthPointsOf(17, 0);
    const PlantGameResult won{.pot = 3, .joint = 1, .won = 1, .house = PlantHouse::Love, .logJoint = 0};
    const PlantUpdateNotice grown = HousemateHears(won);
    // Both residents' games close by the result.
    std::vector<PlantCareFinished> finished;
    Until([&] { return !(finished = m_x.Take<PlantCareFinished>()).empty(); });
    EXPECT_EQ(finished[0].twoPerson, 1);
    EXPECT_EQ(finished[0].care, PlantCareCode::kCheerUp);
    // The housemate's comes over her own link, perhaps a moment later.
    Until([&] { return !(finished = m_girl.Take<PlantCareFinished>()).empty(); });
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_EQ(grown.growth, ripeAt * 2 / 5);

    // The player hears of the growth too, over his own link, perhaps after the housemate: it must not be taken for
    // an answer to her late result below.
    bool playerHeardTheGrowth = false;
    Until([&] {
        for (const PlantUpdateNotice& notice : m_x.Take<PlantUpdateNotice>())
            playerHeardTheGrowth |= notice.growth == grown.growth;
        return playerHeardTheGrowth;
    });
    m_girl.link->Send(won);
    m_x.heard.clear();
    // The housemate's late result: nothing more grows, and the plant wants no more cheering up.
    m_girl.link->Send(PlantInfoRequest{PlantHouse::Love});
    std::vector<PlantInfoReply> info;
    Until([&] { return !(info = m_girl.Take<PlantInfoReply>()).empty(); });
    ASSERT_EQ(info[0].entries.size(), 3u);
    EXPECT_EQ(info[0].entries[2].plant.growth, grown.growth);
    EXPECT_EQ(info[0].entries[2].plant.conditions[1], 0);
    EXPECT_TRUE(m_girl.Take<PlantCareFinished>().empty());
    EXPECT_TRUE(m_x.Take<PlantUpdateNotice>().empty());

    // Cheered up already: the next invitation is refused before the housemate is asked.
    m_x.link->Send(PlantJointCare{.pot = 3, .care = PlantCareCode::kCheerUp});
    std::vector<PlantCoCareStart> refused;
    Until([&] { return !(refused = m_x.Take<PlantCoCareStart>()).empty(); });
    EXPECT_EQ(refused[0].result, -2);
    EXPECT_TRUE(m_girl.Take<PlantCoCareInvite>().empty());
}

// Each resident plays a game of his own: a lost one fails the loser's part alone, and the other's game may still give
// the care; once both have lost, the care has failed for both.
TEST_F(StandInSharedGarden, ALostGameTogetherLeavesTheHousemateToPlayOn) {
    // One resident's result, and what x and the housemate then hear of the care's end (kNothing for no word), once
    // the server has dealt with it.
    static constexpr int32_t kNothing = 1;
    const auto play = [this](RoomPlayer& player, uint8_t pot, uint8_t won) {
        player.link->Send(PlantGameResult{.pot = pot, .joint = 1, .won = won, .house = PlantHouse::Love});
        // The player's question first, so that the result has been dealt with before the other's is answered.
        RoomPlayer& other = &player == &m_x ? m_girl : m_x;
        for (RoomPlayer* each : {&player, &other}) {
            each->link->Send(PlantInfoRequest{PlantHouse::Love});
            Until([&] { return !each->Take<PlantInfoReply>().empty(); });
        }
        std::vector<int32_t> heard;
        for (RoomPlayer* each : {&m_x, &m_girl}) {
            const auto finished = each->Take<PlantCareFinished>();
            heard.push_back(finished.empty() ? kNothing : finished[0].result);
        }
        return heard;
    };
    StartGameTogether(3);
    EXPECT_EQ(play(m_x, 3, 0), (std::vector{-2, kNothing})) << "x lost: the housemate plays on";
    EXPECT_EQ(play(m_girl, 3, 1), (std::vector{0, 0})) << "her game gives the care, for both";

    StartGameTogether(4);
    EXPECT_EQ(play(m_girl, 4, 0), (std::vector{kNothing, -2}));
    EXPECT_EQ(play(m_x, 4, 0), (std::vector{-2, kNothing})) << "both lost";
    EXPECT_EQ(play(m_girl, 4, 1), (std::vector{kNothing, kNothing})) << "a result after the care's end is too late";
}

// A want is cared for once. One who has lost his game together may cheer the plant up alone while the housemate
// still plays: whichever game is won first meets the want, and the other's win is refused and grows nothing more.
TEST_F(StandInSharedGarden, AWantIsMetOnceByTheFirstWonOfAGameAloneAndOneTogether) {
    // A win of one resident's game: its 13049 to the sender, and the pot's growth once the server has dealt with it.
    // What the other resident has heard of it meanwhile is put aside.
    const auto win = [this](RoomPlayer& player, uint8_t pot, uint8_t joint) {
        player.link->Send(PlantGameResult{.pot = pot, .joint = joint, .won = 1, .house = PlantHouse::Love});
        std::vector<PlantCareFinished> finished;
        Until([&] { return !(finished = player.Take<PlantCareFinished>()).empty(); });
        std::vector<PlantInfoReply> info;
        for (RoomPlayer* each : {&m_girl, &m_x}) {
            each->link->Send(PlantInfoRequest{PlantHouse::Love});
            Until([&] { return !(info = each->Take<PlantInfoReply>()).empty(); });
        }
        (&player == &m_x ? m_girl : m_x).Take<PlantCareFinished>();
        const auto entry = std::ranges::find(info[0].entries, pot, &PotEntry::pot);
        return std::pair{finished[0].result,
                         entry == info[0].entries.end() ? int64_t{-1} : int64_t{entry->plant.growth}};
    };
    for (const bool aloneFirst : {true, false}) {
        SCOPED_TRACE(aloneFirst ? "the game alone is won first" : "the game together is won first");
        const uint8_t pot = aloneFirst ? 3 : 4;
        StartGameTogether(pot);
        m_x.link->Send(PlantGameResult{.pot = pot, .joint = 1, .won = 0, .house = PlantHouse::Love});
        std::vector<PlantCareFinished> lost;
        Until([&] { return !(lost = m_x.Take<PlantCareFinished>()).empty(); });
        ASSERT_EQ(lost[0].result, -2);
        m_x.link->Send(PlantCare{.pot = pot, .care = PlantCareCode::kCheerUp, .house = PlantHouse::Love, .carer = "x"});
        std::vector<PlantCareReply> cared;
        Until([&] { return !(cared = m_x.Take<PlantCareReply>()).empty(); });
        ASSERT_EQ(cared[0].result, 0) << "the want is still there: x plays for it alone";

        const auto first = aloneFirst ? win(m_x, pot, 0) : win(m_girl, pot, 1);
        EXPECT_EQ(first.first, 0);
        EXPECT_EQ(first.second, PlantGrowthPointsOf(17, 0) * 2 / 5);
        const auto second = aloneFirst ? win(m_girl, pot, 1) : win(m_x, pot, 0);
        EXPECT_EQ(second.first, -1);
        EXPECT_EQ(second.second, first.second);
    }
}

// Only the answer to the invitation that the housemate has sent, and not taken back, gives the care: nobody pays for
// a fertiliser that they did not ask for.
TEST_F(StandInSharedGarden, AnAnswerGivesOnlyTheCareThatTheHousemateStillAsksFor) {
    HousemateHears(PlantSeed{.kind = 17, .pot = 3, .payment = PlantPayment::kGCoins, .house = PlantHouse::Love});
    CPlayerDirectory& players = m_server.State<CPlayerDirectory>();
    PlayerSheet& inviter = players.OfAccount("x").sheet;
    PlayerSheet& invitee = players.OfAccount("girl-x").sheet;
    inviter.m_nGCoin = invitee.m_nGCoin = 1000;
    const PlantCoCareAnswer yes{.accepted = 1, .pot = 3, .care = PlantCareCode::kFertilise};
    const auto invite = [this] {
        m_x.link->Send(PlantJointCare{.pot = 3, .care = PlantCareCode::kFertilise});
        Until([&] { return !m_girl.Take<PlantCoCareInvite>().empty(); });
    };
    // The housemate's answer, and what the pot then holds, once the server has dealt with it.
    const auto answer = [this](const PlantCoCareAnswer& given) {
        m_girl.link->Send(given);
        m_girl.link->Send(PlantInfoRequest{PlantHouse::Love});
        std::vector<PlantInfoReply> info;
        Until([&] { return !(info = m_girl.Take<PlantInfoReply>()).empty(); });
        return info[0].entries[2].plant;
    };

    // Unasked; another care than the one asked for; asked, and taken back before the answer.
    answer(yes);
    ASSERT_EQ(inviter.m_nGCoin, 1000);
    invite();
    EXPECT_EQ(answer({.accepted = 1, .pot = 3, .care = PlantCareCode::kWater}).conditions[3], 1);
    m_x.link->Send(PlantCoCareCancel{});
    std::vector<PlantCoCareStart> cancelled;
    Until([&] { return !(cancelled = m_girl.Take<PlantCoCareStart>()).empty(); });
    EXPECT_EQ(cancelled[0].result, -6);
    EXPECT_EQ(answer(yes).conditions[2], 1);
    EXPECT_EQ(inviter.m_nGCoin, 1000);
    EXPECT_EQ(invitee.m_nGCoin, 1000);
    EXPECT_TRUE(m_x.Take<PlantCareFinished>().empty());
    EXPECT_TRUE(m_girl.Take<PlantCareFinished>().empty());

    // The invitation that is still open: each pays, and hears the balance.
    m_x.heard.clear();
    m_girl.heard.clear();
    invite();
    EXPECT_EQ(answer(yes).conditions[2], 0);
    for (RoomPlayer* player : {&m_x, &m_girl}) {
        std::vector<BalancesAck> balances;
        Until([&] { return !(balances = player->Take<BalancesAck>()).empty(); });
        EXPECT_EQ(balances[0].gCoins, 500) << player->account;
        std::vector<PlantCareFinished> finished;
        Until([&] { return !(finished = player->Take<PlantCareFinished>()).empty(); });
        EXPECT_EQ(finished[0].care, PlantCareCode::kFertilise) << player->account;
    }
}

// A resident whose game together can tell no result any more has lost it: he has gone out of the house, or has opened
// a game alone in its place. The housemate plays on; once she has lost too, the care has failed, and a win that he
// sends for it later gives nothing.
TEST_F(StandInSharedGarden, OneWhoLeavesOrPlaysAloneHasLostHisGameTogether) {
    // A result of `player`'s, and what he then hears of the care's end and sees of the pot's want.
    const auto play = [this](RoomPlayer& player, uint8_t pot, uint8_t won) {
        player.link->Send(PlantGameResult{.pot = pot, .joint = 1, .won = won, .house = PlantHouse::Love});
        player.link->Send(PlantInfoRequest{PlantHouse::Love});
        std::vector<PlantInfoReply> info;
        Until([&] { return !(info = player.Take<PlantInfoReply>()).empty(); });
        const std::vector<PlantCareFinished> finished = player.Take<PlantCareFinished>();
        const auto entry = std::ranges::find(info[0].entries, pot, &PotEntry::pot);
        return std::pair{finished.empty() ? std::optional<int32_t>{} : finished[0].result,
                         entry == info[0].entries.end() ? -1 : int{entry->plant.conditions[1]}};
    };
    for (const bool leaves : {true, false}) {
        SCOPED_TRACE(leaves ? "x leaves the house" : "x opens a game alone");
        const uint8_t pot = leaves ? 3 : 4;
        StartGameTogether(pot);
        if (leaves) {
            m_x.link->Send(LoveHouseLeave{});
            Until([&] { return !m_x.Take<LoveHouseLeaveReply>().empty(); });
            m_x.link->Send(LoveHouseEnter{});
            Until([&] { return !m_x.Take<LoveHouseEnterReply>().empty(); });
        } else {
            m_x.link->Send(
                PlantCare{.pot = pot, .care = PlantCareCode::kCheerUp, .house = PlantHouse::Love, .carer = "x"});
            Until([&] { return !m_x.Take<PlantCareReply>().empty(); });
        }
        EXPECT_EQ(play(m_girl, pot, 0), std::pair(std::optional<int32_t>{-2}, 1));
        EXPECT_EQ(play(m_x, pot, 1), std::pair(std::optional<int32_t>{}, 1)) << "the care has failed";
    }
}

// A care together is refused while the housemate, a player, is not in the house.
TEST_F(StandInSharedGarden, ACareTogetherWantsTheHousemateInTheHouse) {
    m_girl.link->Send(LoveHouseLeave{});
    Until([&] { return !m_girl.Take<LoveHouseLeaveReply>().empty(); });
    m_x.link->Send(PlantJointCare{.pot = 1, .care = PlantCareCode::kCheerUp});
    std::vector<PlantCoCareStart> refused;
    Until([&] { return !(refused = m_x.Take<PlantCoCareStart>()).empty(); });
    EXPECT_EQ(refused[0].result, -3);
}

class StandInLonePlants : public StandInPlants {
protected:
    StandInLonePlants() : StandInPlants("single-ann") {}
};

class StandInFullGarden : public StandInPlants {
protected:
    StandInFullGarden() : StandInPlants("house3-ann") {}
};

// The love house's plants as the stand-in sets them up stand at the stage that their points reach.
TEST_F(StandInFullGarden, EachPlantStandsAtTheStageOfItsPoints) {
    const PlantInfoReply info = Ask<PlantInfoReply>(PlantInfoRequest{PlantHouse::Love});
    ASSERT_EQ(info.entries.size(), 6u);
    std::set<uint8_t> stages;
    for (const PotEntry& entry : info.entries) {
        const PlantSlot& plant = entry.plant;
        const int32_t points = PlantGrowthPointsOf(plant.kind, info.ReadTail(PlantHouse::Love)->style);
        const uint8_t reached = plant.growth >= points ? 3 : plant.growth * 2 >= points ? 2 : 1;
        EXPECT_EQ(plant.stage, reached) << int{entry.pot} << ": " << plant.growth << "/" << points;
        EXPECT_LE(plant.growth, points) << int{entry.pot};
        stages.insert(plant.stage);
    }
    EXPECT_EQ(stages, (std::set<uint8_t>{1, 2, 3}));
}

TEST_F(StandInLonePlants, APlayerWithoutALoveHouseSowsNone) {
    const PlantSeed seed{.kind = 17, .pot = 3, .payment = PlantPayment::kGCoins, .house = PlantHouse::Love};
    EXPECT_EQ(Ask<PlantSowReply>(seed).result, -4);
}

}  // namespace
