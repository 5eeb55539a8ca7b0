#pragma once

#include <optional>

#include "net/Msg.h"

constexpr size_t kFrameHeaderSize = 4;
constexpr size_t kMaxPayloadSize = UINT16_MAX - kFrameHeaderSize;

/// Appends the message as it goes on the wire. Its payload must not exceed kMaxPayloadSize.
void WriteFrame(CByteWriter& out, const CMsg& msg);

/// Cuts a byte stream into messages, wherever the transport happened to split it.
class CFrameReader {
public:
    void Feed(ByteView bytes);
    /// The next whole message, if there is one. Throws CBadInput on a malformed frame.
    std::optional<CMsg> Next();

private:
    Bytes m_buffer;
    size_t m_nConsumed = 0;
};
