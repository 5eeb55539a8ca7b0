#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/Error.h"

static_assert(std::endian::native == std::endian::little, "files and messages are copied as little-endian values");

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// A value that is stored as its own bytes: a number, an enum, a vector or a matrix.
template <class T>
concept PlainValue = std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>;

/// Reads little-endian values from bytes that it does not own. Reading past the end throws CBadInput.
class CByteReader {
public:
    explicit CByteReader(ByteView bytes) : m_bytes(bytes) {}

    template <PlainValue T>
    T Read() {
        if constexpr (std::is_same_v<T, bool>) {
            return U8() != 0;
        } else {
            T value;
            std::memcpy(&value, ReadBytes(sizeof value).data(), sizeof value);
            return value;
        }
    }
    uint8_t U8() { return Read<uint8_t>(); }
    uint16_t U16() { return Read<uint16_t>(); }
    uint32_t U32() { return Read<uint32_t>(); }
    int16_t I16() { return Read<int16_t>(); }
    int32_t I32() { return Read<int32_t>(); }
    float F32() { return Read<float>(); }

    template <PlainValue T>
    std::vector<T> ReadArray(int64_t count) {
        std::vector<T> values(CheckCount(count, sizeof(T)));
        const ByteView bytes = ReadBytes(values.size() * sizeof(T));
        if (!bytes.empty()) std::memcpy(static_cast<void*>(values.data()), bytes.data(), bytes.size());
        return values;
    }

    ByteView ReadBytes(size_t size);
    /// A text up to its NUL. All of it is consumed; what is longer than `maxBytes` is cut.
    std::string ReadText(size_t maxBytes = SIZE_MAX);
    /// A field of `size` bytes that holds a text padded with NULs.
    std::string ReadFixedText(size_t size);
    /// Gives `count` back if that many elements of at least `elementSize` bytes can follow, so that it is safe to
    /// allocate.
    size_t CheckCount(int64_t count, size_t elementSize) const;

    void Skip(size_t size) { ReadBytes(size); }
    void Seek(size_t position);
    size_t Position() const { return m_nPosition; }
    size_t Remaining() const { return m_bytes.size() - m_nPosition; }
    bool AtEnd() const { return Remaining() == 0; }

private:
    ByteView m_bytes;
    size_t m_nPosition = 0;
};

/// Appends little-endian values to bytes that it owns.
class CByteWriter {
public:
    template <PlainValue T>
    CByteWriter& Write(const T& value) {
        return WriteBytes({reinterpret_cast<const uint8_t*>(&value), sizeof value});
    }
    CByteWriter& U8(uint8_t value) { return Write(value); }
    CByteWriter& U16(uint16_t value) { return Write(value); }
    CByteWriter& U32(uint32_t value) { return Write(value); }
    CByteWriter& I16(int16_t value) { return Write(value); }
    CByteWriter& I32(int32_t value) { return Write(value); }
    CByteWriter& F32(float value) { return Write(value); }

    CByteWriter& WriteBytes(ByteView bytes);
    /// The text and a NUL.
    CByteWriter& WriteText(std::string_view text);
    /// Exactly `size` bytes: the text, cut if need be, and NULs.
    CByteWriter& WriteFixedText(std::string_view text, size_t size);
    CByteWriter& WriteZeros(size_t size);

    size_t Size() const { return m_bytes.size(); }
    const Bytes& Data() const { return m_bytes; }
    Bytes Take() { return std::move(m_bytes); }

private:
    Bytes m_bytes;
};
