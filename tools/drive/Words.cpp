/*
 * Splits a script line into words and turns them into numbers, keys or message bytes. The
 * constructor does all the splitting; afterwards a cursor moves forward through the words. Text is
 * the step that Number, Key and Fields build on, while Take moves the cursor only on a match. The
 * free functions check a field's text and write its bytes.
 */
#include "drive/Words.h"

#include <charconv>

#include "base/Gbk.h"
#include "drive/Harness.h"

namespace {

/// Runs of keys with consecutive codes.
constexpr std::pair<ScanCode, std::string_view> kKeyNames[] = {
    {kKeyEscape, "Escape 1 2 3 4 5 6 7 8 9 0 Minus Equals Backspace Tab Q W E R T Y U I O P LeftBracket RightBracket"},
    {kKeyEnter, "Enter LeftCtrl A S D F G H J K L Semicolon Apostrophe Grave LeftShift Backslash Z X C V B N M"},
    {kKeyComma, "Comma Period Slash RightShift PadMultiply LeftAlt Space CapsLock F1 F2 F3 F4 F5 F6 F7 F8 F9 F10"},
    {kKeyPad7, "Pad7 Pad8 Pad9 PadMinus Pad4 Pad5 Pad6 PadPlus Pad1 Pad2 Pad3 Pad0 PadPeriod"},
    {kKeyF11, "F11 F12"},
    {kKeyPadEnter, "PadEnter RightCtrl"},
    {kKeyPrintScreen, "PrintScreen RightAlt"},
    {kKeyHome, "Home Up PageUp"},
    {kKeyLeft, "Left"},
    {kKeyRight, "Right"},
    {kKeyEnd, "End Down PageDown Insert Delete"},
};

// Both bounds are inclusive.
int64_t ToNumber(std::string_view text, int64_t min, int64_t max) {
    const auto value = text.starts_with("0x") ? ParseInt(text.substr(2), 16) : ParseInt(text);
    if (!value || *value < min || *value > max) FailScenario(Format("%s is no number from %d to %d", text, min, max));
    return *value;
}

template <class T>
void WriteNumber(CByteWriter& out, std::string_view text) {
    // The type sets both the range and the width: u8:255 is accepted and u8:256 fails. int64_t
    // holds the limits of all the types used here, so the check comes before the cast can lose
    // anything.
    out.Write(static_cast<T>(ToNumber(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max())));
}

void WriteFloat(CByteWriter& out, std::string_view text) {
    float value = 0;
    const char* end = text.data() + text.size();
    // Parsing must use up the whole text, so 0.5x fails at the x. Empty text is tested apart, as
    // there the end is reached without any digit.
    if (text.empty() || std::from_chars(text.data(), end, value).ptr != end)
        FailScenario(Format("%s is no number", text));
    out.F32(value);
}

void WriteHex(CByteWriter& out, std::string_view digits) {
    if (digits.size() % 2 != 0) FailScenario(Format("%s has an odd number of digits", digits));
    // 00ff becomes 0x00 and 0xff, written in that order.
    for (size_t pos = 0; pos < digits.size(); pos += 2)
        WriteNumber<uint8_t>(out, Format("0x%s", digits.substr(pos, 2)));
}

void WriteField(CByteWriter& out, std::string_view field) {
    constexpr std::pair<std::string_view, void (*)(CByteWriter&, std::string_view)> kTypes[] = {
        {"u8:", WriteNumber<uint8_t>},
        {"i8:", WriteNumber<int8_t>},
        {"u16:", WriteNumber<uint16_t>},
        {"i16:", WriteNumber<int16_t>},
        {"u32:", WriteNumber<uint32_t>},
        {"i32:", WriteNumber<int32_t>},
        {"f32:", WriteFloat},
        {"hex:", WriteHex},
        {"str:", [](CByteWriter& to, std::string_view text) { to.WriteText(text); }},
        {"zero:", [](CByteWriter& to, std::string_view count) { to.WriteZeros(ToNumber(count, 0, UINT16_MAX)); }},
    };
    for (const auto& [type, write] : kTypes) {
        // The colon is part of the prefix, and what follows it may be empty, as in str: for an
        // empty text.
        if (field.starts_with(type)) return write(out, field.substr(type.size()));
    }
    FailScenario(Format("%s is no field", field));
}

}  // namespace

CWords::CWords(std::string_view line) {
    bool inWord = false;
    bool quoted = false;
    // Outside quotes a # ends the line even within a word: a#b gives a.
    for (size_t i = 0; i < line.size() && (quoted || line[i] != '#'); ++i) {
        const char ch = line[i];
        if (!quoted && (ch == ' ' || ch == '\t' || ch == '\r')) {
            inWord = false;
            continue;
        }
        // A quote opens a word too, so "" yields an empty word, and quotes may start midway:
        // str:"a b" is one word.
        if (!std::exchange(inWord, true)) m_words.emplace_back();
        if (ch != '"') m_words.back() += ch;
        else if (quoted && line.substr(i).starts_with("\"\"")) m_words.back() += line[++i];
        else quoted = !quoted;
    }
    if (quoted) FailScenario("a quote is not closed");
}

std::string CWords::Text() {
    if (AtEnd()) FailScenario("a word is missing");
    // Words are stored as UTF-8 and converted only here; Take compares the stored form, exactly
    // and with letter case.
    return Gbk::FromUtf8(m_words[m_nNext++]);
}

int64_t CWords::Number(int64_t min, int64_t max) {
    return ToNumber(Text(), min, max);
}

bool CWords::Take(std::string_view word) {
    const bool isNext = !AtEnd() && m_words[m_nNext] == word;
    if (isNext) ++m_nNext;
    return isNext;
}

ScanCode CWords::Key() {
    const std::string wanted = Text();
    for (const auto& [first, names] : kKeyNames) {
        // A key's code is the first code of its run plus its position: F12 is second after
        // kKeyF11, hence kKeyF11 + 1. A name inserted into a run shifts all those after it.
        int code = first;
        for (const std::string_view name : Gbk::Tokens(names)) {
            if (Gbk::EqualNoCase(name, wanted)) return static_cast<ScanCode>(code);
            ++code;
        }
    }
    FailScenario(Format("there is no key %s", wanted));
}

// Reads to the end of the line, so it has to come after any other words are taken. No words left
// gives no bytes.
Bytes CWords::Fields() {
    CByteWriter out;
    while (!AtEnd()) WriteField(out, Text());
    return out.Take();
}
