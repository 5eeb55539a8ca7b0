#include "net/msg/Rankings.h"

#include <cmath>

#include "base/Format.h"
#include "data/angel/AngelPoints.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

// The nine rankings: computer dancers by place, and the own player placed in some of them.

namespace {

constexpr int32_t kIntegrateTotal = 95;

/// How many places a ranking has, and where the own player stands in it; 0 for not ranked. The level ranking places
/// the own player by experience instead (OwnPlace).
struct RankingSize {
    int32_t places;
    int32_t ownPlace;
};

constexpr std::array<RankingSize, kRankKinds> kSizes = {{
    {kIntegrateTotal, 42},  // Integrate
    {500, 0},               // Level
    {60, 0},                // Angel
    {30, 0},                // Win
    {120, 7},               // Charm
    {45, 0},                // Online
    {80, 0},                // Famous
    {23, 0},                // Admire
    {40, 0},                // Intimate
}};

RankingSize SizeOf(RankKind kind) {
    return kSizes[static_cast<size_t>(kind)];
}

/// The experience of the computer dancer at a place of the level ranking. The first places reach the master levels
/// and the emblems; below them it falls steadily, to that of a beginner at the last place.
int32_t ComputerExperience(int32_t place) {
    constexpr int32_t kTopPlaces = 15;
    if (place <= kTopPlaces) return 60'000'000 - (place - 1) * 2'000'000;
    constexpr double kBelowTop = 30'000'000, kLast = 1'000;
    const double along = static_cast<double>(place - kTopPlaces) / (SizeOf(RankKind::Level).places - kTopPlaces);
    return static_cast<int32_t>(kBelowTop * std::pow(kLast / kBelowTop, along));
}

/// Where the own player stands: in the level ranking below every computer dancer who has more experience, and out of
/// it past its last place.
int32_t OwnPlace(const StandInPlayer& own, RankKind kind) {
    const RankingSize size = SizeOf(kind);
    if (kind != RankKind::Level) return size.ownPlace;
    int32_t place = 1;
    while (place <= size.places && ComputerExperience(place) > own.sheet.m_nExp) ++place;
    return place <= size.places ? place : 0;
}

/// Who holds a place; `own` is set for the own player's.
struct Holder {
    std::string name;
    uint8_t gender;
    const StandInPlayer* own = nullptr;
};

Holder HolderOf(CSession& session, RankKind kind, int32_t place) {
    const StandInPlayer& own = PlayerOf(session);
    if (place == OwnPlace(own, kind)) return {own.Name(), own.sheet.m_bySex, &own};
    return {Format("舞者%d", place), static_cast<uint8_t>(place % 2)};
}

IntegrateRankEntry IntegrateAt(const Holder& holder, int32_t place) {
    IntegrateRankEntry entry{.nickname = holder.name, .gender = holder.gender, .entryFlag = 1, .rank = place};
    // Some have risen, some have fallen. The own player's places are those that the other rankings give, and where
    // he has none the low rankings count 1000, the others 0, which his row shows as no place. The list shows those
    // counts as they are, so the computer dancers have a place in every ranking.
    entry.lastRank = std::max(place + place % 5 - 2, 1);
    for (size_t index = 0; index < entry.standings.size(); ++index) {
        const auto other = static_cast<RankKind>(index + 1);
        const int32_t standing =
            holder.own ? OwnPlace(*holder.own, other) : (place * 7 + static_cast<int32_t>(index) * 13) % 60 + 1;
        entry.standings[index] = standing != 0 ? standing : index < 5 ? 0 : 1000;
    }
    return entry;
}

LevelRankEntry LevelAt(const Holder& holder, int32_t place) {
    const int32_t experience = holder.own ? holder.own->sheet.m_nExp : ComputerExperience(place);
    return {.rank = place, .nickname = holder.name, .gender = holder.gender, .experience = experience, .entryFlag = 1};
}

/// The angel points of the computer dancer at a place of the angel ranking: past the top rank's threshold at the first
/// place, falling to a new angel's few at the last. Each stands at the rank that his points have reached.
TwoValueRankEntry AngelAt(const Holder& holder, int32_t place) {
    constexpr double kFirst = 36'000, kLast = 10;
    const double along = static_cast<double>(place - 1) / (SizeOf(RankKind::Angel).places - 1);
    const auto points = static_cast<int32_t>(kFirst * std::pow(kLast / kFirst, along));
    return {.rank = place,
            .nickname = holder.name,
            .gender = holder.gender,
            .entryFlag = 1,
            .value1 = AngelRankReachedBy(static_cast<uint32_t>(points)),
            .value2 = points};
}

/// Wins and games played.
TwoValueRankEntry WinsAt(const Holder& holder, int32_t place) {
    return {.rank = place,
            .nickname = holder.name,
            .gender = holder.gender,
            .entryFlag = 1,
            .value1 = 1000 - place * 3,
            .value2 = 2000 - place * 5};
}

OneValueRankEntry OneValueAt(const Holder& holder, int32_t place) {
    return {.rank = place, .nickname = holder.name, .gender = holder.gender, .entryFlag = 1, .value = 100'000 / place};
}

IntimateRankEntry IntimateAt(const Holder& holder, int32_t place) {
    return {.rank = place,
            .nickname1 = holder.name,
            .nickname2 = Format("密友%d", place),
            .gender = holder.gender,
            .entryFlag = 1,
            .intimacy = 8000 - place * 150};
}

template <class Req, class Ack, class Make>
void ServePage(CStandIn& server, RankKind kind, Make make) {
    server.On<Req>([kind, make](CSession& session, const Req& request) {
        Ack ack;
        const int64_t first = int64_t{std::max(request.page, 0)} * kRankPageSize + 1;
        for (int64_t place = first; place < first + kRankPageSize && place <= SizeOf(kind).places; ++place) {
            const auto number = static_cast<int32_t>(place);
            ack.entries.push_back(make(HolderOf(session, kind, number), number));
        }
        session.Send(ack);
    });
}

void SendOwnPlace(CSession& session, const OwnRankReq& request) {
    const auto index = static_cast<size_t>(request.kind);
    const int32_t place = index < kSizes.size() ? OwnPlace(PlayerOf(session), request.kind) : 0;
    if (place == 0) return session.Send(OwnRankAck{1, {}});
    const Holder own = HolderOf(session, request.kind, place);
    CByteWriter entry;
    switch (request.kind) {
    case RankKind::Integrate: WriteRecord(entry, IntegrateAt(own, place)); break;
    case RankKind::Level: WriteRecord(entry, LevelAt(own, place)); break;
    default: WriteRecord(entry, OneValueAt(own, place)); break;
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
    server.On<RankTotalReq>([](CSession& session) { session.Send(RankTotalAck{kIntegrateTotal}); });
}
