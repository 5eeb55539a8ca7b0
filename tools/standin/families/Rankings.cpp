#include "net/msg/Rankings.h"

#include <cmath>

#include "base/Format.h"
#include "data/angel/AngelPoints.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

// The nine rankings. One cast of computer dancers, 舞者1 to 舞者500, stands in all of them: the level ranking orders
// the whole cast by number, each other ranking the first of them by a standing of its own, and the overall ranking
// lists those who stand in all seven rankings that its columns show, each with his places there. The own player takes
// his place in a ranking and moves everyone below him down by one.

namespace {

/// How many computer dancers a ranking has, and where the own player stands in it; 0 for not ranked. The level ranking
/// places the own player by experience instead (OwnPlace), and the overall ranking by whether he stands in the seven.
struct RankingSize {
    int32_t places;
    int32_t ownPlace;
};

/// The smallest of the seven rankings holds just the dancers of the overall one.
constexpr int32_t kOverallDancers = 95;

constexpr std::array<RankingSize, kRankKinds> kSizes = {{
    {kOverallDancers, 42},  // Integrate
    {500, 0},               // Level
    {100, 45},              // Angel
    {120, 38},              // Win
    {120, 7},               // Charm
    {150, 50},              // Online
    {110, 40},              // Famous
    {kOverallDancers, 44},  // Admire
    {40, 0},                // Intimate
}};

RankingSize SizeOf(RankKind kind) {
    return kSizes[static_cast<size_t>(kind)];
}

/// The rankings whose places the overall ranking shows, in its columns' order.
constexpr std::array<RankKind, IntegrateRankEntry::kStandings> kStandingKinds = {
    RankKind::Level,  RankKind::Angel,  RankKind::Win,   RankKind::Charm,
    RankKind::Online, RankKind::Famous, RankKind::Admire};

/// Each ranking's order of its dancers before the own player joins it: the dancer at each place from 1, and the place
/// of each dancer, 0 where he has none. The level ranking orders them by number; each other one by number give or take
/// a few places, differently in each, so that a dancer who leads the cast leads most rankings but not all alike.
struct CastOrder {
    std::vector<int32_t> dancerAt, placeOf;
};

CastOrder OrderCast(RankKind kind) {
    const int32_t places = SizeOf(kind).places;
    CastOrder order;
    order.dancerAt.resize(static_cast<size_t>(places) + 1);
    for (int32_t place = 1; place <= places; ++place) order.dancerAt[static_cast<size_t>(place)] = place;
    if (kind != RankKind::Level) {
        constexpr int32_t kLeeway = 12;
        const auto salt = static_cast<int32_t>(kind) * 5;
        const auto standing = [&](int32_t dancer) { return dancer + (dancer * 7 + salt) % kLeeway; };
        std::stable_sort(order.dancerAt.begin() + 1, order.dancerAt.end(),
                         [&](int32_t a, int32_t b) { return standing(a) < standing(b); });
    }
    order.placeOf.assign(SizeOf(RankKind::Level).places + 1, 0);
    for (int32_t place = 1; place <= places; ++place) order.placeOf[static_cast<size_t>(order.dancerAt[place])] = place;
    return order;
}

const CastOrder& CastOrderOf(RankKind kind) {
    static const auto orders = [] {
        std::array<CastOrder, kRankKinds> all;
        for (size_t index = 0; index < all.size(); ++index) all[index] = OrderCast(static_cast<RankKind>(index));
        return all;
    }();
    return orders[static_cast<size_t>(kind)];
}

/// The experience of the dancer at a place of the level ranking. The first places reach the master levels and the
/// emblems; below them it falls steadily, to that of a beginner at the last place.
int32_t ComputerExperience(int32_t place) {
    constexpr int32_t kTopPlaces = 15;
    if (place <= kTopPlaces) return 60'000'000 - (place - 1) * 2'000'000;
    constexpr double kBelowTop = 30'000'000, kLast = 1'000;
    const double along = static_cast<double>(place - kTopPlaces) / (SizeOf(RankKind::Level).places - kTopPlaces);
    return static_cast<int32_t>(kBelowTop * std::pow(kLast / kBelowTop, along));
}

int32_t OwnPlace(const StandInPlayer& own, RankKind kind);

/// Whether the own player stands in every ranking that the overall one shows.
bool StandsInAllSeven(const StandInPlayer& own) {
    return std::ranges::all_of(kStandingKinds, [&](RankKind kind) { return OwnPlace(own, kind) != 0; });
}

/// Where the own player stands: in the level ranking below every computer dancer who has more experience, and out of
/// it past its last place; in the overall ranking only if he stands in all seven. A beginner stands in none.
int32_t OwnPlace(const StandInPlayer& own, RankKind kind) {
    if (IsBeginner(own)) return 0;
    const RankingSize size = SizeOf(kind);
    if (kind == RankKind::Integrate) return StandsInAllSeven(own) ? size.ownPlace : 0;
    if (kind != RankKind::Level) return size.ownPlace;
    int32_t place = 1;
    while (place <= size.places && ComputerExperience(place) > own.sheet.m_nExp) ++place;
    return place <= size.places ? place : 0;
}

/// How many places a ranking has with the own player in it.
int32_t PlacesOf(const StandInPlayer& own, RankKind kind) {
    return SizeOf(kind).places + (OwnPlace(own, kind) != 0 ? 1 : 0);
}

/// Who holds a place: the own player, or a computer dancer with the place that he has among the dancers alone, which
/// the numbers of his row go by.
struct Holder {
    std::string name;
    uint8_t gender;
    int32_t castPlace;
    const StandInPlayer* own = nullptr;
};

Holder HolderOf(const StandInPlayer& own, RankKind kind, int32_t place) {
    const int32_t ownPlace = OwnPlace(own, kind);
    if (place == ownPlace) return {own.Name(), own.sheet.m_bySex, place, &own};
    const int32_t castPlace = ownPlace != 0 && place > ownPlace ? place - 1 : place;
    const int32_t dancer = kind == RankKind::Integrate ? castPlace : CastOrderOf(kind).dancerAt[castPlace];
    return {Format("舞者%d", dancer), static_cast<uint8_t>(dancer % 2), castPlace};
}

/// A computer dancer's place in a ranking, with the own player in it; 0 where he has none.
int32_t DancerPlace(const StandInPlayer& own, RankKind kind, int32_t dancer) {
    const int32_t castPlace = CastOrderOf(kind).placeOf[static_cast<size_t>(dancer)];
    const int32_t ownPlace = OwnPlace(own, kind);
    return castPlace != 0 && ownPlace != 0 && castPlace >= ownPlace ? castPlace + 1 : castPlace;
}

IntegrateRankEntry IntegrateAt(const StandInPlayer& own, const Holder& holder, int32_t place) {
    IntegrateRankEntry entry{.nickname = holder.name, .gender = holder.gender, .entryFlag = 1, .rank = place};
    // Some have risen, some have fallen.
    entry.lastRank = std::max(place + place % 5 - 2, 1);
    // Where the own player stands in no ranking, his own row counts 1000 for the low rankings and 0 for the others,
    // which it shows as no place; the list shows every count as it is, and everyone in it stands in all seven.
    for (size_t index = 0; index < kStandingKinds.size(); ++index) {
        const RankKind kind = kStandingKinds[index];
        const int32_t standing = holder.own ? OwnPlace(own, kind) : DancerPlace(own, kind, holder.castPlace);
        entry.standings[index] = standing != 0 ? standing : index < 5 ? 0 : 1000;
    }
    return entry;
}

LevelRankEntry LevelAt(const StandInPlayer&, const Holder& holder, int32_t place) {
    const int32_t experience = holder.own ? holder.own->sheet.m_nExp : ComputerExperience(holder.castPlace);
    return {.rank = place, .nickname = holder.name, .gender = holder.gender, .experience = experience, .entryFlag = 1};
}

/// The angel points of the dancer at a place of the angel ranking: past the top rank's threshold at the first place,
/// falling to a new angel's few at the last. Each stands at the rank that his points have reached.
TwoValueRankEntry AngelAt(const StandInPlayer&, const Holder& holder, int32_t place) {
    constexpr double kFirst = 36'000, kLast = 10;
    const double along = static_cast<double>(holder.castPlace - 1) / (SizeOf(RankKind::Angel).places - 1);
    const auto points = static_cast<int32_t>(kFirst * std::pow(kLast / kFirst, along));
    return {.rank = place,
            .nickname = holder.name,
            .gender = holder.gender,
            .entryFlag = 1,
            .value1 = AngelRankReachedBy(static_cast<uint32_t>(points)),
            .value2 = points};
}

/// Wins and games played.
TwoValueRankEntry WinsAt(const StandInPlayer&, const Holder& holder, int32_t place) {
    return {.rank = place,
            .nickname = holder.name,
            .gender = holder.gender,
            .entryFlag = 1,
            .value1 = 1000 - holder.castPlace * 3,
            .value2 = 2000 - holder.castPlace * 5};
}

OneValueRankEntry OneValueAt(const StandInPlayer&, const Holder& holder, int32_t place) {
    return {.rank = place,
            .nickname = holder.name,
            .gender = holder.gender,
            .entryFlag = 1,
            .value = 100'000 / holder.castPlace};
}

IntimateRankEntry IntimateAt(const StandInPlayer&, const Holder& holder, int32_t place) {
    return {.rank = place,
            .nickname1 = holder.name,
            .nickname2 = Format("密友%d", holder.castPlace),
            .gender = holder.gender,
            .entryFlag = 1,
            .intimacy = 8000 - holder.castPlace * 150};
}

template <class Req, class Ack, class Make>
void ServePage(CStandIn& server, RankKind kind, Make make) {
    server.On<Req>([kind, make](CSession& session, const Req& request) {
        const StandInPlayer& own = PlayerOf(session);
        Ack ack;
        const int64_t first = int64_t{std::max(request.page, 0)} * kRankPageSize + 1;
        for (int64_t place = first; place < first + kRankPageSize && place <= PlacesOf(own, kind); ++place) {
            const auto number = static_cast<int32_t>(place);
            ack.entries.push_back(make(own, HolderOf(own, kind, number), number));
        }
        session.Send(ack);
    });
}

void SendOwnPlace(CSession& session, const OwnRankReq& request) {
    const StandInPlayer& own = PlayerOf(session);
    const auto index = static_cast<size_t>(request.kind);
    const int32_t place = index < kSizes.size() ? OwnPlace(own, request.kind) : 0;
    if (place == 0) return session.Send(OwnRankAck{1, {}});
    const Holder holder = HolderOf(own, request.kind, place);
    CByteWriter entry;
    switch (request.kind) {
    case RankKind::Integrate: WriteRecord(entry, IntegrateAt(own, holder, place)); break;
    case RankKind::Level: WriteRecord(entry, LevelAt(own, holder, place)); break;
    case RankKind::Angel: WriteRecord(entry, AngelAt(own, holder, place)); break;
    case RankKind::Win: WriteRecord(entry, WinsAt(own, holder, place)); break;
    case RankKind::Intimate: WriteRecord(entry, IntimateAt(own, holder, place)); break;
    default: WriteRecord(entry, OneValueAt(own, holder, place)); break;
    }
    session.Send(OwnRankAck{0, entry.Take()});
}

}  // namespace

void ServeRankings(CStandIn& server) {
    ServePage<IntegrateRankReq, IntegrateRankAck>(server, RankKind::Integrate, IntegrateAt);
    ServePage<LevelRankReq, LevelRankAck>(server, RankKind::Level, LevelAt);
    ServePage<AngelRankReq, AngelRankAck>(server, RankKind::Angel, AngelAt);
    ServePage<WinRankReq, WinRankAck>(server, RankKind::Win, WinsAt);
    ServePage<CharmRankReq, CharmRankAck>(server, RankKind::Charm, OneValueAt);
    ServePage<OnlineRankReq, OnlineRankAck>(server, RankKind::Online, OneValueAt);
    ServePage<FamousRankReq, FamousRankAck>(server, RankKind::Famous, OneValueAt);
    ServePage<AdmireRankReq, AdmireRankAck>(server, RankKind::Admire, OneValueAt);
    ServePage<IntimateRankReq, IntimateRankAck>(server, RankKind::Intimate, IntimateAt);
    server.On<OwnRankReq>(SendOwnPlace);
    server.On<RankTotalReq>(
        [](CSession& session) { session.Send(RankTotalAck{PlacesOf(PlayerOf(session), RankKind::Integrate)}); });
}
