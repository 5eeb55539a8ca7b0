#include "net/msg/Rankings.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/Format.h"
#include "data/angel/AngelPoints.h"
#include "net/msg/Card.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

// The nine rankings. One cast of computer dancers, 舞者1 to 舞者500, stands in all of them: the level ranking orders
// the whole cast by number, each other ranking the first of them by a standing of its own, and the overall ranking
// lists those who stand in all seven rankings that its columns show, each with his places there, in order of the sum
// of those places. The own player takes his place in a ranking by his own figure, the one that his card shows (in the
// overall ranking by the sum of his places), and moves everyone below him down by one.

namespace {

/// The smallest of the seven rankings holds just the dancers of the overall one.
constexpr int32_t kOverallDancers = 95;

/// How many computer dancers a ranking has, and how its figure falls from the first of them to the last, each a
/// share of the one above. The overall ranking goes by the places in the others, and the level ranking has a fall of
/// its own (ComputerExperience).
struct Board {
    int32_t cast;
    double first = 0, last = 0;
};

constexpr std::array<Board, kRankKinds> kBoards = {{
    {kOverallDancers},              // Integrate
    {500},                          // Level: experience
    {100, 36'000, 10},              // Angel: angel points
    {120, 1'000, 5},                // Win: wins
    {120, 100'000, 20},             // Charm: charm points
    {150, 5'000, 2},                // Online: hours
    {110, 700'000, 50},             // Famous: fame points
    {kOverallDancers, 50'000, 20},  // Admire: flowers received
    {40, 7'850, 2'000},             // Intimate: intimacy
}};

const Board& BoardOf(RankKind kind) {
    return kBoards[static_cast<size_t>(kind)];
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
    const int32_t places = BoardOf(kind).cast;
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
    order.placeOf.assign(BoardOf(RankKind::Level).cast + 1, 0);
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
    const double along = static_cast<double>(place - kTopPlaces) / (BoardOf(RankKind::Level).cast - kTopPlaces);
    return static_cast<int32_t>(kBelowTop * std::pow(kLast / kBelowTop, along));
}

/// The figure that a ranking goes by, of the dancer at a place among the dancers alone.
int32_t CastFigure(RankKind kind, int32_t castPlace) {
    if (kind == RankKind::Level) return ComputerExperience(castPlace);
    const Board& board = BoardOf(kind);
    const double along = static_cast<double>(castPlace - 1) / (board.cast - 1);
    return static_cast<int32_t>(board.first * std::pow(board.last / board.first, along));
}

/// The own player as the rankings see him: his card, his place in each ranking, 0 for not ranked, and the computer
/// dancers of the overall ranking in its order without him.
struct Own {
    const StandInPlayer& player;
    PlayerCardAck card;
    std::array<int32_t, kRankKinds> places{};
    std::vector<int32_t> overallDancers;

    int32_t PlaceIn(RankKind kind) const { return places[static_cast<size_t>(kind)]; }
};

/// The figure that a ranking goes by, of the own player: the one that his card shows. He has no intimate friend
/// among the cast, so no pair of the intimate ranking is his.
std::optional<int32_t> OwnFigure(const Own& own, RankKind kind) {
    const PlayerSheet& sheet = own.card.sheet;
    switch (kind) {
    case RankKind::Level: return sheet.m_nExp;
    case RankKind::Angel: return sheet.m_nStepValue;
    case RankKind::Win: return sheet.m_nWins + sheet.m_nWins2;
    case RankKind::Charm: return own.card.card.charm;
    // The card tells the own player his hours online from his own record, which the card's does not carry.
    case RankKind::Online: return own.player.sheet.m_nOnlineMinutes / 60;
    case RankKind::Famous: return sheet.m_nFamePoints;
    case RankKind::Admire: return own.card.card.sendCount;
    default: return std::nullopt;
    }
}

/// Above every dancer whose figure is not greater than his own, and out of the ranking where no dancer's is.
int32_t PlaceByFigure(RankKind kind, int32_t figure) {
    const int32_t cast = BoardOf(kind).cast;
    int32_t place = 1;
    while (place <= cast && CastFigure(kind, place) > figure) ++place;
    return place <= cast ? place : 0;
}

/// How many places a ranking has with the own player in it: no more than the client pages, so that where he joins a
/// full ranking its last dancer drops out of it. The overall ranking has the dancers who stand in all seven.
int32_t PlacesOf(const Own& own, RankKind kind) {
    const int32_t cast =
        kind == RankKind::Integrate ? static_cast<int32_t>(own.overallDancers.size()) : BoardOf(kind).cast;
    return std::min(cast + (own.PlaceIn(kind) != 0 ? 1 : 0), kPagedRankPlaces);
}

/// A computer dancer's place in a ranking, with the own player in it; 0 where he has none.
int32_t DancerPlace(const Own& own, RankKind kind, int32_t dancer) {
    const int32_t castPlace = CastOrderOf(kind).placeOf[static_cast<size_t>(dancer)];
    const int32_t ownPlace = own.PlaceIn(kind);
    const int32_t place = castPlace != 0 && ownPlace != 0 && castPlace >= ownPlace ? castPlace + 1 : castPlace;
    return place <= PlacesOf(own, kind) ? place : 0;
}

/// What the overall ranking orders by: the sum of the seven places, then the level place, then the name.
struct OverallKey {
    int32_t sum, levelPlace;
    std::string name;

    auto operator<=>(const OverallKey&) const = default;
};

/// The overall ranking's key of one who stands in all seven rankings; none of one who misses a ranking.
template <class PlaceIn>
std::optional<OverallKey> OverallKeyOf(std::string name, PlaceIn placeIn) {
    OverallKey key{.sum = 0, .levelPlace = placeIn(RankKind::Level), .name = std::move(name)};
    for (const RankKind kind : kStandingKinds) {
        const int32_t place = placeIn(kind);
        if (place == 0) return std::nullopt;
        key.sum += place;
    }
    return key;
}

std::string DancerName(int32_t dancer) {
    return Format("舞者%d", dancer);
}

/// The own player's place in the overall ranking is the one that his sum gives him among the dancers, who are ordered
/// by theirs; out of it where his sum falls past the last dancer's, or where he misses one of the seven.
void PlaceInTheOverallRanking(Own& own) {
    std::vector<std::pair<OverallKey, int32_t>> dancers;
    for (int32_t dancer = 1; dancer <= BoardOf(RankKind::Level).cast; ++dancer) {
        const auto key =
            OverallKeyOf(DancerName(dancer), [&](RankKind kind) { return DancerPlace(own, kind, dancer); });
        if (key) dancers.emplace_back(*key, dancer);
    }
    std::ranges::sort(dancers);
    own.overallDancers.clear();
    for (const auto& [key, dancer] : dancers) own.overallDancers.push_back(dancer);
    int32_t place = 0;
    if (const auto key = OverallKeyOf(own.player.Name(), [&](RankKind kind) { return own.PlaceIn(kind); })) {
        const auto above = std::ranges::lower_bound(dancers, *key, {}, &std::pair<OverallKey, int32_t>::first);
        if (above != dancers.end()) place = static_cast<int32_t>(above - dancers.begin()) + 1;
    }
    own.places[static_cast<size_t>(RankKind::Integrate)] = place;
}

/// A beginner, whose figures have not begun to grow, stands in no ranking.
Own OwnOf(CSession& session) {
    const StandInPlayer& player = PlayerOf(session);
    Own own{.player = player, .card = CardOf(session, player)};
    for (size_t index = 0; index < own.places.size(); ++index) {
        const auto kind = static_cast<RankKind>(index);
        const std::optional<int32_t> figure = OwnFigure(own, kind);
        own.places[index] = figure ? PlaceByFigure(kind, *figure) : 0;
    }
    PlaceInTheOverallRanking(own);
    return own;
}

/// Who holds a place: the own player, or a computer dancer with the place that he has among the dancers alone, which
/// the numbers of his row go by.
struct Holder {
    std::string name;
    uint8_t gender;
    int32_t castPlace;
    /// The computer dancer's number; 0 for the own player.
    int32_t dancer = 0;
};

Holder HolderOf(const Own& own, RankKind kind, int32_t place) {
    const int32_t ownPlace = own.PlaceIn(kind);
    if (place == ownPlace) return {own.player.Name(), own.player.sheet.m_bySex, place};
    const int32_t castPlace = ownPlace != 0 && place > ownPlace ? place - 1 : place;
    const int32_t dancer = kind == RankKind::Integrate ? own.overallDancers[static_cast<size_t>(castPlace) - 1]
                                                       : CastOrderOf(kind).dancerAt[castPlace];
    return {DancerName(dancer), static_cast<uint8_t>(dancer % 2), castPlace, dancer};
}

IntegrateRankEntry IntegrateAt(const Own& own, const Holder& holder, int32_t place) {
    IntegrateRankEntry entry{.nickname = holder.name, .gender = holder.gender, .entryFlag = 1, .rank = place};
    // Some have risen, some have fallen.
    entry.lastRank = std::max(place + place % 5 - 2, 1);
    // Where the own player stands in no ranking, his own row counts 1000 for the low rankings and 0 for the others,
    // which it shows as no place; the list shows every count as it is, and everyone in it stands in all seven.
    for (size_t index = 0; index < kStandingKinds.size(); ++index) {
        const RankKind kind = kStandingKinds[index];
        const int32_t standing = holder.dancer == 0 ? own.PlaceIn(kind) : DancerPlace(own, kind, holder.dancer);
        entry.standings[index] = standing != 0 ? standing : index < 5 ? 0 : 1000;
    }
    return entry;
}

/// The figure of a row: the own player's where it is his.
int32_t FigureAt(const Own& own, RankKind kind, const Holder& holder) {
    return holder.dancer == 0 ? OwnFigure(own, kind).value_or(0) : CastFigure(kind, holder.castPlace);
}

LevelRankEntry LevelAt(const Own& own, const Holder& holder, int32_t place) {
    return {.rank = place,
            .nickname = holder.name,
            .gender = holder.gender,
            .experience = FigureAt(own, RankKind::Level, holder),
            .entryFlag = 1};
}

/// The angel rank and points: past the top rank's threshold at the first place, falling to a new angel's few at the
/// last. Each dancer stands at the rank that his points have reached; the own player at the rank of his card, which
/// he may not have certified as far as his points reach.
TwoValueRankEntry AngelAt(const Own& own, const Holder& holder, int32_t place) {
    const int32_t points = FigureAt(own, RankKind::Angel, holder);
    const uint8_t rank =
        holder.dancer == 0 ? own.card.sheet.m_byStepLevel : AngelRankReachedBy(static_cast<uint32_t>(points));
    return {.rank = place,
            .nickname = holder.name,
            .gender = holder.gender,
            .entryFlag = 1,
            .value1 = rank,
            .value2 = points};
}

/// Wins and games played, in every mode, as the card's win rate counts them.
TwoValueRankEntry WinsAt(const Own& own, const Holder& holder, int32_t place) {
    const PlayerSheet& sheet = own.card.sheet;
    const int32_t wins = FigureAt(own, RankKind::Win, holder);
    const int32_t games =
        holder.dancer == 0 ? wins + sheet.m_nLosses + sheet.m_nLosses2 : wins + wins * 2 / 3 + holder.castPlace;
    return {.rank = place,
            .nickname = holder.name,
            .gender = holder.gender,
            .entryFlag = 1,
            .value1 = wins,
            .value2 = games};
}

template <RankKind Kind>
OneValueRankEntry OneValueAt(const Own& own, const Holder& holder, int32_t place) {
    return {.rank = place,
            .nickname = holder.name,
            .gender = holder.gender,
            .entryFlag = 1,
            .value = FigureAt(own, Kind, holder)};
}

IntimateRankEntry IntimateAt(const Own&, const Holder& holder, int32_t place) {
    return {.rank = place,
            .nickname1 = holder.name,
            .nickname2 = Format("密友%d", holder.castPlace),
            .gender = holder.gender,
            .entryFlag = 1,
            .intimacy = CastFigure(RankKind::Intimate, holder.castPlace)};
}

template <class Req, class Ack, class Make>
void ServePage(CStandIn& server, RankKind kind, Make make) {
    server.On<Req>([kind, make](CSession& session, const Req& request) {
        const Own own = OwnOf(session);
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
    const Own own = OwnOf(session);
    const auto index = static_cast<size_t>(request.kind);
    const int32_t place = index < kBoards.size() ? own.PlaceIn(request.kind) : 0;
    if (place == 0) return session.Send(OwnRankAck{1, {}});
    const Holder holder = HolderOf(own, request.kind, place);
    CByteWriter entry;
    switch (request.kind) {
    case RankKind::Integrate: WriteRecord(entry, IntegrateAt(own, holder, place)); break;
    case RankKind::Level: WriteRecord(entry, LevelAt(own, holder, place)); break;
    case RankKind::Angel: WriteRecord(entry, AngelAt(own, holder, place)); break;
    case RankKind::Win: WriteRecord(entry, WinsAt(own, holder, place)); break;
    case RankKind::Charm: WriteRecord(entry, OneValueAt<RankKind::Charm>(own, holder, place)); break;
    case RankKind::Online: WriteRecord(entry, OneValueAt<RankKind::Online>(own, holder, place)); break;
    case RankKind::Famous: WriteRecord(entry, OneValueAt<RankKind::Famous>(own, holder, place)); break;
    case RankKind::Admire: WriteRecord(entry, OneValueAt<RankKind::Admire>(own, holder, place)); break;
    case RankKind::Intimate: WriteRecord(entry, IntimateAt(own, holder, place)); break;
    }
    session.Send(OwnRankAck{0, entry.Take()});
}

}  // namespace

int32_t OverallPlaceOf(CSession& session) {
    return OwnOf(session).PlaceIn(RankKind::Integrate);
}

void ServeRankings(CStandIn& server) {
    ServePage<IntegrateRankReq, IntegrateRankAck>(server, RankKind::Integrate, IntegrateAt);
    ServePage<LevelRankReq, LevelRankAck>(server, RankKind::Level, LevelAt);
    ServePage<AngelRankReq, AngelRankAck>(server, RankKind::Angel, AngelAt);
    ServePage<WinRankReq, WinRankAck>(server, RankKind::Win, WinsAt);
    ServePage<CharmRankReq, CharmRankAck>(server, RankKind::Charm, OneValueAt<RankKind::Charm>);
    ServePage<OnlineRankReq, OnlineRankAck>(server, RankKind::Online, OneValueAt<RankKind::Online>);
    ServePage<FamousRankReq, FamousRankAck>(server, RankKind::Famous, OneValueAt<RankKind::Famous>);
    ServePage<AdmireRankReq, AdmireRankAck>(server, RankKind::Admire, OneValueAt<RankKind::Admire>);
    ServePage<IntimateRankReq, IntimateRankAck>(server, RankKind::Intimate, IntimateAt);
    server.On<OwnRankReq>(SendOwnPlace);
    server.On<RankTotalReq>(
        [](CSession& session) { session.Send(RankTotalAck{PlacesOf(OwnOf(session), RankKind::Integrate)}); });
}
