/*
 * Answers the alchemy requests: the player's stock, an attempt at a recipe and the sale of stones.
 * Owned and Spend hide where a material lies, choosing between the bag and the account's book by
 * whether its kind has an item code. An attempt makes all its checks before it spends anything, so
 * a refusal leaves the stock as it was. The stock answer and a successful attempt both report
 * progress as the number of different recipes made.
 */
#include <map>

#include "data/item/Materials.h"
#include "data/item/RefineRecipes.h"
#include "net/msg/Refine.h"
#include "net/msg/Shop.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/Sales.h"
#include "standin/StandIn.h"

// Alchemy. Materials that have an item code are the bag's entries; the two that have none, and the recipes made, are
// kept here. An attempt succeeds exactly when a stone was placed.
namespace {

constexpr uint8_t kNewcomerFairyWings = 1;

struct AlchemyBook {
    // Indexed by material kind. It has room for each kind, but Owned and Spend use it just for
    // those without an item code.
    std::array<uint8_t, kMaterialKindCount> uncoded{};
    std::set<uint8_t> made;
};

struct AlchemyBooks {
    std::map<int32_t, AlchemyBook> byAccount;
};

// The first call for an account creates its book with the newcomer's wings. try_emplace leaves an
// existing book alone, so wings that were spent down to 0 do not come back.
AlchemyBook& BookOf(CSession& session) {
    const int32_t account = PlayerOf(session).accountId;
    auto& books = session.Server().State<AlchemyBooks>().byAccount;
    auto [entry, isNew] = books.try_emplace(account);
    if (isNew) entry->second.uncoded[MaterialKindOf::kSpriteWing] = kNewcomerFairyWings;
    return entry->second;
}

bool HasCode(uint8_t kind) {
    return MaterialKinds()[kind].code != MaterialKind::kNoCode;
}

// One code may fill several bag entries, so their counts are added up.
int Owned(CSession& session, uint8_t kind) {
    if (!HasCode(kind)) return BookOf(session).uncoded[kind];
    int count = 0;
    for (const CBagItem& item : PlayerOf(session).bag) {
        if (item.code == MaterialKinds()[kind].code) count += item.count;
    }
    return count;
}

// Takes no more than is there and reports no shortage, so callers compare with Owned first. Bag
// entries are drained in order: taking 4 from entries of 3 and 5 empties the first and leaves 4 in
// the second.
void Spend(CSession& session, uint8_t kind, int amount) {
    if (!HasCode(kind)) {
        uint8_t& count = BookOf(session).uncoded[kind];
        count = static_cast<uint8_t>(std::max(count - amount, 0));
        return;
    }
    std::vector<CBagItem>& bag = PlayerOf(session).bag;
    for (CBagItem& item : bag) {
        if (item.code != MaterialKinds()[kind].code || amount == 0) continue;
        const int taken = std::min<int>(item.count, amount);
        item.count = static_cast<int16_t>(item.count - taken);
        amount -= taken;
    }
    // Emptied entries go after the loop, since erasing within it would invalidate its iteration.
    std::erase_if(bag,
                  [&](const CBagItem& item) { return item.code == MaterialKinds()[kind].code && item.count <= 0; });
}

CBagItem MaterialItem(uint8_t kind, int16_t count) {
    return {.code = MaterialKinds()[kind].code,
            .count = count,
            .expiry = "永久",
            .name = std::string(MaterialKinds()[kind].name)};
}

void Receive(CSession& session, uint8_t kind) {
    std::vector<CBagItem>& bag = PlayerOf(session).bag;
    const auto item = std::ranges::find(bag, MaterialKinds()[kind].code, &CBagItem::code);
    if (item == bag.end()) bag.push_back(MaterialItem(kind, 1));
    else ++item->count;
}

// Kinds of which none are owned are left out. A count travels as one byte, so 300 is sent as 255.
void SendStock(CSession& session) {
    RefineDataAck ack{static_cast<uint8_t>(BookOf(session).made.size()), {}};
    for (uint8_t kind = 0; kind < kMaterialKindCount; ++kind) {
        if (const int count = Owned(session, kind); count > 0)
            ack.stock.push_back({kind, static_cast<uint8_t>(std::min(count, 255))});
    }
    session.Send(ack);
}

// The item code must be the recipe's for the player's sex. An extra multiple of 0 to 2 means one
// to three times the needs: a need of 4 with an extra multiple of 2 asks for 12.
int32_t Attempt(CSession& session, const RefineReq& request) {
    const RefineRecipeRow* recipe = FindRefineRecipe(request.recipe);
    const bool male = PlayerOf(session).sheet.IsMale();
    if (!recipe || recipe->ItemCode(male) != request.itemCode || request.extraMultiple > 2)
        return RefineAck::kShortOfMaterials;
    const int multiple = request.extraMultiple + 1;
    for (const RefineNeed& need : recipe->Needs()) {
        if (Owned(session, need.kind) < need.count * multiple) return RefineAck::kShortOfMaterials;
    }
    const std::array<uint8_t, kAlchemyStoneLevels> placed{request.lowStones, request.middleStones, request.highStones};
    for (size_t level = 0; level < placed.size(); ++level) {
        if (Owned(session, HandbookStones()[level].kind) < placed[level]) return RefineAck::kShortOfStones;
    }
    const auto protection = request.protection;
    std::optional<uint8_t> shield;
    if (protection == RefineProtection::PerfectStone) shield = MaterialKindOf::kPerfectStone;
    if (protection == RefineProtection::KeepStone) shield = MaterialKindOf::kKeepingStone;
    if (shield && Owned(session, *shield) == 0) return RefineAck::kShortOfMagicStones;

    const bool made = placed[0] + placed[1] + placed[2] > 0;
    if (made || protection != RefineProtection::PerfectStone) {
        for (size_t level = 0; level < placed.size(); ++level)
            Spend(session, HandbookStones()[level].kind, placed[level]);
    }
    // A protecting stone is used up whether the attempt succeeds or fails.
    if (shield) Spend(session, *shield, 1);
    // Materials survive just one case, a failure under the keeping stone.
    if (made || protection != RefineProtection::KeepStone) {
        for (const RefineNeed& need : recipe->Needs()) Spend(session, need.kind, need.count * multiple);
    }
    // A set, so making a recipe again does not raise the progress.
    if (made) BookOf(session).made.insert(request.recipe);
    return made ? RefineAck::kMade : RefineAck::kFailed;
}

void AnswerAttempt(CSession& session, const RefineReq& request) {
    const int32_t result = Attempt(session, request);
    // Read after the attempt, so that a recipe made just now is counted.
    const auto progress = static_cast<uint8_t>(BookOf(session).made.size());
    session.Send(
        RefineAck{result, request.recipe, 0, result == RefineAck::kMade ? progress : RefineAck::kProgressUnchanged});
}

// An empty result means that the product is no stone, unlike a BuyAck that refuses for lack of
// coins.
std::optional<BuyAck> SellStone(CSession& session, const BuyReq& request) {
    constexpr int32_t kTooPoor = -3;
    for (const HandbookStone& stone : HandbookStones()) {
        if (MaterialKinds()[stone.kind].code != request.productCode) continue;
        PlayerSheet& sheet = PlayerOf(session).sheet;
        if (sheet.m_nMCoin < stone.priceM) return BuyAck{kTooPoor};
        sheet.m_nMCoin -= stone.priceM;
        Receive(session, stone.kind);
        return BuyAck{0, 0, request.productCode};
    }
    return std::nullopt;
}

}  // namespace

void AddAlchemyItems(std::vector<CBagItem>& bag) {
    // Twice what the handsome rice ball takes and once the brave one, a little towards others, and every stone.
    static constexpr RefineNeed kMaterials[] = {{0, 40}, {1, 40}, {19, 40}, {2, 20}, {7, 3}, {15, 2},
                                                {20, 1}, {21, 1}, {22, 1},  {23, 1}, {24, 1}};
    // Adds new entries without merging them into ones the bag already has; Owned counts both.
    for (const RefineNeed& need : kMaterials) bag.push_back(MaterialItem(need.kind, need.count));
}

void ServeRefine(CStandIn& server) {
    server.On<RefineDataReq>(SendStock);
    server.On<RefineReq>(AnswerAttempt);
    AddSeller(server, SellStone);
}
