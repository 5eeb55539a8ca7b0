#pragma once

#include "system/files/Pack.h"

/// The pack that holds the game's tables.
constexpr std::string_view kTablePack = "Datas.bin";

/// The non-empty lines of a table in that pack. The thread keeps its own pack.
inline std::optional<std::vector<std::string>> ReadDataTable(std::string_view name) {
    const CPackScope pack(kTablePack);
    return ReadPackLines(name);
}
