#pragma once

#include "2DControl/dialog/AwaitedReply.h"
#include "base/Delegate.h"
#include "base/Singleton.h"
#include "data/item/ProInfoTable.h"
#include "data/shop/CatalogueFiles.h"
#include "data/shop/ShopLists.h"
#include "net/MessageTable.h"

/// The client's copy of the server's sale list. It is kept in two files, and the server is asked only for what they
/// lack. Rows keep their addresses from the moment it is ready until Reset. Main thread.
class CItemInfoMgr final : public CSingleton<CItemInfoMgr> {
public:
    CItemInfoMgr();

    /// Empty again, for the next login.
    void Reset() { m_pCatalogue = std::make_unique<Catalogue>(); }
    /// Asks the server for what the files lack. Does nothing while the catalogue is ready, or while the server is
    /// answering; one whose answer has not come for as long as a waiting box waits is asked for again.
    void SyncItemInfo();
    void OnNetMessage(const CMsg& msg) { m_messages.Dispatch(msg); }

    bool IsReady() const { return m_pCatalogue->ready; }
    /// Fires once, when the lists have been built.
    CDelegateList<>& ReadyListeners() { return m_pCatalogue->readyListeners; }

    const CShopLists& Lists() const { return m_pCatalogue->lists; }
    /// For the mall's lists of what was tried recently, which last as long as the catalogue.
    CShopLists& Lists() { return m_pCatalogue->lists; }
    /// Every row, in the order of the sale list.
    const std::list<CItemInfo>& Rows() const { return m_pCatalogue->items.rows; }
    /// The row of a product, listed or not; null for none.
    const CItemInfo* FindRow(int32_t rowId) const;
    /// The first row of an item that is no suit.
    const CItemInfo* FindItemByCode(int32_t code) const;
    /// The contents of a package, by its item code; null for an item that is none.
    const CItemSetInfo* FindPackage(int32_t code) const;
    bool IsPillItem(int32_t code) const;
    /// Empty for an item without one.
    std::string_view GetDescription(int32_t code) const;

private:
    struct Catalogue {
        CachedItems items;
        std::vector<CItemSetInfo> suits;
        CShopLists lists;
        CProInfoTable::Texts descriptions;
        CDelegateList<> readyListeners;
        /// The version, the rows and the suits in turn; each part of an answer restarts the wait.
        CAwaitedAnswer sync;
        bool awaitingRows = false, awaitingSuits = false;
        bool ready = false;
    };

    void OnItemVersion(const ItemVersionAck& ack);
    void OnItemInfoChunk(const ItemChunkAck& ack);
    void RequestSuits();
    void OnSetInfoChunk(const SuitChunkAck& ack);
    void AddSuit(const SuitOffer& offer);
    void BuildCategories();

    std::unique_ptr<Catalogue> m_pCatalogue;
    CMessageTable m_messages;
};
