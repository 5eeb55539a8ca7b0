#include "2DControl/dialog/ResultTexts.h"

#include "2DControl/dialog/Notices.h"

#include <algorithm>

std::string_view CResultTexts::TextFor(int32_t code) const {
    const auto row = std::ranges::find(m_rows, code, &Row::code);
    return row == m_rows.end() ? m_fallback : row->text;
}

bool CResultTexts::Show(int32_t code) const {
    const std::string_view text = TextFor(code);
    if (!text.empty()) Notice(text);
    return !text.empty();
}
