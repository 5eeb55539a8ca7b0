#include <algorithm>
#include <map>

#include "net/msg/Hunt.h"
#include "net/msg/Player.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/Rooms.h"
#include "standin/StandIn.h"

// The monster handbook: how far each player has tamed each of the 23 monsters. A newcomer has met a few of them, two
// of which, one a high-level monster, are ready to be tamed. Taming spends the points; a monster tamed with a name
// joins the player's pets. A hunting ball is equipped in a room, from the bag.
namespace {

namespace BallResult {
constexpr int32_t kDone = 0, kNotABall = -1, kNotInRoom = -2, kNoBall = -3;
}

namespace Result {
constexpr int32_t kDone = 0, kFailed = 1, kNoSuchMonster = -1, kNotReady = -2, kAlreadyTamed = -3, kBadName = -4,
                  kNameTaken = -5, kTooManyPets = -6;
}

using MonsterValues = std::array<int16_t, kMonsterCount>;
/// Monster n becomes a pet of kind 1000144 + n.
constexpr int32_t kPetKindBeforeFirst = 1000144;
constexpr int16_t kFullTaming = 100;

/// By monster number: 100 is full, 0 seen and no more.
MonsterValues NewcomersValues() {
    MonsterValues values = Filled<kMonsterCount>(int16_t{-1});
    for (const auto& [number, value] : {std::pair{1, 100}, {2, 45}, {3, 0}, {5, 80}, {9, 10}, {18, 100}})
        values[static_cast<size_t>(number - 1)] = static_cast<int16_t>(value);
    return values;
}

MonsterValues& ValuesOf(CSession& session) {
    auto& all = session.Server().State<std::map<int32_t, MonsterValues>>();
    return all.try_emplace(PlayerOf(session).accountId, NewcomersValues()).first->second;
}

int32_t Tame(CSession& session, const TameReq& request) {
    if (request.monster < 1 || request.monster > kMonsterCount) return Result::kNoSuchMonster;
    int16_t& value = ValuesOf(session)[request.monster - 1u];
    if (value < kFullTaming) return Result::kNotReady;
    const int32_t kind = kPetKindBeforeFirst + request.monster;
    std::vector<CPetInfo>& pets = PlayerOf(session).sheet.pets;
    const bool kept = std::ranges::any_of(pets, [&](const CPetInfo& pet) { return pet.m_nKind == kind; });
    if (!request.nickname) {
        if (!kept) return Result::kFailed;
        value = 0;
        return Result::kDone;
    }
    const std::string& name = *request.nickname;
    if (kept) return Result::kAlreadyTamed;
    if (name.empty() || name.size() > kMaxNicknameBytes) return Result::kBadName;
    if (std::ranges::any_of(pets, [&](const CPetInfo& pet) { return pet.m_szName == name; })) return Result::kNameTaken;
    if (pets.size() >= kPetSlotCount) return Result::kTooManyPets;

    CPetInfo pet{.m_nKind = kind, .m_byStage = 1, .m_bMonster = true};
    pet.m_nCode = pets.empty() ? 1 : std::ranges::max(pets, {}, &CPetInfo::m_nCode).m_nCode + 1;
    pet.m_szName = name;
    pet.m_szExpiry = "2031年1月1日";
    pet.m_state = PetState::Resting;
    pet.m_byLevel = 1;
    pet.m_wSatiety = pet.m_wMood = pet.m_wActionPoints = 60;
    pets.push_back(std::move(pet));
    value = 0;
    return Result::kDone;
}

EquipBallAck EquipBall(CSession& session, const EquipBallReq& request) {
    StandInPlayer& player = PlayerOf(session);
    if (!session.Server().State<CStandInRooms>().RoomOf(player)) return {BallResult::kNotInRoom};
    // Putting the ball away leaves none equipped.
    if (request.ballItem == kNoItem) return {BallResult::kDone, 0};
    if (std::ranges::find(kBallItems, request.ballItem) == kBallItems.end()) return {BallResult::kNotABall};
    int32_t count = 0;
    for (const CBagItem& item : player.bag)
        count += item.code == request.ballItem ? std::max<int16_t>(item.count, 0) : 0;
    if (count == 0) return {BallResult::kNoBall};
    return {BallResult::kDone, count};
}

}  // namespace

void ServeMonsterBook(CStandIn& server) {
    server.On<EquipBallReq>(
        [](CSession& session, const EquipBallReq& request) { session.Send(EquipBall(session, request)); });
    server.On<MonsterBookReq>([](CSession& session) { session.Send(MonsterBookAck{ValuesOf(session)}); });
    server.On<TameReq>([](CSession& session, const TameReq& request) {
        const int32_t result = Tame(session, request);
        if (result == Result::kDone && request.nickname) SendOwnRecord(session);
        session.Send(TameAck{result});
    });
}
