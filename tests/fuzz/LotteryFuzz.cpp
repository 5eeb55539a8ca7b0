// The fruit lottery's prizes, GrowLotteryAward.txt, read from the table pack as the item bag reads them, for either
// sex.
#include "FuzzSupport.h"
#include "dialog/item/PrizeWindows.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::PrepareInstallation();
    Fuzz::PutFile("Datas\\GrowLotteryAward.txt", ByteView(data, size));
    Fuzz::Refusable([] {
        for (const bool male : {true, false}) (void)LoadLotteryTable(male);
    });
    return 0;
}
