// The player card's achievement table, Effort.txt, and its honour table, HonourInfo.txt, each given the input, read
// from the table pack as the card reads them, then laid out at its first and last pages.
#include "FuzzSupport.h"
#include "data/player/EffortTable.h"
#include "data/player/Honours.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::PrepareInstallation();
    const ByteView input(data, size);
    Fuzz::PutFile("Datas\\Effort.txt", input);
    Fuzz::PutFile("Datas\\HonourInfo.txt", input);
    Fuzz::Refusable([] {
        CEffortTable efforts;
        (void)efforts.Load();
        for (const auto& [key, entry] : efforts.Entries()) efforts.SetOwned(key, "x", static_cast<uint8_t>(key));
        for (const int32_t offset : {-1, 0, 1, efforts.ScrollMax(), efforts.ScrollMax() + 1}) {
            (void)efforts.LayoutPage(offset);
        }
        (void)efforts.FreeSlot();

        CHonourTable honours;
        honours.LoadHonourTable(kCardBlankHonours);
        honours.LoadHonourTable(kHallBlankHonours);
    });
    return 0;
}
