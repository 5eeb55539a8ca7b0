// The settings (config.dat) and the server's configuration (serverconfig.dat). An input that begins with the
// configuration's tag is its deciphered body, which is enciphered under the installation's key before it is read.
#include "FuzzSupport.h"
#include "base/Cipher.h"
#include "platform/PlatformIni.h"
#include "system/config/ClientConfig.h"
#include "system/config/ServerConfig.h"
#include "system/config/ServerConfigFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::PrepareInstallation();
    const ByteView input(data, size);
    Fuzz::PutFile("config.dat", input);
    Bytes stored(ServerConfigFile::kPrefixSize);
    if (AsText(input).starts_with(ServerConfigFile::kTag)) {
        Bytes body(input.begin(), input.end());
        body.resize((body.size() + 7) / 8 * 8);
        const Bytes sealed = DesCrypt(body, PlatformIni::HexBytes("content.server_config_key"), DesDirection::Encrypt);
        stored.insert(stored.end(), sealed.begin(), sealed.end());
    } else {
        stored.assign(input.begin(), input.end());
    }
    Fuzz::PutFile(ServerConfigFile::kName, stored);
    Fuzz::Refusable([] {
        CClientConfig settings;
        CServerConfig config;
        config.Load();
    });
    return 0;
}
