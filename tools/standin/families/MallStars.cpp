/*
 * Answers the requests about a player's own stars and about the costumes these own, wear, take off
 * and buy. Stars and items live in the player's record: AddMallStars fills it, and the handlers
 * change the items in place. The rows that AddStarRows puts into the catalogue and the purchase in
 * BuyCostume take row number and price from the same two helpers, so a costume costs what its row
 * says.
 */
#include <algorithm>

#include "base/Gbk.h"
#include "net/msg/Star.h"
#include "sample/figures/Wardrobe.h"
#include "standin/Families.h"
#include "standin/MallStore.h"
#include "standin/Players.h"
#include "standin/StandIn.h"
#include "standin/StarAgencies.h"
#include "standin/families/MallRows.h"

// The own stars of the star agency, as far as the item mall dresses them and sells them costumes. An account whose
// name begins with "stars" has two, a man and a woman; everyone else has none.
namespace {

// The numbers overlap because they belong to different answers: for a purchase 1 is an unknown
// star and 2 too little money, for wearing 1 is an unknown item and 2 an expired one.
constexpr int32_t kNoSuchStar = 1, kTooLittleMoney = 2, kNeedsRenewal = 2, kNoSuchItem = 1;
constexpr int32_t kCostumeDays = 30;

// The number comes from the costume's place in the table, the first being kStars + 1. The argument
// must be the table's own element: the address of a copy would give a meaningless number.
int32_t RowIdOf(const SampleStarCostume& costume) {
    return MallRows::kStars + 1 + static_cast<int32_t>(&costume - kSampleStarCostumes);
}

// Gives null for an unknown row and also for a costume that is not on sale, so such a one cannot
// be bought by its number.
const SampleStarCostume* CostumeOfRow(int32_t rowId) {
    for (const SampleStarCostume& costume : kSampleStarCostumes) {
        if (costume.onSale && RowIdOf(costume) == rowId) return &costume;
    }
    return nullptr;
}

// Type 1 costs 40 and type 2 costs 50.
int32_t PriceOf(const SampleStarCostume& costume) {
    return 30 + 10 * costume.type;
}

const StarSheet* FindStar(const StandInPlayer& player, const std::string& name) {
    const auto found = std::ranges::find(player.stars, name, &StarSheet::name);
    return found == player.stars.end() ? nullptr : &*found;
}

// Both the star and the code must match, since two stars may own the same costume.
StarItemRow* FindItem(StandInPlayer& player, const StarWearReq& request) {
    const auto found = std::ranges::find_if(player.starItems, [&](const StarItemRow& row) {
        return row.starName == request.starName && row.itemCode == request.itemCode;
    });
    return found == player.starItems.end() ? nullptr : &*found;
}

void Wear(CSession& session, const StarWearReq& request) {
    StandInPlayer& player = PlayerOf(session);
    StarItemRow* item = FindItem(player, request);
    if (!item) return session.Send(StarWearAck{kNoSuchItem});
    if (item->remaining <= 0) return session.Send(StarWearAck{kNeedsRenewal});
    for (StarItemRow& row : player.starItems) {
        // Slots that agree in their last two digits exclude each other, so putting on slot 101
        // takes off slot 1. The chosen item is cleared here too, which is why it is marked as worn
        // only after the loop.
        if (row.starName == request.starName && row.slot % 100 == item->slot % 100) row.worn = 0;
    }
    item->worn = 1;
    session.Send(StarWearAck{});
}

void BuyCostume(CSession& session, const StarBuyItemReq& request) {
    StandInPlayer& player = PlayerOf(session);
    if (!FindStar(player, request.starName)) return session.Send(StarBuyItemAck{kNoSuchStar});
    // An unknown product is answered as bought, and the client tells that it has no such costume.
    StarBuyItemAck ack{.starName = request.starName, .productId = request.productId, .remaining = kCostumeDays};
    if (const SampleStarCostume* costume = CostumeOfRow(request.productId)) {
        // The charge comes before the items change, so a refused payment leaves them as they were.
        if (!Charge(player, Currency::MCoins, PriceOf(*costume))) return session.Send(StarBuyItemAck{kTooLittleMoney});
        ack.slot = costume->type;
        const auto owned = std::ranges::find_if(player.starItems, [&](const StarItemRow& row) {
            return row.starName == request.starName && row.itemCode == costume->code;
        });
        if (owned == player.starItems.end()) {
            player.starItems.push_back({request.starName, ack.slot, costume->code, 0, kCostumeDays});
        } else {
            // Buying an owned costume again sets the period back to 30 days and adds nothing to
            // it: 12 days left become 30, not 42. Whether it is worn stays as it was.
            owned->remaining = kCostumeDays;
        }
    }
    session.Send(ack);
}

}  // namespace

void AddStarRows(OfferList& offers) {
    for (const SampleStarCostume& costume : kSampleStarCostumes) {
        // A skipped costume still counts in the numbering, so the rows of the others do not move
        // when one goes off sale.
        if (!costume.onSale) continue;
        offers.push_back({.rowId = RowIdOf(costume),
                          .listed = false,
                          .code = costume.code,
                          .currency = Currency::MCoins,
                          .price = PriceOf(costume),
                          .taggedName = std::string(costume.name),
                          .days = kCostumeDays});
    }
}

void AddMallStars(StandInPlayer& player) {
    if (!Gbk::StartsWithNoCase(player.account, "stars")) return;
    // SampleStars must hold at least two stars and give the same container at both calls, as the
    // range is made from the two.
    player.stars.assign(SampleStars().begin(), SampleStars().begin() + 2);
    // He wears a costume of his own over the default outfit and owns another; she wears the default one.
    player.starItems = {{"星辰", 1, 1130002, 1, kCostumeDays}, {"星辰", 2, 1130003, 0, kCostumeDays}};
}

void ServeMallStars(CStandIn& server) {
    server.On<StarListReq>([](CSession& session) { session.Send(StarListAck{.stars = PlayerOf(session).stars}); });
    server.On<StarItemsReq>([](CSession& session) {
        session.Send(StarItemsAck{.maleOutfit = kSampleStarMaleOutfit,
                                  .otherOutfit = kSampleStarFemaleOutfit,
                                  .items = PlayerOf(session).starItems});
    });
    server.On<StarWearReq>(Wear);
    server.On<StarTakeOffReq>([](CSession& session, const StarTakeOffReq& request) {
        // An item that the player does not own changes nothing and is answered like any other.
        if (StarItemRow* item = FindItem(PlayerOf(session), request)) item->worn = 0;
        session.Send(StarTakeOffAck{});
    });
    server.On<StarBuyItemReq>(BuyCostume);
}
