#pragma once

#include <cstddef>
#include <cstdint>

enum class SeekOrigin { Begin, Current, End };

/// A sequence of bytes with a position. One object serves one thread. A closed file moves no bytes, and a short
/// transfer is no error: callers compare the count.
class IFile {
public:
    virtual ~IFile() = default;

    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    virtual size_t GetSize() const = 0;
    /// Both return the number of bytes moved.
    virtual size_t Read(void* buffer, size_t count) = 0;
    virtual size_t Write(const void* buffer, size_t count) = 0;
    virtual size_t Tell() const = 0;
    /// What it returns, and where a position outside the file is taken, differs from class to class.
    virtual size_t Seek(int64_t offset, SeekOrigin origin = SeekOrigin::Begin) = 0;

    virtual void SeekToBegin() { Seek(0, SeekOrigin::Begin); }
    virtual void SeekToEnd() { Seek(0, SeekOrigin::End); }

    /// Little-endian; bytes past the end of the file read as zero.
    uint8_t ReadByte() { return ReadValue<uint8_t>(); }
    uint16_t ReadWord() { return ReadValue<uint16_t>(); }
    int32_t ReadInt() { return ReadValue<int32_t>(); }

    bool WriteByte(uint8_t value) { return WriteValue(value); }
    bool WriteWord(uint16_t value) { return WriteValue(value); }
    bool WriteInt(int32_t value) { return WriteValue(value); }

private:
    template <class T>
    T ReadValue() {
        T value = 0;
        Read(&value, sizeof value);
        return value;
    }
    template <class T>
    bool WriteValue(T value) {
        return Write(&value, sizeof value) == sizeof value;
    }
};
