/*
 * Starts and speeds up the productions of an agency's stars and answers the daily report with
 * fixed sample days. Produce has RefusalOf check the request, works out output and cost from the
 * agency's level, its technologies and the star's attribute, then takes the cost from the takings
 * and starts a countdown. SpeedUp charges M coins to shorten that countdown. Neither of them pays
 * out a production: the star stays in the Producing state when its time is up. The agency's state
 * is the one that the facilities' handlers use, so research done there changes the figures here.
 */
#include <algorithm>
#include <cmath>

#include "dialog/star/ProductionFigures.h"
#include "net/msg/StarProduction.h"
#include "platform/Clock.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/StandIn.h"
#include "standin/StarAgencies.h"

// The star agency's productions and its daily report. A production makes and costs what the manufacture's setting
// window shows, by the sample's CompanyInfo.txt and TechnologyEffect.txt; speeding one up costs M coins, finishing it
// at once as the speed-up panel prices it.
namespace {

// The first row answers a production request and the second a speed-up, so the same number means
// different things: 2 is kUncollected in one and kNotProducing in the other. Only kNoSuchStar
// serves both.
constexpr int32_t kNoSuchStar = 1, kUncollected = 2, kNotIdle = 3, kTooLittleMoney = 4, kBadKind = 5, kBadLength = 6;
constexpr int32_t kNotProducing = 2, kFinished = 3, kTooFewMCoins = 4, kBadOption = 5;
/// The sample's technologies of a production: its output, and the cost of records, films and magazines.
constexpr size_t kOutputTech = 4;
// Percents: level 2 of the output technology adds 20, and level 2 of a cost technology takes off
// 10.
constexpr int32_t kOutputBonusPerLevel = 10, kCostCutPerLevel = 5;

/// Column 3 of the sample's CompanyInfo.txt: the products of a half hour at a level.
constexpr uint32_t OutputPerHalfHour(int32_t level) {
    // The halving drops the remainder: level 1 makes 2, levels 2 and 3 make 3, level 10 makes 7.
    return level > 0 ? static_cast<uint32_t>(level / 2 + 2) : 0;
}

int32_t TechLevel(const StandInAgency& agency, size_t tech) {
    return tech < agency.techLevels.size() ? agency.techLevels[tech] : 0;
}

struct SpeedUpOption {
    int32_t price;    ///< M coins; 0 for finishing at once, priced by the time left.
    int32_t seconds;  ///< Taken off.
};
// Indexed directly by the request's option, which counts from 0 here.
constexpr SpeedUpOption kSpeedUps[] = {{0, 0}, {100, 600}, {600, 3600}, {3575, 6 * 3600}, {13997, 24 * 3600}};

uint64_t NowMs() {
    return Clock::NowMicros() / 1000;
}

int32_t FinishNowPrice(int32_t secondsLeft) {
    // Whole minutes plus one: 3600 seconds left make 61 minutes and a price of 609 + 1 = 610 M
    // coins.
    const double minutes = secondsLeft / 60 + 1.0;
    return static_cast<int32_t>(minutes / (minutes + 50000.0) * 500000.0) + 1;
}

StarSheet* FindStar(StandInPlayer& player, int32_t id) {
    const auto found = std::ranges::find(player.stars, id, &StarSheet::id);
    return found == player.stars.end() ? nullptr : &*found;
}

// Gives the first reason to refuse, or 0 to accept. After a 0 the caller may rely on a star that
// is not null, a kind from 1 to 3 and a length in whole half hours.
int32_t RefusalOf(const StandInAgency& agency, const StarSheet* star, const ProduceReq& request) {
    if (!star) return kNoSuchStar;
    const auto production = agency.productions.find(star->id);
    // Has to come before the general test for idleness, which would otherwise report a finished
    // production as merely a busy star.
    if (star->state == StarState::Producing && production != agency.productions.end() &&
        !production->second.countdown.IsRunning(NowMs())) {
        return kUncollected;
    }
    if (star->state != StarState::Idle) return kNotIdle;
    if (request.kind < 1 || request.kind > 3) return kBadKind;
    // From one to eight half hours.
    if (request.minutes < 30 || request.minutes > 240 || request.minutes % 30 != 0) return kBadLength;
    return 0;
}

void Produce(CSession& session, const ProduceReq& request) {
    StandInPlayer& player = PlayerOf(session);
    StandInAgency& agency = session.Server().State<CStarAgencies>().Of(player);
    StarSheet* star = FindStar(player, request.starId);
    if (const int32_t refusal = RefusalOf(agency, star, request)) return session.Send(ProduceAck{refusal});
    // The index counts from 0 and picks both the technology that cuts this kind's cost and the
    // star's attribute for it.
    const auto kind = static_cast<size_t>(request.kind - 1);
    const ProductionTerms terms{.outputPerHalfHour = OutputPerHalfHour(agency.level),
                                .outputBonus = kOutputBonusPerLevel * TechLevel(agency, kOutputTech),
                                .costCut = kCostCutPerLevel * TechLevel(agency, kind)};
    // The length is passed as a row counted from 0: 30 minutes is 0 and 240 minutes is 7.
    const ProductionFigures figures = CalcProduction(request.minutes / 30 - 1, terms, star->attr[kind]);
    const auto amount = static_cast<int32_t>(figures.output);
    const auto cost = static_cast<int32_t>(figures.cost);
    if (agency.takings < cost) return session.Send(ProduceAck{kTooLittleMoney});

    agency.takings -= cost;
    StandInAgency::Production& production = agency.productions[star->id];
    // Replaces whatever entry the star had, countdown included, so the countdown must be started
    // afterwards.
    production = {.kind = request.kind, .amount = amount, .minutes = request.minutes};
    production.countdown.Start(NowMs(), request.minutes * 60);
    star->state = StarState::Producing;
    // Read once, so that the reply and the push carry the same time.
    const int32_t remaining = production.countdown.SecondsLeft(NowMs());
    session.Send(ProduceAck{0, star->id, request.kind, amount, cost, request.minutes, remaining});
    session.Send(ProductionStartedPush{.owner = player.Name(),
                                       .starId = star->id,
                                       .starName = star->name,
                                       .kind = request.kind,
                                       .amount = amount,
                                       .remaining = remaining});
}

void SpeedUp(CSession& session, const ProductionSpeedUpReq& request) {
    StandInPlayer& player = PlayerOf(session);
    StandInAgency& agency = session.Server().State<CStarAgencies>().Of(player);
    const StarSheet* star = FindStar(player, request.starId);
    if (!star) return session.Send(ProductionSpeedUpAck{kNoSuchStar});
    const auto production = agency.productions.find(star->id);
    if (star->state != StarState::Producing || production == agency.productions.end()) {
        return session.Send(ProductionSpeedUpAck{kNotProducing});
    }
    StandInCountdown& countdown = production->second.countdown;
    const int32_t left = countdown.SecondsLeft(NowMs());
    // Checked before the option and the price, so nothing is charged for a production whose time
    // is already up.
    if (left == 0) return session.Send(ProductionSpeedUpAck{kFinished, star->id});
    if (request.option < 0 || request.option >= std::ssize(kSpeedUps)) {
        return session.Send(ProductionSpeedUpAck{kBadOption});
    }
    const SpeedUpOption& option = kSpeedUps[request.option];
    // A price of 0 in the table marks the option that finishes at once, priced by the time left.
    const int32_t price = option.price != 0 ? option.price : FinishNowPrice(left);
    if (player.sheet.m_nMCoin < price) return session.Send(ProductionSpeedUpAck{kTooFewMCoins});
    player.sheet.m_nMCoin -= price;
    // Option 1 with 1800 seconds left leaves 1200; option 2 would go below zero and is held at 0.
    // The star's state is not touched, so a finished production still has to be collected before
    // the next one.
    countdown.Start(NowMs(), option.price != 0 ? std::max(left - option.seconds, 0) : 0);
    session.Send(ProductionSpeedUpAck{0, star->id, countdown.SecondsLeft(NowMs()), player.sheet.m_nMCoin});
}

/// Ten days that climb through the grades: the takings grow and so does the share of visits that saw a show.
DailyGradesAck SampleDays() {
    struct Day {
        int32_t shown, visits, total;
    };
    static constexpr Day kDays[] = {
        {95, 100, 2'600'000}, {92, 100, 1'200'000}, {85, 100, 600'000}, {75, 100, 45'000},  {60, 100, 20'000},
        {40, 100, 12'000},    {99, 100, 9'000},     {100, 100, 0},      {80, 100, 700'000}, {90, 100, 1'500'000},
    };
    DailyGradesAck ack;
    for (const Day& day : kDays) {
        // Records sell best, films next; magazines make up the rest.
        const int32_t record = day.total / 2, film = day.total * 3 / 10;
        ack.days.push_back({day.shown, day.visits, day.total, record, film, day.total - record - film});
    }
    return ack;
}

}  // namespace

void ServeStarProduction(CStandIn& server) {
    // These handlers are plain functions that capture nothing; they reach the server through the
    // session.
    server.On<ProduceReq>(Produce);
    server.On<ProductionSpeedUpReq>(SpeedUp);
    server.On<DailyGradesReq>([](CSession& session) { session.Send(SampleDays()); });
}
