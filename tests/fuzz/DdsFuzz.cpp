// A DDS texture.
#include "FuzzSupport.h"
#include "platform/Dds.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::PrepareInstallation();
    const ByteView input(data, size);
    // Input that IsDds turns down is dropped here; a refusal by ReadDds is an accepted outcome.
    if (IsDds(input)) Fuzz::Refusable([&] { (void)ReadDds(input); });
    return 0;
}
