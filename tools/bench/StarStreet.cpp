#include <algorithm>

#include "base/Error.h"
#include "bench/Figures.h"
#include "drive/Script.h"
#include "net/msg/Star.h"
#include "standin/Players.h"
#include "standin/StandIn.h"
#include "standin/StarAgencies.h"

namespace {

// Not a "stars" account, which brings only its own two stars to the agency.
constexpr std::string_view kAccount = "street-bench";
/// Below the popularity at which fewer customers walk faster: eight of them, the most.
constexpr int32_t kBusiestPopularity = 159;
/// The sample agency's stars that are free to sign: those that neither study nor produce.
constexpr size_t kSigningStars = 3;
constexpr int kStreetFrames = 600;
/// The customers are well on their way to the shop, with their labels over their heads.
constexpr uint32_t kWalkingMs = 20'000;

/// The sample agency, as busy as its street can be: the most customers, and every free star signing in front of the
/// shop.
void CrowdStreet(CStandIn& server) {
    StandInPlayer& player = server.State<CPlayerDirectory>().OfAccount(std::string(kAccount));
    StandInAgency& agency = server.State<CStarAgencies>().Of(player);
    agency.popularity = kBusiestPopularity;
    size_t signing = std::ranges::count(player.stars, StarState::OnTheStreet, &StarSheet::state);
    for (StarSheet& star : player.stars) {
        if (signing < kSigningStars && star.state == StarState::Idle) {
            star.state = StarState::OnTheStreet;
            ++signing;
        }
    }
    if (signing < kSigningStars) ThrowError("MeasureStarStreet", "Only %zu stars can sign", signing);
}

/// Into the star agency from the hall's carnival, as a player goes.
void EnterAgency(CHarness& client) {
    EnterHall(client, kAccount);
    client.Click("hallrank");
    client.Click("Apply_Pop3");
    client.Click("SuperStarCheck");
    client.WaitState(StateId::SuperStar);
    client.Wait(kWalkingMs);
}

}  // namespace

void MeasureStarStreet() {
    const std::unique_ptr<CScript> script = RealClockScript();
    CHarness& client = script->Client();
    CrowdStreet(client.Server());
    EnterAgency(client);
    ShotIfAsked(client);

    MeasureScreenFrames(client, CountFor(kStreetFrames, kShortRunFrames), "street", "street");
}
