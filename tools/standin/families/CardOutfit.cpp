// Buying several items with one order: what another player wears (the card's outfit bag), what was tried on and
// what was put in the cart (the mall). The offer, and buying.

#include "net/msg/OutfitBag.h"

#include <algorithm>

#include "net/msg/Catalogue.h"
#include "sample/figures/Wardrobe.h"
#include "standin/Families.h"
#include "standin/MallStore.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

namespace {

const OutfitDiscountAck kOffer{.percent = 80, .threshold = 50, .notice = "全身装扮满50M币打8折，G币装扮一同优惠！"};
constexpr int32_t kUnknownGoods = -1;
/// A cart holds a hundred items and what suits were put beside them.
constexpr size_t kMostGoods = 200;

/// Null for a suit or a body part, which either sex may have.
const SampleGarment* GarmentOf(int32_t code) {
    const auto garment = std::ranges::find(kSampleGarments, code, &SampleGarment::code);
    return garment != std::end(kSampleGarments) ? &*garment : nullptr;
}

OutfitPurchaseAck Buy(StandInPlayer& buyer, const std::vector<int32_t>& goods) {
    if (goods.empty() || goods.size() > kMostGoods) return {kUnknownGoods};
    const std::vector<ItemOffer> offers = CatalogueOffers();
    std::vector<const ItemOffer*> bought;
    int32_t totalM = 0, totalG = 0, reducedM = 0, reducedG = 0;
    for (const int32_t id : goods) {
        const ItemOffer* offer = FindOffer(offers, id);
        if (!offer || (offer->currency != Currency::MCoins && offer->currency != Currency::GCoins))
            return {kUnknownGoods};
        const SampleGarment* garment = GarmentOf(offer->code);
        if (garment && garment->male != (buyer.sheet.m_bySex == kMale)) return {OutfitPurchaseAck::kOtherGender};
        const bool inM = offer->currency == Currency::MCoins;
        (inM ? totalM : totalG) += offer->price;
        (inM ? reducedM : reducedG) += offer->price * kOffer.percent / 100;
        bought.push_back(offer);
    }
    if (totalM >= kOffer.threshold) totalM = reducedM, totalG = reducedG;
    PlayerSheet& sheet = buyer.sheet;
    if (sheet.m_nMCoin < totalM || sheet.m_nGCoin < totalG) return {OutfitPurchaseAck::kTooFewCoins};
    sheet.m_nMCoin -= totalM;
    sheet.m_nGCoin -= totalG;
    int32_t fame = 0;
    for (const ItemOffer* offer : bought) fame += Deliver(buyer, *offer);
    return {0, fame};
}

}  // namespace

void ServeCardOutfit(CStandIn& server) {
    server.On<OutfitDiscountReq>([](CSession& session) { session.Send(kOffer); });
    server.On<OutfitPurchaseReq>([](CSession& session, const OutfitPurchaseReq& request) {
        session.Send(Buy(PlayerOf(session), request.goods));
    });
}
