#include <algorithm>

#include "net/msg/Star.h"
#include "net/msg/StarAgency.h"
#include "platform/Clock.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/StandIn.h"
#include "standin/StarAgencies.h"

// The own star agency: its company, facilities, technologies, studies, productions and shelves, on the stand-in's
// clock. Every account has the same sample agency: level 9 with just the experience that its tier's upgrade needs,
// and six stars, two idle, one studying, one whose records are done, one filming and one on the street. A beginner's
// has just opened: level 1, no star, nothing researched or built up.
namespace {

/// The star coins that the sample's agency has earned so far.
constexpr int32_t kSampleTakings = 20000;

// What the sample's CompanyInfo.txt says of levels 9 and 10.
constexpr int32_t kTierLevel = 9;
constexpr int32_t kTierExp = 4500;
constexpr int32_t kTierCost = 5000;
constexpr std::array kTierEnds = {9, 19, 29, 39};
/// Of each shelf: CompanyInfo.txt's column for level 9, with the shelf technology's first level.
constexpr int32_t kShelfCapacity = 71;
/// Slots open at level 9.
constexpr size_t kOpenSlots = 3;

constexpr int32_t kNoSuchPlayer = 1, kNothingToCollect = 2, kShelvesFull = 6;

uint64_t NowMs() {
    return Clock::Now();
}

StandInAgency& AgencyOf(CStandIn& server, CSession& session) {
    return server.State<CStarAgencies>().Of(PlayerOf(session));
}

StarSheet* FindStar(StandInPlayer& player, int32_t id) {
    const auto found = std::ranges::find(player.stars, id, &StarSheet::id);
    return found == player.stars.end() ? nullptr : &*found;
}

StarSheet* FindStar(StandInPlayer& player, const std::string& name) {
    const auto found = std::ranges::find(player.stars, name, &StarSheet::name);
    return found == player.stars.end() ? nullptr : &*found;
}

}  // namespace

std::vector<ShelfRow> OpenShelves(const StandInAgency& agency) {
    // Below the first tier only the first shelves are open.
    const size_t beyondTier = static_cast<size_t>(std::max(0, agency.level - kTierLevel));
    const size_t open = std::min(agency.shelves.size(), kOpenSlots + beyondTier);
    return {agency.shelves.begin(), agency.shelves.begin() + static_cast<ptrdiff_t>(open)};
}

namespace {

// Shelves and collections.

/// The shelf that takes a star's products of that kind: its own, or an empty one; null when there is none.
ShelfRow* ShelfFor(StandInAgency& agency, int32_t starId, int32_t kind) {
    const size_t open = OpenShelves(agency).size();
    const auto shelves = std::span(agency.shelves).first(open);
    const auto own = std::ranges::find(shelves, starId, &ShelfRow::starId);
    if (own != shelves.end()) return own->kind == kind || own->stock == 0 ? &*own : nullptr;
    const auto empty = std::ranges::find(shelves, 0, &ShelfRow::starId);
    return empty != shelves.end() ? &*empty : nullptr;
}

void Collect(CSession& session, StandInAgency& agency, const CollectReq& request) {
    StandInPlayer& player = PlayerOf(session);
    const auto production = agency.productions.find(request.starId);
    if (production == agency.productions.end() || production->second.countdown.IsRunning(NowMs())) {
        return session.Send(CollectAck{.result = kNothingToCollect, .owner = request.owner, .starId = request.starId});
    }
    ShelfRow* shelf = ShelfFor(agency, request.starId, production->second.kind);
    if (!shelf)
        return session.Send(CollectAck{.result = kShelvesFull, .owner = request.owner, .starId = request.starId});
    const int32_t amount = production->second.amount;
    *shelf = {shelf->slot, request.starId, production->second.kind, std::min(kShelfCapacity, shelf->stock + amount)};
    agency.productions.erase(production);
    if (StarSheet* star = FindStar(player, request.starId)) star->state = StarState::Idle;
    session.Send(CollectAck{.owner = request.owner, .starId = request.starId, .amount = amount});
}

void CollectAnyway(CSession& session, StandInAgency& agency, int32_t starId) {
    // The products have nowhere to go: they are thrown away.
    if (agency.productions.erase(starId) == 0) return session.Send(CollectAnywayAck{1});
    if (StarSheet* star = FindStar(PlayerOf(session), starId)) star->state = StarState::Idle;
    session.Send(CollectAnywayAck{.value = starId});
}

// Studies, productions, research and upgrades as their clocks end.

void AnswerStudyEnd(CSession& session, StandInAgency& agency, const std::string& name) {
    StandInPlayer& player = PlayerOf(session);
    const auto study = agency.studies.find(name);
    StarSheet* star = FindStar(player, name);
    if (study == agency.studies.end() || !star) return session.Send(StudyEndedAck{.result = 1, .starName = name});
    const int32_t left = study->second.countdown.SecondsLeft(NowMs());
    if (left > 0) return session.Send(StudyEndedAck{.starName = name, .remaining = left});
    EndStudy(agency, *star);
    session.Send(StudyEndedAck{.starName = name, .exp = star->exp});
}

void UpgradeAgency(CSession& session, StandInAgency& agency) {
    const bool tierEnd = std::ranges::find(kTierEnds, agency.level) != kTierEnds.end();
    if (!tierEnd || agency.exp < kTierExp) return session.Send(UpgradeAck{2});
    if (agency.takings < kTierCost) return session.Send(UpgradeAck{-1});
    agency.takings -= kTierCost;
    ++agency.level;
    session.Send(UpgradeAck{.value = kTierCost});
}

void EndFacilityUpgrade(CSession& session, StandInAgency& agency, int32_t facility) {
    if (facility < 0 || static_cast<size_t>(facility) >= kFacilityCount) {
        return session.Send(FacilityEndedAck{.result = 1, .facility = facility});
    }
    StandInCountdown& upgrade = agency.facilityUpgrade[static_cast<size_t>(facility)];
    const int32_t left = upgrade.SecondsLeft(NowMs());
    if (left == 0 && upgrade.endsMs != 0) {
        ++agency.facilityLevel[static_cast<size_t>(facility)];
        upgrade = {};
    }
    session.Send(FacilityEndedAck{.facility = facility, .remaining = left});
}

void EndResearch(CSession& session, StandInAgency& agency) {
    const int32_t left = agency.research.SecondsLeft(NowMs());
    const auto technology = static_cast<size_t>(agency.researchTech) - 1;
    if (left == 0 && technology < agency.techLevels.size()) {
        ++agency.techLevels[technology];
        agency.researchTech = 0;
        agency.research = {};
    }
    session.Send(ResearchEndedAck{.remaining = left});
}

// What the client asks of the agency as it opens.

CompanyInfoAck CompanyOf(const StandInAgency& agency) {
    return {.takings = agency.takings,
            .level = agency.level,
            .exp = agency.exp,
            .satisfaction = agency.satisfaction,
            .evaluation = agency.evaluation};
}

StarRefreshAck RefreshOf(const StandInAgency& agency) {
    return {
        .popularity = agency.popularity, .takings = agency.takings, .exp = agency.exp, .shelves = OpenShelves(agency)};
}

AcademyListAck StudiesOf(const StandInAgency& agency) {
    AcademyListAck ack{.academyLevel = agency.facilityLevel[static_cast<size_t>(FacilityKind::Academy)]};
    for (const auto& [name, study] : agency.studies) {
        ack.studies.push_back({name, study.hours, study.countdown.SecondsLeft(NowMs()), study.kind});
    }
    return ack;
}

ProductionsAck ProductionsOf(const StandInAgency& agency) {
    ProductionsAck ack;
    for (const auto& [id, production] : agency.productions) {
        ack.productions.push_back({.starId = id,
                                   .kind = production.kind,
                                   .amount = production.amount,
                                   .minutes = production.minutes,
                                   .remaining = production.countdown.SecondsLeft(NowMs())});
    }
    return ack;
}

FacilitiesAck FacilitiesOf(const StandInAgency& agency) {
    FacilitiesAck ack;
    for (size_t facility = 0; facility < kFacilityCount; ++facility) {
        ack.facilities[facility] = {agency.facilityLevel[facility],
                                    agency.facilityUpgrade[facility].SecondsLeft(NowMs())};
    }
    return ack;
}

TechnologyAck TechnologiesOf(const StandInAgency& agency) {
    return {.researchRoomLevel = agency.facilityLevel[static_cast<size_t>(FacilityKind::ResearchRoom)],
            .levels = agency.techLevels,
            .researchTech = agency.researchTech,
            .remaining = agency.research.SecondsLeft(NowMs())};
}

void ServeCompany(CStandIn& server, CSession& session) {
    StandInAgency& agency = AgencyOf(server, session);
    // The stars that the agency brought are announced before its first company.
    if (!std::exchange(agency.starListSent, true)) session.Send(StarListAck{.stars = PlayerOf(session).stars});
    // The player has entered the agency: its street starts to sell.
    OpenStreet(PlayerOf(session), agency, Clock::NowMicros() / 1000);
    session.Send(CompanyOf(agency));
}

}  // namespace

const std::vector<StarSheet>& SampleStars() {
    static const std::vector<StarSheet> stars = {
        {.id = 501,
         .name = "星辰",
         .attr = {30, 20, 40},
         .growth = {1.2f, 1.1f, 1.4f},
         .gender = 1,
         .level = 3,
         .exp = 650},
        {.id = 502,
         .name = "月影",
         .attr = {40, 30, 20},
         .growth = {1.5f, 1.2f, 1.0f},
         .gender = 0,
         .level = 2,
         .exp = 250},
        {.id = 503,
         .name = "晨曦",
         .attr = {25, 35, 30},
         .growth = {1.8f, 1.6f, 1.9f},
         .gender = 0,
         .level = 5,
         .exp = 1900,
         .state = StarState::Studying},
        {.id = 504,
         .name = "歌手阿明",
         .attr = {50, 20, 20},
         .growth = {2.2f, 1.9f, 2.0f},
         .gender = 1,
         .level = 8,
         .exp = 5500,
         .state = StarState::Producing},
        {.id = 505,
         .name = "影后小琳",
         .attr = {20, 55, 25},
         .growth = {2.5f, 2.4f, 2.2f},
         .gender = 0,
         .level = 12,
         .exp = 13000,
         .state = StarState::Producing},
        {.id = 506,
         .name = "舞王",
         .attr = {20, 25, 60},
         .growth = {1.0f, 1.0f, 1.0f},
         .gender = 1,
         .level = 4,
         .exp = 1200,
         .state = StarState::OnTheStreet},
    };
    return stars;
}

void MakeSampleAgency(StandInPlayer& player, StandInAgency& agency) {
    for (size_t slot = 0; slot < agency.shelves.size(); ++slot) agency.shelves[slot].slot = static_cast<int32_t>(slot);
    if (IsBeginner(player)) {
        agency.techLevels.assign(kTechnologies, 0);
        return;
    }
    // A new agency has sold nothing yet; the sample's has been trading a while.
    agency.takings = kSampleTakings;
    // An account that brings stars of its own (the "stars" accounts) keeps just those; every other one gets the
    // sample's.
    const bool ownStars = !player.stars.empty();
    if (!ownStars) player.stars = SampleStars();
    const uint64_t now = NowMs();
    agency.level = kTierLevel;
    agency.exp = kTierExp;
    agency.satisfaction = 30;
    agency.evaluation = 85;
    agency.popularity = 120;
    agency.facilityLevel = {2, 3, 2};
    // One level of each technology but the third and the ninth.
    agency.techLevels = {1, 1, 0, 1, 1, 1, 1, 1, 0, 1};
    // What the sample's stars are busy with.
    if (ownStars) return;
    agency.studies["晨曦"] = {.hours = 2, .kind = 0};
    agency.studies["晨曦"].countdown.Start(now, 3000);
    agency.productions[504] = {.kind = 1, .amount = 10, .minutes = 30};
    agency.productions[505] = {.kind = 2, .amount = 8, .minutes = 60};
    agency.productions[505].countdown.Start(now, 1500);
    // The shelves go to the stars in the order of their names, as the collect buttons do. The finished records would
    // overfill their shelf; the star on the street has sold all its films.
    agency.shelves[0] = {0, 503, 1, 12};
    agency.shelves[1] = {1, 504, 1, 65};
    agency.shelves[2] = {2, 506, 2, 0};
}

void ServeStarAgency(CStandIn& server) {
    server.On<CompanyInfoReq>([&server](CSession& session) { ServeCompany(server, session); });
    server.On<StarRefreshReq>([&server](CSession& session) { session.Send(RefreshOf(AgencyOf(server, session))); });
    server.On<FacilitiesReq>([&server](CSession& session) { session.Send(FacilitiesOf(AgencyOf(server, session))); });
    server.On<TechnologyReq>([&server](CSession& session) { session.Send(TechnologiesOf(AgencyOf(server, session))); });
    server.On<AcademyListReq>([&server](CSession& session) { session.Send(StudiesOf(AgencyOf(server, session))); });
    server.On<ProductionsReq>([&server](CSession& session) { session.Send(ProductionsOf(AgencyOf(server, session))); });
    server.On<StarSlotsReq>([&server](CSession& session) {
        session.Send(StarSlotsAck{.shelves = OpenShelves(AgencyOf(server, session))});
    });
    server.On<StudyEndedReq>([&server](CSession& session, const StudyEndedReq& request) {
        AnswerStudyEnd(session, AgencyOf(server, session), request.name);
    });
    server.On<ProductionEndedReq>([&server](CSession& session, const ProductionEndedReq& request) {
        StandInAgency* agency = server.State<CStarAgencies>().Find(request.owner);
        if (!agency) return session.Send(ProductionEndedAck{kNoSuchPlayer});
        const auto production = agency->productions.find(request.starId);
        const int32_t left =
            production == agency->productions.end() ? 0 : production->second.countdown.SecondsLeft(NowMs());
        session.Send(ProductionEndedAck{.owner = request.owner, .starId = request.starId, .remaining = left});
    });
    // A friend's agency is the street's to answer.
    server.On<CollectReq>([&server](CSession& session, const CollectReq& request) {
        if (request.owner == PlayerOf(session).Name()) Collect(session, AgencyOf(server, session), request);
    });
    server.On<CollectAnywayReq>([&server](CSession& session, const CollectAnywayReq& request) {
        CollectAnyway(session, AgencyOf(server, session), request.value);
    });
    // The facilities' upgrades are the facilities' family's to answer.
    server.On<UpgradeReq>([&server](CSession& session, const UpgradeReq& request) {
        if (request.what == FacilityKind::Agency) UpgradeAgency(session, AgencyOf(server, session));
    });
    server.On<FacilityEndedReq>([&server](CSession& session, const FacilityEndedReq& request) {
        EndFacilityUpgrade(session, AgencyOf(server, session), request.value);
    });
    server.On<ResearchEndedReq>([&server](CSession& session) { EndResearch(session, AgencyOf(server, session)); });
    server.On<LeaveAgencyNotice>([&server](CSession& session) {
        CloseStreet(PlayerOf(session), AgencyOf(server, session), Clock::NowMicros() / 1000);
    });
    // A player whose link ends has left his agency too, whether or not the game said so.
    server.Left.Add([&server](CSession& session) {
        if (session.Account().empty()) return;
        StandInPlayer& player = PlayerOf(session);
        if (StandInAgency* agency = server.State<CStarAgencies>().Find(player.Name()))
            CloseStreet(player, *agency, Clock::NowMicros() / 1000);
    });
}
