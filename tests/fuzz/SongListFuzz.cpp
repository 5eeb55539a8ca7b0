// A song list, opened as the sample's server configuration names it.
#include "FuzzSupport.h"
#include "system/config/ServerConfig.h"
#include "system/config/ServerConfigFile.h"

// Puts the input at music\Songlist.dat beside the sample's own server configuration, then loads
// that configuration.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::PrepareInstallation();
    // A static initializer runs once per process, so later inputs reuse the copied configuration.
    static const bool copied = [] {
        Fuzz::PutFile(ServerConfigFile::kName, Fuzz::ReadSample(ServerConfigFile::kName));
        return true;
    }();
    (void)copied;
    Fuzz::PutFile("music\\Songlist.dat", ByteView(data, size));
    Fuzz::Refusable([] {
        CServerConfig config;
        config.Load();
    });
    return 0;
}
