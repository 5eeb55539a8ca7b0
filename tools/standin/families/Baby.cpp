/*
 * Runs a baby's life from breeding to care. Feeding raises the father's and mother's values of an
 * unborn baby, naming it makes it born, and only a born baby can be carried or given items. The
 * babies live in the player's list, but the sheet holds a copy of the carried one, so changes to
 * that baby must be copied there again. Requests are checked in full before an item is taken, so a
 * refusal costs nothing.
 */
#include <algorithm>

#include "net/msg/Baby.h"
#include "net/msg/Player.h"
#include "net/msg/Room.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

// The babies: a newcomer has one record that is not born yet and the items to breed it. Breeding values, stamina and
// charm change as the real server's do in spirit, by fixed steps, so that scenarios can count on them.
namespace {

constexpr int32_t kFirstBabyId = 7001;
constexpr int32_t kFirstClothes = 1110000, kFirstTool = 1120000;
constexpr int32_t kRefresher = 1120000, kHalfPotion = 1120003, kFullPotion = 1120004, kSnack = 1120005;
constexpr uint8_t kBorn = 2;
constexpr int kFeedStep = 10, kFullBreeding = 100;
constexpr uint8_t kFullStamina = 100, kTiredBelow = 40, kNewbornCharm = 50;
/// Where the bag keeps the babies' things: nothing there is ever in effect.
constexpr BagPosition kBabyPosition{22};

namespace Result {
constexpr int32_t kDone = 0;
}

// Points into the player's list, so the result holds only until babies are added or removed; null
// when no baby has the id.
CBabyInfo* FindBaby(StandInPlayer& player, int32_t id) {
    const auto found = std::ranges::find(player.babies, id, &CBabyInfo::m_nCode);
    return found == player.babies.end() ? nullptr : &*found;
}

/// One of the item is taken from the bag; false if there is none.
bool Take(std::vector<CBagItem>& bag, int32_t code) {
    const auto item = std::ranges::find_if(bag, [code](const CBagItem& i) { return i.code == code && i.count > 0; });
    if (item == bag.end()) return false;
    // An entry never stays at count zero. Erasing it invalidates iterators and references into the
    // bag, so callers search again afterwards.
    if (--item->count == 0) bag.erase(item);
    return true;
}

void SendItems(CSession& session) {
    BabyItemsAck ack;
    for (const CBagItem& item : PlayerOf(session).bag) {
        // One lower bound lets through both clothes and tools, as tool codes lie above the
        // clothes; the cheer item 100928 stays out.
        if (item.code >= kFirstClothes) ack.items.push_back(item);
    }
    session.Send(ack);
}

int32_t Feed(StandInPlayer& player, int32_t code) {
    if (code != BabyFeedReq::kFatherItem && code != BabyFeedReq::kMotherItem) return 3;
    // The request names no baby, so the first unborn one in the list is fed.
    const auto bred = std::ranges::find_if(player.babies, [](const CBabyInfo& b) { return b.m_byState != kBorn; });
    if (bred == player.babies.end()) return 4;
    uint8_t& value = code == BabyFeedReq::kFatherItem ? bred->m_byFatherValue : bred->m_byMotherValue;
    // Both values share one limit of 100. At a sum of 95 a feeding adds 5 instead of 10, and at
    // 100 it is refused with 1 before the item is taken.
    const int room = kFullBreeding - bred->m_byFatherValue - bred->m_byMotherValue;
    if (room <= 0) return 1;
    if (!Take(player.bag, code)) return 3;
    value = static_cast<uint8_t>(value + std::min(kFeedStep, room));
    return Result::kDone;
}

int32_t Name(StandInPlayer& player, const BabyNameReq& request) {
    CBabyInfo* baby = FindBaby(player, request.babyId);
    // A birth happens once: a born baby cannot be named again.
    if (!baby || baby->m_byState == kBorn) return 1;
    if (request.name.empty()) return 4;
    if (std::ranges::find(player.babies, request.name, &CBabyInfo::m_szName) != player.babies.end()) return 2;
    baby->m_szName = request.name;
    baby->m_byState = kBorn;
    // The larger value decides the kind, and a tie such as 50 to 50 goes to the father's side.
    baby->m_nKind = baby->m_byFatherValue >= baby->m_byMotherValue ? 1100000 : 1100001;
    baby->m_byLevel = 1;
    baby->m_byStamina = kFullStamina;
    baby->m_byCharm = kNewbornCharm;
    return Result::kDone;
}

int32_t Carry(StandInPlayer& player, int32_t id, bool carried) {
    CBabyInfo* baby = FindBaby(player, id);
    if (!baby || baby->m_byState != kBorn) return 2;
    // An exhausted baby cannot be picked up, though it can still be put down.
    if (carried && baby->m_byStamina == 0) return 3;
    // Clearing the flag on all babies first keeps at most one carried, which the status answer
    // relies on.
    for (CBabyInfo& other : player.babies) other.m_byCarried = 0;
    baby->m_byCarried = carried;
    player.sheet.m_nBabyCode = carried ? id : kNoBaby;
    // Putting a baby down changes only the code in the sheet; the copied record stays as it was.
    if (carried) player.sheet.baby = *baby;
    return Result::kDone;
}

BabyItemUseAck UseItem(StandInPlayer& player, const BabyItemUseReq& request) {
    CBabyInfo* baby = FindBaby(player, request.babyId);
    if (!baby || baby->m_byState != kBorn) return {1};
    if (std::ranges::find(player.bag, request.itemCode, &CBagItem::code) == player.bag.end()) return {3};
    if (!baby->m_byCarried) return {6};
    // Stamina 0 is the coma: only the refresher works then, and it works at no other time.
    const bool inComa = baby->m_byStamina == 0;
    if (request.itemCode == kRefresher && !inComa) return {5};
    if (request.itemCode != kRefresher && inComa) return {4};
    // A snack is eaten however fresh the baby is.
    if (request.itemCode != kRefresher && request.itemCode != kSnack && baby->m_byStamina >= kFullStamina) return {2};

    Take(player.bag, request.itemCode);
    const auto raise = [&](int by) {
        // Added as int and clamped before narrowing, so the byte cannot wrap: 70 + 50 gives 100.
        baby->m_byStamina = static_cast<uint8_t>(std::clamp(baby->m_byStamina + by, 0, 100));
    };
    // The snack upsets a baby that is still fairly fresh.
    const bool upset = request.itemCode == kSnack && baby->m_byStamina >= 80;
    switch (request.itemCode) {
    case kRefresher:
    case kFullPotion: baby->m_byStamina = kFullStamina; break;
    case kHalfPotion: raise(50); break;
    case kSnack: raise(upset ? -10 : 20); break;
    default: break;
    }
    // Refreshes the sheet's copy, which would otherwise keep the old stamina.
    if (baby->m_byCarried) player.sheet.baby = *baby;
    return {Result::kDone, upset};
}

void UseRoomItem(CSession& session, const RoomItemUseReq& request) {
    StandInPlayer& player = PlayerOf(session);
    // A code other than the one in effect is ignored without an answer.
    if (player.sheet.m_inEffect[BagPosition::RoomItem] != request.itemCode) return;
    Take(player.bag, request.itemCode);
    // Searched again because Take drops the entry with its last piece. Only then does the effect
    // end and the record go out; while pieces remain, nothing is sent.
    if (std::ranges::find(player.bag, request.itemCode, &CBagItem::code) == player.bag.end()) {
        player.sheet.m_inEffect.Clear(BagPosition::RoomItem);
        SendOwnRecord(session);
    }
}

}  // namespace

void AddBabyItems(StandInPlayer& player) {
    CBabyInfo unborn;
    // Adding the account id keeps the ids of different players apart: account 12 gets baby 7013.
    unborn.m_nCode = kFirstBabyId + player.accountId;
    player.babies = {unborn};
    const std::vector<CBagItem> items = {
        Tool(kBabyPosition, BabyFeedReq::kFatherItem, 6, "爸爸的爱"),
        Tool(kBabyPosition, BabyFeedReq::kMotherItem, 6, "妈妈的爱"),
        Tool(kBabyPosition, kRefresher, 1, "神奇大力丸"),
        Tool(kBabyPosition, kHalfPotion, 2, "宝宝营养餐"),
        Tool(kBabyPosition, kFullPotion, 1, "宝宝能量饮料"),
        Tool(kBabyPosition, kSnack, 3, "宝宝零食"),
        Tool(kBabyPosition, 1110003, 1, "宝宝背带裤"),
        Tool(kBabyPosition, 1110009, 1, "宝宝连衣裙"),
        // The room item in effect, which the game room's cheer band uses on a player.
        Tool(BagPosition::RoomItem, 100928, 3, "加油棒", true),
    };
    // Set along with the equipped flag above, because using the room item checks the sheet and not
    // the flag.
    player.sheet.m_inEffect[BagPosition::RoomItem] = 100928;
    player.bag.insert(player.bag.end(), items.begin(), items.end());
}

void ServeBabies(CStandIn& server) {
    server.On<BabyListReq>([](CSession& session) { session.Send(BabyListAck{0, PlayerOf(session).babies}); });
    server.On<BabyItemsReq>(SendItems);
    server.On<BabyFeedReq>([](CSession& session, const BabyFeedReq& request) {
        session.Send(BabyFeedAck{Feed(PlayerOf(session), request.itemCode)});
    });
    server.On<BabyNameReq>([](CSession& session, const BabyNameReq& request) {
        session.Send(BabyNameAck{Name(PlayerOf(session), request)});
    });
    server.On<BabyCarryReq>([](CSession& session, const BabyCarryReq& request) {
        const int32_t result = Carry(PlayerOf(session), request.babyId, true);
        session.Send(BabyCarryAck{result});
        // The answer goes first, and the record follows only when the carrying has changed.
        if (result == Result::kDone) SendOwnRecord(session);
    });
    server.On<BabyLeaveReq>([](CSession& session, const BabyLeaveReq& request) {
        const int32_t result = Carry(PlayerOf(session), request.babyId, false);
        session.Send(BabyLeaveAck{result});
        if (result == Result::kDone) SendOwnRecord(session);
    });
    server.On<BabyStatusReq>([](CSession& session) {
        const StandInPlayer& player = PlayerOf(session);
        const auto carried = std::ranges::find(player.babies, uint8_t{1}, &CBabyInfo::m_byCarried);
        // Tired means stamina 39 or less. With no baby carried the first test fails, so the end
        // iterator is never read.
        session.Send(BabyStatusAck{.tired = carried != player.babies.end() && carried->m_byStamina < kTiredBelow});
    });
    server.On<BabyItemUseReq>(
        [](CSession& session, const BabyItemUseReq& request) { session.Send(UseItem(PlayerOf(session), request)); });
    server.On<RoomItemUseReq>(UseRoomItem);
}
