#include <algorithm>

#include "base/Gbk.h"
#include "base/Math.h"
#include "net/msg/StarAgency.h"
#include "net/msg/StarStreet.h"
#include "platform/Clock.h"
#include "sample/figures/Wardrobe.h"
#include "standin/Families.h"
#include "standin/MallStore.h"
#include "standin/Players.h"
#include "standin/StandIn.h"
#include "standin/StarAgencies.h"
#include "state/star/StreetRules.h"

// The star agency's street: customers and their service, the stars sent to sign, bought satisfaction, and visits to
// friends' agencies, with stealing and helping. Every agency starts with twelve customers of levels 1 to 4. An account
// whose name begins with "starfan" has these eight friends and no others: 小美 runs an agency with customers, a
// studying star and a finished production, 阿强's agency is at level 0, and six more run small ones.
namespace {

constexpr int32_t kCustomerKinds = 60, kFirstCustomers = 12;
constexpr int32_t kPointProgress = 10, kWishProgress = 20;
/// The sample's technology of customers: a fulfilled wish brings 50 star coins a level (TechnologyEffect.txt).
constexpr size_t kWishTech = 6;
constexpr int32_t kWishRewardPerLevel = 50;
constexpr int32_t kMaxOnStreet = 4;
constexpr int32_t kHelpSeconds = 600, kHelpsPerFriend = 3, kHelpReward = 1, kSatisfactionCap = 999;
constexpr int32_t kFewestToSteal = 5, kStealShare = 10;
constexpr std::string_view kFriendAccounts = "starfan";

struct SatisfactionOffer {
    int32_t points, price;
};
constexpr SatisfactionOffer kOffers[] = {{10, 10}, {50, 45}, {100, 80}};

/// As the sample's customer table has them: a customer's progress to reach the next level.
int32_t ThresholdOf(int32_t index, int32_t level) {
    if (level <= 1) return 30 + index;
    if (level == 2) return 60 + 2 * index;
    return 100 + 4 * index;
}

uint64_t NowMs() {
    return Clock::NowMicros() / 1000;
}

std::vector<CustomerRow>& CustomersOf(StandInAgency& agency) {
    if (agency.customers.empty()) {
        for (int32_t index = 0; index < kFirstCustomers; ++index)
            agency.customers.push_back({index, index * 3 % 25, index % 4 + 1});
    }
    return agency.customers;
}

// The street's sales. While the owner is in the agency, its walkers come to the shop as the client walks them, at the
// pace of the agency's popularity, each with the next of the agency's customers in turn, and buy from the open shelves
// by the client's own rule and price table, so that the takings and stock that the agency reports next agree with
// what the player watched.

/// Sells to one customer at the shop.
void SellAtShop(const StandInPlayer& player, StandInAgency& agency, const CustomerRow& customer) {
    const std::vector<ShelfRow> open = OpenShelves(agency);
    std::vector<ShelfStock> stock(open.size());
    for (size_t slot = 0; slot < open.size(); ++slot) {
        const ShelfRow& shelf = open[slot];
        if (shelf.starId == 0 || shelf.kind < 1 || shelf.kind > 3) continue;
        stock[slot].emplace()[static_cast<size_t>(shelf.kind)] = shelf.stock;
    }
    std::array<bool, 4> bought{};
    for (const ShelfSale& sale : PlanPurchase(customer.level, bought, stock)) {
        ShelfRow& shelf = agency.shelves[sale.slot];
        const auto star = std::ranges::find(player.stars, shelf.starId, &StarSheet::id);
        --shelf.stock;
        if (star == player.stars.end()) continue;
        agency.takings = SaturatingAdd(agency.takings, CalcSaleIncome(star->attr[static_cast<size_t>(shelf.kind) - 1]));
    }
}

bool HasStock(const StandInAgency& agency) {
    return std::ranges::any_of(OpenShelves(agency),
                               [](const ShelfRow& shelf) { return shelf.starId != 0 && shelf.stock > 0; });
}

StarSheet* FindStar(StandInPlayer& player, std::string_view name) {
    const auto found = std::ranges::find(player.stars, name, &StarSheet::name);
    return found == player.stars.end() ? nullptr : &*found;
}

// The friends of a "starfan" account.

struct SampleFriend {
    std::string_view name;
    uint8_t sex;
    int32_t level;
};
constexpr SampleFriend kAgencyFriend{"小美", kFemale, 12}, kNewFriend{"阿强", kMale, 0};
constexpr SampleFriend kMoreFriends[] = {
    {"晨光", kFemale, 3}, {"小雨", kFemale, 5}, {"丽丽", kFemale, 8},
    {"大海", kMale, 2},   {"青青", kFemale, 6}, {"明明", kMale, 4},
};

StandInPlayer& FriendPlayer(CStandIn& server, const SampleFriend& sample) {
    CPlayerDirectory& players = server.State<CPlayerDirectory>();
    if (StandInPlayer* known = players.Find(sample.name)) return *known;
    StandInPlayer& added = FindOrAddOffline(players, sample.name, sample.sex, 20);
    const SampleOutfit& outfit = sample.sex == kMale ? kSampleMaleOutfits[1] : kSampleFemaleOutfits[1];
    added.sheet.worn.assign(outfit.begin(), outfit.end());
    // A friend's agency is not the sample agency that every account gets: it has only what is given here.
    StandInAgency& agency = server.State<CStarAgencies>().Of(added);
    agency = StandInAgency{};
    added.stars.clear();
    agency.level = sample.level;
    if (sample.level > 0) CustomersOf(agency);
    return added;
}

/// 小美's stars: one studying for hours, one whose records wait to be collected, one with too few left to steal from,
/// one signing on the street and one whose magazines no shelf of the sample agency takes.
void StockAgencyFriend(CStandIn& server, StandInPlayer& owner) {
    if (!owner.stars.empty()) return;
    StandInAgency& agency = server.State<CStarAgencies>().Of(owner);
    const uint64_t now = NowMs();
    owner.stars = {
        {.id = 601, .name = "莉娜", .attr = {25, 30, 20}, .gender = 0, .level = 2, .state = StarState::Studying},
        {.id = 602, .name = "欢欢", .attr = {40, 20, 30}, .gender = 1, .level = 3, .state = StarState::Producing},
        {.id = 603, .name = "天天", .attr = {20, 20, 20}, .gender = 1, .level = 1, .state = StarState::Producing},
        {.id = 604, .name = "星星", .attr = {30, 35, 25}, .gender = 0, .level = 2, .state = StarState::OnTheStreet},
        {.id = 605, .name = "雪儿", .attr = {20, 25, 45}, .gender = 0, .level = 2, .state = StarState::Producing},
    };
    agency.studies["莉娜"].hours = 3;
    agency.studies["莉娜"].countdown.Start(now, 3 * 3600);
    agency.productions[602] = {.kind = 1, .amount = 40, .minutes = 60};
    agency.productions[603] = {.kind = 2, .amount = 3, .minutes = 30};
    agency.productions[605] = {.kind = 3, .amount = 20, .minutes = 45};
}

void BringAgencyFriends(CSession& session) {
    StandInPlayer& player = PlayerOf(session);
    if (!Gbk::StartsWithNoCase(player.account, kFriendAccounts)) return;
    CStandIn& server = session.Server();
    StandInPlayer& agencyFriend = FriendPlayer(server, kAgencyFriend);
    StockAgencyFriend(server, agencyFriend);
    player.friends.clear();
    player.friends.insert(agencyFriend.Name());
    player.friends.insert(FriendPlayer(server, kNewFriend).Name());
    for (const SampleFriend& sample : kMoreFriends) player.friends.insert(FriendPlayer(server, sample).Name());
}

// Customers and satisfaction.

void ServeCustomer(CSession& session, const ServeCustomerReq& request) {
    StandInAgency& agency = session.Server().State<CStarAgencies>().Of(PlayerOf(session));
    std::vector<CustomerRow>& customers = CustomersOf(agency);
    const auto customer = std::ranges::find(customers, request.index, &CustomerRow::index);
    if (customer == customers.end()) return session.Send(ServeCustomerAck{.result = 1, .index = request.index});
    // The screen takes a satisfaction point for a wish too, from a customer that no point has been spent on.
    if (request.service == CustomerService::SatisfactionPoint || request.service == CustomerService::Wish)
        agency.satisfaction = std::max(agency.satisfaction - 1, 0);
    // A wish brings the reward that the client adds to the takings on the spot.
    if (request.service == CustomerService::Wish && kWishTech < agency.techLevels.size())
        agency.takings = SaturatingAdd(agency.takings, kWishRewardPerLevel * agency.techLevels[kWishTech]);
    customer->progress += request.service == CustomerService::Wish ? kWishProgress : kPointProgress;
    bool unlocked = false;
    if (customer->level < 4 && customer->progress >= ThresholdOf(customer->index, customer->level)) {
        customer->progress = 0;
        ++customer->level;
        // A customer who grows brings the next kind along.
        const auto next = static_cast<int32_t>(customers.size());
        if (next < kCustomerKinds) {
            customers.push_back({next, 0, 1});
            unlocked = true;
        }
    }
    const CustomerRow served = *std::ranges::find(customers, request.index, &CustomerRow::index);
    session.Send(ServeCustomerAck{.index = served.index,
                                  .progress = served.progress,
                                  .level = served.level,
                                  .newCustomer = static_cast<uint8_t>(unlocked)});
}

void BuySatisfaction(CSession& session, const BuySatisfactionReq& request) {
    constexpr int32_t kTooLittleMoney = 1, kNoSuchOffer = 3;
    StandInPlayer& player = PlayerOf(session);
    if (request.offer >= std::size(kOffers)) return session.Send(BuySatisfactionAck{kNoSuchOffer});
    const SatisfactionOffer& offer = kOffers[request.offer];
    if (!Charge(player, Currency::MCoins, offer.price)) return session.Send(BuySatisfactionAck{kTooLittleMoney});
    StandInAgency& agency = session.Server().State<CStarAgencies>().Of(player);
    agency.satisfaction = std::min(agency.satisfaction + offer.points, kSatisfactionCap);
    session.Send(BuySatisfactionAck{.mcoins = player.sheet.m_nMCoin, .satisfaction = agency.satisfaction});
}

void SendToStreet(CSession& session, const StreetReq& request) {
    constexpr int32_t kNoSuchStar = 1, kBusy = 2, kStreetFull = 3;
    StandInPlayer& player = PlayerOf(session);
    StarSheet* star = FindStar(player, request.starName);
    if (!star) return session.Send(StreetAck{kNoSuchStar});
    if (request.onStreet != 0) {
        if (star->state != StarState::Idle) return session.Send(StreetAck{kBusy});
        if (std::ranges::count(player.stars, StarState::OnTheStreet, &StarSheet::state) >= kMaxOnStreet)
            return session.Send(StreetAck{kStreetFull});
        star->state = StarState::OnTheStreet;
    } else if (star->state == StarState::OnTheStreet) {
        star->state = StarState::Idle;
    }
    session.Send(StreetAck{.starName = star->name, .state = star->state});
}

// Friends' agencies.

/// The owner's look in a row of the friends' agencies, whole, as the player's figure shows it anywhere: the five slots
/// that the row names wear the player's garment of that slot or, where the player wears none, the part that every
/// figure of that sex has. The hands and every other garment worn follow, to be placed by their kind. What a player
/// wears is a list of garments in no order, without those parts.
void PutLook(const StandInPlayer& owner, FriendCompanyRow& row) {
    constexpr size_t kHandSlot = 4;
    constexpr std::array<size_t, 5> kLookSlots = {1, 2, 3, 5, 0};
    SampleOutfit look = owner.sheet.m_bySex == kMale ? kSampleMaleOutfits[0] : kSampleFemaleOutfits[0];
    std::vector<int32_t> others;
    for (const int32_t code : owner.sheet.worn) {
        const auto garment = std::ranges::find(kSampleGarments, code, &SampleGarment::code);
        const auto slot = garment == std::end(kSampleGarments) ? look.size() : static_cast<size_t>(garment->slot);
        if (slot < look.size()) look[slot] = code;
        else others.push_back(code);
    }
    for (size_t i = 0; i < kLookSlots.size(); ++i) row.look[i] = look[kLookSlots[i]];
    row.more = {look[kHandSlot]};
    row.more.insert(row.more.end(), others.begin(), others.end());
}

void SendFriendCompanies(CSession& session, const FriendCompaniesReq& request) {
    CStandIn& server = session.Server();
    FriendCompaniesAck ack;
    for (const std::string& name : request.nicknames) {
        StandInPlayer* owner = server.State<CPlayerDirectory>().Find(name);
        if (!owner) continue;
        // A friend who has never opened an agency has one at level 0: the list shows the friend, not to be visited.
        const StandInAgency* agency = server.State<CStarAgencies>().Find(owner->Name());
        FriendCompanyRow& row = ack.companies.emplace_back();
        row.owner = owner->Name();
        row.level = agency ? agency->level : 0;
        row.customerCount = agency ? static_cast<int32_t>(agency->customers.size()) : 0;
        PutLook(*owner, row);
    }
    session.Send(ack);
}

void SendFriendStars(CSession& session, const FriendStarsReq& request) {
    CStandIn& server = session.Server();
    StandInPlayer* owner = server.State<CPlayerDirectory>().Find(request.name);
    if (!owner) return session.Send(FriendStarsAck{1});
    StandInAgency& agency = server.State<CStarAgencies>().Of(*owner);
    const uint64_t now = NowMs();
    FriendStarsAck ack;
    for (const StarSheet& star : owner->stars) {
        FriendStarRow& row = ack.stars.emplace_back();
        row.starId = star.id;
        row.name = star.name;
        row.level = star.level;
        row.gender = star.gender;
        row.state = star.state;
        const std::array<int32_t, 4>& outfit = star.gender == 1 ? kSampleStarMaleOutfit : kSampleStarFemaleOutfit;
        row.worn = {outfit[0], outfit[1], outfit[2], outfit[3], 0};
        if (const auto production = agency.productions.find(star.id); production != agency.productions.end()) {
            row.kind = production->second.kind;
            row.amount = production->second.amount;
            row.remaining = production->second.countdown.SecondsLeft(now);
        }
    }
    session.Send(ack);
}

/// Only a friend's agency: the own collections are the agency family's.
void Steal(CSession& session, const CollectReq& request) {
    StandInPlayer& thief = PlayerOf(session);
    if (request.owner == thief.Name()) return;
    CStandIn& server = session.Server();
    StandInPlayer* owner = server.State<CPlayerDirectory>().Find(request.owner);
    CollectAck ack{.owner = request.owner, .starId = request.starId};
    StandInAgency* agency = owner ? server.State<CStarAgencies>().Find(owner->Name()) : nullptr;
    const auto production = agency ? agency->productions.find(request.starId) : decltype(agency->productions.end()){};
    if (!agency || production == agency->productions.end() || production->second.countdown.IsRunning(NowMs())) {
        ack.result = agency ? CollectAck::kCollected : CollectAck::kNoSuchPlayer;
        return session.Send(ack);
    }
    StandInAgency& own = server.State<CStarAgencies>().Of(thief);
    if (own.stolen.contains({owner->Name(), request.starId}))
        return session.Send(CollectAck{CollectAck::kStolenAlready});
    if (production->second.amount < kFewestToSteal) return session.Send(CollectAck{CollectAck::kTooFewLeft});
    // Only the shelves that the thief's level has opened take anything.
    const bool hasShelf = std::ranges::any_of(OpenShelves(own), [&](const ShelfRow& shelf) {
        return shelf.starId == 0 || shelf.kind == production->second.kind;
    });
    if (!hasShelf) return session.Send(CollectAck{CollectAck::kNoShelf});
    ack.amount = std::max(production->second.amount / kStealShare, 1);
    production->second.amount -= ack.amount;
    own.stolen.insert({owner->Name(), request.starId});
    session.Send(ack);
}

void HelpStudy(CSession& session, const HelpStudyReq& request) {
    constexpr int32_t kNoSuchPlayer = 2, kHelpedEnough = 3, kSatisfactionFull = 6;
    CStandIn& server = session.Server();
    StandInPlayer& helper = PlayerOf(session);
    StandInPlayer* owner = server.State<CPlayerDirectory>().Find(request.owner);
    if (!owner) return session.Send(HelpStudyAck{kNoSuchPlayer});
    StandInAgency& agency = server.State<CStarAgencies>().Of(*owner);
    StandInAgency& own = server.State<CStarAgencies>().Of(helper);
    const auto study = agency.studies.find(request.starName);
    const uint64_t now = NowMs();
    if (study == agency.studies.end() || !study->second.countdown.IsRunning(now))
        return session.Send(HelpStudyAck{.result = HelpStudyAck::kFinishedAlready, .starName = request.starName});
    if (own.helpsGiven[owner->Name()] >= kHelpsPerFriend) return session.Send(HelpStudyAck{kHelpedEnough});
    if (own.satisfaction >= kSatisfactionCap) return session.Send(HelpStudyAck{kSatisfactionFull});
    ++own.helpsGiven[owner->Name()];
    own.satisfaction += kHelpReward;
    const int32_t left = study->second.countdown.SecondsLeft(now) - kHelpSeconds;
    HelpStudyAck ack{.starName = request.starName};
    if (left > 0) {
        study->second.countdown.Start(now, left);
    } else {
        ack.finished = 1;
        agency.studies.erase(study);
        if (StarSheet* star = FindStar(*owner, request.starName)) star->state = StarState::Idle;
    }
    session.Send(ack);
}

}  // namespace

void SettleStreet(const StandInPlayer& player, StandInAgency& agency, uint64_t nowMs) {
    const WalkerPace pace = WalkerPaceFor(agency.popularity, {});
    const auto walkers = std::span(agency.walkerAtShopMs).first(static_cast<size_t>(pace.count));
    // Each walker comes back once a walk of its own path.
    const auto walkOf = [&](const uint64_t& walker) {
        return std::max<uint64_t>(1, WalkMs(static_cast<int>(&walker - walkers.data()), pace.speed));
    };
    while (true) {
        // The walkers reach the shop in the order of their times.
        const auto next = std::ranges::min_element(
            walkers, [](uint64_t a, uint64_t b) { return (a == 0 ? UINT64_MAX : a) < (b == 0 ? UINT64_MAX : b); });
        if (*next == 0 || *next > nowMs) return;
        if (!HasStock(agency)) {
            // Nothing is left to sell: the walks that remain only pass by.
            for (uint64_t& at : walkers) {
                if (at == 0 || at > nowMs) continue;
                const uint64_t walkMs = walkOf(at);
                at += (nowMs - at) / walkMs * walkMs + walkMs;
            }
            continue;
        }
        const std::vector<CustomerRow>& customers = CustomersOf(agency);
        SellAtShop(player, agency, customers[agency.streetVisits++ % customers.size()]);
        *next += walkOf(*next);
    }
}

void OpenStreet(const StandInPlayer& player, StandInAgency& agency, uint64_t nowMs) {
    SettleStreet(player, agency, nowMs);
    // The screen starts its walkers afresh, each on its path's first leg.
    const WalkerPace pace = WalkerPaceFor(agency.popularity, {});
    agency.walkerAtShopMs = {};
    for (int number = 0; number < pace.count; ++number)
        agency.walkerAtShopMs[static_cast<size_t>(number)] = nowMs + FirstShopArrivalMs(number, pace.speed);
}

void CloseStreet(const StandInPlayer& player, StandInAgency& agency, uint64_t nowMs) {
    SettleStreet(player, agency, nowMs);
    agency.walkerAtShopMs = {};
}

void ServeStarStreet(CStandIn& server) {
    server.LoggedIn.Add(BringAgencyFriends);
    server.On<CustomerListReq>([](CSession& session) {
        StandInAgency& agency = session.Server().State<CStarAgencies>().Of(PlayerOf(session));
        session.Send(CustomerListAck{.customers = CustomersOf(agency)});
    });
    server.On<ServeCustomerReq>(ServeCustomer);
    server.On<BuySatisfactionReq>(BuySatisfaction);
    server.On<StreetReq>(SendToStreet);
    server.On<FriendCompaniesReq>(SendFriendCompanies);
    server.On<FriendStarsReq>(SendFriendStars);
    server.On<CollectReq>(Steal);
    server.On<HelpStudyReq>(HelpStudy);
}
