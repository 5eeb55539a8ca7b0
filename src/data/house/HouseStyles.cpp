/*
 * Reads the love house's styles from the pack into the shared sections, in file order.
 */
#include "data/house/HouseStyles.h"

#include "system/files/Pack.h"
#include "system/files/PackFile.h"

void LoadCohabitHouseSet() {
    const CPackScope pack("Datas.bin");
    CPackFile file;
    if (!file.Open("CohabitHouseSet.dat")) return;

    // Cleared only once the file has opened, so a failed open leaves the sections as they were.
    auto& sections = CHouseStyles::Get().sections = {};
    CByteReader reader(file.GetBytes());
    try {
        Require(reader.I32() == CHouseStyles::kFileVersion, "unknown version");
        for (size_t section = 0; section < sections.size(); ++section) {
            Require(reader.U32() == section + 1, "a section is out of order");
            // Rows gather in a local, so a section that throws halfway stays empty.
            std::vector<HouseStyle> rows;
            CFieldIo(reader).List<int32_t>(rows);
            sections[section] = std::move(rows);
        }
    } catch (const CBadInput& error) {
        LogError("LoadCohabitHouseSet", "CohabitHouseSet.dat: %s", error.what());
    }
}
