#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "net/msg/StarAgency.h"
#include "net/msg/StarFacilities.h"
#include "net/msg/StarStreet.h"

struct StandInPlayer;

/// A countdown on the stand-in's clock: it ends at a time in milliseconds, 0 when none runs.
struct StandInCountdown {
    uint64_t endsMs = 0;

    bool IsRunning(uint64_t nowMs) const { return endsMs > nowMs; }
    /// Whole seconds left, rounded up; 0 when none runs.
    int32_t SecondsLeft(uint64_t nowMs) const;
    void Start(uint64_t nowMs, int64_t seconds) {
        endsMs = seconds > 0 ? nowMs + static_cast<uint64_t>(seconds) * 1000 : 0;
    }
};

/// The technologies of TechnologyInfo.txt.
constexpr size_t kTechnologies = 10;

/// The star agency of one player, as the stand-in keeps it. Its stars are the player's (`StandInPlayer::stars`);
/// every family of the agency keeps its part of the agency here, under its own heading.
struct StandInAgency {
    // The company.
    int32_t takings = 0, level = 1, exp = 0, satisfaction = 0, evaluation = 0, popularity = 0;
    std::array<int32_t, kFacilityCount> facilityLevel{1, 1, 1};
    std::array<StandInCountdown, kFacilityCount> facilityUpgrade{};
    std::vector<int32_t> techLevels;  ///< By technology, in the technology table's order.
    int32_t researchTech = 0;         ///< Counted from 1; 0 none.
    StandInCountdown research;

    // What the stars do; a star's state is in its sheet.
    struct Study {
        int32_t hours = 0, kind = 0;
        StandInCountdown countdown;
    };
    std::map<std::string, Study> studies;  ///< By the star's name.
    struct Production {
        int32_t kind = 0, amount = 0, minutes = 0;
        StandInCountdown countdown;
    };
    std::map<int32_t, Production> productions;  ///< By the star's id.
    /// The ten shelves; a shelf of star 0 is empty.
    std::array<ShelfRow, 10> shelves{};

    // The talent scout's candidates (families/StarFacilities.cpp).
    ReportStars reports{};
    int32_t batches = 0;  ///< Batches reported so far; none until the office is first opened.
    StandInCountdown nextBatch;

    // The agency's own family (families/StarAgency.cpp).
    bool starListSent = false;  ///< The stars that the agency brought have been announced to the client.

    // The street and the visits to friends' agencies (families/StarStreet.cpp).
    std::vector<CustomerRow> customers;  ///< The kinds unlocked so far, by rising index.
    /// The owner and star id of every production that this player has stolen from.
    std::set<std::pair<std::string, int32_t>> stolen;
    std::map<std::string, int32_t> helpsGiven;  ///< To each friend's stars, by the friend's name.
    /// The street's sales, while the owner is in the agency: when each walker next reaches the shop (0 while the
    /// street is closed), and how many customers have reached it, which picks the next one.
    std::array<uint64_t, 8> walkerAtShopMs{};
    size_t streetVisits = 0;
};

/// The sample agency of every account, with its six stars (families/StarAgency.cpp).
void MakeSampleAgency(StandInPlayer& player, StandInAgency& agency);
/// Those six stars, each with experience inside his level, which begins at a hundred times the square of the level
/// below, as the sample's tables of star levels have it. The first two are those that the "stars" accounts bring.
const std::vector<StarSheet>& SampleStars();
/// Ends a star's study, at its end or before: the star gains what the academy showed for the time studied, by the
/// star's level, the kind of study and the study technology (families/StarFacilities.cpp).
void EndStudy(StandInAgency& agency, StarSheet& star);
/// The shelves that the agency's level has opened (families/StarAgency.cpp).
std::vector<ShelfRow> OpenShelves(const StandInAgency& agency);

/// The street opens as its owner enters the agency and closes as the owner leaves it; whoever reads the agency's
/// takings or shelves first counts the sales that its customers have made since (families/StarStreet.cpp).
void OpenStreet(const StandInPlayer& player, StandInAgency& agency, uint64_t nowMs);
void CloseStreet(const StandInPlayer& player, StandInAgency& agency, uint64_t nowMs);
void SettleStreet(const StandInPlayer& player, StandInAgency& agency, uint64_t nowMs);

/// The agencies, made on first use. Reach it as `server.State<CStarAgencies>()`.
class CStarAgencies {
public:
    /// Made with the sample's content the first time; the player's stars are those of the sample agency then. The
    /// street's sales so far are counted in.
    StandInAgency& Of(StandInPlayer& player);
    /// Null for a player who has no agency.
    StandInAgency* Find(const std::string& owner);

private:
    std::map<std::string, StandInAgency> m_agencies;  ///< By the owner's nickname.
};
