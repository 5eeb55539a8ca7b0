#pragma once

#include "base/FieldIo.h"
#include "base/Gbk.h"

// The stored form of the archive (docs/formats/archive.md), shared by its reader and its writer.

struct ArcHeader {
    static constexpr size_t kSize = 24;

    uint32_t entryCount = 0;
    uint32_t nameBlockSize = 0;
    uint32_t dataFileCount = 0;
    uint32_t patchCount = 0;

    void Fields(CFieldIo& io) { io.Skip(4)(entryCount, nameBlockSize).Skip(4)(dataFileCount, patchCount); }
};

/// One member's row in the index.
struct ArcEntry {
    static constexpr size_t kSize = 24;

    uint32_t hash = 0;
    uint32_t storedSize = 0;
    uint32_t offset = 0;
    uint32_t nameOffset = 0;
    uint32_t dataFile = 0;
    uint32_t patch = 0;  ///< 0 if the member lies in its data file, else the number of the patch file that holds it.

    void Fields(CFieldIo& io) { io(hash, storedSize, offset, nameOffset, dataFile, patch); }
};

struct ArcPatch {
    static constexpr size_t kSize = 264;

    uint32_t number = 0;

    void Fields(CFieldIo& io) { io(number).Skip(kSize - sizeof number); }
};

/// The `[content]` settings of platform.ini that the archive depends on.
struct ArcKeys {
    uint32_t scrambleMultiplier = 0;
    uint32_t archiveKey = 0;  ///< Scrambles the index.
    uint32_t memberKey = 0;   ///< Scrambles enciphered members; 0 if there are none.
    uint32_t memberHead = 0;  ///< The first word of an enciphered member.
    uint32_t memberTail = 0;  ///< And the last.
};

namespace Arc {

inline std::string DataFileName(uint32_t number) {
    return Format("Data\\Datas%d.sac", number);
}
inline std::string PatchFileName(uint32_t number) {
    return Format("Data\\Datas_p%d.sac", number);
}

/// The form in which the index stores names.
inline std::string NormaliseName(std::string_view name) {
    constexpr std::string_view kRootFolder = "DATAS\\";
    std::string normal = Gbk::Replace(Gbk::ToUpper(name), "/", "\\");
    if (normal.starts_with(kRootFolder)) normal.erase(0, kRootFolder.size());
    return normal;
}

constexpr uint32_t HashName(std::string_view normalisedName) {
    uint32_t sum = 0;
    uint32_t shift = 0;
    for (const char byte : normalisedName) {
        sum += uint32_t{static_cast<uint8_t>(byte - ' ')} << shift;
        shift = (shift + 5) % 25;
    }
    return sum % 65521;
}

}  // namespace Arc
