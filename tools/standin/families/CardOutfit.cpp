// The card's outfit bag: the offer on a whole outfit, and buying it.

#include "net/msg/OutfitBag.h"

#include <algorithm>

#include "net/msg/Catalogue.h"
#include "sample/figures/Wardrobe.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

namespace {

const OutfitDiscountAck kOffer{.percent = 80, .threshold = 50, .notice = "全身装扮满50M币打8折，G币装扮一同优惠！"};
constexpr int32_t kUnknownGoods = -1;

/// Null for a suit or a body part, which either sex may have.
const SampleGarment* GarmentOf(int32_t code) {
    const auto garment = std::ranges::find(kSampleGarments, code, &SampleGarment::code);
    return garment != std::end(kSampleGarments) ? &*garment : nullptr;
}

OutfitPurchaseAck Buy(StandInPlayer& buyer, const std::vector<int32_t>& goods) {
    if (goods.empty() || goods.size() > kAvatarSlotCount) return {kUnknownGoods};
    const std::vector<ItemOffer> offers = CatalogueOffers();
    std::vector<const ItemOffer*> bought;
    int32_t totalM = 0, totalG = 0, reducedM = 0, reducedG = 0;
    for (const int32_t id : goods) {
        const auto offer = std::ranges::find(offers, id, &ItemOffer::rowId);
        if (offer == offers.end()) return {kUnknownGoods};
        const SampleGarment* garment = GarmentOf(offer->code);
        if (garment && garment->male != (buyer.sheet.m_bySex == kMale)) return {OutfitPurchaseAck::kOtherGender};
        const bool inM = offer->currency == Currency::MCoins;
        (inM ? totalM : totalG) += offer->price;
        (inM ? reducedM : reducedG) += offer->price * kOffer.percent / 100;
        bought.push_back(&*offer);
    }
    if (totalM >= kOffer.threshold) totalM = reducedM, totalG = reducedG;
    PlayerSheet& sheet = buyer.sheet;
    if (sheet.m_nMCoin < totalM || sheet.m_nGCoin < totalG) return {OutfitPurchaseAck::kTooFewCoins};
    sheet.m_nMCoin -= totalM;
    sheet.m_nGCoin -= totalG;
    int32_t fame = 0;
    for (const ItemOffer* offer : bought) {
        const SampleGarment* garment = GarmentOf(offer->code);
        buyer.clothes.push_back({.slot = -1,
                                 .code = offer->code,
                                 .count = CBagItem::kNotCounted,
                                 .expiry = offer->days == -1 ? std::string("永久") : Format("%d天", offer->days),
                                 .name = garment ? std::string(garment->name) : std::string(),
                                 .priceKind = offer->currency});
        if (offer->currency == Currency::MCoins) ++fame;
    }
    sheet.m_nFamePoints += fame;
    return {0, fame};
}

}  // namespace

void ServeCardOutfit(CStandIn& server) {
    server.On<OutfitDiscountReq>([](CSession& session) { session.Send(kOffer); });
    server.On<OutfitPurchaseReq>([](CSession& session, const OutfitPurchaseReq& request) {
        session.Send(Buy(PlayerOf(session), request.goods));
    });
}
