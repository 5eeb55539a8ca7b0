// The item mall's gifts: an item, a pet or a bundle bought for another player, who finds it in the mailbox with the
// giver's letter.

#include <algorithm>

#include "net/msg/ShopGifts.h"
#include "sample/figures/Wardrobe.h"
#include "standin/Families.h"
#include "standin/MallStore.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

namespace {

/// A gift bought with M coins makes the giver better known.
constexpr int32_t kFameOfGift = 2;

GiftAck Give(CSession& session, const GiftReq& request) {
    const std::vector<ItemOffer> offers = CatalogueOffers();
    const ItemOffer* offer = FindOffer(offers, request.productCode);
    if (!offer) return {GiftAck::kUnknownProduct};
    StandInPlayer* recipient = PlayersOf(session).Find(request.recipient);
    if (!recipient || !CanBeGiven(*recipient, offer->code)) return {GiftAck::kNoSuchPlayer};
    if (offer->currency == Currency::GCoins) return {GiftAck::kGCoinProduct};
    StandInPlayer& giver = PlayerOf(session);
    if (!Charge(giver, offer->currency, offer->price)) return {GiftAck::kTooFewCoins};
    return {0, MailGift(session, *recipient, request.title, request.message, *offer)};
}

}  // namespace

// Clothes that only the other sex can wear cannot be given; suits, tools and pets suit anyone.
bool CanBeGiven(const StandInPlayer& recipient, int32_t code) {
    const auto garment = std::ranges::find(kSampleGarments, code, &SampleGarment::code);
    return garment == std::end(kSampleGarments) || garment->male == recipient.sheet.IsMale();
}

int32_t MailGift(CSession& session, StandInPlayer& recipient, std::string title, std::string message,
                 const ItemOffer& offer) {
    StandInPlayer& giver = PlayerOf(session);
    PostMail(session, recipient, giver.Name(), std::move(title), std::move(message),
             {offer.code, NameOf(offer), PeriodOf(offer)});
    const int32_t fame = offer.currency == Currency::MCoins ? kFameOfGift : 0;
    giver.GainFame(fame);
    return fame;
}

void ServeMallGifts(CStandIn& server) {
    server.On<GiftReq>([](CSession& session, const GiftReq& request) { session.Send(Give(session, request)); });
}
