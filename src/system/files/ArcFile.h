#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "system/files/ArcFormat.h"

/// The one archive that holds the game's content (docs/formats/archive.md). The main thread opens and closes it while
/// no loader runs; in between, any thread may look members up and read them.
class CArcFile {
public:
    CArcFile() = delete;

    /// Opens the index `name`.sai and the data and patch files. A missing or damaged file is fatal.
    static void StartArc(std::string_view name);
    static void Shutdown();

    /// Ignores letter case, the kind of separator and a leading "Datas\\". The entry lives until Shutdown.
    static const ArcEntry* Find(std::string_view name);
    /// The member's bytes, deciphered; nothing if they cannot all be read.
    static std::optional<std::vector<uint8_t>> LoadMember(const ArcEntry& entry);
    /// Every member's name, as Find takes it.
    static std::vector<std::string> MemberNames();
};
