/*
 * Turns the text lines of a table into rows, either of integers or of trimmed text. Both readers
 * fetch the lines through ReadDataTable and give an empty result if that fails; number lines then
 * go through ParseNumberRows, which parses them one by one. Dropped lines leave no gap, so a row's
 * index counts the accepted lines and can be lower than the line's place in the file.
 */
#include "data/star/StarLines.h"

#include <charconv>

#include "base/Log.h"
#include "data/DataTables.h"

namespace {

constexpr std::string_view kSeparators = " \t,\r";

// Fills `row` as it goes, so after false it still holds the numbers before the bad word. A blank
// line gives true and no numbers.
bool ParseLine(std::string_view line, std::vector<int32_t>& row) {
    for (size_t at = line.find_first_not_of(kSeparators); at != std::string_view::npos;
         at = line.find_first_not_of(kSeparators, at)) {
        // The last word has no separator after it; the search then gives npos, which min cuts to
        // the line's end.
        const size_t end = std::min(line.find_first_of(kSeparators, at), line.size());
        int32_t value = 0;
        const auto [stop, error] = std::from_chars(line.data() + at, line.data() + end, value);
        // The whole word must be a number that fits: "12a" stops at the a and fails, and
        // 3000000000 is out of range.
        if (error != std::errc() || stop != line.data() + end) return false;
        row.push_back(value);
        at = end;
    }
    return true;
}

std::string_view Trimmed(std::string_view line) {
    const size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return line.substr(first, line.find_last_not_of(" \t\r") + 1 - first);
}

}  // namespace

std::vector<std::vector<int32_t>> ParseNumberRows(const std::vector<std::string>& lines, size_t numbers,
                                                  std::string_view file) {
    std::vector<std::vector<int32_t>> rows;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::vector<int32_t> row;
        if (!ParseLine(lines[i], row) || row.size() < numbers) {
            LogWarning("ParseNumberRows", "%s, line %d: skipped, it needs %d numbers", file, static_cast<int>(i + 1),
                       static_cast<int>(numbers));
            continue;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::vector<int32_t>> ReadNumberRows(std::string_view file, size_t numbers) {
    const std::optional<std::vector<std::string>> lines = ReadDataTable(file);
    if (!lines) {
        LogWarning("ReadNumberRows", "%s cannot be read", file);
        return {};
    }
    return ParseNumberRows(*lines, numbers, file);
}

std::vector<std::string> ReadTextRows(std::string_view file) {
    const std::optional<std::vector<std::string>> lines = ReadDataTable(file);
    if (!lines) {
        LogWarning("ReadTextRows", "%s cannot be read", file);
        return {};
    }
    std::vector<std::string> rows;
    for (const std::string& line : *lines) {
        if (const std::string_view text = Trimmed(line); !text.empty()) rows.emplace_back(text);
    }
    return rows;
}
