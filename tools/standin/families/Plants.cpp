#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include "data/house/PlantTables.h"
#include "net/msg/Plant.h"
#include "standin/Families.h"
#include "standin/LoveHouses.h"
#include "standin/PlantGrowth.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

// One plant a player, in the own house's pot. It is sown with coins, gold leaves or one of the flower seeds and grows
// with each care (see PlantGrowth) until it is ripe; a harvest leaves a sprout that grows again. Friends water it or
// pick its fruit, and the owner's grow log tells of them. The computer players' plants wait to be watered and picked.
// The love house's six pots are its own (CLoveHouses): either resident sows the empty ones and harvests the ripe ones,
// and cares for them alone or both together: watering and fertilising together are done as soon as both agree, the
// insects and the cheering up by a game. What a harvest gives comes by mail where its dialog says so: to the harvester,
// and from the love house to both residents. A mystery fruit tree's seed comes up as one of four fruit trees, whose
// harvest is that fruit's badge.
namespace {

using PlantGrowth::GainOf, PlantGrowth::kRipe, PlantGrowth::kSeedling;

constexpr uint8_t kPot = 1;
/// The own house's pot is of the plain style.
constexpr uint8_t kOwnStyle = 0;
constexpr uint8_t kFirstFlower = 19, kLastFlower = 22;
/// What a mystery fruit tree's seed comes up as, in turn: the apple, peach, banana and cherry trees.
constexpr std::array<uint8_t, 4> kMysteryFruitTrees{3, 8, 11, 12};
constexpr int32_t kClaimAmount = 50;  ///< G coins, which the draw shows.
constexpr int32_t kFertiliserPrice = 500;

/// The house's discount that the pot information tells (code 0: none).
constexpr int32_t kPricePercent = 100;

namespace Condition {
constexpr size_t kInsects = 0, kUnhappy = 1, kFertiliser = 2, kWater = 3;
}

namespace Sow {
constexpr int32_t kBadKind = -1, kTaken = -2, kTooPoor = -3, kNotResident = -4, kNoSeed = -8;
}
namespace Care {
constexpr int32_t kDoneToday = -1, kTooPoor = -2, kBadPlant = -3, kRipe = -6, kEnoughWater = -8;
}
/// The refusals of a care together.
namespace CoCare {
constexpr int32_t kBadPlant = -1, kCaredFor = -2, kAway = -3, kRefused = -4, kTooPoor = -5, kCancelled = -6;
}
/// The refusals of a care's game.
namespace CareFinished {
constexpr int32_t kBadPlant = -1, kFailed = -2;
}
namespace Harvest {
constexpr int32_t kBadPlant = -1, kUnripe = -2, kPicked = -4, kNoPlayer = -5;
}

struct Garden {
    PlantSlot plant;
    uint8_t wetness = 0;
    std::array<int32_t, PlantInfoReply::kSeededFlowers> seeds{1, 0, 0, 0};
    std::deque<GrowLogReply::Entry> log;  ///< Newest first.
    std::set<std::string> pickedBy;       ///< Since the plant last ripened.
    bool mystery = false;                 ///< The plant came up from a mystery fruit tree's seed.
};

/// A care together that both residents have agreed to and whose game has begun. Each resident who is a player plays a
/// game of his own: the first won game gives the care, for both; a lost one ends only the loser's part, and the care
/// fails once every game has been lost.
struct JointCare {
    uint8_t pot = 0;
    uint8_t care = 0;
    /// The residents whose game has not told its result yet.
    std::set<std::string> playing;
};

/// An invitation to care together that the housemate has not answered yet: a player's, or the computer housemate's
/// own question.
struct JointInvitation {
    std::string inviter;
    uint8_t pot = 0;
    uint8_t care = 0;
};

/// The game that a care alone has opened and that has not been won yet: for which pot of which house, and which want.
/// A client plays one game at a time and closes one when it opens the next; a session's state.
struct GameAlone {
    struct Opened {
        PlantHouse house = PlantHouse::Single;
        uint8_t pot = 0;
        uint8_t care = 0;
    };
    std::optional<Opened> opened;
};

/// Every player's garden, by account id.
struct Gardens {
    std::map<int32_t, Garden> byAccount;
    /// The G coins of the lucky draw offered after a harvest and not yet claimed, by account id.
    std::map<int32_t, int32_t> offeredDraws;
    /// The love-house pots, by house id and pot number, whose plant came up from a mystery fruit tree's seed.
    std::map<std::pair<int32_t, uint8_t>, bool> mysteryPots;
    /// The care together under way in each love house, by house id.
    std::map<int32_t, JointCare> jointCares;
    /// The invitation to care together that waits for its answer in each love house, by house id.
    std::map<int32_t, JointInvitation> invitations;
    /// How many mystery fruit trees have come up, which decides the next one's fruit.
    size_t mysteryTrees = 0;
};

bool IsKnownKind(uint8_t kind) {
    return (kind >= 1 && kind <= 10) || (kind >= 17 && kind <= kLastFlower);
}

/// The condition that a care answers; none for a code that is no care.
std::optional<size_t> ConditionOf(uint8_t care) {
    switch (care) {
    case PlantCareCode::kWater: return Condition::kWater;
    case PlantCareCode::kFertilise: return Condition::kFertiliser;
    case PlantCareCode::kCheerUp: return Condition::kUnhappy;
    case PlantCareCode::kKillInsects: return Condition::kInsects;
    default: return std::nullopt;
    }
}

/// A plant that has just been sown, or has sprouted again after its harvest: thirsty, sad and hungry.
/// A plant of that kind begins again, as a seedling that wants water.
void SproutAgain(PlantSlot& plant) {
    plant.stage = kSeedling;
    plant.growth = 0;
    plant.conditions = {0, 1, 1, 1};
}

PlantSlot Sprout(uint8_t kind) {
    PlantSlot plant{.kind = kind};
    SproutAgain(plant);
    return plant;
}

Garden& GardenOf(CSession& session, StandInPlayer& player) {
    auto& gardens = session.Server().State<Gardens>().byAccount;
    auto [found, made] = gardens.try_emplace(player.accountId);
    if (made && player.IsComputer()) {
        // Their plants are there to be tended by visitors: ripe or nearly, and dry.
        const bool ripe = player.accountId % 2 == 0;
        const auto kind = static_cast<uint8_t>(1 + player.accountId % 10);
        const uint8_t stage = ripe ? kRipe : PlantGrowth::kGrowing;
        found->second.plant = {.kind = kind,
                               .stage = stage,
                               .growth = PlantGrowth::PointsOfStage(kind, kOwnStyle, stage),
                               .conditions = {0, 0, 0, 1}};
    }
    if (made && !player.IsComputer()) {
        // Who came by before: enough visits for two pages of the log.
        const char* visitors[] = {"小月", "阿峰", "糖糖", "夜风", "美嘉", "阿乐", "小月", "阿峰"};
        for (size_t i = 0; i < std::size(visitors); ++i) {
            found->second.log.push_back(
                {"", static_cast<uint8_t>(kFirstFlower + i % 4), static_cast<uint8_t>(i % 3 == 0), visitors[i]});
        }
    }
    return found->second;
}

Garden& OwnGarden(CSession& session) {
    return GardenOf(session, PlayerOf(session));
}

PotEntry EntryOf(const Garden& garden) {
    return {kPot, garden.plant};
}

/// What the residents hear of a plant that has changed since it was at the previous stage.
PlantUpdateNotice ChangeOf(uint8_t pot, const PlantSlot& plant, PlantHouse house, uint8_t previous) {
    PlantUpdateNotice notice{pot, plant.kind, plant.stage, plant.growth, {}};
    notice.WritePreviousStage(house, previous);
    return notice;
}

/// The points that a plant has after a care of that gain: no more than ripe ones.
int32_t GrowthAfter(const PlantSlot& plant, uint8_t style, int32_t gain) {
    return std::min(plant.growth + gain, PlantGrowth::RipeAt(plant.kind, style));
}

/// What the own plant wants at a new stage: every care, and insects come to it, for the worm game.
constexpr std::array<uint8_t, 4> kOwnPlantWants{1, 1, 1, 1};

/// Adds care points and moves the plant on to the stage that they reach; true if it has. A ripe plant wants nothing;
/// one that has grown into a new stage wants what `wantsThen` says.
bool AddGrowth(PlantSlot& plant, uint8_t style, int32_t gain, const std::array<uint8_t, 4>& wantsThen) {
    plant.growth = GrowthAfter(plant, style, gain);
    const uint8_t stage = PlantGrowth::StageAt(plant.kind, style, plant.growth);
    if (stage == plant.stage) return false;
    plant.stage = stage;
    plant.conditions = stage == kRipe ? std::array<uint8_t, 4>{} : wantsThen;
    return true;
}

/// Adds care points; a plant that passes a stage wants all its care again. Tells the owner, if online.
void Grow(CSession& session, Garden& garden, int32_t gain) {
    PlantSlot& plant = garden.plant;
    const uint8_t previous = plant.stage;
    if (AddGrowth(plant, kOwnStyle, gain, kOwnPlantWants)) {
        // The soil dries with each stage, so that a flower takes its water again.
        garden.wetness = 0;
        garden.pickedBy.clear();
    }
    session.Send(ChangeOf(kPot, plant, PlantHouse::Single, previous));
}

StandInLoveHouse* LoveHouseOf(CSession& session) {
    return session.Server().State<CLoveHouses>().Of(session);
}

/// A love-house pot that exists and holds a plant.
PlantSlot* LovePlant(StandInLoveHouse& house, uint8_t pot) {
    if (pot < 1 || pot > kPotCount || house.garden.pots[pot - 1].kind == 0) return nullptr;
    return &house.garden.pots[pot - 1];
}

/// Both residents of the love house hear of it: the player and the housemate, if inside.
void TellResidents(CSession& session, const CMsg& msg) {
    session.Send(msg);
    session.Server().State<CLoveHouses>().ToHousemate(session, msg);
}

/// A love-house plant grows as the own one does; both residents hear of it.
void GrowTogether(CSession& session, StandInLoveHouse& house, uint8_t pot, int32_t gain) {
    PlantSlot& plant = house.garden.pots[pot - 1];
    const uint8_t previous = plant.stage;
    // A love-house plant at a new stage wants the cares of a sprout.
    AddGrowth(plant, house.style, gain, Sprout(1).conditions);
    TellResidents(session, ChangeOf(pot, plant, PlantHouse::Love, previous));
}

PlantInfoReply InfoFor(CSession& session, PlantHouse house) {
    PlantInfoReply reply;
    PlantInfoReply::Tail tail;
    if (StandInLoveHouse* love = LoveHouseOf(session); love && house == PlantHouse::Love) {
        for (uint8_t pot = 1; pot <= kPotCount; ++pot) {
            if (love->garden.pots[pot - 1].kind != 0) reply.entries.push_back({pot, love->garden.pots[pot - 1]});
        }
        tail.style = love->style;
    }
    if (house == PlantHouse::Single) {
        const Garden& garden = OwnGarden(session);
        if (garden.plant.kind != 0) reply.entries.push_back(EntryOf(garden));
        tail.wetness = garden.wetness;
        tail.seeds = garden.seeds;
    }
    reply.WriteTail(house, tail);
    return reply;
}

/// What the plant choice quotes for the kind asked for, in the coins of the payment, or in gold leaves: nothing for a
/// kind that it does not list, or one that gold leaves do not buy.
std::optional<int32_t> PriceOf(uint8_t kind, uint8_t payment) {
    for (size_t entry = 0; entry < kPlantListSize; ++entry) {
        if (PlantListKind(entry) != kind) continue;
        const int32_t price = payment == PlantPayment::kGoldLeaves ? kPlantLeafPrices[entry] : kPlantPrices[entry];
        if (price == kNoLeafPrice) return std::nullopt;
        return ScaledBy(price, kPricePercent);
    }
    return std::nullopt;
}

/// Whether the plant in a pot of that house came up from a mystery fruit tree's seed; only for a pot that the house
/// has (the love house's only for one of its residents).
bool& MysteryMark(CSession& session, PlantHouse house, uint8_t pot) {
    if (house == PlantHouse::Single) return OwnGarden(session).mystery;
    return session.Server().State<Gardens>().mysteryPots[{LoveHouseOf(session)->id, pot}];
}

/// The empty pot that a seed goes into: the own house's one pot, or one of the love house's, which either resident
/// sows. Null, with the refusal, for a pot that holds a plant already or that is not there.
PlantSlot* EmptyPotFor(CSession& session, const PlantSeed& request, int32_t& refusal) {
    refusal = Sow::kTaken;
    if (request.house == PlantHouse::Single) {
        Garden& garden = OwnGarden(session);
        return request.pot == kPot && garden.plant.kind == 0 ? &garden.plant : nullptr;
    }
    StandInLoveHouse* house = LoveHouseOf(session);
    if (!house) {
        refusal = Sow::kNotResident;
        return nullptr;
    }
    if (request.pot < 1 || request.pot > kPotCount || house->garden.pots[request.pot - 1].kind != 0) return nullptr;
    return &house->garden.pots[request.pot - 1];
}

PlantSowReply SowFor(CSession& session, const PlantSeed& request) {
    Garden& garden = OwnGarden(session);
    PlayerSheet& sheet = PlayerOf(session).sheet;
    const bool mystery = request.kind == PlantSeed::kAnyKind;
    size_t& mysteryTrees = session.Server().State<Gardens>().mysteryTrees;
    const uint8_t kind = mystery ? kMysteryFruitTrees[mysteryTrees % kMysteryFruitTrees.size()] : request.kind;
    if (!mystery && !IsKnownKind(kind)) return {Sow::kBadKind};
    int32_t refusal = 0;
    PlantSlot* pot = EmptyPotFor(session, request, refusal);
    if (!pot) return {refusal};

    // The mystery fruit tree is priced as itself, whichever kind it then grows into.
    const std::optional<int32_t> quoted = PriceOf(request.kind, request.payment);
    if (request.payment != PlantPayment::kSeed && !quoted) return {Sow::kBadKind};
    const int32_t price = request.payment == PlantPayment::kSeed ? 0 : *quoted;
    const auto pay = [&](int32_t& balance) {
        if (balance < price) return false;
        balance -= price;
        return true;
    };
    switch (request.payment) {
    case PlantPayment::kSeed: {
        if (kind < kFirstFlower || garden.seeds[kind - kFirstFlower] <= 0) return {Sow::kNoSeed};
        --garden.seeds[kind - kFirstFlower];
        break;
    }
    case PlantPayment::kGCoins:
        if (!pay(sheet.m_nGCoin)) return {Sow::kTooPoor};
        break;
    case PlantPayment::kMCoins:
        if (!pay(sheet.m_nMCoin)) return {Sow::kTooPoor};
        break;
    case PlantPayment::kGoldLeaves:
        if (!pay(sheet.m_nYPoint)) return {Sow::kTooPoor};
        break;
    default: return {Sow::kTooPoor};
    }
    *pot = Sprout(kind);
    if (mystery) ++mysteryTrees;
    MysteryMark(session, request.house, request.pot) = mystery;
    if (request.house == PlantHouse::Single) {
        // A new plant starts in dry soil, as it wants its water.
        garden.wetness = 0;
        garden.pickedBy.clear();
    }
    return {.result = 0, .entry = {request.pot, *pot}, .price = price, .payment = request.payment};
}

/// The answer to a seed; in the love house both residents then hear of the new plant, which the answer alone does not
/// put into the scene.
void SowAndTell(CSession& session, const PlantSeed& request) {
    const PlantSowReply reply = SowFor(session, request);
    session.Send(reply);
    if (reply.result == 0 && request.house == PlantHouse::Love)
        TellResidents(session, ChangeOf(reply.entry.pot, reply.entry.plant, PlantHouse::Love, 0));
}

PlantCareReply CareReply(const Garden& garden, uint8_t care, int32_t gain, const std::string& carer) {
    return {.result = 0,
            .pot = kPot,
            .care = care,
            .gained = gain,
            .growth = garden.plant.growth,
            .wetness = garden.wetness,
            .carer = carer};
}

/// A friend's plant, watered from the grow panel: the owner's log hears of it.
void WaterFriend(CSession& session, const PlantCare& request) {
    StandInPlayer& own = PlayerOf(session);
    StandInPlayer* owner = PlayersOf(session).Find(request.carer);
    if (!owner || owner == &own) return session.Send(PlantCareReply{Care::kBadPlant});
    Garden& garden = GardenOf(session, *owner);
    if (garden.plant.kind == 0) return session.Send(PlantCareReply{Care::kBadPlant});
    if (garden.plant.conditions[Condition::kWater] == 0) return session.Send(PlantCareReply{Care::kEnoughWater});
    garden.plant.conditions[Condition::kWater] = 0;
    const int32_t gain = GainOf(garden.plant.kind, kOwnStyle, PlantGrowth::kFriendWaterShare);
    AddGrowth(garden.plant, kOwnStyle, gain, kOwnPlantWants);
    garden.log.push_front({"", garden.plant.kind, 0, own.Name()});
    const Garden& mine = OwnGarden(session);
    PlantCareReply reply = CareReply(garden, PlantCareCode::kFriendWater, gain, owner->Name());
    reply.wetness = mine.wetness;
    session.Send(reply);
}

/// A care that the player gives alone: what it refuses, or the share of the ripe points that it grows the plant by (0
/// for the games, whose points come with their result). The same for the own house's plant and for the love house's.
struct CareTaken {
    int32_t result = 0;
    int32_t share = 0;
};

CareTaken TakeCare(PlantSlot& plant, uint8_t care, PlayerSheet& sheet) {
    if (plant.stage >= kRipe) return {Care::kRipe};
    const auto needs = [&](size_t condition) { return plant.conditions[condition] != 0; };
    switch (care) {
    case PlantCareCode::kWater:
        if (!needs(Condition::kWater)) return {Care::kEnoughWater};
        plant.conditions[Condition::kWater] = 0;
        return {.share = PlantGrowth::kWaterShare};
    case PlantCareCode::kFertilise:
        if (!needs(Condition::kFertiliser)) return {Care::kDoneToday};
        if (sheet.m_nGCoin < kFertiliserPrice) return {Care::kTooPoor};
        sheet.m_nGCoin -= kFertiliserPrice;
        plant.conditions[Condition::kFertiliser] = 0;
        return {.share = PlantGrowth::kFertiliseShare};
    case PlantCareCode::kCheerUp:
    case PlantCareCode::kKillInsects:
        // The game decides; its result comes with 13048.
        if (!needs(care == PlantCareCode::kCheerUp ? Condition::kUnhappy : Condition::kInsects))
            return {Care::kDoneToday};
        return {};
    default: return {Care::kBadPlant};
    }
}

/// The worm game kills the insects; every other game cheers the plant up.
uint8_t GameCare(uint8_t care) {
    return care == PlantCareCode::kKillInsects ? PlantCareCode::kKillInsects : PlantCareCode::kCheerUp;
}

size_t ConditionOfGame(uint8_t care) {
    return GameCare(care) == PlantCareCode::kKillInsects ? Condition::kInsects : Condition::kUnhappy;
}

/// A resident's part in the care together under way in the house is over without a result of his: his game has
/// ended as a lost one, and the housemate plays on. Once nobody plays, the care has failed.
void EndPartTogether(CStandIn& server, const StandInLoveHouse& house, const std::string& name) {
    auto& cares = server.State<Gardens>().jointCares;
    const auto pending = cares.find(house.id);
    if (pending == cares.end()) return;
    pending->second.playing.erase(name);
    if (pending->second.playing.empty()) cares.erase(pending);
}

/// A care alone opens its game in place of any other that the player had open: the client closes that one, a game
/// together too, and its result does not come.
void OpenGameAlone(CSession& session, const StandInLoveHouse& house, uint8_t pot, uint8_t care) {
    session.State<GameAlone>().opened = {PlantHouse::Love, pot, care};
    EndPartTogether(session.Server(), house, PlayerOf(session).Name());
}

/// Whether `result`, of a game alone, is the result of the game that a care alone has opened: the same house, pot and
/// want. A won game is over.
bool TakeResultAlone(CSession& session, const PlantGameResult& result) {
    std::optional<GameAlone::Opened>& opened = session.State<GameAlone>().opened;
    if (!opened || opened->house != result.house || opened->pot != result.pot ||
        ConditionOfGame(opened->care) != ConditionOfGame(result.care))
        return false;
    if (result.won != 0) opened.reset();
    return true;
}

/// A love-house plant cared for by one of its residents alone; both hear of its growth.
void LoveCareFor(CSession& session, const PlantCare& request) {
    StandInLoveHouse* house = LoveHouseOf(session);
    PlantSlot* plant = house ? LovePlant(*house, request.pot) : nullptr;
    if (!plant) return session.Send(PlantCareReply{Care::kBadPlant});
    const CareTaken taken = TakeCare(*plant, request.care, PlayerOf(session).sheet);
    if (taken.result != 0) return session.Send(PlantCareReply{taken.result});
    if (taken.share == 0) OpenGameAlone(session, *house, request.pot, request.care);
    const int32_t gain = taken.share == 0 ? 0 : GainOf(plant->kind, house->style, taken.share);
    session.Send(PlantCareReply{.result = 0,
                                .pot = request.pot,
                                .care = request.care,
                                .gained = gain,
                                .growth = GrowthAfter(*plant, house->style, gain)});
    if (gain != 0) GrowTogether(session, *house, request.pot, gain);
}

void CareFor(CSession& session, const PlantCare& request) {
    StandInPlayer& own = PlayerOf(session);
    if (request.carer != own.Name()) return WaterFriend(session, request);
    if (request.house == PlantHouse::Love) return LoveCareFor(session, request);
    Garden& garden = OwnGarden(session);
    PlantSlot& plant = garden.plant;
    if (request.pot != kPot || plant.kind == 0) return session.Send(PlantCareReply{Care::kBadPlant});
    const CareTaken taken = TakeCare(plant, request.care, own.sheet);
    if (taken.result != 0) return session.Send(PlantCareReply{taken.result});
    if (taken.share == 0) {
        session.State<GameAlone>().opened = {PlantHouse::Single, kPot, request.care};
        return session.Send(CareReply(garden, request.care, 0, own.Name()));
    }
    // One watering makes the soil as wet as the plant wants it, so that a flower takes its other cares now.
    if (request.care == PlantCareCode::kWater) garden.wetness = PlantWetnessNeed(plant.kind);
    // The answer tells the points after the care, from which the result dialog counts those still wanted; the plant
    // then grows by them.
    const int32_t gain = GainOf(plant.kind, kOwnStyle, taken.share);
    PlantCareReply reply = CareReply(garden, request.care, gain, own.Name());
    reply.growth = GrowthAfter(plant, kOwnStyle, gain);
    session.Send(reply);
    Grow(session, garden, gain);
}

/// Whether the plant still has the want that a game answers. Two games may be under way for one want, the residents'
/// own or one alone beside one together: the first that is won meets it, and the plant grows once for it.
bool WantsGame(const PlantSlot& plant, uint8_t care) {
    return plant.conditions[ConditionOfGame(care)] != 0;
}

/// The residents who pay their share of a fertiliser given together: those who are players.
std::vector<StandInPlayer*> PayersOf(CSession& session, const StandInLoveHouse& house) {
    std::vector<StandInPlayer*> payers;
    for (const std::string& resident : house.residents) {
        StandInPlayer* player = resident.empty() ? nullptr : PlayersOf(session).Find(resident);
        if (player && !player->IsComputer()) payers.push_back(player);
    }
    return payers;
}

/// The residents who are players and in the house: those who play a game of a care together.
std::set<std::string> PlayersInside(CSession& session, const StandInLoveHouse& house) {
    std::set<std::string> inside;
    for (const StandInPlayer* player : PayersOf(session, house)) {
        if (house.inside.contains(player->Name())) inside.insert(player->Name());
    }
    return inside;
}

/// Why the session's player and the housemate cannot care for that pot's plant together now, or 0: the plant must
/// want the care, the housemate must be in the house, and for fertiliser each of them who is a player must have its
/// price. The computer housemate too is at hand only while she is in this house: not before she has come in, nor
/// after she has gone out, nor while she is at home in another player's.
int32_t JointRefusal(CSession& session, StandInLoveHouse& house, uint8_t pot, uint8_t care) {
    const PlantSlot* plant = LovePlant(house, pot);
    const std::optional<size_t> condition = ConditionOf(care);
    if (!plant || !condition) return CoCare::kBadPlant;
    if (!house.inside.contains(house.HousemateOf(PlayerOf(session).Name()))) return CoCare::kAway;
    if (plant->stage >= kRipe || plant->conditions[*condition] == 0) return CoCare::kCaredFor;
    if (care == PlantCareCode::kFertilise) {
        for (const StandInPlayer* payer : PayersOf(session, house)) {
            if (payer->sheet.m_nGCoin < kFertiliserPrice) return CoCare::kTooPoor;
        }
    }
    return 0;
}

/// A care together has been given: both residents hear of its result, in their result dialogs, and of the plant's
/// growth, which is the care's once.
void FinishTogether(CSession& session, StandInLoveHouse& house, uint8_t pot, uint8_t care, int32_t share) {
    PlantSlot& plant = house.garden.pots[pot - 1];
    plant.conditions[*ConditionOf(care)] = 0;
    const int32_t gain = GainOf(plant.kind, house.style, share);
    TellResidents(session, PlantCareFinished{.result = 0,
                                             .pot = pot,
                                             .care = care,
                                             .twoPerson = 1,
                                             .gained = gain,
                                             .growth = GrowthAfter(plant, house.style, gain)});
    GrowTogether(session, house, pot, gain);
}

/// Both residents have agreed to care for a plant together. Watering and fertilising are done at once, as each does
/// alone, and each player among them pays for the fertiliser as for one given alone; the insects and the cheering up
/// take a game, which both play.
void BeginTogether(CSession& session, StandInLoveHouse& house, uint8_t pot, uint8_t care) {
    if (const int32_t refusal = JointRefusal(session, house, pot, care))
        return TellResidents(session, PlantCoCareStart{refusal});
    switch (care) {
    case PlantCareCode::kWater: return FinishTogether(session, house, pot, care, PlantGrowth::kWaterShare);
    case PlantCareCode::kFertilise:
        for (StandInPlayer* payer : PayersOf(session, house)) {
            payer->sheet.m_nGCoin -= kFertiliserPrice;
            // The result of a care together takes nothing from the client's coins: it hears the new balance.
            if (payer->session) SendBalances(*payer->session);
        }
        return FinishTogether(session, house, pot, care, PlantGrowth::kFertiliseShare);
    default:
        session.Server().State<Gardens>().jointCares[house.id] = {pot, care, PlayersInside(session, house)};
        TellResidents(session,
                      PlantCoCareStart{.result = 0,
                                       .pot = pot,
                                       .game = care == PlantCareCode::kKillInsects ? PlantCoCareStart::kWormGame
                                                                                   : PlantCoCareStart::kFlowerGame});
    }
}

/// The result of a resident's game in the care together under way. A win gives the care, and both hear of it, which
/// closes a game that the other still plays; a loss is the loser's alone while the other plays on. A result from one
/// who plays no game of it (any more) is too late and changes nothing; one that names another pot than the care's is
/// refused to its sender, and the care goes on. A win for a want that a game alone has met meanwhile is refused, and
/// the care is over.
void JointGameResultFor(CSession& session, StandInLoveHouse& house, const PlantGameResult& result) {
    auto& cares = session.Server().State<Gardens>().jointCares;
    const auto pending = cares.find(house.id);
    const std::string& name = PlayerOf(session).Name();
    if (pending == cares.end() || !pending->second.playing.contains(name)) return;
    const PlantSlot* plant = LovePlant(house, result.pot);
    if (pending->second.pot != result.pot || !plant) return session.Send(PlantCareFinished{CareFinished::kBadPlant});
    if (result.won != 0) {
        const uint8_t care = pending->second.care;
        cares.erase(pending);
        if (!WantsGame(*plant, care)) return session.Send(PlantCareFinished{CareFinished::kBadPlant});
        return FinishTogether(session, house, result.pot, care, PlantGrowth::kGameShare);
    }
    EndPartTogether(session.Server(), house, name);
    session.Send(PlantCareFinished{CareFinished::kFailed});
}

void LoveGameResultFor(CSession& session, const PlantGameResult& result) {
    StandInLoveHouse* house = LoveHouseOf(session);
    if (house && result.joint == 1) return JointGameResultFor(session, *house, result);
    PlantSlot* plant = house ? LovePlant(*house, result.pot) : nullptr;
    if (!plant || !TakeResultAlone(session, result)) return session.Send(PlantCareFinished{CareFinished::kBadPlant});
    if (result.won == 0) return session.Send(PlantCareFinished{CareFinished::kFailed});
    if (!WantsGame(*plant, result.care)) return session.Send(PlantCareFinished{CareFinished::kBadPlant});
    plant->conditions[ConditionOfGame(result.care)] = 0;
    const int32_t gain = GainOf(plant->kind, house->style, PlantGrowth::kGameShare);
    session.Send(PlantCareFinished{.result = 0,
                                   .pot = result.pot,
                                   .care = GameCare(result.care),
                                   .gained = gain,
                                   .growth = GrowthAfter(*plant, house->style, gain)});
    GrowTogether(session, *house, result.pot, gain);
}

/// The invitation goes to the housemate, unless the care cannot be given together now; the computer housemate agrees
/// at once.
void JointCareFor(CSession& session, const PlantJointCare& request) {
    StandInLoveHouse* house = LoveHouseOf(session);
    if (!house) return session.Send(PlantCoCareStart{CoCare::kBadPlant});
    if (const int32_t refusal = JointRefusal(session, *house, request.pot, request.care))
        return session.Send(PlantCoCareStart{refusal});
    session.Send(PlantCoCareInviteReply{0});
    const std::string& mate = house->HousemateOf(PlayerOf(session).Name());
    if (mate == StandInLoveHouse::kComputerHousemate) return BeginTogether(session, *house, request.pot, request.care);
    InvitedToCareTogether(session.Server(), *house, PlayerOf(session).Name(), request.pot, request.care);
    session.Server().State<CLoveHouses>().ToHousemate(session, PlantCoCareInvite{request.pot, request.care});
}

/// The answer to the housemate's invitation: the care together begins, or the inviter hears the refusal. The housemate
/// must have asked for just that care and not taken it back: an answer to anything else would give a care, and take
/// the fertiliser's price from the residents, that nobody asked for. The computer housemate's question is asked so too.
void JointCareAnswerFor(CSession& session, const PlantCoCareAnswer& answer) {
    StandInLoveHouse* house = LoveHouseOf(session);
    if (!house) return;
    const std::string& mate = house->HousemateOf(PlayerOf(session).Name());
    auto& invitations = session.Server().State<Gardens>().invitations;
    const auto asked = invitations.find(house->id);
    if (asked == invitations.end() || asked->second.inviter != mate || asked->second.pot != answer.pot ||
        asked->second.care != answer.care)
        return;
    invitations.erase(asked);
    if (answer.accepted == 0)
        return session.Server().State<CLoveHouses>().ToHousemate(session, PlantCoCareStart{CoCare::kRefused});
    BeginTogether(session, *house, answer.pot, answer.care);
}

/// The inviter takes the invitation back: the housemate hears so, and an answer that comes after it counts no more.
void CancelJointCareFor(CSession& session) {
    if (StandInLoveHouse* house = LoveHouseOf(session)) {
        auto& invitations = session.Server().State<Gardens>().invitations;
        if (const auto asked = invitations.find(house->id);
            asked != invitations.end() && asked->second.inviter == PlayerOf(session).Name())
            invitations.erase(asked);
    }
    session.Server().State<CLoveHouses>().ToHousemate(session, PlantCoCareStart{CoCare::kCancelled});
}

/// A mystery fruit tree is harvested for its fruit's badge, which the harvest dialog shows for the kind; it sends
/// nobody to the mailbox for it.
uint8_t HarvestModeOf(bool mystery) {
    return mystery ? PlantHarvestReply::kFruitBadge : PlantHarvestReply::kNormal;
}

/// The harvest's product into the player's mailbox, if the harvest's dialog sends the player there for it; the mail is
/// titled by the product, which is not always a fruit.
void MailHarvest(CSession& session, StandInPlayer& to, uint8_t kind) {
    if (!IsHarvestProductMailed(kind)) return;
    const std::string product(HarvestProductNameOf(kind));
    PostMail(session, to, "小屋管家", "收获的" + product, "这是你在小屋里收获的" + product + "，请收下。",
             {HarvestProductOf(kind), product, std::string(kForever)});
}

void LoveHarvestFor(CSession& session, const PlantHarvest& request) {
    StandInLoveHouse* house = LoveHouseOf(session);
    PlantSlot* plant = house ? LovePlant(*house, request.pot) : nullptr;
    if (!plant) return session.Send(PlantHarvestReply{Harvest::kBadPlant});
    if (plant->stage != kRipe) return session.Send(PlantHarvestReply{Harvest::kUnripe});
    const bool mystery = MysteryMark(session, PlantHouse::Love, request.pot);
    session.Send(
        PlantHarvestReply{.result = 0, .pot = request.pot, .kind = plant->kind, .mode = HarvestModeOf(mystery)});
    // The harvest's box, and the draw that its claim opens, stay up until the draw is claimed: the housemate waits.
    session.Server().State<CHousemateQuestions>().HoldUntil(session, PlantDrawClaim::kId);
    for (const std::string& resident : house->residents) {
        if (StandInPlayer* player = resident.empty() ? nullptr : PlayersOf(session).Find(resident))
            if (!mystery) MailHarvest(session, *player, plant->kind);
    }
    // As the own plant does, it sprouts again; both residents see the ripe plant go.
    SproutAgain(*plant);
    TellResidents(session, ChangeOf(request.pot, *plant, PlantHouse::Love, 0));
}

void GameResultFor(CSession& session, const PlantGameResult& result) {
    if (result.house == PlantHouse::Love) return LoveGameResultFor(session, result);
    Garden& garden = OwnGarden(session);
    if (garden.plant.kind == 0 || !TakeResultAlone(session, result))
        return session.Send(PlantCareFinished{CareFinished::kBadPlant});
    if (result.won == 0) return session.Send(PlantCareFinished{CareFinished::kFailed});
    garden.plant.conditions[ConditionOfGame(result.care)] = 0;
    const int32_t gain = GainOf(garden.plant.kind, kOwnStyle, PlantGrowth::kGameShare);
    session.Send(PlantCareFinished{.result = 0,
                                   .pot = kPot,
                                   .care = GameCare(result.care),
                                   .gained = gain,
                                   .growth = GrowthAfter(garden.plant, kOwnStyle, gain)});
    Grow(session, garden, gain);
}

/// The friend's nickname comes first when the player picks a friend's fruit; otherwise the player's own.
void HarvestFor(CSession& session, const PlantHarvest& request) {
    // The love house's form ends with an int32 house flag, whose first byte is read as the house.
    if (request.house == PlantHouse::Love) return LoveHarvestFor(session, request);
    StandInPlayer& own = PlayerOf(session);
    const bool friendPick = request.nickname != own.Name();
    StandInPlayer* owner = friendPick ? PlayersOf(session).Find(request.nickname) : &own;
    if (!owner) return session.Send(PlantHarvestReply{Harvest::kNoPlayer});
    Garden& garden = GardenOf(session, *owner);
    PlantSlot& plant = garden.plant;
    if (plant.kind == 0) return session.Send(PlantHarvestReply{Harvest::kBadPlant});
    if (plant.stage != kRipe) return session.Send(PlantHarvestReply{Harvest::kUnripe});
    if (friendPick && !garden.pickedBy.insert(own.Name()).second) {
        return session.Send(PlantHarvestReply{Harvest::kPicked});
    }
    session.Send(
        PlantHarvestReply{.result = 0, .pot = kPot, .kind = plant.kind, .mode = HarvestModeOf(garden.mystery)});
    if (friendPick) return garden.log.push_front({"", plant.kind, 1, own.Name()});
    if (!garden.mystery) MailHarvest(session, own, plant.kind);

    // The plant sprouts again.
    SproutAgain(plant);
    session.Send(ChangeOf(kPot, plant, PlantHouse::Single, 0));
}

/// The plant in a pot of the house that a request names: the own house's one pot or one of the love house's. Null for
/// an empty pot, one that is not there, or a love house that the player does not have.
PlantSlot* PlantIn(CSession& session, PlantHouse house, uint8_t pot) {
    if (house == PlantHouse::Love) {
        StandInLoveHouse* love = LoveHouseOf(session);
        return love ? LovePlant(*love, pot) : nullptr;
    }
    PlantSlot& own = OwnGarden(session).plant;
    return pot == kPot && own.kind != 0 ? &own : nullptr;
}

PlantRemoveReply RemoveFor(CSession& session, const PlantDestroy& request) {
    PlantSlot* plant = PlantIn(session, request.house, request.pot);
    if (!plant) return {PlantRemoveReply::kNoPlant};
    if (plant->stage == kRipe) return {PlantRemoveReply::kRipe};
    *plant = {};
    MysteryMark(session, request.house, request.pot) = false;
    return {.result = 0, .pot = request.pot};
}

GrowFriendsReply FriendsOf(CSession& session) {
    StandInPlayer& own = PlayerOf(session);
    // The friends first, then everyone the stand-in plays for, as the game's neighbours.
    std::vector<StandInPlayer*> neighbours;
    for (const std::string& name : own.friends) {
        if (StandInPlayer* player = PlayersOf(session).Find(name)) neighbours.push_back(player);
    }
    for (StandInPlayer& player : PlayersOf(session).All()) {
        if (player.IsComputer() && std::ranges::find(neighbours, &player) == neighbours.end()) {
            neighbours.push_back(&player);
        }
    }
    GrowFriendsReply reply;
    for (StandInPlayer* player : neighbours) {
        const Garden& garden = GardenOf(session, *player);
        const PlantSlot& plant = garden.plant;
        reply.entries.push_back(
            {.nickname = player->Name(),
             .mayWater = static_cast<uint8_t>(plant.kind != 0 && plant.conditions[Condition::kWater] != 0),
             .mayPick = static_cast<uint8_t>(plant.stage == kRipe && !garden.pickedBy.contains(own.Name())),
             .growth = plant.growth});
    }
    return reply;
}

}  // namespace

void InvitedToCareTogether(CStandIn& server, const StandInLoveHouse& house, const std::string& inviter, uint8_t pot,
                           uint8_t care) {
    server.State<Gardens>().invitations[house.id] = {inviter, pot, care};
}

uint8_t RipePlantsOf(CSession& session) {
    const auto ripe = [](const PlantSlot& plant) { return plant.kind != 0 && plant.stage == kRipe; };
    int count = ripe(OwnGarden(session).plant) ? 1 : 0;
    if (const StandInLoveHouse* house = LoveHouseOf(session))
        count += static_cast<int>(std::ranges::count_if(house->garden.pots, ripe));
    return static_cast<uint8_t>(count);
}

void ServePlants(CStandIn& server) {
    // A pot's dialog, a care's result or game, and the box that waits for the housemate, are up until the next request.
    for (const MsgId opens : {PlantInfoRequest::kId, PlantCare::kId, PlantGameResult::kId, PlantJointCare::kId})
        server.State<CHousemateQuestions>().WaitOverDialogsOf(opens);
    server.On<PlantInfoRequest>(
        [](CSession& session, const PlantInfoRequest& request) { session.Send(InfoFor(session, request.house)); });
    server.On<PlantSeed>(SowAndTell);
    server.On<PlantCare>([](CSession& session, const PlantCare& request) { CareFor(session, request); });
    // One who goes out has closed his game together with the house, and the box of an invitation: neither is answered.
    server.State<CLoveHouses>().ResidentLeft.Add([&server](const StandInLoveHouse& house, const std::string& name) {
        EndPartTogether(server, house, name);
        auto& invitations = server.State<Gardens>().invitations;
        if (const auto asked = invitations.find(house.id);
            asked != invitations.end() &&
            (asked->second.inviter == name || house.HousemateOf(asked->second.inviter) == name))
            invitations.erase(asked);
    });
    server.On<PlantGameResult>(
        [](CSession& session, const PlantGameResult& result) { GameResultFor(session, result); });
    server.On<PlantHarvest>([](CSession& session, const PlantHarvest& request) { HarvestFor(session, request); });
    server.On<PlantDestroy>(
        [](CSession& session, const PlantDestroy& request) { session.Send(RemoveFor(session, request)); });
    server.On<PlantHarvestClaim>([](CSession& session) {
        session.Server().State<Gardens>().offeredDraws[PlayerOf(session).accountId] = kClaimAmount;
        session.Send(PlantClaimOffer{0, kClaimAmount});
    });
    server.On<PlantDrawClaim>([](CSession& session, const PlantDrawClaim& claim) {
        StandInPlayer& own = PlayerOf(session);
        const auto offered = session.Server().State<Gardens>().offeredDraws.extract(own.accountId);
        if (!offered || claim.claim != 1) return;
        own.sheet.m_nGCoin += offered.mapped();
        // The client has only the drawn amount, not what it is paid in: the balances tell it the new G coins.
        SendBalances(session);
    });
    server.On<PlantJointCare>(JointCareFor);
    server.On<PlantCoCareAnswer>(JointCareAnswerFor);
    server.On<PlantCoCareCancel>(CancelJointCareFor);
    server.On<GrowLogRequest>([](CSession& session) {
        GrowLogReply reply;
        const Garden& garden = OwnGarden(session);
        reply.entries.assign(garden.log.begin(), garden.log.end());
        session.Send(reply);
    });
    server.On<GrowFriendsRequest>([](CSession& session) { session.Send(FriendsOf(session)); });
}
