/*
 * Answers a player's requests about pet items, evolution, motions and clothes renewal by changing
 * the StandInPlayer record in place and sending back a result code. UseItem, Evolve and Learn
 * share one pattern: look things up, refuse in a fixed order, and only then charge or consume, so
 * a refused request changes nothing. Lookups hand out pointers into the player's own lists, so a
 * reply must be built from a copy once an entry may have been erased. Only the time of the last
 * cake is kept outside the player record, in the server's state.
 */
#include <algorithm>
#include <map>

#include "net/msg/Catalogue.h"
#include "net/msg/Hall.h"
#include "net/msg/PetItems.h"
#include "platform/Clock.h"
#include "sample/figures/Wardrobe.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

// The pets' cabinet: clothes are worn at once, items feed or rename the pet, expired clothes are renewed at 88 per
// cent of the catalogue's price, and the growing pets evolve and learn motions for M coins, by fixed rules.
namespace {

constexpr int32_t kSweets = PetItemCode::kSweets, kRiceDumpling = PetItemCode::kRiceDumpling;
constexpr int32_t kCake = PetItemCode::kCakes[0], kRenameCard = PetItemCode::kRenameCard;
constexpr int32_t kTimeCard = PetItemCode::kMonsterTimeCard, kUpsettingFood = PetItemCode::kUpsettingFood;
constexpr int kCakeExp = 120;
constexpr uint32_t kCakePauseMs = 60 * 60 * 1000;
constexpr int32_t kSalePrice = 20;
constexpr int32_t kFirstMonster = 1000145, kLastMonster = 1000167;

/// The growing pets; the two girls pay more, and pay to learn.
constexpr int32_t kFirstGrowing = 1000120, kLastGrowing = 1000123, kFirstPaying = 1000122;
// Indexed by the pet's present stage, like the two fee tables below. Evolve admits only stages 1
// and 2, so entry 0 is padding: a stage 1 pet needs level 20, a stage 2 pet level 40.
constexpr int kEvolutionLevels[] = {0, 20, 40};
constexpr int kSmallFees[] = {0, 100, 100}, kLargeFees[] = {0, 500, 1000};
// Indexed by motion number, in step with kMotionFees. Learn checks the index against this table
// alone, so both must keep the same length. Each motion also takes one bit of a signed 32-bit mask
// whose negative values are read as none learned, so motion 30 is the highest that fits.
constexpr int kMotionLevels[] = {1, 1, 5, 5, 21, 25, 30, 30, 35, 35, 41, 45};
constexpr int kMotionFees[] = {0, 0, 20, 20, 50, 100, 120, 80, 150, 120, 250, 500};

namespace Use {
constexpr int32_t kDone = 0, kNoItem = -2, kBadItem = -3, kNoPet = -5, kFull = -7, kPetExpired = -8;
constexpr int32_t kNoSweetsNeeded = -9, kNoDumplingNeeded = -10, kCakeTooSoon = -11, kBadName = -15;
constexpr int32_t kSameName = -16, kNoMonster = -17;
}  // namespace Use

/// When each player last had a cake.
struct CakeTimes {
    // Holds Clock::Now() readings in milliseconds; 0 stands for no cake yet.
    std::map<int32_t, uint32_t> byAccount;
};

// Gives the first entry with the code, or null. The pointer leads into petItems itself, so writes
// reach the player's record, and it must not be used after Remove.
CBagItem* FindItem(StandInPlayer& player, int32_t code) {
    const auto found = std::ranges::find(player.petItems, code, &CBagItem::code);
    return found == player.petItems.end() ? nullptr : &*found;
}

// Leaves exp and upset unset; UseItem fills them in for the items that need them.
PetItemUsed Used(const CBagItem& item) {
    return {.code = item.code,
            .count = item.count,
            .expiry = item.expiry,
            .currency = item.priceKind,
            .name = item.name,
            .levelLimit = item.levelLimit};
}

// Matches by address, not by code, so another entry with the same code stays. The reference passed
// in is no longer valid afterwards.
void Remove(StandInPlayer& player, const CBagItem& item) {
    std::erase_if(player.petItems, [&](const CBagItem& held) { return &held == &item; });
}

// Uncounted entries are left alone. Using the last unit erases the whole entry, so the caller must
// not read item after this.
void Consume(StandInPlayer& player, CBagItem& item) {
    if (item.count != CBagItem::kNotCounted && --item.count <= 0) Remove(player, item);
}

// The sum is made in int and then capped: 95 raised by 10 gives 100.
uint16_t Raise(uint16_t value, int step) {
    return static_cast<uint16_t>(std::min(value + step, 100));
}

/// The head piece and the clothes go into their own part slots.
void Wear(StandInPlayer& player, CPetInfo& pet, const CBagItem& worn) {
    const size_t slot = worn.code < 1040000 ? 0 : 1;
    // The old piece is unmarked before the new one is marked. When a pet puts on what it already
    // wears, both codes are equal, and the reverse order would leave the piece unmarked.
    const int32_t before = pet.m_anPart[slot];
    pet.m_anPart[slot] = worn.code;
    for (CBagItem& item : player.petItems) {
        if (item.code == before) item.equipped = false;
    }
    if (CBagItem* item = FindItem(player, worn.code)) item->equipped = true;
}

PetItemUseAck UseItem(CSession& session, const PetItemUseReq& request) {
    StandInPlayer& player = PlayerOf(session);
    CPetInfo* pet = player.FindPet(request.petId);
    CBagItem* item = FindItem(player, request.itemCode);
    // The order of these checks decides the answer when several apply: a missing pet comes before
    // a missing item, and that before an expired pet.
    if (!pet) return {Use::kNoPet};
    if (!item || item->count == 0) return {Use::kNoItem};
    if (pet->m_bExpired) return {Use::kPetExpired};
    // Copied now because Consume may erase the entry that item points to.
    PetItemUsed used = Used(*item);

    // Clothes return from this branch and so never reach Consume. An expired piece is refused
    // until RenewPetClothes clears its flag.
    if (item->code >= 1030000 && item->code <= 1059999) {
        if (item->expired) return {Use::kBadItem};
        Wear(player, *pet, *item);
        return {Use::kDone, {Used(*FindItem(player, request.itemCode))}};
    }
    switch (item->code) {
    case kRenameCard: {
        const std::string name = request.newName.value_or("");
        if (name.empty()) return {Use::kBadName};
        // The search includes the pet being renamed, so its present name is refused too.
        if (std::ranges::find(player.sheet.pets, name, &CPetInfo::m_szName) != player.sheet.pets.end())
            return {Use::kSameName};
        pet->m_szName = name;
        break;
    }
    case kSweets:
        // A full value is refused before Consume runs, so the player keeps the item.
        if (pet->m_wMood >= 100) return {Use::kNoSweetsNeeded};
        pet->m_wMood = Raise(pet->m_wMood, 10);
        break;
    case kRiceDumpling:
        if (pet->m_wSatiety >= 100) return {Use::kNoDumplingNeeded};
        pet->m_wSatiety = Raise(pet->m_wSatiety, 50);
        pet->m_wMood = Raise(pet->m_wMood, 10);
        break;
    case kUpsettingFood:
        if (pet->m_wSatiety >= 100) return {Use::kFull};
        used.upset = 1;
        break;
    case kTimeCard:
        if (pet->m_nKind < kFirstMonster || pet->m_nKind > kLastMonster) return {Use::kNoMonster};
        break;
    default:
        if (!PetItemCode::IsCake(item->code)) return {Use::kBadItem};
        // There is one timer per account, so a cake for one pet also holds back the player's other
        // pets. A first cake finds a fresh entry of 0, which the test below takes as no pause.
        uint32_t& last = session.Server().State<CakeTimes>().byAccount[player.accountId];
        const uint32_t now = Clock::Now();
        if (last != 0 && now - last < kCakePauseMs) {
            PetItemUseAck pause{Use::kCakeTooSoon};
            // Rounds up to whole minutes: 630000 ms after the last cake, 2970000 ms remain, which
            // is 49.5 minutes and is reported as 50.
            pause.minutes = static_cast<int32_t>((kCakePauseMs - (now - last) + 59999) / 60000);
            return pause;
        }
        last = now;
        pet->m_nExp += kCakeExp;
        used.exp = kCakeExp;
        break;
    }
    Consume(player, *item);
    // Brings the copy in line with what Consume did: 3 sweets are reported as 2, and a last one as
    // 0 although its entry is gone.
    --used.count;
    return {Use::kDone, {used}};
}

int32_t Evolve(StandInPlayer& player, int32_t petId) {
    CPetInfo* pet = player.FindPet(petId);
    if (!pet) return 1;
    if (pet->m_bExpired) return 2;
    const bool grows = pet->m_nKind >= kFirstGrowing && pet->m_nKind <= kLastGrowing;
    // The stage is tested before it serves as an index, which keeps the table read in range.
    if (!grows || pet->m_byStage < 1 || pet->m_byStage > 2 || pet->m_byLevel < kEvolutionLevels[pet->m_byStage])
        return 3;
    // A pet of kind 1000122 pays 500 to leave stage 1, one of kind 1000120 pays 100.
    const int fee = (pet->m_nKind >= kFirstPaying ? kLargeFees : kSmallFees)[pet->m_byStage];
    if (player.sheet.m_nMCoin < fee) return 4;
    player.sheet.m_nMCoin -= fee;
    ++pet->m_byStage;
    return 0;
}

int32_t Learn(StandInPlayer& player, int32_t petId, uint8_t motion) {
    CPetInfo* pet = player.FindPet(petId);
    if (!pet) return 1;
    if (pet->m_bExpired) return 2;
    // The range test must come first: it guards both table reads and the shift below.
    if (motion >= std::size(kMotionLevels) || pet->m_byLevel < kMotionLevels[motion]) return 3;
    const auto bit = uint32_t{1} << motion;
    // A record that was never given its motions knows none.
    const uint32_t learned = pet->m_nLearnedMotions < 0 ? 0 : static_cast<uint32_t>(pet->m_nLearnedMotions);
    // Tested before the fee, so a known motion is never paid for twice.
    if ((learned & bit) != 0) return 6;
    const int fee = pet->m_nKind >= kFirstPaying ? kMotionFees[motion] : 0;
    if (player.sheet.m_nMCoin < fee) return 4;
    player.sheet.m_nMCoin -= fee;
    pet->m_nLearnedMotions = static_cast<int32_t>(learned | bit);
    return 0;
}

}  // namespace

// The option may be a catalogue row or, if no row matches, an item code. No value is returned when
// the player holds no such item; otherwise the result is 0 or a negative refusal.
std::optional<int32_t> RenewPetClothes(StandInPlayer& player, int32_t option) {
    const std::vector<ItemOffer> offers = CatalogueOffers();
    const auto offer = std::ranges::find_if(offers, [&](const ItemOffer& o) { return o.rowId == option; });
    const int32_t code = offer != offers.end() ? offer->code : option;
    CBagItem* item = FindItem(player, code);
    if (!item) return std::nullopt;
    if (!item->expired) return -4;
    // When the option named no row, the first offer listed for the item's code sets the price.
    const auto cheapest = std::ranges::find(offers, code, &ItemOffer::code);
    const ItemOffer* priced = offer != offers.end() ? &*offer : cheapest != offers.end() ? &*cheapest : nullptr;
    if (!priced) return -1;
    int32_t& balance = priced->currency == Currency::MCoins ? player.sheet.m_nMCoin : player.sheet.m_nGCoin;
    // The fraction is dropped: a price of 99 gives 87.12 and costs 87.
    const auto price = static_cast<int32_t>(priced->price * 0.88);
    if (balance < price) return -3;
    balance -= price;
    item->expired = false;
    item->expiry = "2027-12-31";
    return 0;
}

void ServePetCabinet(CStandIn& server) {
    server.On<PetGrowthReq>([](CSession& session) { session.Send(PetItemListAck{PlayerOf(session).petItems}); });
    server.On<PetItemUseReq>(
        [](CSession& session, const PetItemUseReq& request) { session.Send(UseItem(session, request)); });
    server.On<PetEvolveReq>([](CSession& session, const PetEvolveReq& request) {
        StandInPlayer& player = PlayerOf(session);
        const int32_t result = Evolve(player, request.petId);
        // Looked up after Evolve, so the reply carries the new stage, or 0 if there is no such
        // pet.
        const CPetInfo* pet = player.FindPet(request.petId);
        session.Send(PetUpdateAck{result, request.petId, pet ? pet->m_byStage : uint8_t{0}});
    });
    server.On<PetMotionLearnReq>([](CSession& session, const PetMotionLearnReq& request) {
        session.Send(
            PetMotionLearnAck{Learn(PlayerOf(session), request.petId, request.motion), request.petId, request.motion});
    });
    server.On<PetItemSellReq>([](CSession& session, const PetItemSellReq& request) {
        StandInPlayer& player = PlayerOf(session);
        CBagItem* item = FindItem(player, request.code);
        if (!item) return session.Send(PetItemSellAck{0, -1});
        Remove(player, *item);
        player.sheet.m_nGCoin += kSalePrice;
        session.Send(PetItemSellAck{0, 0});
    });
}

/// The hat, an expired shirt, and one of each kind of item with its own answer.
void AddPetCabinet(StandInPlayer& player) {
    const auto piece = [](int32_t code, std::string name, Currency currency, bool expired, std::string expiry) {
        return CBagItem{.code = code,
                        .count = CBagItem::kNotCounted,
                        .expiry = std::move(expiry),
                        .name = std::move(name),
                        .levelLimit = 1,
                        .priceKind = currency,
                        .expired = expired};
    };
    const auto item = [](int32_t code, int16_t count, std::string name) {
        return CBagItem{
            .code = code, .count = count, .expiry = "永久", .name = std::move(name), .priceKind = Currency::MCoins};
    };
    // Assigning replaces whatever petItems held before.
    player.petItems = {piece(kSamplePetHat, "伙伴小礼帽", Currency::GCoins, false, "2027-06-30"),
                       piece(kSamplePetShirt, "伙伴小T恤", Currency::MCoins, true, "2026-12-01"),
                       item(kSweets, 3, "甜甜糖果"),
                       item(kCake, 2, "奶油蛋糕"),
                       item(kRenameCard, 1, "伙伴改名卡"),
                       item(kTimeCard, 1, "怪兽延时卡")};
}
