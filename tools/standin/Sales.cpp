/*
 * Offers each purchase request to the sellers in turn and sends the first answer, or a refusal
 * when none has one.
 */
#include "standin/Sales.h"

#include <vector>

#include "standin/StandIn.h"

namespace {

struct Sellers {
    std::vector<Seller> all;
};

void Sell(CSession& session, const BuyReq& request) {
    constexpr int32_t kUnknownProduct = -1;
    for (const Seller& seller : session.Server().State<Sellers>().all) {
        if (const std::optional<BuyAck> answer = seller(session, request)) return session.Send(*answer);
    }
    session.Send(BuyAck{kUnknownProduct});
}

}  // namespace

void AddSeller(CStandIn& server, Seller seller) {
    std::vector<Seller>& sellers = server.State<Sellers>().all;
    // The first seller brings the shared handler; registering it again would answer each purchase
    // twice.
    if (sellers.empty()) server.On<BuyReq>(Sell);
    sellers.push_back(std::move(seller));
}
