// A skeleton (.hrc), posed once it has loaded.
#include "FuzzSupport.h"
#include "system/render/HierarchyRes.h"

// Writes the input to fuzz.hrc for LoadFromFile; only an accepted skeleton has its bones updated,
// its pose saved and then reset.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::PrepareInstallation();
    Fuzz::PutFile("fuzz.hrc", ByteView(data, size));
    CHierarchyRes skeleton;
    if (skeleton.LoadFromFile("fuzz.hrc")) {
        skeleton.UpdateBones(Matrix{});
        skeleton.SavePose();
        skeleton.ResetPose();
    }
    return 0;
}
