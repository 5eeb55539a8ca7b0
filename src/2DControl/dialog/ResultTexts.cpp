#include "2DControl/dialog/ResultTexts.h"

#include "2DControl/dialog/Notices.h"

#include <algorithm>

std::string_view CResultTexts::TextFor(int32_t code) const {
    const auto row = std::ranges::find(m_rows, code, &Row::code);
    if (row != m_rows.end()) return row->text;
    // Success is no refusal: a table that has nothing to say of it says nothing.
    return code == 0 ? std::string_view{} : m_fallback;
}

bool CResultTexts::Show(int32_t code) const {
    const std::string_view text = TextFor(code);
    if (!text.empty()) Notice(text);
    return !text.empty();
}
