// The wardrobe: every garment of a player lies in it, worn or not, with a few tools and a package beside them. An
// expired piece is renewed by a catalogue offer, or, when that is too dear, at the price that a notice offers; the
// server also offers to buy back the dated piece once it has been put on.

#include <algorithm>
#include <map>
#include <span>

#include "net/msg/Catalogue.h"
#include "net/msg/PetItems.h"
#include "sample/figures/Wardrobe.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

namespace {

// The slot keeps garments and tools apart within the one clothes list. SellWardrobePiece receives
// it as uint16_t, where -1 arrives as 65535 and -2 as 65534.
constexpr int16_t kClothesSlot = -1, kItemsSlot = -2;
// Outfit parts with codes from here up are left out when a package is opened.
constexpr int32_t kFirstBodyCode = 900000;
constexpr int kCoatSlot = 2, kPantsSlot = 3;
// Must differ from kDatedUntil, or a renewed piece would draw a sale offer when it is put on.
constexpr std::string_view kRenewedUntil = "2027-12-31";
constexpr std::string_view kDatedUntil = "2027-06-30";
// Renewal goes by the expired flag, not by this date.
constexpr std::string_view kExpiredOn = "2026-11-30";
constexpr int32_t kMalePackage = 500001, kFemalePackage = 550001;  ///< The catalogue's suits.
constexpr int32_t kRenewalFame = 5;
constexpr int16_t kNoticeDays = 30;
constexpr int32_t kNoticePrice = 1500;  ///< In G coins, for the days above.
constexpr int32_t kSalePrice = 300;
// 1000 coins become 880. RenewByOffer drops the fraction, so 99 becomes 87.
constexpr double kRenewalFactor = 0.88;

/// What the last price notice was about, for the answer that names only a slot.
struct Quote {
    int32_t code = kNoItem;
    // True after a renewal that was too dear, false after an offer to buy back. A renewal or a
    // sale is honoured only against a quote of its own kind.
    bool renewal = false;
};

struct WardrobeQuotes {
    // One quote per player, keyed by the address of the player's record: a new notice replaces the
    // last, and the record must not move while a quote stands.
    std::map<const StandInPlayer*, Quote> quotes;
};

// Code and slot must both match, and the first match wins if a code occurs twice. The pointer
// leads into player.clothes, so adding or removing entries there can leave it dangling.
CBagItem* FindPiece(StandInPlayer& player, int32_t code, int16_t slot) {
    const auto found =
        std::ranges::find_if(player.clothes, [&](const CBagItem& e) { return e.code == code && e.slot == slot; });
    return found == player.clothes.end() ? nullptr : &*found;
}

int32_t PackageOf(const StandInPlayer& player) {
    return player.sheet.IsMale() ? kMalePackage : kFemalePackage;
}

void Tell(CSession& session, const CBagItem& piece, const Quote& quote) {
    // The notice carries both a sale price and a renewal price; the stored flag decides which of
    // them the player can take up.
    session.Server().State<WardrobeQuotes>().quotes[&PlayerOf(session)] = quote;
    session.Send(SellPriceNotice{
        .result = 0,
        .name = piece.name,
        .price = kSalePrice,
        .renewal = SellPriceNotice::Renewal{
            .days = kNoticeDays, .currency = static_cast<uint8_t>(Currency::GCoins), .price = kNoticePrice}});
}

void Renew(CBagItem& piece, bool forever) {
    piece.expired = false;
    piece.expiry = forever ? kForever : kRenewedUntil;
}

/// By a catalogue offer: its price less twelve per cent, in its currency.
void RenewByOffer(CSession& session, uint32_t product) {
    StandInPlayer& player = PlayerOf(session);
    // Kept in a local variable, because offer points into it until the end.
    const std::vector<ItemOffer> offers = CatalogueOffers();
    const auto offer = std::ranges::find(offers, static_cast<int32_t>(product), &ItemOffer::rowId);
    if (offer == offers.end()) return session.Send(RenewItemAck{-1});
    CBagItem* piece = FindPiece(player, offer->code, kClothesSlot);
    if (!piece) return session.Send(RenewItemAck{-2});
    if (!piece->expired) return session.Send(RenewItemAck{-4});
    int32_t& balance = offer->currency == Currency::MCoins ? player.sheet.m_nMCoin : player.sheet.m_nGCoin;
    const auto price = static_cast<int32_t>(offer->price * kRenewalFactor);
    if (balance < price) {
        // The refusal is followed by a notice quoting 1500 G coins for 30 days. A renewal request
        // without a product then takes it up in RenewByNotice.
        session.Send(RenewItemAck{-3});
        return Tell(session, *piece, {piece->code, true});
    }
    balance -= price;
    // A negative number of days marks an offer without an end.
    Renew(*piece, offer->days < 0);
    player.GainFame(kRenewalFame);
    session.Send(RenewItemAck{0, kRenewalFame, piece->code});
}

/// At the price of the last notice.
void RenewByNotice(CSession& session) {
    StandInPlayer& player = PlayerOf(session);
    auto& quotes = session.Server().State<WardrobeQuotes>().quotes;
    const auto quote = quotes.find(&player);
    // A sale quote, or none at all, ends in the same -2 as a missing piece.
    CBagItem* piece =
        quote != quotes.end() && quote->second.renewal ? FindPiece(player, quote->second.code, kClothesSlot) : nullptr;
    if (!piece) return session.Send(RenewItemAck{-2});
    if (!piece->expired) return session.Send(RenewItemAck{-4});
    // The quote is kept on this refusal, so the player can try again with more coins.
    if (player.sheet.m_nGCoin < kNoticePrice) return session.Send(RenewItemAck{-3});
    player.sheet.m_nGCoin -= kNoticePrice;
    // The quote is used up. The piece lies in the clothes and not in the quotes, so its pointer
    // outlives this erase.
    quotes.erase(quote);
    Renew(*piece, false);
    session.Send(RenewItemAck{0, 0, piece->code});
}

}  // namespace

void AddWardrobe(StandInPlayer& player) {
    const bool male = player.sheet.IsMale();
    // What the player keeps aside comes before what he wears; the extras follow.
    std::ranges::stable_partition(player.clothes, [](const CBagItem& garment) { return !garment.equipped; });
    // FindPiece matches on the slot, so garments the player had before need it too, or they could
    // not be renewed or sold.
    for (CBagItem& garment : player.clothes) garment.slot = kClothesSlot;
    // A few more pieces than a page holds: one pair of trousers has run out, and one hairstyle lasts only until a date.
    constexpr int32_t kMaleExtras[] = {30101, 30102, 30103, 30201, 30203, 30301,
                                       30303, 30302, 30501, 30502, 30701, 7006};
    constexpr int32_t kFemaleExtras[] = {31101, 31102, 31103, 31201, 31203, 31301,
                                         31303, 31302, 31501, 31502, 31701, 7007};
    const std::span<const int32_t> extras = male ? std::span<const int32_t>(kMaleExtras) : kFemaleExtras;
    bool expiredGiven = false, datedGiven = false;
    for (const int32_t code : extras) {
        const auto garment = std::ranges::find(kSampleGarments, code, &SampleGarment::code);
        if (garment == std::end(kSampleGarments)) continue;
        // A garment the player already has is passed over, so the extras bring in no duplicates.
        if (std::ranges::find(player.clothes, code, &CBagItem::code) != player.clothes.end()) continue;
        CBagItem piece{.slot = kClothesSlot,
                       .code = code,
                       .count = CBagItem::kNotCounted,
                       .expiry = std::string(kForever),
                       .name = std::string(garment->name),
                       .priceKind = garment->slot == kCoatSlot ? Currency::MCoins : Currency::GCoins};
        // std::exchange sets the flag in the same test that reads it, and && runs it only for
        // trousers, so just the first pair added here has expired. A pair skipped above does not
        // count.
        if (garment->slot == kPantsSlot && !std::exchange(expiredGiven, true)) {
            piece.expired = true;
            piece.expiry = kExpiredOn;
        } else if (garment->slot == 1 && !std::exchange(datedGiven, true)) {
            piece.expiry = kDatedUntil;
        }
        player.clothes.push_back(piece);
    }
    const auto tool = [](int32_t code, int16_t count, std::string name) {
        return CBagItem{
            .slot = kItemsSlot, .code = code, .count = count, .expiry = std::string(kForever), .name = std::move(name)};
    };
    // UseWardrobeItem compares with the same PackageOf, so the package handed out here is the one
    // it opens.
    player.clothes.push_back(tool(PackageOf(player), 1, male ? "街头套装礼包" : "偶像套装礼包"));
    player.clothes.push_back(tool(100050, 2, "横幅"));
    player.clothes.push_back(tool(100725, 1, "生日卡"));
}

std::optional<UseItemAck> UseWardrobeItem(StandInPlayer& player, int32_t code) {
    CBagItem* item = FindPiece(player, code, kItemsSlot);
    // No value means that the code is not among the wardrobe's tools and that nothing has changed.
    if (!item) return std::nullopt;
    if (code == PackageOf(player)) {
        // A package opens into its garments, for ever.
        std::vector<CBagItem> contents;
        // The catalogue's suits hold the second sample look.
        const SampleOutfit& outfit = player.sheet.IsMale() ? kSampleMaleOutfits[1] : kSampleFemaleOutfits[1];
        for (const int32_t part : outfit) {
            const auto garment = std::ranges::find(kSampleGarments, part, &SampleGarment::code);
            if (garment == std::end(kSampleGarments) || part >= kFirstBodyCode) continue;
            contents.push_back({.slot = kClothesSlot,
                                .code = part,
                                .count = CBagItem::kNotCounted,
                                .expiry = std::string(kForever),
                                .name = std::string(garment->name)});
        }
        // The contents were gathered apart because item points into this list, and inserting first
        // could move it. Comparing addresses removes this one entry even if another has the same
        // code.
        std::erase_if(player.clothes, [&](const CBagItem& e) { return &e == item; });
        player.clothes.insert(player.clothes.end(), contents.begin(), contents.end());
        return UseItemAck{0};
    }
    // Uncounted items are not used up. Others lose one and go at zero: a count of 2 becomes 1 at
    // the first use, and the second use removes the entry.
    if (item->count != CBagItem::kNotCounted && --item->count <= 0)
        std::erase_if(player.clothes, [&](const CBagItem& e) { return &e == item; });
    return UseItemAck{0};
}

void OfferWardrobeSale(CSession& session, const CBagItem& worn) {
    // The date text marks the piece to buy back, so garments that last for ever and the expired
    // pair draw no offer.
    if (worn.slot == kClothesSlot && worn.expiry == kDatedUntil) Tell(session, worn, {worn.code, false});
}

bool SellWardrobePiece(CSession& session, uint16_t slot) {
    // False means that the slot is not the wardrobe's and that nothing was sent; true means that
    // an answer went out, even a refusal.
    if (slot != static_cast<uint16_t>(kClothesSlot) && slot != static_cast<uint16_t>(kItemsSlot)) return false;
    StandInPlayer& player = PlayerOf(session);
    auto& quotes = session.Server().State<WardrobeQuotes>().quotes;
    const auto quote = quotes.find(&player);
    // The request names only a slot, so the garment comes from the last sale quote.
    CBagItem* piece = quote != quotes.end() && !quote->second.renewal
                          ? FindPiece(player, quote->second.code, static_cast<int16_t>(slot))
                          : nullptr;
    if (!piece) {
        session.Send(SellItemAck{slot, 1});
        return true;
    }
    // The code must be read before the next statement, which leaves piece dangling.
    std::erase(player.sheet.worn, piece->code);
    std::erase_if(player.clothes, [&](const CBagItem& e) { return &e == piece; });
    // One sale per notice: a repeated request finds no quote and gets result 1.
    quotes.erase(quote);
    player.sheet.m_nGCoin += kSalePrice;
    session.Send(SellItemAck{slot, 0});
    return true;
}

void RenewWardrobePiece(CSession& session, const RenewItemReq& request) {
    if (request.product) RenewByOffer(session, *request.product);
    else RenewByNotice(session);
}

void ServeWardrobe(CStandIn& server) {
    // The pets' clothes are renewed by the same request.
    server.On<RenewItemReq>([](CSession& session, const RenewItemReq& request) {
        // Pets are tried first, and only a request with a product can be theirs. An empty result
        // passes the request on to the wardrobe.
        const auto pet =
            request.product ? RenewPetClothes(PlayerOf(session), static_cast<int32_t>(*request.product)) : std::nullopt;
        if (pet) return session.Send(PetClothesRenewAck{*pet, 0});
        RenewWardrobePiece(session, request);
    });
}
