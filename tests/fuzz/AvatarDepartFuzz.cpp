// What letting a garment go yields, AvatarDepart.txt, read from the table pack as the parting dialog reads it, then
// shown row by row.
#include "FuzzSupport.h"
#include "dialog/house/AvtDepartDlg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::PrepareInstallation();
    Fuzz::PutFile("Datas\\AvatarDepart.txt", ByteView(data, size));
    Fuzz::Refusable([] {
        const DepartYields::Table table = DepartYields::LoadYieldTable();
        for (size_t row = 0; row <= table.size(); ++row) (void)DepartYields::ShownLines(table, row);
    });
    return 0;
}
