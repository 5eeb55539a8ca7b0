/*
 * Plays the rights game in memory: a player confuses a commoner into an attendant, and a rescue,
 * release or escape ends the tie. Each player has one sheet with allowances, points and logs, held
 * in the server's shared state. Master and attendant refer to each other, so Confuse ties both
 * sides and SetFree unties both. The functions behind the requests check first, then change the
 * sheets and tell the players concerned, and the result code is sent after those notices.
 */
#include <map>

#include "net/msg/Item.h"
#include "net/msg/Rights.h"
#include "platform/Clock.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/Sales.h"
#include "standin/StandIn.h"

// The rights game. Everyone starts as a commoner with five of each allowance, three attendant slots and a few points
// short of a voucher; an attendant is free again after 48 hours, or when the client says that the time has run out.
namespace {

constexpr int32_t kAllowance = 5;
constexpr int32_t kFirstSlots = 3, kMostSlots = 7, kSlotPriceM = 500;
// One interaction lifts a newcomer from 740 to 750, exactly a voucher. Exchanging it leaves 0, so
// the next voucher takes 75 interactions.
constexpr int32_t kFirstPoints = 740, kPointsPerInteraction = 10, kVoucherPoints = 750;
constexpr int32_t kConfusedLimit = 6, kRescuedLimit = 3;
constexpr int64_t kServiceSeconds = 48 * 60 * 60;
constexpr int32_t kItemPriceM = 100;
constexpr int32_t kAttemptPrices[] = {5000, 10000, 20000, 30000, 50000};
/// What the other side reads of an interaction or a curse is its code plus this.
constexpr int32_t kSeenFromTheOtherSide = 20;

// The codes of the own log and of the friends' log.
enum OwnEvent : int32_t {
    // One act writes a different code into each side's log: a confusion gives the target
    // kConfusedBy and the confuser kConfused. A rescue writes three: kRescued, kRescuedBy and
    // kAttendantRescued.
    kConfusedBy = 1,
    kConfused = 2,
    kRescued = 3,
    kAttendantRescued = 4,
    kReleased = 5,
    kReleasedBy = 6,
    kAttendantFled = 7,
    kFled = 8,
    kRescuedBy = 9,
};
enum FriendEvent : int32_t { kFriendConfusedBy = 1, kFriendConfused = 2 };

// Shared by several requests. The other codes are local to their functions because a number
// changes its meaning between them: -5 is kNotACommoner in Confuse but kNoAttempt in Rescue.
constexpr int32_t kRefused = -1, kNotYours = -3;

// The role is not stored but follows from master and attendants. The two must agree: a player
// whose master is set stands in that master's attendants, and nowhere else.
struct RightsSheet {
    // What is left falls with use and rises with a purchase; what was bought only rises, and sets
    // the next price.
    int32_t confusionsLeft = kAllowance, confusionsBought = 0, rescuesLeft = kAllowance, rescuesBought = 0;
    int32_t confusionPotions = kAllowance, soberPotions = kAllowance, shields = 0;
    int32_t interactions = 0, slots = kFirstSlots, points = kFirstPoints;
    // These count what others did to this player, not what the player did.
    int32_t confusedToday = 0, rescuedToday = 0;
    // A Unix time in seconds; a shield holds while this lies in the future, so 0 means none.
    int64_t shieldEnds = 0;
    StandInPlayer* master = nullptr;
    // Has a meaning only while master is set. SetFree leaves the old value, and Confuse writes a
    // new one.
    int64_t servingSince = 0;
    std::vector<StandInPlayer*> attendants;
    std::vector<RightsEvent> events;
    std::vector<FriendRightsEvent> friendEvents;
};

/// The card's sample players have a game going: 夜风 is the master of 美嘉 and 糖糖.
struct RightsWorld {
    // The start of service is set back from now: 30 hours served leave 18 until the attendant is
    // free, and 6 leave 42. A sample player missing from the directory is passed over.
    explicit RightsWorld(CStandIn& server) {
        CPlayerDirectory& players = server.State<CPlayerDirectory>();
        StandInPlayer* master = players.Find("夜风");
        const std::pair<std::string_view, int64_t> attendants[] = {{"美嘉", 30 * 60 * 60}, {"糖糖", 6 * 60 * 60}};
        for (const auto& [name, served] : attendants) {
            StandInPlayer* attendant = players.Find(name);
            if (!master || !attendant) continue;
            // This reference stays good when the master's sheet is added below, since a std::map
            // does not move its entries.
            RightsSheet& sheet = sheets[attendant];
            sheet.master = master;
            sheet.servingSince = Clock::UnixTime() - served;
            sheets[master].attendants.push_back(attendant);
        }
        if (master) sheets[master].interactions = 2;
    }

    // Keyed by the player's address, so a player object must stay where it is for as long as its
    // sheet is used. Functions hold references to two sheets at once and rely on the map keeping
    // them valid while it grows.
    std::map<const StandInPlayer*, RightsSheet> sheets;
};

// The first look at a player creates a sheet with the starting values, so there is no separate
// registration and no missing sheet to handle.
RightsSheet& SheetOf(CSession& session, const StandInPlayer& player) {
    return session.Server().State<RightsWorld>().sheets[&player];
}

// Having a master is tested first. Confuse keeps a player from being both: its target must be a
// commoner, and the one who confuses must have no master.
RightsRole RoleOf(const RightsSheet& sheet) {
    if (sheet.master) return RightsRole::Slave;
    return sheet.attendants.empty() ? RightsRole::Commoner : RightsRole::Master;
}

// Null counts as a commoner here, so a caller for whom an unknown player matters must test for
// null itself, as Confuse and Rescue do.
RightsRole RoleOf(CSession& session, const StandInPlayer* player) {
    return player ? RoleOf(SheetOf(session, *player)) : RightsRole::Commoner;
}

/// Kept in the player's log, and sent at once while they are online.
void Tell(CSession& session, StandInPlayer& player, RightsEvent event, bool live = true) {
    // Sending comes before storing, because storing moves the event away. With live false the
    // event is only logged.
    if (live && player.session) player.session->Send(RightsEventNotice{0, event});
    SheetOf(session, player).events.push_back(std::move(event));
}

/// Told to everyone who has `player` for a friend.
void TellFriendsOf(CSession& session, const StandInPlayer& player, const FriendRightsEvent& event) {
    // Looks through the other players' friend lists, not the player's own, so those who listed
    // this player hear of it even if the listing is not mutual. Those offline find the event in
    // their log.
    for (StandInPlayer& other : PlayersOf(session).All()) {
        if (!other.friends.contains(player.Name())) continue;
        if (other.session) other.session->Send(FriendRightsEventNotice{0, event});
        SheetOf(session, other).friendEvents.push_back(event);
    }
}

// The notice carries the new total, not the gain.
void AddPoints(CSession& session, RightsSheet& sheet) {
    sheet.points += kPointsPerInteraction;
    session.Send(RightsPointsNotice{0, sheet.points});
}

// Cuts the tie on both sides, and does nothing for a player without a master. A caller that still
// needs the master must fetch it beforehand.
void SetFree(CSession& session, StandInPlayer& attendant) {
    RightsSheet& sheet = SheetOf(session, attendant);
    if (!sheet.master) return;
    // Must come before the pointer is cleared, since the pointer leads to the list.
    std::erase(SheetOf(session, *sheet.master).attendants, &attendant);
    sheet.master = nullptr;
}

// After 30 hours, 172800 - 108000 = 64800 seconds remain; from 48 hours on it is 0. The upper
// bound covers a clock that was set back, and keeps the result well within 32 bits.
int32_t EscapeSecondsOf(CSession& session, const StandInPlayer& attendant) {
    const int64_t served = Clock::UnixTime() - SheetOf(session, attendant).servingSince;
    return static_cast<int32_t>(std::clamp<int64_t>(kServiceSeconds - served, 0, kServiceSeconds));
}

RightsSelfStatusAck Summary(CSession& session, const StandInPlayer& player) {
    const RightsSheet& sheet = SheetOf(session, player);
    return {.role = RoleOf(sheet),
            .confusionsLeft = sheet.confusionsLeft,
            .confusionsBought = sheet.confusionsBought,
            .rescuesLeft = sheet.rescuesLeft,
            .rescuesBought = sheet.rescuesBought,
            .confusionPotions = sheet.confusionPotions,
            .soberPotions = sheet.soberPotions,
            .attendantCapacity = sheet.slots,
            .attendants = static_cast<int32_t>(sheet.attendants.size())};
}

// Serves both the player's own view and the card that others see. Without a master, the master's
// name and the escape time keep their defaults.
RightsDetailAck::Detail DetailOf(CSession& session, const StandInPlayer& player) {
    const RightsSheet& sheet = SheetOf(session, player);
    RightsDetailAck::Detail detail{
        .interactions = sheet.interactions,
        .attendantCapacity = sheet.slots,
        .attendantCount = static_cast<int32_t>(sheet.attendants.size()),
        .shieldSeconds = static_cast<int32_t>(std::max<int64_t>(sheet.shieldEnds - Clock::UnixTime(), 0)),
        .points = sheet.points,
        .shields = sheet.shields,
        .events = sheet.events};
    for (const StandInPlayer* attendant : sheet.attendants)
        detail.attendants.push_back({attendant->Name(), EscapeSecondsOf(session, *attendant)});
    if (sheet.master) {
        detail.master = sheet.master->Name();
        detail.escapeSeconds = EscapeSecondsOf(session, player);
    }
    return detail;
}

RightsDetailAck Detail(CSession& session) {
    const StandInPlayer& own = PlayerOf(session);
    return RightsDetailAck::Of(DetailOf(session, own), RoleOf(SheetOf(session, own)));
}

/// The card's status of the player that it shows.
RightsStatusNotice StatusOf(CSession& session, const std::string& name) {
    constexpr int32_t kOffline = 1;
    const StandInPlayer* player = PlayersOf(session).Find(name);
    // An unknown name and a player who is offline get the same answer.
    if (!player || !player->IsOnline()) return {kOffline};
    return {.summary = Summary(session, *player), .holding = DetailOf(session, *player)};
}

// The order of the checks decides which code is sent when several reasons apply: a target confused
// often enough is reported before a missing potion. Since the target must be a commoner, nobody
// can take over another's attendant or confuse a master.
int32_t Confuse(CSession& session, StandInPlayer* target) {
    constexpr int32_t kConfusedEnough = -2, kNoPotion = -3, kNoSlot = -4, kNotACommoner = -5, kNoAttempt = -6,
                      kShielded = -7;
    StandInPlayer& own = PlayerOf(session);
    RightsSheet& sheet = SheetOf(session, own);
    if (!target || target == &own || RoleOf(session, target) != RightsRole::Commoner) return kRefused;
    RightsSheet& victim = SheetOf(session, *target);
    if (victim.confusedToday >= kConfusedLimit) return kConfusedEnough;
    if (sheet.confusionPotions <= 0) return kNoPotion;
    if (static_cast<int32_t>(sheet.attendants.size()) >= sheet.slots) return kNoSlot;
    if (sheet.master) return kNotACommoner;
    if (sheet.confusionsLeft <= 0) return kNoAttempt;
    if (victim.shieldEnds > Clock::UnixTime()) return kShielded;

    // Nothing was changed up to here, so each refusal above costs neither a potion nor an attempt.
    --sheet.confusionPotions;
    --sheet.confusionsLeft;
    ++victim.confusedToday;
    // The target's master and the own list of attendants must change together; SetFree and the
    // checks of ownership rely on both.
    victim.master = &own;
    victim.servingSince = Clock::UnixTime();
    sheet.attendants.push_back(target);
    Tell(session, own, {kConfused, target->Name()});
    Tell(session, *target, {kConfusedBy, own.Name()});
    // The first name is the friend of those who read the event, so the two calls name the players
    // in opposite order.
    TellFriendsOf(session, *target, {kFriendConfusedBy, target->Name(), own.Name()});
    TellFriendsOf(session, own, {kFriendConfused, own.Name(), target->Name()});
    return 0;
}

int32_t Rescue(CSession& session, StandInPlayer* target) {
    constexpr int32_t kRescuedEnough = -2, kNoPotion = -3, kNoAttempt = -5;
    StandInPlayer& own = PlayerOf(session);
    RightsSheet& sheet = SheetOf(session, own);
    if (!target || RoleOf(session, target) != RightsRole::Slave) return kRefused;
    // The role was checked above, so the target has a master, and it can be dereferenced below.
    RightsSheet& rescued = SheetOf(session, *target);
    if (rescued.rescuedToday >= kRescuedLimit) return kRescuedEnough;
    if (sheet.soberPotions <= 0) return kNoPotion;
    if (sheet.rescuesLeft <= 0) return kNoAttempt;

    --sheet.soberPotions;
    --sheet.rescuesLeft;
    ++rescued.rescuedToday;
    // Taken before SetFree, which clears the pointer; the former master is still to be told.
    StandInPlayer& master = *rescued.master;
    SetFree(session, *target);
    // The rescuer's client writes its own line.
    Tell(session, own, {kRescued, target->Name()}, false);
    Tell(session, *target, {kRescuedBy, own.Name()});
    Tell(session, master, {kAttendantRescued, target->Name(), own.Name()});
    return 0;
}

// The references point into the player's sheet, so one function serves confusions and rescues,
// each with its own count and price. The first purchase costs 5000, the second 10000, and the
// fifth and each later one 50000, because the index stops at the last price.
int32_t BuyAttempt(CSession& session, int32_t& left, int32_t& bought) {
    PlayerSheet& money = PlayerOf(session).sheet;
    const int32_t price = kAttemptPrices[std::clamp(bought, 0, static_cast<int32_t>(std::size(kAttemptPrices)) - 1)];
    if (money.m_nGCoin < price) return kRefused;
    money.m_nGCoin -= price;
    ++left;
    ++bought;
    return 0;
}

int32_t AddSlot(CSession& session) {
    constexpr int32_t kMostAlready = -2;
    RightsSheet& sheet = SheetOf(session, PlayerOf(session));
    PlayerSheet& money = PlayerOf(session).sheet;
    // The limit comes before the price. Going from three slots to seven takes four purchases, 2000
    // coins in all.
    if (sheet.slots >= kMostSlots) return kMostAlready;
    if (money.m_nMCoin < kSlotPriceM) return kRefused;
    money.m_nMCoin -= kSlotPriceM;
    ++sheet.slots;
    return 0;
}

int32_t Interact(CSession& session, const InteractReq& request) {
    StandInPlayer& own = PlayerOf(session);
    RightsSheet& sheet = SheetOf(session, own);
    StandInPlayer* attendant = PlayersOf(session).Find(request.name);
    // The attendant is sought among the player's own, so a name that exists but serves somebody
    // else gets the same answer as an unknown one.
    if (!attendant || std::ranges::find(sheet.attendants, attendant) == sheet.attendants.end()) return kNotYours;
    // Curse raises the same count, so a player's interactions and curses share one daily limit.
    if (sheet.interactions >= kRightsDailyInteractions) return kRefused;
    ++sheet.interactions;
    AddPoints(session, sheet);
    // The player's own log keeps the plain code, without a notice. The attendant gets it with 20
    // added, so code 3 arrives as 23.
    Tell(session, own, {request.code, attendant->Name()}, false);
    Tell(session, *attendant, {request.code + kSeenFromTheOtherSide, own.Name()});
    return 0;
}

// The counterpart of Interact for the one who serves: it goes to the master, who needs no naming
// in the request, and it earns the same points.
int32_t Curse(CSession& session, const CurseReq& request) {
    StandInPlayer& own = PlayerOf(session);
    RightsSheet& sheet = SheetOf(session, own);
    if (!sheet.master) return kNotYours;
    if (sheet.interactions >= kRightsDailyInteractions) return kRefused;
    ++sheet.interactions;
    AddPoints(session, sheet);
    Tell(session, own, {request.code, sheet.master->Name()}, false);
    Tell(session, *sheet.master, {request.code + kSeenFromTheOtherSide, own.Name()});
    return 0;
}

/// The attendant of the session's player, or null.
StandInPlayer* OwnAttendant(CSession& session, const std::string& name) {
    StandInPlayer* attendant = PlayersOf(session).Find(name);
    // Asks the other player's sheet who the master is, which also rules out a player who serves
    // somebody else or nobody.
    const RightsSheet* sheet = attendant ? &SheetOf(session, *attendant) : nullptr;
    return sheet && sheet->master == &PlayerOf(session) ? attendant : nullptr;
}

// Both logs get the event, but only the freed attendant is sent a notice; the master learns the
// outcome from the answer.
int32_t Release(CSession& session, const std::string& name) {
    StandInPlayer* attendant = OwnAttendant(session, name);
    if (!attendant) return kRefused;
    SetFree(session, *attendant);
    Tell(session, PlayerOf(session), {kReleased, attendant->Name()}, false);
    Tell(session, *attendant, {kReleasedBy, PlayerOf(session).Name()});
    return 0;
}

// Tests in the same order as RoleOf, so the text and the role agree.
std::string FriendText(CSession& session, const StandInPlayer& player) {
    const RightsSheet& sheet = SheetOf(session, player);
    if (sheet.master) return sheet.master->Name() + "的侍从";
    if (!sheet.attendants.empty()) return "贵族";
    return "平民";
}

RightsFriendsAck Friends(CSession& session) {
    StandInPlayer& own = PlayerOf(session);
    RightsFriendsAck ack{.events = SheetOf(session, own).friendEvents};
    for (const std::string& name : own.friends) {
        // A friend whom the directory does not know is left out, so the list can be shorter than
        // the player's own.
        if (const StandInPlayer* other = PlayersOf(session).Find(name))
            ack.friends.push_back({other->Name(), FriendText(session, *other)});
    }
    return ack;
}

int32_t Escape(CSession& session) {
    StandInPlayer& own = PlayerOf(session);
    // Kept in a local because SetFree clears it on the sheet, while the master is still named and
    // told afterwards.
    StandInPlayer* master = SheetOf(session, own).master;
    if (!master) return kRefused;
    SetFree(session, own);
    Tell(session, own, {kFled, master->Name()}, false);
    Tell(session, *master, {kAttendantFled, own.Name()});
    return 0;
}

// The master's side of Escape: the logs get the same two codes, but here the attendant is the one
// notified at once. The name goes back only on success.
AttendantEscapeAck LetGo(CSession& session, const std::string& name) {
    StandInPlayer* attendant = OwnAttendant(session, name);
    if (!attendant) return {kRefused};
    SetFree(session, *attendant);
    Tell(session, PlayerOf(session), {kAttendantFled, attendant->Name()}, false);
    Tell(session, *attendant, {kFled, PlayerOf(session).Name()});
    return {0, attendant->Name()};
}

int32_t Exchange(CSession& session) {
    constexpr int32_t kTooFewPoints = 1;
    RightsSheet& sheet = SheetOf(session, PlayerOf(session));
    if (sheet.points < kVoucherPoints) return kTooFewPoints;
    // Points beyond the voucher stay: 760 become 10. The notice with the new total goes out before
    // the answer to the request.
    sheet.points -= kVoucherPoints;
    session.Send(RightsPointsNotice{0, sheet.points});
    return 0;
}

std::optional<BuyAck> SellItem(CSession& session, const BuyReq& request) {
    constexpr int32_t kTooPoor = -3;
    RightsSheet& sheet = SheetOf(session, PlayerOf(session));
    // Choosing the counter also decides whether the product is sold here; for others the result is
    // empty, which differs from a refusal for lack of coins.
    int32_t* count = request.productCode == kShieldItem            ? &sheet.shields
                     : request.productCode == kConfusionPotionItem ? &sheet.confusionPotions
                     : request.productCode == kSoberPotionItem     ? &sheet.soberPotions
                                                                   : nullptr;
    if (!count) return std::nullopt;
    PlayerSheet& money = PlayerOf(session).sheet;
    if (money.m_nMCoin < kItemPriceM) return BuyAck{kTooPoor};
    money.m_nMCoin -= kItemPriceM;
    ++*count;
    return BuyAck{0, 0, request.productCode};
}

}  // namespace

void ServeSocial(CStandIn& server) {
    server.On<RightsSelfStatusReq>([](CSession& session) { session.Send(Summary(session, PlayerOf(session))); });
    server.On<RightsDetailReq>([](CSession& session) { session.Send(Detail(session)); });
    server.On<RightsTargetStatusReq>([](CSession& session, const RightsTargetStatusReq& request) {
        const StandInPlayer* target = PlayersOf(session).Find(request.name);
        // An unknown name is refused before SheetOf, which needs an actual player.
        if (!target) return session.Send(RightsTargetStatusAck{kRefused});
        const RightsSheet& sheet = SheetOf(session, *target);
        session.Send(RightsTargetStatusAck{0, RoleOf(sheet), sheet.confusedToday, sheet.rescuedToday});
    });
    server.On<ConfuseReq>([](CSession& session, const ConfuseReq& request) {
        session.Send(ConfuseAck{Confuse(session, PlayersOf(session).Find(request.name))});
    });
    server.On<RescueReq>([](CSession& session, const RescueReq& request) {
        session.Send(RescueAck{Rescue(session, PlayersOf(session).Find(request.name))});
    });
    // Follows the same rules and spends the same allowances as RescueReq; only the type of the
    // answer differs.
    server.On<RescueFriendReq>([](CSession& session, const RescueFriendReq& request) {
        session.Send(RescueFriendAck{Rescue(session, PlayersOf(session).Find(request.name))});
    });
    server.On<BuyConfusionReq>([](CSession& session) {
        RightsSheet& sheet = SheetOf(session, PlayerOf(session));
        session.Send(BuyConfusionAck{BuyAttempt(session, sheet.confusionsLeft, sheet.confusionsBought)});
    });
    server.On<BuyRescueReq>([](CSession& session) {
        RightsSheet& sheet = SheetOf(session, PlayerOf(session));
        session.Send(BuyRescueAck{BuyAttempt(session, sheet.rescuesLeft, sheet.rescuesBought)});
    });
    server.On<AddAttendantSlotReq>([](CSession& session) { session.Send(AddAttendantSlotAck{AddSlot(session)}); });
    server.On<InteractReq>(
        [](CSession& session, const InteractReq& request) { session.Send(InteractAck{Interact(session, request)}); });
    server.On<CurseReq>(
        [](CSession& session, const CurseReq& request) { session.Send(CurseAck{Curse(session, request)}); });
    server.On<ReleaseAttendantReq>([](CSession& session, const ReleaseAttendantReq& request) {
        session.Send(ReleaseAttendantAck{Release(session, request.name)});
    });
    server.On<RightsFriendsReq>([](CSession& session) { session.Send(Friends(session)); });
    server.On<EscapeReq>([](CSession& session) { session.Send(EscapeAck{Escape(session)}); });
    server.On<AttendantEscapeReq>(
        [](CSession& session, const AttendantEscapeReq& request) { session.Send(LetGo(session, request.name)); });
    server.On<PointsExchangeReq>([](CSession& session) { session.Send(PointsExchangeAck{Exchange(session)}); });
    AddSeller(server, SellItem);
}

// Registered apart from the game itself, but it reads the same sheets, so the card shows the
// current state of play.
void ServeCardRights(CStandIn& server) {
    server.On<BackgroundCardReq>(
        [](CSession& session, const BackgroundCardReq& request) { session.Send(StatusOf(session, request.name)); });
}
