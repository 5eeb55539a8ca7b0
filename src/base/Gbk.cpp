/*
 * Searches, cuts, compares and converts GBK text, where the second byte of a character can equal
 * an ASCII letter, '\\' or '|'. The scanning functions therefore step by CharSize from a known
 * character start, and a `from` position has to be such a start as well. Conversions go through
 * iconv, which pure ASCII text mostly bypasses. The number parsers at the end differ in
 * strictness: the Leading ones take what they can, ParseInt takes all or nothing.
 */
#include "base/Gbk.h"

#include <iconv.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

class CConverter {
public:
    CConverter(const char* to, const char* from) : m_handle(iconv_open(to, from)) {}
    ~CConverter() { iconv_close(m_handle); }
    CConverter(const CConverter&) = delete;
    CConverter& operator=(const CConverter&) = delete;

    /// `charSize` says how much of the input to pass over when a character does not convert.
    std::string Convert(std::string_view text, size_t (*charSize)(std::string_view, size_t)) {
        // Four bytes for each input byte cover the widest case, an ASCII byte that becomes one
        // UTF-32 unit, so iconv does not stop for lack of room.
        std::string out(text.size() * 4, '\0');
        char* in = const_cast<char*>(text.data());
        char* next = out.data();
        size_t inLeft = text.size();
        size_t outLeft = out.size();
        // On failure iconv has already moved the pointers past what it converted, so the loop
        // replaces only the character it stopped at and goes on behind it.
        while (inLeft > 0 && iconv(m_handle, &in, &inLeft, &next, &outLeft) == static_cast<size_t>(-1)) {
            const size_t skipped = charSize({in, inLeft}, 0);
            in += skipped;
            inLeft -= skipped;
            *next++ = '?';
            --outLeft;
        }
        out.resize(out.size() - outLeft);
        return out;
    }

private:
    iconv_t m_handle;
};

// Takes the continuation bytes (10xxxxxx) along with the first byte, so that a character GBK lacks
// becomes one '?' and not one for each byte.
size_t Utf8CharSize(std::string_view text, size_t pos) {
    size_t size = 1;
    while (pos + size < text.size() && (text[pos + size] & 0xC0) == 0x80) ++size;
    return size;
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char byte) { return (byte & 0x80) == 0; });
}

char Lower(char ascii) {
    return ascii >= 'A' && ascii <= 'Z' ? static_cast<char>(ascii + ('a' - 'A')) : ascii;
}
char Upper(char ascii) {
    return ascii >= 'a' && ascii <= 'z' ? static_cast<char>(ascii - ('a' - 'A')) : ascii;
}

// Only the first byte of each character is mapped, and a lead byte is no letter.
std::string MapCase(std::string_view text, char (*map)(char)) {
    std::string out(text);
    for (size_t pos = 0; pos < out.size(); pos += Gbk::CharSize(text, pos)) out[pos] = map(out[pos]);
    return out;
}

}  // namespace

namespace Gbk {

size_t CharCount(std::string_view text) {
    size_t count = 0;
    for (size_t pos = 0; pos < text.size(); pos += CharSize(text, pos)) ++count;
    return count;
}

// Walks from the front, since a byte alone does not tell whether it begins a character. In two
// characters of two bytes each, `pos` 3 gives 2.
size_t CharStart(std::string_view text, size_t pos) {
    if (pos >= text.size()) return text.size();
    size_t start = 0;
    while (start + CharSize(text, start) <= pos) start += CharSize(text, start);
    return start;
}

std::string_view Cut(std::string_view text, size_t maxBytes) {
    // The byte at `maxBytes` is the first that does not fit, so the cut falls where its character
    // starts.
    return text.substr(0, CharStart(text, maxBytes));
}

size_t Find(std::string_view text, std::string_view needle, size_t from) {
    // The `<=` lets an empty needle match at the end. A `from` beyond the end finds nothing.
    for (size_t pos = from; pos <= text.size(); pos += CharSize(text, pos)) {
        if (text.substr(pos).starts_with(needle)) return pos;
    }
    return npos;
}

size_t Find(std::string_view text, char ascii, size_t from) {
    return Find(text, std::string_view(&ascii, 1), from);
}

size_t FindLast(std::string_view text, char ascii) {
    size_t last = npos;
    for (size_t pos = 0; pos < text.size(); pos += CharSize(text, pos)) {
        if (text[pos] == ascii) last = pos;
    }
    return last;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    // There is one field more than there are separators: "a|b|" gives "a", "b" and an empty one.
    // The views point into `text`, which has to outlive them.
    for (size_t end; (end = Find(text, separator, start)) != npos; start = end + 1) {
        fields.push_back(text.substr(start, end - start));
    }
    fields.push_back(text.substr(start));
    return fields;
}

std::vector<std::string_view> Tokens(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> tokens;
    size_t start = 0;
    for (size_t pos = 0; pos <= text.size(); pos += CharSize(text, pos)) {
        // The extra pass at text.size() acts as a separator and closes the last token. Empty
        // tokens are dropped, so "a,,b" gives two.
        if (pos < text.size() && separators.find(text[pos]) == npos) continue;
        if (pos > start) tokens.push_back(text.substr(start, pos - start));
        start = pos + 1;
    }
    return tokens;
}

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines = Split(text, '\n');
    // Split returns at least one field, so back() is valid. A final newline adds no line, and an
    // empty text has none.
    if (lines.back().empty()) lines.pop_back();
    for (std::string_view& line : lines) {
        if (line.ends_with('\r')) line.remove_suffix(1);
    }
    return lines;
}

std::string_view Trim(std::string_view text) {
    // Searching by bytes works here because blanks lie below 0x40, where no second byte of a GBK
    // character can be.
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    return first == npos ? std::string_view() : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    size_t start = 0;
    // An empty `from` would match without moving forward and loop forever. The search resumes
    // behind each match, so `to` is not searched itself.
    for (size_t pos; !from.empty() && (pos = Find(text, from, start)) != npos; start = pos + from.size()) {
        out.append(text, start, pos - start).append(to);
    }
    return out.append(text, start);
}

std::string ToLower(std::string_view text) {
    return MapCase(text, Lower);
}
std::string ToUpper(std::string_view text) {
    return MapCase(text, Upper);
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t pos = 0; pos < a.size(); pos += CharSize(a, pos)) {
        if (Lower(a[pos]) != Lower(b[pos])) return false;
        // Second bytes are compared exactly: there 'A' and 'a' belong to different characters.
        if (CharSize(a, pos) == 2 && a[pos + 1] != b[pos + 1]) return false;
    }
    return true;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return EqualNoCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    // If the suffix would begin inside a character, CharStart moves back to its first byte; the
    // sizes then differ and the answer is false.
    return text.size() >= suffix.size() &&
           EqualNoCase(text.substr(CharStart(text, text.size() - suffix.size())), suffix);
}

std::string ToUtf8(std::string_view gbk) {
    if (IsAscii(gbk)) return std::string(gbk);
    // An iconv handle keeps conversion state and cannot be used by two threads at once, so each
    // thread opens its own and reuses it.
    thread_local CConverter converter("UTF-8", "GBK");
    return converter.Convert(gbk, CharSize);
}

std::string FromUtf8(std::string_view utf8) {
    if (IsAscii(utf8)) return std::string(utf8);
    thread_local CConverter converter("GBK", "UTF-8");
    return converter.Convert(utf8, Utf8CharSize);
}

char32_t ToCodePoint(std::string_view ch) {
    if (ch.size() == 1 && IsAscii(ch)) return static_cast<char32_t>(ch[0]);
    thread_local CConverter converter("UTF-32LE", "GBK");
    const std::string wide = converter.Convert(ch, CharSize);
    char32_t codePoint = U'?';
    // Anything but exactly one code point, such as an empty `ch` or two characters, leaves the
    // '?'.
    if (wide.size() == sizeof codePoint) std::memcpy(&codePoint, wide.data(), sizeof codePoint);
    return codePoint;
}

}  // namespace Gbk

int LeadingInt(std::string_view text) {
    // The copy supplies the NUL that strtoll needs. "12ab" gives 12, "abc" gives 0 and
    // "9999999999" is clamped to INT_MAX.
    const long long value = std::strtoll(std::string(text).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

float LeadingFloat(std::string_view text) {
    text = Gbk::Trim(text);
    // from_chars accepts neither leading blanks nor a '+', so both are removed first. It does
    // accept "inf" and "nan", which the last line turns into 0.
    if (text.starts_with('+')) text.remove_prefix(1);
    float value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return std::isfinite(value) ? value : 0;
}

std::optional<int64_t> ParseInt(std::string_view text, int base) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The number has to fill the whole text: "", "12 ", "+5" and values beyond int64_t give
    // nullopt.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
