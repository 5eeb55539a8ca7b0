#pragma once

#include "system/files/File.h"

#include <span>
#include <string>

/// Reads a block of memory that the caller keeps alive. It only reads, seeks and splits lines: it knows no size, no
/// position and no open state to report, so GetSize, Tell and IsOpen give 0 and Close, Write, SeekToBegin and
/// SeekToEnd do nothing.
class CMemReader final : public IFile {
public:
    static constexpr size_t kMaxLineLength = 259;

    CMemReader() = default;
    explicit CMemReader(std::span<const uint8_t> data) : m_data(data) {}

    /// Reads from the start of `data`.
    void Attach(std::span<const uint8_t> data);

    /// The next line that is not empty, without its line end and cut to kMaxLineLength. False at the end of the text,
    /// which is the end of the block or a zero byte.
    bool ReadLine(std::string& line);

    void Close() override {}
    bool IsOpen() const override { return false; }
    size_t GetSize() const override { return 0; }
    size_t Read(void* buffer, size_t count) override;
    size_t Write(const void*, size_t) override { return 0; }
    size_t Tell() const override { return 0; }
    /// Any origin but the start and the current position means the end, whatever the offset. Returns the new position,
    /// which is not cut to the block: from a position outside it, before its start included, nothing is read.
    size_t Seek(int64_t offset, SeekOrigin origin = SeekOrigin::Begin) override;
    void SeekToBegin() override {}
    void SeekToEnd() override {}

private:
    std::span<const uint8_t> m_data;
    /// Unsigned, so that a position before the start lies past the end.
    size_t m_nPosition = 0;
};
