#pragma once

#include <concepts>

#include "base/FieldIo.h"

using MsgId = uint16_t;

/// A struct of net/msg/: its id, and its Fields unless it has none.
template <class T>
concept MsgRecord = requires {
    { T::kId } -> std::convertible_to<MsgId>;
};

/// An id and a payload. It has no read position: every receiver reads it from the start.
class CMsg {
public:
    explicit CMsg(MsgId id, Bytes payload = {}) : m_id(id), m_payload(std::move(payload)) {}

    /// Implicit, so that a record can be handed to whatever takes a message.
    template <MsgRecord Record>
    CMsg(const Record& record) : m_id(Record::kId) {
        CByteWriter writer;
        WriteRecord(writer, record);
        m_payload = writer.Take();
    }

    MsgId Id() const { return m_id; }
    ByteView Payload() const { return m_payload; }
    CByteReader Reader() const { return CByteReader(m_payload); }

    /// Throws CBadInput if the payload is too short; trailing bytes are no error.
    template <class Record>
    Record As() const {
        CByteReader reader = Reader();
        return ReadRecord<Record>(reader);
    }

private:
    MsgId m_id;
    Bytes m_payload;
};
