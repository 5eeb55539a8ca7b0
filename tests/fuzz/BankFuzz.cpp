// A deciphered music bank: every sample is walked and decoded, for each version that a chart may state.
#include "FuzzSupport.h"
#include "sound/bank/KpmBank.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::PrepareInstallation();
    for (const float hint : {0.0f, 2.0f, 2.5f, 2.9f}) {
        auto bank = CKpmBank::Open(ByteView(data, size), hint);
        if (!bank) continue;
        for (const KpmSampleHead* head = bank->FirstSample(); head; head = bank->NextSample()) (void)bank->ReadSample();
    }
    return 0;
}
