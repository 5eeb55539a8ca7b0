#pragma once

#include "base/Singleton.h"
#include "net/MessageTable.h"
#include "net/msg/Item.h"

/// What the player owns, as the server last listed it. It fetches further parts of the list itself, and works the bag
/// into the own record and the partner team before any screen sees it, so screens only redraw. Main thread.
class CItemBagMgr final : public CSingleton<CItemBagMgr> {
public:
    CItemBagMgr();

    /// The list of clothes and the bag list; other messages are ignored.
    void OnNetMessage(const CMsg& msg) { m_messages.Dispatch(msg); }

    /// Every entry since the list of clothes last began, so a bag that was listed twice is there twice.
    const std::vector<CBagItem>& GetRecords() const { return m_records; }
    /// Of the clothes that never expire.
    const std::vector<int32_t>& GetPermanentCodes() const { return m_permanentCodes; }

private:
    void OnBagList(const ItemListAck& ack);
    void OnBagAppend(const BagListAck& ack);

    CMessageTable m_messages;
    std::vector<int32_t> m_permanentCodes;
    std::vector<CBagItem> m_records;
    int32_t m_nLastListedCode = 0;  ///< Of the list of clothes; 0 before its first entry.
};

/// What the chat's send button says about the own player's horns.
std::string HornTip();
