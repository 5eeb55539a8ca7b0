#pragma once

#include "system/files/MemReader.h"

#include <string_view>
#include <vector>

/// A read-only file found through the calling thread's resource pack (Pack.h) and held in memory while it is open.
class CPackFile final : public IFile {
public:
    CPackFile() = default;
    CPackFile(const CPackFile&) = delete;
    CPackFile& operator=(const CPackFile&) = delete;

    /// False if the file is absent or cannot be read whole.
    bool Open(std::string_view name);
    std::span<const uint8_t> GetBytes() const { return m_bytes; }

    void Close() override;
    bool IsOpen() const override { return m_bOpen; }
    size_t GetSize() const override { return m_bytes.size(); }
    size_t Read(void* buffer, size_t count) override { return m_reader.Read(buffer, count); }
    size_t Write(const void*, size_t) override { return 0; }
    size_t Tell() const override { return m_reader.Tell(); }
    /// An offset from the end counts backwards.
    size_t Seek(int64_t offset, SeekOrigin origin = SeekOrigin::Begin) override;

private:
    std::vector<uint8_t> m_bytes;
    CMemReader m_reader;
    bool m_bOpen = false;
};
