#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The integers of each line of a star-agency table, split at blanks, tabs and commas. A line with fewer than
/// `numbers` of them, or with a word that is not one, is skipped and logged; a line's numbers past `numbers` are kept.
std::vector<std::vector<int32_t>> ParseNumberRows(const std::vector<std::string>& lines, size_t numbers,
                                                  std::string_view file);

/// The same for a file of the table pack; nothing, and logged, when it is missing.
std::vector<std::vector<int32_t>> ReadNumberRows(std::string_view file, size_t numbers);

/// The lines of a file of the table pack, trimmed; nothing, and logged, when it is missing.
std::vector<std::string> ReadTextRows(std::string_view file);
