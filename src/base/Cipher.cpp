/*
 * Computes checksums and digests and runs two ciphers over whole buffers in memory. DecryptBuffer
 * and EncryptBuffer share one key stream and differ only in its sign, so each undoes the other
 * when key and multiplier are the same. DesCrypt hands the work to OpenSSL between two reversals
 * of the bits, and the CRC uses tables built at compile time.
 */
#include "base/Cipher.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>

namespace {

/// Row 0 is the CRC of each byte; row k that of the byte followed by k zero bytes, so that eight bytes are taken at
/// once.
constexpr auto kCrcTables = [] {
    std::array<std::array<uint32_t, 256>, 8> tables{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t value = i;
        for (int bit = 0; bit < 8; ++bit) value = (value >> 1) ^ (value & 1 ? 0xEDB88320u : 0);
        tables[0][i] = value;
    }
    // Each row feeds one more zero byte through row 0, starting from the row before.
    for (size_t row = 1; row < tables.size(); ++row)
        for (uint32_t i = 0; i < 256; ++i)
            tables[row][i] = (tables[row - 1][i] >> 8) ^ tables[0][tables[row - 1][i] & 0xFF];
    return tables;
}();

// The key is multiplied before each byte and wraps at 32 bits, so a byte's offset depends on its
// place: a buffer has to be processed from its start in one call. With key 1 and multiplier
// 0x10000 the first byte changes by 1 and the later ones by 0.
void AddKeyStream(uint32_t key, uint32_t multiplier, std::span<uint8_t> bytes, int sign) {
    for (uint8_t& byte : bytes) {
        key *= multiplier;
        byte = static_cast<uint8_t>(byte + sign * static_cast<int>((key >> 16) & 0xFF));
    }
}

void ReverseBits(std::span<uint8_t> bytes) {
    for (uint8_t& byte : bytes) {
        unsigned reversed = 0;
        for (int bit = 0; bit < 8; ++bit) reversed |= ((byte >> bit) & 1u) << (7 - bit);
        byte = static_cast<uint8_t>(reversed);
    }
}

}  // namespace

uint32_t Crc32Buffer(ByteView bytes) {
    const auto& t = kCrcTables;
    uint32_t crc = 0xFFFFFFFF;
    const uint8_t* p = bytes.data();
    size_t left = bytes.size();
    for (; left >= 8; left -= 8, p += 8) {
        // The first of the eight bytes takes row 7 because seven more follow it.
        const uint32_t low = crc ^ (uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24);
        crc = t[7][low & 0xFF] ^ t[6][low >> 8 & 0xFF] ^ t[5][low >> 16 & 0xFF] ^ t[4][low >> 24] ^ t[3][p[4]] ^
              t[2][p[5]] ^ t[1][p[6]] ^ t[0][p[7]];
    }
    for (; left > 0; --left, ++p) crc = t[0][(crc ^ *p) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

std::string MD5HexString(ByteView bytes) {
    std::array<uint8_t, 16> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        ThrowError("MD5HexString", "MD5 is not available");
    }
    std::string text;
    for (const uint8_t byte : digest) text += Format("%02x", byte);
    return text;
}

void DecryptBuffer(uint32_t key, uint32_t multiplier, std::span<uint8_t> bytes) {
    AddKeyStream(key, multiplier, bytes, -1);
}
void EncryptBuffer(uint32_t key, uint32_t multiplier, std::span<uint8_t> bytes) {
    AddKeyStream(key, multiplier, bytes, 1);
}

Bytes DesCrypt(ByteView input, ByteView key, DesDirection direction) {
    constexpr size_t kBlock = 8;

    // Triple DES with both keys alike is single DES, which OpenSSL 3 no longer offers by default.
    std::array<uint8_t, 2 * kBlock> keys{};
    std::copy_n(key.begin(), std::min(key.size(), keys.size()), keys.begin());
    // A 9-byte key skips this: its second half is the ninth byte and seven zeros.
    if (key.size() <= kBlock) std::copy_n(keys.begin(), kBlock, keys.begin() + kBlock);
    ReverseBits(keys);

    Bytes data(input.begin(), input.end());
    // Rounds up to whole blocks: 13 bytes become 16, and 16 stay 16. The result does not tell the
    // original length, so the caller has to know it.
    data.resize((data.size() + kBlock - 1) / kBlock * kBlock);
    if (data.empty()) return data;
    ReverseBits(data);

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int written = 0;
    // Padding is off because the data already fills whole blocks; with it on, decryption would
    // hold back the last one.
    const bool done =
        EVP_CipherInit_ex(context.get(), EVP_des_ede_ecb(), nullptr, keys.data(), nullptr,
                          direction == DesDirection::Encrypt) &&
        EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
        EVP_CipherUpdate(context.get(), data.data(), &written, data.data(), static_cast<int>(data.size()));
    if (!done) ThrowError("DesCrypt", "DES is not available");
    ReverseBits(data);
    return data;
}
