#pragma once

#include "system/files/File.h"

#include <span>
#include <string>

/// Reads a block of memory that the caller keeps alive.
class CMemReader final : public IFile {
public:
    static constexpr size_t kMaxLineLength = 259;

    CMemReader() = default;
    explicit CMemReader(std::span<const uint8_t> data) : m_data(data) {}

    void Attach(std::span<const uint8_t> data);

    /// The next line that is not empty, without its line end and cut to kMaxLineLength. False at the end of the text,
    /// which is the end of the block or a zero byte.
    bool ReadLine(std::string& line);

    void Close() override { Attach({}); }
    bool IsOpen() const override { return m_data.data() != nullptr; }
    size_t GetSize() const override { return m_data.size(); }
    size_t Read(void* buffer, size_t count) override;
    size_t Write(const void*, size_t) override { return 0; }
    size_t Tell() const override { return m_nPosition; }
    /// The position stays within the block.
    size_t Seek(int64_t offset, SeekOrigin origin = SeekOrigin::Begin) override;

private:
    std::span<const uint8_t> m_data;
    size_t m_nPosition = 0;
};
