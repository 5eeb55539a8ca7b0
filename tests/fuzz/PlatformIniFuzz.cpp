// platform.ini as an editor may write it, read as the client reads it at its start, and a value of each kind asked for.
#include "FuzzSupport.h"
#include "platform/PlatformIni.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::PrepareInstallation();
    Fuzz::PutFile("platform.ini", ByteView(data, size));
    PlatformIni::Load();
    (void)PlatformIni::Number("client.max_fps", 100);
    (void)PlatformIni::HexBytes("bank.substitution");
    (void)PlatformIni::Text("web.main_site");
    return 0;
}
