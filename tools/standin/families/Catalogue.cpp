/*
 * Builds the mall's offers and suits and hands them out in chunks. The lists are made afresh for
 * each request, so the server keeps no place for a client: a row request names the last row id it
 * has, a suit request an index. The codes of the two suits tie the halves together, since
 * CatalogueOffers prices them and CatalogueSuits says which parts they hold.
 */
#include "net/msg/Catalogue.h"

#include <algorithm>
#include <ranges>

#include "sample/figures/Wardrobe.h"
#include "standin/Families.h"
#include "standin/StandIn.h"
#include "standin/families/MallRows.h"

namespace {

constexpr int32_t kVersion = 1;
constexpr size_t kRowsPerChunk = 16;
constexpr int32_t kFirstBodyCode = 900000;
constexpr int32_t kMaleSuitCode = 500001, kFemaleSuitCode = 550001;

constexpr int kCoatSlot = 2;

}  // namespace

std::vector<ItemOffer> CatalogueOffers() {
    std::vector<ItemOffer> offers;
    // Row ids count from 1 by position, as the size is read before the row goes in.
    const auto offer = [&](int32_t code, Currency currency, int32_t price, std::string name, int16_t days) {
        offers.push_back(
            {static_cast<int32_t>(offers.size()) + 1, true, code, currency, price, std::move(name), -1, days});
    };
    // The mall's own rows sell the one-piece dresses and the full heads.
    auto garments = kSampleGarments | std::views::filter([](const SampleGarment& garment) {
                        return garment.code < kFirstBodyCode && garment.slot != kSampleOnePieceSlot &&
                               garment.slot != kSampleFullHeadSlot;
                    });
    for (const SampleGarment& garment : garments) {
        // Coats sell in M coins, and for ever at more than a newcomer has, so that an outfit can be too dear.
        if (garment.slot == kCoatSlot) {
            offer(garment.code, Currency::MCoins, 60, std::string(garment.name), 30);
            offer(garment.code, Currency::MCoins, 30000, std::string(garment.name), -1);
            continue;
        }
        offer(garment.code, Currency::GCoins, 600, std::string(garment.name), 30);
        offer(garment.code, Currency::GCoins, 2400, std::string(garment.name), -1);
    }
    offer(kMaleSuitCode, Currency::MCoins, 120, "最新%街头套装", -1);
    offer(kFemaleSuitCode, Currency::MCoins, 120, "最新%偶像套装", -1);
    // These rows must be in before soldForM is asked, so that a garment they already sell for M
    // coins gets no further row.
    for (const auto add : {AddBrowsingRows, AddPetRows, AddStarRows, AddSaleRows}) add(offers);
    // The mall opens on its M-coin goods: a garment that sells only for G coins sells for M coins too, so that no
    // tab stands empty there. The growth wings grow from the G-coin ones.
    const auto soldForM = [&offers](int32_t code) {
        return std::ranges::any_of(
            offers, [code](const ItemOffer& row) { return row.code == code && row.currency == Currency::MCoins; });
    };
    // The id is raised before use, so the first of these rows gets kGarmentsInM + 1.
    int32_t rowId = MallRows::kGarmentsInM;
    for (const SampleGarment& garment : garments) {
        const bool growthWing =
            garment.code >= kSampleGrowthWings && garment.code < kSampleGrowthWings + kSampleGrowthWingLevels;
        // Coats already have their two M-coin rows and are passed over here; a garment with G-coin
        // rows alone gets one for 30 days.
        if (!growthWing && !soldForM(garment.code))
            offers.push_back({++rowId, true, garment.code, Currency::MCoins, 30, std::string(garment.name), -1, 30});
    }
    return offers;
}

namespace {

// Rows go out in list order, so ids have to rise along the list: a later row with a lower id than
// the last one sent would be skipped by the next request. Forty rows numbered 1 to 40 take three
// requests, after 0, 16 and 32, and the last brings eight.
void SendRows(CSession& session, const ItemChunkReq& request) {
    ItemChunkAck chunk;
    for (const ItemOffer& offer : CatalogueOffers()) {
        if (offer.rowId <= request.afterRowId) continue;
        // The walk goes on past a full chunk just to learn whether a seventeenth row exists.
        if (chunk.offers.size() == kRowsPerChunk) chunk.more = true;
        else chunk.offers.push_back(offer);
    }
    session.Send(chunk);
}

std::vector<SuitOffer> CatalogueSuits() {
    std::vector<SuitOffer> suits;
    for (const auto& [code, outfit] :
         {std::pair(kMaleSuitCode, kSampleMaleOutfits[1]), std::pair(kFemaleSuitCode, kSampleFemaleOutfits[1])}) {
        SuitOffer& suit = suits.emplace_back(SuitOffer{code});
        for (size_t part = 0; part < kSuitPartCount; ++part) suit.parts[part] = {outfit[part], -1, -1};
    }
    AddBrowsingSuits(suits);
    return suits;
}

/// One suit a chunk.
void SendSuit(CSession& session, const SuitChunkReq& request) {
    const std::vector<SuitOffer> suits = CatalogueSuits();
    // A negative index becomes the list's size and so gets the same empty answer as one past the
    // end. With three suits, index 1 says that more follow and index 2 that none do.
    const size_t index = request.index < 0 ? suits.size() : static_cast<size_t>(request.index);
    if (index >= suits.size()) return session.Send(SuitChunkAck{request.index, false, {}});
    session.Send(SuitChunkAck{request.index, index + 1 < suits.size(), {suits[index]}});
}

}  // namespace

void ServeCatalogue(CStandIn& server) {
    server.On<ItemVersionReq>([](CSession& session, const ItemVersionReq& request) {
        session.Send(ItemVersionAck{kVersion, request.version != kVersion});
    });
    server.On<ItemChunkReq>(SendRows);
    server.On<SuitChunkReq>(SendSuit);
}
