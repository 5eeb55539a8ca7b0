#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Text in GBK. The second byte of a character can look like `\`, `{`, `|`, `^`, `@` or a letter, so searching,
/// splitting, cutting and changing case go through here. Positions and lengths are in bytes. Any thread.
namespace Gbk {

constexpr size_t npos = std::string_view::npos;

constexpr bool IsLeadByte(char byte) {
    return static_cast<uint8_t>(byte) >= 0x81 && static_cast<uint8_t>(byte) != 0xFF;
}
constexpr bool IsTrailByte(char byte) {
    return static_cast<uint8_t>(byte) >= 0x40 && byte != 0x7F && static_cast<uint8_t>(byte) != 0xFF;
}

/// The size of the character that starts at `pos`: 2, or 1 (also for a lead byte with no trail byte).
constexpr size_t CharSize(std::string_view text, size_t pos) {
    return pos + 1 < text.size() && IsLeadByte(text[pos]) && IsTrailByte(text[pos + 1]) ? 2 : 1;
}

/// `for (std::string_view ch : Gbk::Chars(text))`
class Chars {
public:
    explicit constexpr Chars(std::string_view text) : m_rest(text) {}
    constexpr Chars begin() const { return *this; }
    constexpr std::nullptr_t end() const { return nullptr; }
    constexpr bool operator==(std::nullptr_t) const { return m_rest.empty(); }
    constexpr std::string_view operator*() const { return m_rest.substr(0, CharSize(m_rest, 0)); }
    constexpr void operator++() { m_rest.remove_prefix(CharSize(m_rest, 0)); }

private:
    std::string_view m_rest;
};

size_t CharCount(std::string_view text);
/// The start of the character that holds byte `pos`; the text's size for a position at or past its end.
size_t CharStart(std::string_view text, size_t pos);
/// The longest beginning of at most `maxBytes` that ends on a whole character.
std::string_view Cut(std::string_view text, size_t maxBytes);

/// Matches begin only where a character begins; `from` must be such a place.
size_t Find(std::string_view text, std::string_view needle, size_t from = 0);
size_t Find(std::string_view text, char ascii, size_t from = 0);
size_t FindLast(std::string_view text, char ascii);
inline bool Contains(std::string_view text, std::string_view needle) {
    return Find(text, needle) != npos;
}

/// Every field, the empty ones too.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// The non-empty runs between any of the ASCII `separators`.
std::vector<std::string_view> Tokens(std::string_view text, std::string_view separators = " \t\r\n");
/// The lines of a text with LF or CR LF ends, without the ends.
std::vector<std::string_view> Lines(std::string_view text);
std::string_view Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Only ASCII letters have case.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
bool EndsWithNoCase(std::string_view text, std::string_view suffix);

/// What cannot be converted becomes `?`.
std::string ToUtf8(std::string_view gbk);
std::string FromUtf8(std::string_view utf8);
/// The Unicode code point of one character.
char32_t ToCodePoint(std::string_view ch);

}  // namespace Gbk

/// The number that the text begins with, after any blanks; 0 if there is none. Too large a number is clamped.
int LeadingInt(std::string_view text);
float LeadingFloat(std::string_view text);
/// The number that the whole text is, if it is one.
std::optional<int64_t> ParseInt(std::string_view text, int base = 10);
