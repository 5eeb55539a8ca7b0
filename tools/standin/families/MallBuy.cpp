/*
 * Sells the mall's catalogue rows as one seller registered through AddSeller. A purchase passes
 * its checks, is charged, uses up its terms and is then delivered, so a refusal leaves the
 * player's pets and vouchers as they were.
 */
#include <algorithm>

#include "standin/Families.h"
#include "standin/MallStore.h"
#include "standin/Players.h"
#include "standin/Sales.h"
#include "standin/StandIn.h"

namespace {

constexpr int32_t kTooPoor = -3, kPetNameTaken = -9, kPetsFull = -10, kPetNameInvalid = -11, kTooFewVouchers = -21;

/// The purchases of the mall's own rows; what other families sell is theirs.
std::optional<BuyAck> SellMallProduct(CSession& session, const BuyReq& request) {
    const std::vector<ItemOffer> offers = CatalogueOffers();
    const ItemOffer* offer = FindOffer(offers, request.productCode);
    // An unknown code gives no answer at all, not a refusal.
    if (!offer) return std::nullopt;
    StandInPlayer& player = PlayerOf(session);
    if (IsPet(*offer)) {
        const std::string name = request.petName.value_or("");
        if (name.empty()) return BuyAck{kPetNameInvalid};
        if (std::ranges::any_of(player.sheet.pets, [&](const CPetInfo& pet) { return pet.m_szName == name; }))
            return BuyAck{kPetNameTaken};
        if (player.sheet.pets.size() >= kPetSlotCount) return BuyAck{kPetsFull};
    }
    if (request.vouchers > VouchersOf(session)) return BuyAck{kTooFewVouchers};
    const MallTerms terms = TermsOf(session, request.vouchers);
    // The last step that can refuse, so it stands before SpendTerms: a buyer who is too poor keeps
    // the vouchers.
    if (!Charge(player, offer->currency, PriceToPay(*offer, terms))) return BuyAck{kTooPoor};
    SpendTerms(session, terms);
    // The pet's name can be dereferenced here because a missing one became empty above and was
    // refused.
    const int32_t fame = IsPet(*offer) ? AdoptPet(player, *offer, *request.petName) : Deliver(player, *offer);
    return BuyAck{0, fame, offer->code};
}

}  // namespace

void ServeMallBuy(CStandIn& server) {
    AddSeller(server, SellMallProduct);
}
