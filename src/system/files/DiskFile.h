#pragma once

#include "system/files/File.h"

#include <string_view>

enum class WriteMode { Keep, Truncate, Append };

/// A loose file under the installation folder, whatever pack the thread has selected.
class CDiskFile final : public IFile {
public:
    CDiskFile() = default;
    ~CDiskFile() override { Close(); }
    CDiskFile(const CDiskFile&) = delete;
    CDiskFile& operator=(const CDiskFile&) = delete;

    /// Opens an existing file for reading.
    bool Open(std::string_view name);
    /// Opens a file for writing and creates it if need be. To replace a whole file, prefer FileSystem::Save,
    /// which cannot leave half of it behind.
    bool OpenForWrite(std::string_view name, WriteMode mode);

    void Close() override;
    bool IsOpen() const override { return m_nDescriptor >= 0; }
    size_t GetSize() const override;
    size_t Read(void* buffer, size_t count) override;
    size_t Write(const void* buffer, size_t count) override;
    size_t Tell() const override;
    /// Returns the new position, which may lie past the end. One before the start fails and keeps the position.
    size_t Seek(int64_t offset, SeekOrigin origin = SeekOrigin::Begin) override;

    /// Reads at `offset` and leaves the position alone, so any number of threads may call it on one object.
    size_t ReadAt(size_t offset, void* buffer, size_t count) const;

private:
    bool OpenWith(std::string_view name, int flags);

    int m_nDescriptor = -1;
};
