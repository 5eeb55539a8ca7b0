/*
 * Brings the catalogue up to date through a chain of answers, and looks rows up in it.
 * SyncItemInfo loads the files and sends their version; OnItemVersion then asks for rows or builds
 * the lists, OnItemInfoChunk fetches the rows part by part and starts the suits, and
 * OnSetInfoChunk stores those. An answer that leaves nothing awaited calls BuildCategories, which
 * makes the catalogue ready.
 */
#include "data/shop/ItemInfoMgr.h"

#include <algorithm>

#include "platform/PlatformIni.h"
#include "system/InstanceMgr.h"

CItemInfoMgr::CItemInfoMgr() {
    // The handlers and lookups use m_pCatalogue unchecked, so it has to exist before the first
    // message.
    Reset();
    m_messages.On(this, &CItemInfoMgr::OnItemVersion);
    m_messages.On(this, &CItemInfoMgr::OnItemInfoChunk);
    m_messages.On(this, &CItemInfoMgr::OnSetInfoChunk);
}

void CItemInfoMgr::SyncItemInfo() {
    Catalogue& catalogue = *m_pCatalogue;
    if (catalogue.ready || catalogue.sync.IsAwaited()) return;

    // A synchronisation given up begins again from the files.
    catalogue.sync.Begin();
    // If the item file does not load, the version stays 0 and no suits are requested here; they
    // follow the downloaded rows.
    catalogue.items = {};
    catalogue.suits.clear();
    catalogue.awaitingRows = catalogue.awaitingSuits = false;
    if (auto items = LoadItemInfo()) {
        catalogue.items = std::move(*items);
        // The same rule as for downloaded rows: an unlisted suit is dropped, while an unlisted
        // item stays.
        catalogue.items.rows.remove_if([](const CItemInfo& row) { return row.IsSuit() && !row.listed; });
        if (auto suits = LoadSetInfo()) catalogue.suits = std::move(*suits);
        else RequestSuits();
    }
    Send(ItemVersionReq{catalogue.items.version});
}

const CItemInfo* CItemInfoMgr::FindRow(int32_t rowId) const {
    const auto& rows = m_pCatalogue->items.rows;
    const auto found = std::ranges::find(rows, rowId, &CItemInfo::rowId);
    return found == rows.end() ? nullptr : &*found;
}

const CItemInfo* CItemInfoMgr::FindItemByCode(int32_t code) const {
    const auto& rows = m_pCatalogue->items.rows;
    const auto found =
        std::ranges::find_if(rows, [code](const CItemInfo& row) { return row.code == code && !row.IsSuit(); });
    return found == rows.end() ? nullptr : &*found;
}

const CItemSetInfo* CItemInfoMgr::FindPackage(int32_t code) const {
    const auto& suits = m_pCatalogue->suits;
    const auto found = std::ranges::find(suits, code, &CItemSetInfo::code);
    return found == suits.end() ? nullptr : &*found;
}

bool CItemInfoMgr::IsPillItem(int32_t code) const {
    return IsBuiltInPill(code) || std::ranges::any_of(m_pCatalogue->items.rows, [code](const CItemInfo& row) {
               return row.code == code && row.kind == ItemKind::kPill;
           });
}

std::string_view CItemInfoMgr::GetDescription(int32_t code) const {
    const auto found = m_pCatalogue->descriptions.find(code);
    return found == m_pCatalogue->descriptions.end() ? std::string_view() : found->second;
}

void CItemInfoMgr::OnItemVersion(const ItemVersionAck& ack) {
    Catalogue& catalogue = *m_pCatalogue;
    CProInfoTable::Get().CopyTo(catalogue.descriptions);
    if (catalogue.ready) return;
    // Late or not, the answer is applied: it changes nothing on the server.
    catalogue.sync.Heard();

    // The new version is stored and the old one compared with it. When rows are to come, the file
    // is written only after their last part, so a download that breaks off leaves the old version
    // on disk and is asked for again.
    const bool changed = std::exchange(catalogue.items.version, ack.version) != ack.version;
    catalogue.awaitingRows = changed && ack.download != 0;
    if (catalogue.awaitingRows) return Send(ItemChunkReq{});
    if (changed) SaveItemInfo(catalogue.items);
    // The answer can come between two parts of the suits, whose last part then builds the lists.
    if (!catalogue.awaitingSuits) BuildCategories();
}

void CItemInfoMgr::OnItemInfoChunk(const ItemChunkAck& ack) {
    // The lists of a ready catalogue point into its rows.
    if (IsReady()) return;

    m_pCatalogue->sync.Heard();
    const BrandWords brands{PlatformIni::Text("shop.first_brand"), PlatformIni::Text("shop.second_brand")};
    auto& rows = m_pCatalogue->items.rows;
    for (const ItemOffer& offer : ack.offers) {
        // An offer replaces the row of the same id and goes to the end of the list. An unlisted
        // suit is removed here and not put back, so an update can delete it.
        rows.remove_if([&](const CItemInfo& row) { return row.rowId == offer.rowId; });
        CItemInfo row = MakeItemInfo(offer, brands);
        if (row.listed || !row.IsSuit()) rows.push_back(std::move(row));
    }
    // The last id of a part tells where to go on: after ids 5 and 9 the request carries 9. An
    // empty part has no such id and ends the download even if `more` is set.
    if (ack.more && !ack.offers.empty()) return Send(ItemChunkReq{ack.offers.back().rowId});
    m_pCatalogue->awaitingRows = false;
    SaveItemInfo(m_pCatalogue->items);
    RequestSuits();
}

void CItemInfoMgr::RequestSuits() {
    m_pCatalogue->awaitingSuits = true;
    Send(SuitChunkReq{});
}

void CItemInfoMgr::OnSetInfoChunk(const SuitChunkAck& ack) {
    if (IsReady()) return;
    m_pCatalogue->sync.Heard();
    for (const SuitOffer& offer : ack.suits) AddSuit(offer);
    // The next index would overflow at INT32_MAX, so that part counts as the last.
    if (ack.more && ack.index < INT32_MAX) return Send(SuitChunkReq{ack.index + 1});
    SaveSetInfo(m_pCatalogue->suits);
    // New rows are followed by the suits once more.
    if (!m_pCatalogue->awaitingRows) BuildCategories();
}

// Part names are copied from the rows, which therefore have to be there first. A part without a
// listed row keeps an empty name; among several, the last row wins. A suit already known by its
// code is replaced.
void CItemInfoMgr::AddSuit(const SuitOffer& offer) {
    CItemSetInfo suit{offer.code};
    for (size_t i = 0; i < kSuitPartCount; ++i) {
        suit.parts[i] = {offer.parts[i]};
        for (const CItemInfo& row : m_pCatalogue->items.rows) {
            if (row.listed && !row.IsSuit() && row.code == offer.parts[i].code) suit.parts[i].name = row.name;
        }
    }
    std::erase_if(m_pCatalogue->suits, [&](const CItemSetInfo& known) { return known.code == offer.code; });
    m_pCatalogue->suits.push_back(std::move(suit));
}

void CItemInfoMgr::BuildCategories() {
    Catalogue& catalogue = *m_pCatalogue;
    for (CItemInfo& row : catalogue.items.rows) {
        if (!row.IsSuit()) continue;
        const auto suit = std::ranges::find(catalogue.suits, row.code, &CItemSetInfo::code);
        if (suit != catalogue.suits.end()) row.parts = suit->parts;
    }
    catalogue.lists.BuildCategories(catalogue.items.rows);
    catalogue.sync.Forget();
    // Set before the listeners run, so that they find IsReady true. From here on the chunk
    // handlers ignore further parts, which keeps the rows that the lists point into.
    catalogue.ready = true;
    catalogue.readyListeners.Invoke();
}
