// The caches that the client keeps of what the server sent: the catalogue's items and suits, and the activities.
#include "FuzzSupport.h"
#include "data/activity/ActAddPrizeMgr.h"
#include "data/shop/CatalogueFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::PrepareInstallation();
    const ByteView input(data, size);
    for (const char* name : {"iteminfo.dat", "setinfo.dat", "ActAddPrizeFile.dat"}) Fuzz::PutFile(name, input);
    Fuzz::Refusable([] {
        (void)LoadItemInfo();
        (void)LoadSetInfo();
        CActAddPrizeMgr activities;
        activities.LoadDefaultCacheFile();
    });
    return 0;
}
