#pragma once

#include "base/Cipher.h"
#include "system/config/ServerConfigFile.h"

/// The bytes of serverconfig.dat; `key` is `[content] server_config_key` of platform.ini.
inline Bytes EncodeServerConfig(const ServerConfigFile& file, ByteView key) {
    CByteWriter body;
    body.WriteBytes(AsBytes(ServerConfigFile::kTag));
    WriteRecord(body, file);
    const Bytes enciphered = DesCrypt(body.Data(), key, DesDirection::Encrypt);
    return CByteWriter().WriteZeros(ServerConfigFile::kPrefixSize).WriteBytes(enciphered).Take();
}
