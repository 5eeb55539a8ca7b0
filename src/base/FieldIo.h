#pragma once

#include <array>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

#include "base/Bytes.h"

/// A number as a record's layout read it: where it lay and of what kind it is. A trace of these says, for a payload,
/// which bytes hold which numbers, so that each can be given the values that its type allows at its ends.
struct NumberField {
    size_t offset = 0;
    uint8_t size = 0;
    bool isSigned = false;
    bool isFloat = false;

    bool operator==(const NumberField&) const = default;
};

/// Reads or writes a record's fields, so that one function describes its layout in both directions:
///
///     struct FriendList {
///         uint8_t result = 0;
///         std::vector<Friend> friends;
///         void Fields(CFieldIo& io) {
///             io(result);
///             if (result == 0) io.List<uint16_t>(friends);
///         }
///     };
///
/// A member's type is its stored type. While reading, short data throws CBadInput.
class CFieldIo {
public:
    explicit CFieldIo(CByteReader& reader) : m_pReader(&reader) {}
    /// Reads, and notes each number read in `numbers`.
    CFieldIo(CByteReader& reader, std::vector<NumberField>& numbers) : m_pReader(&reader), m_pNumbers(&numbers) {}
    explicit CFieldIo(CByteWriter& writer) : m_pWriter(&writer) {}

    bool IsReading() const { return m_pReader != nullptr; }
    /// False when reading has reached the end; guards fields that older peers or files leave out.
    bool HasMore() const { return !m_pReader || !m_pReader->AtEnd(); }
    /// Whether at least `size` bytes are left to read; always while writing.
    bool HasAtLeast(size_t size) const { return !m_pReader || m_pReader->Remaining() >= size; }

    /// Numbers, enums, bools (one byte), NUL-ended strings, std::arrays and records, in order.
    template <class... T>
    CFieldIo& operator()(T&... fields) {
        (Field(fields), ...);
        return *this;
    }

    /// A NUL-ended text, cut to `maxBytes`.
    CFieldIo& Text(std::string& text, size_t maxBytes);
    /// A text in a field of exactly `size` bytes.
    CFieldIo& FixedText(std::string& text, size_t size);
    /// Bytes without meaning: passed over, or written as zeros.
    CFieldIo& Skip(size_t size);
    /// Everything up to the end.
    CFieldIo& Rest(Bytes& bytes);

    /// A field at the end that some senders leave out: read if there is more, written if it has a value.
    template <class T>
    CFieldIo& Trailing(std::optional<T>& value) {
        if (IsReading() ? HasMore() : value.has_value()) Field(value.emplace(value.value_or(T{})));
        return *this;
    }

    /// A member that is stored as another type: `io.As<uint8_t>(level)`.
    template <class Stored, class T>
    CFieldIo& As(T& value) {
        auto stored = static_cast<Stored>(value);
        Field(stored);
        if (IsReading()) value = static_cast<T>(stored);
        return *this;
    }

    /// A count of type Count, then that many elements.
    template <class Count, class T>
    CFieldIo& List(std::vector<T>& items) {
        auto count = static_cast<Count>(std::min<size_t>(items.size(), std::numeric_limits<Count>::max()));
        Field(count);
        return Items(items, count);
    }

    /// Elements whose count was given earlier.
    template <class T>
    CFieldIo& Items(std::vector<T>& items, int64_t count) {
        if (IsReading()) items.assign(m_pReader->CheckCount(count, 1), T{});
        // The elements are alike: the numbers of the first stand for those of all.
        std::vector<NumberField>* const numbers = m_pNumbers;
        for (int64_t i = 0; i < count; ++i) {
            if (i == 1) m_pNumbers = nullptr;
            Field(items.at(static_cast<size_t>(i)));
        }
        m_pNumbers = numbers;
        return *this;
    }

private:
    void Field(std::string& text) { Text(text, SIZE_MAX); }

    template <class T, size_t N>
    void Field(std::array<T, N>& items) {
        for (T& item : items) Field(item);
    }

    template <class T>
    void Field(T& value) {
        if constexpr (requires { value.Fields(*this); }) {
            value.Fields(*this);
        } else if constexpr (!std::is_empty_v<T>) {
            if constexpr ((std::is_arithmetic_v<T> || std::is_enum_v<T>)&&!std::is_same_v<T, bool>) {
                if (m_pNumbers && m_pReader->Remaining() >= sizeof(T)) NoteNumber<T>();
            }
            if (IsReading()) value = m_pReader->Read<T>();
            else m_pWriter->Write(value);
        }
    }

    template <class T>
    void NoteNumber() {
        using Number =
            typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
        m_pNumbers->push_back({.offset = m_pReader->Position(),
                               .size = sizeof(T),
                               .isSigned = std::is_signed_v<Number>,
                               .isFloat = std::is_floating_point_v<Number>});
    }

    CByteReader* m_pReader = nullptr;
    CByteWriter* m_pWriter = nullptr;
    std::vector<NumberField>* m_pNumbers = nullptr;
};

template <class Record>
Record ReadRecord(CByteReader& reader) {
    Record record{};
    CFieldIo{reader}(record);
    return record;
}

/// Takes a copy, since Fields cannot be const.
template <class Record>
void WriteRecord(CByteWriter& writer, Record record) {
    CFieldIo{writer}(record);
}
