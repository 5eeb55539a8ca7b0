#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Bytes.h"
#include "platform/InputEvent.h"

/// The words of one line of a script, read from left to right. Whatever is not as expected throws CScenarioFailure.
class CWords {
public:
    /// `line` is UTF-8. Double quotes keep blanks and `#` in a word, and two in a row inside them stand for one.
    explicit CWords(std::string_view line);

    bool AtEnd() const { return m_nNext == m_words.size(); }
    /// GBK.
    std::string Text();
    /// Decimal, or hexadecimal after "0x".
    int64_t Number(int64_t min, int64_t max);
    /// Takes the next word if it is this one.
    bool Take(std::string_view word);
    /// A key's name, such as A, 1, F5, Enter, Left or Pad4, in any letter case.
    ScanCode Key();
    /// All the remaining words as message fields: u8:1 u16:2 u32:3 i16:-2 i32:-3 f32:0.5 str:"x" hex:00ff zero:20.
    Bytes Fields();

private:
    std::vector<std::string> m_words;
    size_t m_nNext = 0;
};
