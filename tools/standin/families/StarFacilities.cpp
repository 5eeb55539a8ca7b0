#include <algorithm>
#include <limits>

#include "data/star/FacilityRules.h"
#include "data/star/SuperStarData.h"
#include "net/msg/StarFacilities.h"
#include "platform/Clock.h"
#include "sample/figures/Wardrobe.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/StandIn.h"
#include "standin/StarAgencies.h"

// The agency's facilities: the academy's studies, the research room's technologies, the talent scout's candidates and
// the facilities' upgrades with their speed-ups. The figures are those of the sample's tables AcademyInfo.txt,
// ResearchRoomInfo.txt, DetectorInfo.txt and TechnologyInfo.txt.
namespace {

// Both prices are in M coins.
constexpr int32_t kBatchPrice = 200, kSignPrice = 200;
constexpr size_t kMaxStars = 10;
constexpr int32_t kNoSuchStar = 1, kNotStudying = 1;

/// The technology that makes studies give more and cost more, and the percents that each of its levels adds, as
/// TechnologyEffect.txt says ("学习经验提高10%,学习费用增加5%" at its first level).
constexpr size_t kStudyTech = 7;
// The index above counts from 0, so a research request names this technology as 8. At its level 3
// a study gains 30 percent more and costs 15 percent more.
constexpr int32_t kStudyBonusPerLevel = 10, kStudyCostPerLevel = 5;
/// The row of DianPuExpLst.txt of a star's level, up to its last level, 100: an hour's study gives 12 experience at
/// level 1 and two more a level, and costs 100 star coins a level, or 6 M coins and one more a level when efficient.
constexpr StarLevelRow StudyRowOf(int32_t level) {
    // Levels outside the table take its nearest row, so 0 reads as 1 and 150 as 100. Level 5 gives
    // 1600 base experience, 20 experience an hour, and a cost of 500 star coins or 10 M coins.
    const int32_t row = std::clamp(level, 1, 100);
    return {.level = row,
            .expBase = (row - 1) * (row - 1) * 100,
            .studyExp = 10 + 2 * row,
            .studyCost = 100 * row,
            .fastStudyCost = 5 + row};
}

// The agency level is a minimum, the cost is in star coins from the takings, and the time is in
// seconds. Going from level 1 to 2 in the first facility needs agency level 4, 4000 coins and half
// an hour.
struct LevelRow {
    int32_t requiredAgencyLevel, cost, seconds;
};
/// By facility, then by the level that the upgrade starts from, less 1.
constexpr std::array<std::array<LevelRow, 5>, kFacilityCount> kUpgrades = {{
    {{{4, 4000, 1800}, {9, 8000, 3600}, {16, 25000, 7200}, {22, 50000, 14400}, {28, 90000, 28800}}},
    {{{3, 5000, 1800}, {6, 8000, 3600}, {9, 12000, 7200}, {15, 30000, 14400}, {20, 60000, 28800}}},
    {{{5, 6000, 2400}, {9, 10000, 5400}, {12, 20000, 10800}, {18, 40000, 21600}, {25, 80000, 43200}}},
}};
/// By the office's level, less 1.
constexpr std::array<int32_t, 6> kReportIntervals = {600, 480, 360, 300, 240, 200};

constexpr size_t kTechLevels = 3;
// The level that facility 2 must have, by the technology level being researched, less 1: a
// technology's level 2 needs 5 there. The table must keep one entry for each of the kTechLevels
// levels.
constexpr std::array<int32_t, kTechLevels> kTechRoomLevels = {1, 5, 12};
// The price in M coins, with the technology counted from 0 and the level being the one to reach:
// index 7 at level 2 costs 100 + 70 = 170.
constexpr int32_t TechPrice(size_t tech, int32_t level) {
    return 50 * level + 10 * static_cast<int32_t>(tech);
}

/// The speed-up panel's options, by row from 1: its price and how many seconds it takes off (row 1 all of them).
constexpr std::array<int32_t, 5> kSpeedUpPrices = {0, 100, 600, 3575, 13997};
// Runs parallel to the prices, so both tables must keep the same order and length. The zeros of
// the first row are not used as figures: SpeedUp prices that row by the time left and ends the
// countdown.
constexpr std::array<int32_t, 5> kSpeedUpSeconds = {0, 600, 3600, 21600, 86400};

constexpr std::array<std::string_view, 8> kCandidateNames = {"紫烟", "夏雨", "白露", "青禾",
                                                             "流萤", "秋水", "冬阳", "若兰"};

// Countdowns take the current time in milliseconds but their lengths in seconds.
uint64_t NowMs() {
    return Clock::NowMicros() / 1000;
}

// The agency is part of the server's CStarAgencies state, which the production handlers use as
// well, so takings and technology levels are common to both.
StandInAgency& AgencyOf(CSession& session, CStandIn& server) {
    return server.State<CStarAgencies>().Of(PlayerOf(session));
}

// The pointer leads into the player's own list, so changes through it are kept; look the star up
// again after adding to that list. An unknown name gives null.
StarSheet* FindStar(StandInPlayer& player, const std::string& name) {
    const auto found = std::ranges::find(player.stars, name, &StarSheet::name);
    return found == player.stars.end() ? nullptr : &*found;
}

/// The price of finishing now, as the client's panel shows it.
int32_t FinishNowPrice(int32_t secondsLeft) {
    // The division is in whole numbers and drops a started minute, which the added 1 makes up for.
    // With 1800 seconds left, minutes is 31 and the price 309 + 1 = 310; with none left it is
    // still 10.
    const double minutes = secondsLeft / 60 + 1.0;
    return static_cast<int32_t>(minutes / (minutes + 50000.0) * 500000.0) + 1;
}

/// Charges the option and shortens the countdown; false when the M coins do not reach.
bool SpeedUp(StandInPlayer& player, StandInCountdown& countdown, int32_t option) {
    // One reading of the clock serves both the time left and the restart, so no time slips between
    // them.
    const uint64_t now = NowMs();
    const int32_t left = countdown.SecondsLeft(now);
    // False is kept for a lack of M coins, so an option outside 1 to 5 returns true with nothing
    // charged and the countdown untouched.
    if (option < 1 || option > static_cast<int32_t>(kSpeedUpPrices.size())) return true;
    const auto row = static_cast<size_t>(option - 1);
    const int32_t price = row == 0 ? FinishNowPrice(left) : kSpeedUpPrices[row];
    if (player.sheet.m_nMCoin < price) return false;
    player.sheet.m_nMCoin -= price;
    // The countdown is restarted from now with what remains: option 2 with 1800 seconds left costs
    // 100 M coins and leaves 1200.
    countdown.Start(now, row == 0 ? 0 : left - kSpeedUpSeconds[row]);
    return true;
}

// Talent scouting.

ReportStar Candidate(size_t index) {
    // Everything follows from the index, so the same index gives the same candidate again. Figures
    // repeat every four and names every eight: index 5 has n = 1, the sixth name, gender 0 and
    // attributes 35, 28 and 24.
    const auto n = static_cast<float>(index % 4);
    ReportStar star{.name = std::string(kCandidateNames[index % kCandidateNames.size()]),
                    .gender = index % 2 == 0 ? 1 : 0,
                    .attr = {30 + 5 * n, 25 + 3 * n, 20 + 4 * n},
                    .growth = {1.0f + 0.1f * n, 1.2f, 1.4f - 0.1f * n}};
    star.wear = star.gender == 1 ? kSampleStarMaleOutfit : kSampleStarFemaleOutfit;
    return star;
}

/// A new batch: the first candidate of the first batch bears the name of one of the player's own stars.
void NewBatch(StandInPlayer& player, StandInAgency& agency) {
    for (size_t place = 0; place < kReportCount; ++place) {
        // Indexes run on from batch to batch, so a new batch continues where the last one stopped.
        agency.reports[place] = Candidate(static_cast<size_t>(agency.batches) * kReportCount + place);
    }
    // Signing this candidate is refused with result 3, because the name is already taken. The
    // count must be raised only after this test and the indexes above have used it.
    if (agency.batches == 0 && !player.stars.empty()) agency.reports[0].name = player.stars.front().name;
    ++agency.batches;
    // The clamp keeps the table index valid for any stored level; level 1 waits 600 seconds and
    // level 6 or more waits 200.
    const size_t level = static_cast<size_t>(std::clamp<int32_t>(agency.facilityLevel[0], 1, kReportIntervals.size()));
    agency.nextBatch.Start(NowMs(), kReportIntervals[level - 1]);
}

void ServeScout(CStandIn& server) {
    server.On<ScoutReportsReq>([&server](CSession& session) {
        StandInPlayer& player = PlayerOf(session);
        StandInAgency& agency = AgencyOf(session, server);
        // A count of zero means that the agency has never had a batch, so the first look at the
        // reports creates one and starts its countdown.
        if (agency.batches == 0) NewBatch(player, agency);
        session.Send(ScoutReportsAck{.batchValue = agency.batches,
                                     .nextBatchSeconds = agency.nextBatch.SecondsLeft(NowMs()),
                                     .reports = agency.reports});
    });
    server.On<NewBatchReq>([&server](CSession& session, const NewBatchReq& request) {
        StandInPlayer& player = PlayerOf(session);
        StandInAgency& agency = AgencyOf(session, server);
        // Value 0 asks for the free batch, which must wait for the countdown. Any other value pays
        // with M coins and skips the wait; either way NewBatch starts the countdown anew.
        if (request.value == 0 && agency.nextBatch.IsRunning(NowMs())) {
            return session.Send(
                NewBatchAck{.result = NewBatchAck::kNotYet, .nextBatchSeconds = agency.nextBatch.SecondsLeft(NowMs())});
        }
        if (request.value != 0) {
            if (player.sheet.m_nMCoin < kBatchPrice) return session.Send(NewBatchAck{.result = 1});
            player.sheet.m_nMCoin -= kBatchPrice;
        }
        NewBatch(player, agency);
        session.Send(NewBatchAck{.reports = agency.reports});
    });
    server.On<SignStarReq>([&server](CSession& session, const SignStarReq& request) {
        StandInPlayer& player = PlayerOf(session);
        StandInAgency& agency = AgencyOf(session, server);
        const auto candidate = std::ranges::find(agency.reports, request.name, &ReportStar::name);
        // Star names must stay unique, as FindStar and the agency's studies go by them. A signed
        // candidate stays among the reports, and this check is what stops a second signing.
        if (candidate == agency.reports.end() || FindStar(player, request.name)) {
            return session.Send(SignStarAck{.result = 3});
        }
        if (player.stars.size() >= kMaxStars) return session.Send(SignStarAck{.result = 2});
        if (player.sheet.m_nMCoin < kSignPrice) return session.Send(SignStarAck{.result = 1});
        player.sheet.m_nMCoin -= kSignPrice;
        // The new id is one above the highest in use: 1, 2 and 5 lead to 6, and an empty list to
        // 1.
        int32_t id = 1;
        for (const StarSheet& star : player.stars) id = std::max(id, star.id + 1);
        player.stars.push_back({.id = id,
                                .name = candidate->name,
                                .attr = candidate->attr,
                                .growth = candidate->growth,
                                .gender = candidate->gender,
                                .level = 1});
        // The candidate is still valid here, since it points into the agency's reports and not
        // into the list that has just grown.
        session.Send(SignStarAck{.star = *candidate, .id = id});
    });
}

// The list of levels grows only when research completes, so an index past its end means a
// technology not yet researched, level 0.
int32_t TechLevel(const StandInAgency& agency, size_t tech) {
    return tech < agency.techLevels.size() ? agency.techLevels[tech] : 0;
}

// Studies.

void ServeAcademy(CStandIn& server) {
    server.On<StudyReq>([&server](CSession& session, const StudyReq& request) {
        StandInPlayer& player = PlayerOf(session);
        StandInAgency& agency = AgencyOf(session, server);
        const bool efficient = request.kind == StudyKind::Efficient;
        if (!efficient && request.kind != StudyKind::Normal) return session.Send(StudyAck{StudyAck::kWrongKind});
        // Only the hours that the classroom offers: none or fewer would pay the player for a study.
        if (request.hours < 1 || request.hours > MaxStudyHours(request.kind)) {
            return session.Send(StudyAck{StudyAck::kWrongKind});
        }
        std::vector<StarSheet*> stars;
        for (const std::string& name : request.starNames) {
            StarSheet* star = FindStar(player, name);
            // Unknown, busy and repeated names are passed over without a refusal. Without the last
            // test a name sent twice would be charged twice for one study.
            if (star && star->state == StarState::Idle && std::ranges::find(stars, star) == stars.end()) {
                stars.push_back(star);
            }
        }
        // What the classroom shows for each star.
        const int32_t costBonus = kStudyCostPerLevel * TechLevel(agency, kStudyTech);
        // Summed in 64 bits so that several stars cannot overflow it. Once the purse is known to
        // cover it, it fits the purse's 32 bits and the casts below lose nothing.
        int64_t price = 0;
        for (const StarSheet* star : stars) {
            price += ClassroomCost(StudyRowOf(star->level), request.kind, costBonus, request.hours);
        }
        // A reference, so that one check and one subtraction work on the real balance: M coins for
        // an efficient study, the agency's takings for a normal one.
        int32_t& purse = efficient ? player.sheet.m_nMCoin : agency.takings;
        if (purse < price) return session.Send(StudyAck{StudyAck::kTooLittleMoney});
        purse -= static_cast<int32_t>(price);
        for (StarSheet* star : stars) {
            StandInAgency::Study& study = agency.studies[star->name];
            // Hours and kind are stored because EndStudy computes the gain from them. This
            // assignment replaces the whole entry, so the countdown has to be started after it.
            study = {.hours = request.hours, .kind = static_cast<int32_t>(request.kind)};
            study.countdown.Start(NowMs(), int64_t{request.hours} * 3600);
            star->state = StarState::Studying;
        }
        session.Send(StudyAck{.kind = request.kind,
                              .starCoinsSpent = efficient ? 0 : static_cast<int32_t>(price),
                              .mcoins = player.sheet.m_nMCoin});
    });
    server.On<StopStudyReq>([&server](CSession& session, const StopStudyReq& request) {
        StandInAgency& agency = AgencyOf(session, server);
        StarSheet* star = FindStar(PlayerOf(session), request.starName);
        if (!star || !agency.studies.contains(request.starName)) return session.Send(StopStudyAck{kNotStudying});
        // Must come before the reply, which reports the experience with the gain already added.
        EndStudy(agency, *star);
        session.Send(StopStudyAck{.stopped = {star->name, star->exp}});
    });
    server.On<StopAllStudiesReq>([&server](CSession& session) {
        StandInAgency& agency = AgencyOf(session, server);
        StopAllStudiesAck ack;
        // The loop runs over the stars and not over the studies, because EndStudy erases from the
        // studies as it goes.
        for (StarSheet& star : PlayerOf(session).stars) {
            if (!agency.studies.contains(star.name)) continue;
            EndStudy(agency, star);
            ack.stopped.push_back({star.name, star.exp});
        }
        session.Send(ack);
    });
}

// Research.

void ServeResearch(CStandIn& server) {
    server.On<ResearchReq>([&server](CSession& session, const ResearchReq& request) {
        StandInPlayer& player = PlayerOf(session);
        StandInAgency& agency = AgencyOf(session, server);
        // The technology is kept counted from 1, so that 0 can mean that nothing is being
        // researched.
        if (agency.researchTech != 0 && agency.research.IsRunning(NowMs())) {
            return session.Send(ResearchAck{.result = 5});
        }
        if (request.technology < 1 || request.technology > static_cast<int32_t>(kTechnologies)) {
            return session.Send(ResearchAck{.result = 3});
        }
        const auto tech = static_cast<size_t>(request.technology - 1);
        const int32_t next = TechLevel(agency, tech) + 1;
        // The request must name exactly the next level, so one sent again after the level was
        // reached is refused. This also keeps the next level within 1 to 3, which the table lookup
        // below relies on.
        if (next > static_cast<int32_t>(kTechLevels) || request.value != next) return session.Send(ResearchAck{4});
        if (agency.facilityLevel[2] < kTechRoomLevels[static_cast<size_t>(next - 1)]) {
            return session.Send(ResearchAck{.result = 1});
        }
        if (player.sheet.m_nMCoin < TechPrice(tech, next)) return session.Send(ResearchAck{.result = 2});
        player.sheet.m_nMCoin -= TechPrice(tech, next);
        agency.researchTech = request.technology;
        // Ten minutes for each level: 600 seconds for level 1 and 1800 for level 3.
        agency.research.Start(NowMs(), 600 * next);
        session.Send(ResearchAck{.technology = request.technology, .mcoins = player.sheet.m_nMCoin});
    });
    server.On<CancelResearchReq>([&server](CSession& session) {
        StandInAgency& agency = AgencyOf(session, server);
        if (agency.researchTech == 0) return session.Send(CancelResearchAck{1});
        // Clearing both fields frees the room for other research; the M coins paid are not given
        // back.
        agency.researchTech = 0;
        agency.research = {};
        session.Send(CancelResearchAck{});
    });
    server.On<ResearchSpeedUpReq>([&server](CSession& session, const ResearchSpeedUpReq& request) {
        StandInPlayer& player = PlayerOf(session);
        StandInAgency& agency = AgencyOf(session, server);
        if (agency.researchTech == 0 || !agency.research.IsRunning(NowMs())) {
            return session.Send(ResearchSpeedUpAck{.result = 1});
        }
        if (!SpeedUp(player, agency.research, request.value)) return session.Send(ResearchSpeedUpAck{.result = 2});
        const int32_t left = agency.research.SecondsLeft(NowMs());
        if (left == 0) {
            const auto tech = static_cast<size_t>(agency.researchTech - 1);
            // The list may still be shorter than this index; the entries added start at 0, so the
            // increment gives level 1.
            if (agency.techLevels.size() <= tech) agency.techLevels.resize(tech + 1);
            ++agency.techLevels[tech];
            agency.researchTech = 0;
        }
        session.Send(ResearchSpeedUpAck{.mcoins = player.sheet.m_nMCoin, .remaining = left});
    });
}

// Upgrades.

/// The upgrade's row; null when the facility is at its top.
const LevelRow* UpgradeRow(const StandInAgency& agency, size_t facility) {
    // A stored level below 1 counts as 1. Levels 1 to 5 have a row, and from level 6 on there is
    // none.
    const auto level = static_cast<size_t>(std::max(agency.facilityLevel[facility], 1));
    return level <= kUpgrades[facility].size() ? &kUpgrades[facility][level - 1] : nullptr;
}

void ServeUpgrades(CStandIn& server) {
    // The agency's own tier is the screen's family's.
    server.On<UpgradeReq>([&server](CSession& session, const UpgradeReq& request) {
        // Such requests get no reply from here, nor do unknown kinds below.
        if (request.what == FacilityKind::Agency) return;
        const auto facility = static_cast<size_t>(request.what);
        if (facility >= kFacilityCount) return;
        StandInAgency& agency = AgencyOf(session, server);
        const LevelRow* row = UpgradeRow(agency, facility);
        // The row may be null at this point, so it is not read until the next check has ruled that
        // out.
        if (agency.facilityUpgrade[facility].IsRunning(NowMs())) return session.Send(UpgradeAck{3});
        if (!row || agency.level < row->requiredAgencyLevel) return session.Send(UpgradeAck{2});
        if (agency.takings < row->cost) return session.Send(UpgradeAck{1});
        agency.takings -= row->cost;
        // Only the countdown starts here; the facility keeps its present level meanwhile.
        agency.facilityUpgrade[facility].Start(NowMs(), row->seconds);
        session.Send(UpgradeAck{.value = row->cost});
    });
    server.On<FacilitySpeedUpReq>([&server](CSession& session, const FacilitySpeedUpReq& request) {
        const auto facility = static_cast<size_t>(request.facility);
        StandInPlayer& player = PlayerOf(session);
        StandInAgency& agency = AgencyOf(session, server);
        // The range test has to come first, as it guards the index in the second half. A negative
        // number becomes a huge size_t and fails it too.
        if (facility >= kFacilityCount || !agency.facilityUpgrade[facility].IsRunning(NowMs())) {
            return session.Send(FacilitySpeedUpAck{FacilitySpeedUpAck::kEndedAlready});
        }
        StandInCountdown& countdown = agency.facilityUpgrade[facility];
        if (!SpeedUp(player, countdown, request.option)) {
            return session.Send(FacilitySpeedUpAck{FacilitySpeedUpAck::kTooLittleMoney});
        }
        const int32_t left = countdown.SecondsLeft(NowMs());
        // Reached only if the countdown was running before the speed-up, so one upgrade cannot
        // raise the level twice here.
        if (left == 0) ++agency.facilityLevel[facility];
        session.Send(FacilitySpeedUpAck{.mcoins = player.sheet.m_nMCoin, .remaining = left});
    });
}

}  // namespace

// Settles a study that is over or being stopped early, and pays for the time actually spent. A
// star without a study is left as it is, so a second call adds nothing.
void EndStudy(StandInAgency& agency, StarSheet& star) {
    const auto study = agency.studies.find(star.name);
    if (study == agency.studies.end()) return;
    // A study of 2 hours with 1800 seconds left counts as 7200 - 1800 = 5400 seconds.
    const int64_t studied = int64_t{study->second.hours} * 3600 - study->second.countdown.SecondsLeft(NowMs());
    // The technology's level is read now, so a level gained during the study counts for all of it.
    const int32_t bonus = kStudyBonusPerLevel * TechLevel(agency, kStudyTech);
    const uint64_t gained = StudyGain(StudyRowOf(star.level).studyExp, static_cast<StudyKind>(study->second.kind),
                                      bonus, static_cast<uint32_t>(std::max<int64_t>(studied, 0)));
    // The sum is made in 64 bits and capped at the largest int32_t, so experience cannot wrap
    // round to a negative number; a negative starting value counts as 0.
    star.exp = static_cast<int32_t>(std::min<uint64_t>(uint64_t{static_cast<uint32_t>(std::max(star.exp, 0))} + gained,
                                                       std::numeric_limits<int32_t>::max()));
    star.state = StarState::Idle;
    // Erasing comes last, because the iterator is read above and is invalid afterwards.
    agency.studies.erase(study);
}

void ServeStarFacilities(CStandIn& server) {
    ServeScout(server);
    ServeAcademy(server);
    ServeResearch(server);
    ServeUpgrades(server);
}
