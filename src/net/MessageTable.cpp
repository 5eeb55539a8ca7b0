/*
 * Each table holds its own handlers, while one process-wide map, guarded by its mutex, gathers the
 * ids and example payloads of them all. Registration fills both; Dispatch looks only at the
 * table's own handlers and takes no lock.
 */
#include "net/MessageTable.h"

#include <algorithm>
#include <mutex>

namespace {

/// Tables are filled on loader threads too.
struct Known {
    std::mutex mutex;
    std::map<MsgId, KnownMessage> messages;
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
    // Leaves an existing entry alone, since the typed On has already stored its example by now.
    known.messages.try_emplace(id, KnownMessage{.id = id});
}

void CMessageTable::RememberExample(const CMsg& msg, RecordTracer tracer) {
    Known& known = TheKnown();
    const std::lock_guard lock(known.mutex);
    KnownMessage& message = known.messages.try_emplace(msg.Id(), KnownMessage{.id = msg.Id()}).first->second;
    const ByteView payload = msg.Payload();
    // A later example replaces the earlier one, but tracers add up, so an id read as two records
    // keeps both.
    message.example.assign(payload.begin(), payload.end());
    if (std::ranges::find(message.tracers, tracer) == message.tracers.end()) message.tracers.push_back(tracer);
}

std::vector<KnownMessage> KnownMessages() {
    Known& known = TheKnown();
    const std::lock_guard lock(known.mutex);
    std::vector<KnownMessage> messages;
    for (const auto& [id, message] : known.messages) messages.push_back(message);
    return messages;
}

bool CMessageTable::Dispatch(const CMsg& msg) const {
    // Copied, since a handler may change the table.
    std::vector<Handler> handlers;
    for (auto [entry, end] = m_handlers.equal_range(msg.Id()); entry != end; ++entry) handlers.push_back(entry->second);

    for (const Handler& handler : handlers) {
        // Caught per handler, so that one refusing the message does not keep it from those after
        // it.
        try {
            handler(msg);
        } catch (const CBadInput& error) {
            LogError("CMessageTable::Dispatch", "message %d dropped: %s", msg.Id(), error.what());
        }
    }
    return !handlers.empty();
}
