/*
 * Loads a whole file through ReadPackFile and then serves reads from memory. Open remembers
 * whether the bytes came from the archive, because Seek follows different rules for members and
 * loose files.
 */
#include "system/files/PackFile.h"

#include <algorithm>

#include "system/files/Pack.h"

bool CPackFile::Open(std::string_view name) {
    Close();
    PackSource source = PackSource::Disk;
    auto bytes = ReadPackFile(name, &source);
    if (!bytes) return false;
    m_bytes = std::move(*bytes);
    m_bMember = source == PackSource::Archive;
    m_bOpen = true;
    return true;
}

void CPackFile::Close() {
    // Assigning a new vector gives the memory back; clear would keep the capacity.
    m_bytes = std::vector<uint8_t>();
    m_nPosition = 0;
    m_bOpen = false;
    m_bMember = false;
}

size_t CPackFile::Read(void* buffer, size_t count) {
    // The position of a loose file may lie past the end, where the subtraction below would wrap.
    if (m_nPosition >= m_bytes.size()) return 0;
    count = std::min(count, m_bytes.size() - m_nPosition);
    std::copy_n(m_bytes.begin() + static_cast<ptrdiff_t>(m_nPosition), count, static_cast<uint8_t*>(buffer));
    m_nPosition += count;
    return count;
}

size_t CPackFile::Seek(int64_t offset, SeekOrigin origin) {
    if (!m_bOpen) return 0;
    return m_bMember ? SeekMember(offset, origin) : SeekLoose(offset, origin);
}

size_t CPackFile::SeekMember(int64_t offset, SeekOrigin origin) {
    const auto size = static_cast<int64_t>(m_bytes.size());
    int64_t position = static_cast<int64_t>(m_nPosition);
    if (origin == SeekOrigin::Begin) position = offset;
    if (origin == SeekOrigin::Current) position += offset;
    // In a member of 100 bytes, 10 from the end gives 90, while -10 gives 110 and is cut to 100.
    if (origin == SeekOrigin::End) position = size - offset;
    m_nPosition = static_cast<size_t>(position < 0 || position > size ? size : position);
    return 0;
}

size_t CPackFile::SeekLoose(int64_t offset, SeekOrigin origin) {
    int64_t position = offset;
    if (origin == SeekOrigin::Current) position += static_cast<int64_t>(m_nPosition);
    if (origin == SeekOrigin::End) position += static_cast<int64_t>(m_bytes.size());
    // A target before the start leaves the position alone. With 100 bytes, -10 from the end gives
    // 90, and +10 gives 110, where Read returns 0.
    if (position >= 0) m_nPosition = static_cast<size_t>(position);
    return m_nPosition;
}
