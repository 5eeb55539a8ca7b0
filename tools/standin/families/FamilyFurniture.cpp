#include <algorithm>
#include <iterator>

#include "standin/Families.h"
#include "standin/FamilyPeople.h"
#include "standin/StandIn.h"

// Who is in a family room, and the furniture that a family owns and places there.

namespace {

constexpr int32_t kNoPermission = 1;
constexpr uint8_t kHead = 255, kVice = 2;
/// The codes of the furniture kinds start here; each kind's first code is the piece that every family has.
constexpr std::array<int32_t, 5> kKindBases = {0, 200, 300, 400, 500};
constexpr int32_t kFirstPropCode = 601;

/// The kind of a piece that a family may own, or none for a prop.
std::optional<size_t> KindOf(int32_t code) {
    constexpr int32_t kLastSignInBoard = 200;
    if (code < 1 || code >= kFirstPropCode) return std::nullopt;
    return code <= kLastSignInBoard ? 0 : static_cast<size_t>((code - 1) / 100 - 1);
}

/// Guests of other families, who sit in the home family's room and so not in their own family's.
const FamilyRoomEntry kGuests[] = {
    {.familyId = kRivalFamilyId, .duty = kVice, .name = "黑曜", .level = 88, .sex = kMale},
    {.familyId = kDawnFamilyId, .duty = kVice, .name = "流星", .level = 30, .sex = kMale},
    {.familyId = FamilyRecord::kNoFamily, .duty = 0, .name = "路过的", .level = 200, .sex = kFemale},
};

/// The room that the sender is in: the one entered last, else their own family's.
int32_t RoomOf(CSession& session) {
    const PlayerSheet& sheet = PlayerOf(session).sheet;
    const auto& inRoom = ClansOf(session).inRoom;
    const auto found = inRoom.find(sheet.m_szName);
    return found != inRoom.end() ? found->second : sheet.m_nFamilyId;
}

FamilyRoomEntry EntryOf(const PlayerSheet& sheet) {
    const bool member = !sheet.m_szFamilyName.empty() && sheet.m_bFamilyMember;
    return {.familyId = member ? sheet.m_nFamilyId : FamilyRecord::kNoFamily,
            .duty = sheet.m_byFamilyRole,
            .name = sheet.m_szName,
            .level = sheet.m_wLevel,
            .sex = sheet.m_bySex};
}

/// The players of the directory in the room, then the family's own roster, who are always there but for the guests
/// who sit in the home room. A player of the directory who has a roster's name stands for it, and is where he is.
std::vector<FamilyRoomEntry> PeopleIn(CSession& session, int32_t familyId) {
    std::vector<FamilyRoomEntry> people;
    const std::string& own = PlayerOf(session).Name();
    const auto& inRoom = ClansOf(session).inRoom;
    for (const StandInPlayer& player : PlayersOf(session).All()) {
        const auto found = inRoom.find(player.Name());
        const bool there = found != inRoom.end() ? found->second == familyId : player.Name() == own;
        if (there && player.IsOnline()) people.push_back(EntryOf(player.sheet));
    }
    if (const FamilyRecord* family = ClansOf(session).Find(familyId)) {
        for (const FamilyMember& member : family->members) {
            const bool away = PlayersOf(session).Find(member.name) ||
                              (familyId != kHomeFamilyId &&
                               std::ranges::find(kGuests, member.name, &FamilyRoomEntry::name) != std::end(kGuests));
            if (!away)
                people.push_back({familyId, member.duty, member.name, static_cast<uint16_t>(member.level), member.sex});
        }
    }
    if (familyId == kHomeFamilyId) people.insert(people.end(), std::begin(kGuests), std::end(kGuests));
    return people;
}

void SendPeople(CSession& session) {
    // In two parts, as a long list comes.
    const std::vector<FamilyRoomEntry> people = PeopleIn(session, RoomOf(session));
    const auto half = people.begin() + static_cast<ptrdiff_t>(people.size() / 2);
    if (half != people.begin()) session.Send(FamilyRoomListAck{true, {people.begin(), half}});
    session.Send(FamilyRoomListAck{false, {half, people.end()}});
}

void SendFurniture(CSession& session, const FamilyFurnitureReq& request) {
    StandInClans& clans = ClansOf(session);
    if (!clans.Find(request.familyId)) return session.Send(FamilyFurnitureAck{kFamilyDatabaseError});
    FamilyFurnitureAck ack;
    const StandInClans::Goods& goods = clans.goods[request.familyId];
    for (const int32_t code : goods.owned) {
        const auto kind = KindOf(code);
        ack.pieces.push_back({code, kind && goods.placed[*kind] == code});
    }
    session.Send(ack);
}

/// A kind's default piece, or one of the kind that the family owns, takes its place; any other code leaves the kind
/// as it was.
void Place(StandInClans::Goods& goods, size_t kind, int32_t code) {
    if (code == kKindBases[kind]) goods.placed[kind] = 0;
    else if (KindOf(code) == kind && std::ranges::find(goods.owned, code) != goods.owned.end())
        goods.placed[kind] = code;
}

void SaveDisposal(CSession& session, const FamilyDisposalReq& request) {
    const PlayerSheet& sheet = PlayerOf(session).sheet;
    const bool manages = !sheet.m_szFamilyName.empty() && sheet.m_bFamilyMember &&
                         (sheet.m_byFamilyRole == kHead || sheet.m_byFamilyRole == kVice);
    if (!manages || !ClansOf(session).Find(sheet.m_nFamilyId)) return session.Send(FamilyDisposalAck{kNoPermission});
    StandInClans::Goods& goods = ClansOf(session).goods[sheet.m_nFamilyId];
    Place(goods, 0, request.signInBoard);
    Place(goods, 1, request.messageBoard);
    Place(goods, 2, request.noticeBoard);
    Place(goods, 3, request.clock);
    Place(goods, 4, request.treasury);
    session.Send(FamilyDisposalAck{0});
}

}  // namespace

void ServeFamilyFurniture(CStandIn& server) {
    server.On<FamilyRoomListReq>(SendPeople);
    server.On<FamilyFurnitureReq>(SendFurniture);
    server.On<FamilyDisposalReq>(SaveDisposal);
    server.On<FamilyItemsReq>([](CSession& session) {
        const PlayerSheet& sheet = PlayerOf(session).sheet;
        const auto& goods = ClansOf(session).goods;
        const auto found = goods.find(sheet.m_nFamilyId);
        const bool member = !sheet.m_szFamilyName.empty() && sheet.m_bFamilyMember;
        // The props alone; furniture is the 7588 list's.
        std::vector<int32_t> props;
        if (member && found != goods.end()) {
            std::ranges::copy_if(found->second.owned, std::back_inserter(props),
                                 [](int32_t code) { return code > 600; });
        }
        session.Send(FamilyItemsAck{0, std::move(props)});
    });
}
