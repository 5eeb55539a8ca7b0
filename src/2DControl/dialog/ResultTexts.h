#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

/// What a refusal that no table describes is told as.
inline constexpr std::string_view kUnknownResultText = "未知错误";
/// The fallback of a table whose reply does nothing on the codes it does not list; each such table says why at its
/// side.
inline constexpr std::string_view kOtherResultsPassInSilence{};

/// The texts for the result codes of one reply, as literals:
/// `const CResultTexts kRefusals({{1, "..."}, {-1, "..."}}, "for any other code");`
///
/// A refusal is never passed over in silence unless its reply is to do nothing on it: a code without a row is told by
/// the fallback, "未知错误" unless the table names its own or `kOtherResultsPassInSilence`. Success (0) without a row
/// of its own, and a row whose text is empty, pass in silence.
class CResultTexts {
public:
    struct Row {
        int32_t code;
        std::string_view text;  ///< Empty for a code that is to pass in silence.
    };

    CResultTexts(std::initializer_list<Row> rows, std::string_view fallback = kUnknownResultText)
        : m_rows(rows), m_fallback(fallback) {}
    /// Rows of its own, then rows that several replies share; a code in both takes its own.
    CResultTexts(std::initializer_list<Row> own, std::span<const Row> shared,
                 std::string_view fallback = kUnknownResultText)
        : m_rows(own), m_fallback(fallback) {
        m_rows.insert(m_rows.end(), shared.begin(), shared.end());
    }

    std::string_view TextFor(int32_t code) const;
    /// Shows the code's text as a notice; false if it has none.
    bool Show(int32_t code) const;

private:
    std::vector<Row> m_rows;
    std::string_view m_fallback;
};
