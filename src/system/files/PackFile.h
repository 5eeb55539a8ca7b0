#pragma once

#include "system/files/File.h"

#include <span>
#include <string_view>
#include <vector>

/// A read-only file found through the calling thread's resource pack (Pack.h) and held in memory while it is open.
/// An archive member keeps its position within its bytes; a loose file seeks as a CDiskFile does.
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
    size_t Read(void* buffer, size_t count) override;
    size_t Write(const void*, size_t) override { return 0; }
    size_t Tell() const override { return m_nPosition; }
    /// A member counts an offset from the end backwards, cuts the position to its size (one before the start comes
    /// out at the end, as an unsigned position would) and returns 0. A loose file returns the new position.
    size_t Seek(int64_t offset, SeekOrigin origin = SeekOrigin::Begin) override;

private:
    size_t SeekMember(int64_t offset, SeekOrigin origin);
    size_t SeekLoose(int64_t offset, SeekOrigin origin);

    std::vector<uint8_t> m_bytes;
    size_t m_nPosition = 0;
    bool m_bOpen = false;
    bool m_bMember = false;
};
