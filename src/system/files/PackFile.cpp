#include "system/files/PackFile.h"

#include "system/files/Pack.h"

bool CPackFile::Open(std::string_view name) {
    Close();
    auto bytes = ReadPackFile(name);
    if (!bytes) return false;
    m_bytes = std::move(*bytes);
    m_reader.Attach(m_bytes);
    m_bOpen = true;
    return true;
}

void CPackFile::Close() {
    m_reader.Close();
    m_bytes = std::vector<uint8_t>();
    m_bOpen = false;
}

size_t CPackFile::Seek(int64_t offset, SeekOrigin origin) {
    return m_reader.Seek(origin == SeekOrigin::End ? -offset : offset, origin);
}
