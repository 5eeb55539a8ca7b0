// A typed table (.dom), keyed and not, read cell by cell.
#include "FuzzSupport.h"
#include "system/config/DomTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::PrepareInstallation();
    for (const bool keyed : {false, true}) {
        Fuzz::Refusable([&] {
            CDomTable table;
            table.Parse(ByteView(data, size), keyed);
            for (size_t row = 0; row < table.GetRowCount(); ++row) {
                (void)table.GetRow(row);
                (void)table.TextAt(row, keyed ? 4 : 0);
            }
        });
    }
    return 0;
}
