/*
 * Reads from borrowed bytes by moving a position forward, and writes by appending to an owned
 * buffer; short data is caught by checks made before the position moves.
 */
#include "base/Bytes.h"

#include "base/Gbk.h"

namespace {

std::string_view UpToNul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

}  // namespace

ByteView CByteReader::ReadBytes(size_t size) {
    // Compared with what remains, since position + size could wrap around for a huge size.
    Require(size <= Remaining(), "the data ends too early");
    m_nPosition += size;
    return m_bytes.subspan(m_nPosition - size, size);
}

std::string CByteReader::ReadText(size_t maxBytes) {
    const std::string_view text = UpToNul(AsText(m_bytes.subspan(m_nPosition)));
    // The + 1 is the NUL: a text that runs to the end without one asks for a byte too many and
    // throws.
    Skip(text.size() + 1);
    return std::string(Gbk::Cut(text, maxBytes));
}

std::string CByteReader::ReadFixedText(size_t size) {
    return std::string(UpToNul(AsText(ReadBytes(size))));
}

size_t CByteReader::CheckCount(int64_t count, size_t elementSize) const {
    // Dividing avoids the overflow of count * elementSize. With 10 bytes left and elements of 4, a
    // count of 2 passes and 3 throws.
    Require(count >= 0 && static_cast<size_t>(count) <= Remaining() / std::max<size_t>(elementSize, 1),
            "a count is larger than the data");
    return static_cast<size_t>(count);
}

void CByteReader::Seek(size_t position) {
    Require(position <= m_bytes.size(), "an offset lies outside the data");
    m_nPosition = position;
}

CByteWriter& CByteWriter::WriteBytes(ByteView bytes) {
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    return *this;
}

CByteWriter& CByteWriter::WriteText(std::string_view text) {
    return WriteBytes(AsBytes(UpToNul(text))).U8(0);
}

CByteWriter& CByteWriter::WriteFixedText(std::string_view text, size_t size) {
    const std::string_view kept = Gbk::Cut(text, size);
    return WriteBytes(AsBytes(kept)).WriteZeros(size - kept.size());
}

CByteWriter& CByteWriter::WriteZeros(size_t size) {
    m_bytes.resize(m_bytes.size() + size);
    return *this;
}
