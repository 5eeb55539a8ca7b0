/*
 * Walks a borrowed block of bytes with one position that ReadLine, Read and Seek share.
 */
#include "system/files/MemReader.h"

#include <algorithm>

#include "base/Bytes.h"
#include "base/Gbk.h"

void CMemReader::Attach(std::span<const uint8_t> data) {
    m_data = data;
    m_nPosition = 0;
}

bool CMemReader::ReadLine(std::string& line) {
    line.clear();
    while (m_nPosition < m_data.size() && m_data[m_nPosition] != 0) {
        const auto byte = static_cast<char>(m_data[m_nPosition++]);
        // A line feed before any text is skipped, so "\r\n\r\nab\r\ncd" gives "ab", then "cd".
        if (byte == '\n' && !line.empty()) break;
        if (byte != '\n' && byte != '\r') line += byte;
    }
    // The whole line has been consumed by now, so its excess is dropped rather than returned as
    // the next line.
    line.resize(Gbk::Cut(line, kMaxLineLength).size());
    return !line.empty();
}

size_t CMemReader::Read(void* buffer, size_t count) {
    // Must precede the subtraction, which would wrap.
    if (m_nPosition >= m_data.size()) return 0;
    count = std::min(count, m_data.size() - m_nPosition);
    std::copy_n(m_data.subspan(m_nPosition).begin(), count, static_cast<uint8_t*>(buffer));
    m_nPosition += count;
    return count;
}

size_t CMemReader::Seek(int64_t offset, SeekOrigin origin) {
    switch (origin) {
    case SeekOrigin::Begin: m_nPosition = static_cast<size_t>(offset); break;
    // Wraps on purpose: 10 with -3 gives 7, while 2 with -3 lands past any block.
    case SeekOrigin::Current: m_nPosition += static_cast<size_t>(offset); break;
    default: m_nPosition = m_data.size(); break;
    }
    return m_nPosition;
}
