/*
 * Writes the house style table into the table pack: a file version, then each section's number and
 * its list of styles.
 */
#include "data/house/HouseStyles.h"

#include "sample/Installation.h"
#include "sample/Modules.h"

void AddHouseStyles(CInstallation& game) {
    // The position gives the section's number, so the empty first entry must stay: it is written
    // as section 1.
    std::vector<HouseStyle> sections[] = {
        {},
        {{400102, true, 800, "玫瑰"},
         {400103, true, 800, "海洋"},
         {400104, true, 1200, "森林"},
         {400105, false, 50, "夕阳"}},
        {{400202, true, 1500, "雪景"}, {400203, false, 80, "爱心"}},
    };
    CByteWriter file;
    file.I32(CHouseStyles::kFileVersion);
    int32_t number = 0;
    for (auto& rows : sections) CFieldIo(file.I32(++number)).List<int32_t>(rows);
    game.AddToPack(kTablePack, "CohabitHouseSet.dat", file.Take());
}
