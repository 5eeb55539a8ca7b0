// The puzzle-pieces dialog's task texts, taskinfo.txt, read from the table pack as the dialog reads them, then shown
// row by row.
#include "FuzzSupport.h"
#include "dialog/pieces/PuzzleData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::PrepareInstallation();
    Fuzz::PutFile("Datas\\taskinfo.txt", ByteView(data, size));
    Fuzz::Refusable([] {
        for (const auto& [key, task] : LoadTaskInfo()) (void)TaskTextRows(task.text);
    });
    return 0;
}
