// The television's listing of the record folder, given one replay file, and the header peek that lists it and chooses
// the screen that plays it.
#include "FuzzSupport.h"
#include "dialog/house/HouseTvDlg.h"
#include "state/common/ReplayReader.h"
#include "system/files/ReplayPeek.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::PrepareInstallation();
    const ByteView input(data, size);
    Fuzz::PutFile("record\\240101120000.rec", input);
    (void)ReplayVersionOf(input);
    if (const std::optional<ReplayPeek> peek = PeekReplay(input)) (void)peek->IsKeySequence(ReplayPeek::kLatestVersion);
    Fuzz::Refusable([] {
        for (const CHouseTvDlg::FileEntry& entry : CHouseTvDlg::LoadReplayList()) {
            (void)PeekReplayFile(entry.name);
            (void)ReplayScreenOf(entry.name, ReplayPeek::kLatestVersion);
        }
    });
    return 0;
}
