#include "net/MessageTable.h"

void CMessageTable::On(MsgId id, Handler handler) {
    m_handlers.emplace(id, std::move(handler));
}

bool CMessageTable::Dispatch(const CMsg& msg) const {
    // Copied, since a handler may change the table.
    std::vector<Handler> handlers;
    for (auto [entry, end] = m_handlers.equal_range(msg.Id()); entry != end; ++entry) handlers.push_back(entry->second);

    for (const Handler& handler : handlers) {
        try {
            handler(msg);
        } catch (const CBadInput& error) {
            LogError("CMessageTable::Dispatch", "message %d dropped: %s", msg.Id(), error.what());
        }
    }
    return !handlers.empty();
}
