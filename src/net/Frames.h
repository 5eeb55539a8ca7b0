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
    /// The bytes of a frame that has begun and is not whole yet, once Next has given every whole one; 0 if none.
    size_t Held() const { return m_buffer.size() - m_nConsumed; }
    /// That frame's size, once its header has come; 0 before.
    size_t HeldFrameSize() const;

private:
    Bytes m_buffer;
    size_t m_nConsumed = 0;
};
