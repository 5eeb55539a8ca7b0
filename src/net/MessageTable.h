#pragma once

#include <functional>
#include <map>
#include <type_traits>
#include <vector>

#include "net/Msg.h"

/// One receiver's handlers, by message id. A handler runs only once its whole record has been read, so a short message
/// changes nothing; it is logged and dropped. So is one that the handler refuses with `Require`.
class CMessageTable {
public:
    using Handler = std::function<void(const CMsg&)>;

    /// `On<RoomEnterAck>([this](const RoomEnterAck& ack) { ... })`; the handler may also take no argument.
    template <MsgRecord Record, class Function>
    void On(Function handler) {
        if constexpr (std::is_default_constructible_v<Record>) {
            static const bool known = (RememberExample(CMsg(Record{})), true);
            (void)known;
        }
        On(Record::kId, [handler = std::move(handler)](const CMsg& msg) {
            [[maybe_unused]] const auto record = msg.As<Record>();
            if constexpr (std::is_invocable_v<Function, const Record&>) handler(record);
            else handler();
        });
    }

    /// `On(this, &CRoomData::OnEnter)`
    template <class T, MsgRecord Record>
    void On(T* receiver, void (T::*method)(const Record&)) {
        On<Record>([receiver, method](const Record& record) { (receiver->*method)(record); });
    }

    /// Handlers of one id run in the order in which they were added.
    void On(MsgId id, Handler handler);
    /// Makes known, with `example` as its shape, a record that its receiver reads by hand because its layout depends on
    /// what was asked for.
    template <MsgRecord Record>
    static void Know(const Record& example) {
        RememberExample(CMsg(example));
    }

    /// Whether the message had a handler. The table must outlive the call.
    bool Dispatch(const CMsg& msg) const;
    bool Handles(MsgId id) const { return m_handlers.contains(id); }
    void Clear() { m_handlers.clear(); }

private:
    static void RememberExample(const CMsg& msg);

    std::multimap<MsgId, Handler> m_handlers;
};

/// An id that some table of this process has had a handler for, with its record as it is default-constructed (no
/// payload for a handler of the bare id). Tests send these in every shape to see that no receiver breaks.
struct KnownMessage {
    MsgId id;
    Bytes example;
};
/// By id. Any thread.
std::vector<KnownMessage> KnownMessages();
