#include "net/MessageTable.h"

#include <mutex>

namespace {

/// Tables are filled on loader threads too.
struct Known {
    std::mutex mutex;
    std::map<MsgId, Bytes> examples;
};

Known& TheKnown() {
    static Known known;
    return known;
}

}  // namespace

void CMessageTable::On(MsgId id, Handler handler) {
    m_handlers.emplace(id, std::move(handler));
    Known& known = TheKnown();
    const std::lock_guard lock(known.mutex);
    known.examples.try_emplace(id);
}

void CMessageTable::RememberExample(const CMsg& msg) {
    Known& known = TheKnown();
    const std::lock_guard lock(known.mutex);
    const ByteView payload = msg.Payload();
    known.examples[msg.Id()].assign(payload.begin(), payload.end());
}

std::vector<KnownMessage> KnownMessages() {
    Known& known = TheKnown();
    const std::lock_guard lock(known.mutex);
    std::vector<KnownMessage> messages;
    for (const auto& [id, example] : known.examples) messages.push_back({id, example});
    return messages;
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
