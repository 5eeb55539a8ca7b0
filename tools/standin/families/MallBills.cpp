// Bills that a friend pays: the mall asks, and the bill lands in the friend's mailbox, where the mail family takes
// the payment or the refusal.

#include "net/msg/Shop.h"
#include "standin/Families.h"
#include "standin/MallStore.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

namespace {

constexpr int32_t kWrongName = 1, kUnknownProduct = -1, kGCoinProduct = -6;

int32_t SendBill(CSession& session, const BillReq& request) {
    StandInPlayer& buyer = PlayerOf(session);
    StandInPlayer* payer = PlayersOf(session).Find(request.payer);
    if (!payer || payer == &buyer) return kWrongName;
    const std::vector<ItemOffer> offers = CatalogueOffers();
    const ItemOffer* offer = FindOffer(offers, request.productCode);
    if (!offer) return kUnknownProduct;
    if (offer->currency != Currency::MCoins) return kGCoinProduct;
    PostBill(session, *payer, buyer, *offer, request.petName.value_or(""));
    return 0;
}

}  // namespace

void ServeMallBills(CStandIn& server) {
    server.On<BillReq>(
        [](CSession& session, const BillReq& request) { session.Send(BillAck{SendBill(session, request)}); });
}
