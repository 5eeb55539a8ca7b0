// The house card's head-effect table, HeadEffort.txt, read from the table pack as the card reads it.
#include "FuzzSupport.h"
#include "data/player/HeadEffects.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::PrepareInstallation();
    Fuzz::PutFile("Datas\\HeadEffort.txt", ByteView(data, size));
    Fuzz::Refusable([] { (void)ReadHeadEffects(); });
    return 0;
}
