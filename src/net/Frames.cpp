/*
 * Each frame is a 16-bit size that counts its own header, a 16-bit id and the payload. Feed
 * appends raw bytes, Next cuts whole frames off the front, and a partial one waits for more.
 */
#include "net/Frames.h"

void WriteFrame(CByteWriter& out, const CMsg& msg) {
    out.U16(static_cast<uint16_t>(kFrameHeaderSize + msg.Payload().size())).U16(msg.Id()).WriteBytes(msg.Payload());
}

void CFrameReader::Feed(ByteView bytes) {
    // Next only advances m_nConsumed; the bytes it has passed are erased here, once per Feed and
    // not per message.
    m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<ptrdiff_t>(std::exchange(m_nConsumed, 0)));
    m_buffer.insert(m_buffer.end(), bytes.begin(), bytes.end());
}

size_t CFrameReader::HeldFrameSize() const {
    if (Held() < sizeof(uint16_t)) return 0;
    return CByteReader(ByteView(m_buffer).subspan(m_nConsumed)).U16();
}

std::optional<CMsg> CFrameReader::Next() {
    CByteReader reader(ByteView(m_buffer).subspan(m_nConsumed));
    if (reader.Remaining() < kFrameHeaderSize) return std::nullopt;
    const size_t size = reader.U16();
    const MsgId id = reader.U16();
    Require(size >= kFrameHeaderSize, "a frame is smaller than its header");
    // m_nConsumed has not moved yet, so the next call reads this header again.
    if (reader.Remaining() < size - kFrameHeaderSize) return std::nullopt;
    m_nConsumed += size;
    return CMsg(id, reader.ReadArray<uint8_t>(static_cast<int64_t>(size - kFrameHeaderSize)));
}
