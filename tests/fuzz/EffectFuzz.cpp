// A 3D effect (.eft).
#include "FuzzSupport.h"
#include "system/effect/EffectKind.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::PrepareInstallation();
    Fuzz::Refusable([&] { const EffectKind kind(ByteView(data, size)); });
    return 0;
}
