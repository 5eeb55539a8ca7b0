#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <type_traits>
#include <vector>

#include "base/Error.h"
#include "net/Msg.h"

/// What a record's layout read of a payload: its numbers, in order, as far as it could be read, and where it stopped,
/// which is the payload's end if it ran out. The bytes after `end` are none of the record's.
struct RecordTrace {
    std::vector<NumberField> numbers;
    size_t end = 0;
};

/// The shape in which tests send a record: its `Example()` where its tails are optional, so that they are sent too;
/// else the record as it is default-constructed.
template <class Record>
Record ExampleOf() {
    if constexpr (requires {
                      { Record::Example() } -> std::same_as<Record>;
                  })
        return Record::Example();
    else return Record{};
}

template <class Record>
RecordTrace TraceRecord(ByteView payload) {
    RecordTrace trace;
    CByteReader reader(payload);
    Record record{};
    try {
        CFieldIo{reader, trace.numbers}(record);
        trace.end = reader.Position();
    } catch (const CBadInput&) {
        trace.end = payload.size();
    }
    return trace;
}
using RecordTracer = RecordTrace (*)(ByteView payload);

/// One receiver's handlers, by message id. A handler runs only once its whole record has been read, so a short message
/// changes nothing; it is logged and dropped. So is one that the handler refuses with `Require`.
class CMessageTable {
public:
    using Handler = std::function<void(const CMsg&)>;

    /// `On<RoomEnterAck>([this](const RoomEnterAck& ack) { ... })`; the handler may also take no argument.
    template <MsgRecord Record, class Function>
    void On(Function handler) {
        if constexpr (std::is_default_constructible_v<Record>) {
            static const bool known = (RememberExample(CMsg(ExampleOf<Record>()), &TraceRecord<Record>), true);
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
        RememberExample(CMsg(example), &TraceRecord<Record>);
    }

    /// Whether the message had a handler. The table must outlive the call.
    bool Dispatch(const CMsg& msg) const;
    bool Handles(MsgId id) const { return m_handlers.contains(id); }
    void Clear() { m_handlers.clear(); }

private:
    static void RememberExample(const CMsg& msg, RecordTracer tracer);

    std::multimap<MsgId, Handler> m_handlers;
};

/// An id that some table of this process has had a handler for, with its record as it is default-constructed (no
/// payload for a handler of the bare id). Tests send these in every shape to see that no receiver breaks.
struct KnownMessage {
    MsgId id;
    Bytes example;
    /// One for each record that some receiver reads it as.
    std::vector<RecordTracer> tracers;
};
/// By id. Any thread.
std::vector<KnownMessage> KnownMessages();
