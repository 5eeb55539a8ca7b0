// A dance table (.dps).
#include "FuzzSupport.h"
#include "avatar/motion/MotionTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::PrepareInstallation();
    Fuzz::PutFile("fuzz.dps", ByteView(data, size));
    CMotionTable table;
    if (!table.LoadFromFile("fuzz.dps")) return 0;
    // Runs one past the last group on purpose: a table of 2 groups is asked for 0, 1 and 2.
    for (size_t group = 0; group <= table.GetGroupCount(); ++group) {
        (void)table.GetGroupBeats(group);
        (void)table.GetGroupDuration(group);
    }
    return 0;
}
