#include <algorithm>
#include <map>

#include "net/msg/FlashSale.h"
#include "net/msg/ShopGifts.h"
#include "platform/Clock.h"
#include "standin/Families.h"
#include "standin/MallStore.h"
#include "standin/Players.h"
#include "standin/StandIn.h"
#include "standin/families/MallRows.h"

// The flash sale. Its period repeats from the first question of each session: the sale waits, runs and is over, and
// each round sells the next of the products, ten pieces of it, two at most to each player.
namespace {

constexpr uint32_t kWaitingMs = 30'000, kRunningMs = 60'000, kOverMs = 20'000;
constexpr uint32_t kRoundMs = kWaitingMs + kRunningMs + kOverMs;
constexpr uint8_t kWaiting = 1;
constexpr int32_t kPiecesPerRound = 10, kPiecesPerPlayer = 2;
constexpr int32_t kNoSuchProduct = -1, kTooLittleMoney = -3, kUnknownRecipient = 1;

struct SaleProduct {
    int32_t rowId;
    int32_t code;
    int32_t price;  ///< Of the catalogue; the sale asks for less.
    int32_t salePrice;
    int16_t days;
};

// A man's suit jacket, a woman's top and a pet, at the sale price; and a free row, which has no full price to compare.
// The full price is the mall's own for the same goods and period, so that the sale shows what it saves. The names are
// the mall's own too.
constexpr SaleProduct kProducts[] = {
    {MallRows::kSale + 1, 30202, 60, 36, 30},
    {MallRows::kSale + 2, 31202, 60, 33, 30},
    {MallRows::kSale + 3, 1000006, 200, 104, -1},
};
constexpr SaleProduct kFreeProduct{MallRows::kSale + 9, 30401, 0, 0, 7};

/// Where one session stands in the period.
struct SalePhase {
    int64_t round;
    uint8_t state;
    int32_t secondsLeft;
};

/// The sales of one round, which all sessions share.
struct SaleRound {
    int32_t sold = 0;
    std::map<int32_t, int32_t> boughtBy;  ///< By account id.
};

struct SaleClock {
    std::optional<uint32_t> start;

    SalePhase Now() {
        const uint32_t now = Clock::Now();
        if (!start) start = now;
        const uint32_t elapsed = now - *start;
        const uint32_t into = elapsed % kRoundMs;
        // The whole seconds still to come: a countdown from them shows 0 in the last second, and the client, which
        // asks again once it has passed 0, learns of the change within a second of it.
        const auto seconds = [](uint32_t ms) { return static_cast<int32_t>(ms / 1000); };
        SalePhase phase{elapsed / kRoundMs, kWaiting, seconds(kWaitingMs - into)};
        if (into >= kWaitingMs + kRunningMs) phase = {phase.round, static_cast<uint8_t>(SalePeriod::Over), 0};
        else if (into >= kWaitingMs) {
            phase = {phase.round, static_cast<uint8_t>(SalePeriod::Running), seconds(kWaitingMs + kRunningMs - into)};
        }
        return phase;
    }
};

const SaleProduct& ProductOf(int64_t round) {
    return kProducts[round % std::ssize(kProducts)];
}

SaleRound& RoundOf(CStandIn& server, int64_t round) {
    return server.State<std::map<int64_t, SaleRound>>()[round];
}

SaleProducts ProductsOf(CSession& session, const SalePhase& phase) {
    const SaleProduct& current = ProductOf(phase.round);
    const SaleProduct& next = ProductOf(phase.round + 1);
    SaleRound& round = RoundOf(session.Server(), phase.round);
    return {.productId = current.rowId,
            .left = kPiecesPerRound - round.sold,
            .canBuy = kPiecesPerPlayer - round.boughtBy[PlayerOf(session).accountId],
            .total = kPiecesPerRound,
            .price = current.salePrice,
            .nextProductId = next.rowId,
            .nextLeft = kPiecesPerRound,
            .nextCount = 1,
            .nextPrice = next.salePrice};
}

/// What the sale refuses a purchase of `productCode` with; 0 when it may go ahead.
int32_t RefusalOf(CSession& session, int32_t productCode, const SalePhase& phase) {
    const SaleRound& round = RoundOf(session.Server(), phase.round);
    if (phase.state != static_cast<uint8_t>(SalePeriod::Running) || productCode != ProductOf(phase.round).rowId)
        return kNoSuchProduct;
    if (round.sold >= kPiecesPerRound) return SaleRefusal::kSoldOut;
    const auto bought = round.boughtBy.find(PlayerOf(session).accountId);
    if (bought != round.boughtBy.end() && bought->second >= kPiecesPerPlayer) return SaleRefusal::kLimitReached;
    return 0;
}

/// Takes the sale price from the buyer and hands the product over by `handOver`, which gives the fame that it brings.
/// Gives the result and the fame.
template <class HandOver>
std::pair<int32_t, int32_t> Sell(CSession& session, int32_t productCode, HandOver handOver) {
    const SalePhase phase = session.State<SaleClock>().Now();
    if (const int32_t refusal = RefusalOf(session, productCode, phase)) return {refusal, 0};
    const std::vector<ItemOffer> offers = CatalogueOffers();
    const ItemOffer* offer = FindOffer(offers, productCode);
    StandInPlayer& buyer = PlayerOf(session);
    if (!offer) return {kNoSuchProduct, 0};
    if (!Charge(buyer, Currency::MCoins, ProductOf(phase.round).salePrice)) return {kTooLittleMoney, 0};
    SaleRound& round = RoundOf(session.Server(), phase.round);
    ++round.sold;
    ++round.boughtBy[buyer.accountId];
    return {0, handOver(*offer)};
}

/// The sale's row of `product`, named as the mall's rows in `offers` name the same goods.
ItemOffer OfferOf(const SaleProduct& product, const OfferList& offers) {
    const auto named = std::ranges::find_if(
        offers, [&](const ItemOffer& offer) { return offer.listed && offer.code == product.code; });
    return {.rowId = product.rowId,
            .listed = false,
            .code = product.code,
            .currency = Currency::MCoins,
            .price = product.price,
            .taggedName = named != offers.end() ? named->taggedName : std::string(),
            .days = product.days};
}

}  // namespace

void AddSaleRows(OfferList& offers) {
    for (const SaleProduct& product : kProducts) offers.push_back(OfferOf(product, offers));
    offers.push_back(OfferOf(kFreeProduct, offers));
}

void ServeMallSale(CStandIn& server) {
    server.On<SaleStateReq>([](CSession& session) {
        const SalePhase phase = session.State<SaleClock>().Now();
        SaleStateAck ack{.state = phase.state, .seconds = phase.secondsLeft};
        if (phase.state == static_cast<uint8_t>(SalePeriod::Running)) {
            const SaleProducts products = ProductsOf(session, phase);
            ack.productId = products.productId;
            ack.left = products.left;
        }
        session.Send(ack);
    });
    server.On<SaleListReq>([](CSession& session) {
        const SalePhase phase = session.State<SaleClock>().Now();
        session.Send(SaleListAck{.state = phase.state, .products = ProductsOf(session, phase)});
    });
    server.On<SaleBuyReq>([](CSession& session, const SaleBuyReq& request) {
        const auto [result, fame] = Sell(session, request.productCode, [&](const ItemOffer& offer) {
            StandInPlayer& buyer = PlayerOf(session);
            if (!IsPet(offer)) return Deliver(buyer, offer);
            // A pet comes by mail, as the mall tells, and is named as it is saved.
            PostMail(session, buyer, "商城", "限时抢购", "你抢到的伙伴到了，保存时给它起个名字吧。",
                     {offer.code, NameOf(offer), PeriodOf(offer)});
            buyer.GainFame(FameOf(offer));
            return FameOf(offer);
        });
        const std::vector<ItemOffer> offers = CatalogueOffers();
        const ItemOffer* offer = FindOffer(offers, request.productCode);
        SaleBuyAck ack;
        ack.result = result;
        ack.fameGained = fame;
        ack.itemCode = result == 0 && offer ? offer->code : 0;
        session.Send(ack);
    });
    server.On<SaleGiftReq>([](CSession& session, const SaleGiftReq& request) {
        // As any gift, the product reaches the friend's mailbox with the letter; clothes only of the friend's sex.
        StandInPlayer* recipient = PlayersOf(session).Find(request.recipient);
        const std::vector<ItemOffer> offers = CatalogueOffers();
        const ItemOffer* offer = FindOffer(offers, request.productCode);
        SaleGiftAck ack;
        ack.result = kUnknownRecipient;
        if (recipient && (!offer || CanBeGiven(*recipient, offer->code))) {
            std::tie(ack.result, ack.fameGained) = Sell(session, request.productCode, [&](const ItemOffer& sold) {
                return MailGift(session, *recipient, request.title, request.message, sold);
            });
        }
        session.Send(ack);
    });
}
