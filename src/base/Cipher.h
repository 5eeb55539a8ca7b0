#pragma once

#include <cstdint>
#include <span>

#include "base/Bytes.h"

/// The CRC-32 of zlib and PNG.
uint32_t Crc32Buffer(ByteView bytes);

/// The MD5 digest as 32 lowercase hexadecimal digits.
std::string MD5HexString(ByteView bytes);

/// Undoes the content's byte scrambling in place. Key 0 leaves the bytes alone. The multiplier belongs to an
/// installation's content (`[content] scramble_multiplier` in platform.ini).
void DecryptBuffer(uint32_t key, uint32_t multiplier, std::span<uint8_t> bytes);
/// The reverse, for tools that write content.
void EncryptBuffer(uint32_t key, uint32_t multiplier, std::span<uint8_t> bytes);

enum class DesDirection { Encrypt, Decrypt };

/// DES in ECB mode with the bits of every byte numbered from the least significant. A key of up to 8 bytes gives single
/// DES, a longer one two-key triple DES; keys and the last block are padded with zeros.
Bytes DesCrypt(ByteView input, ByteView key, DesDirection direction);
