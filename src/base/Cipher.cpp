#include "base/Cipher.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>

namespace {

constexpr auto kCrcTable = [] {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < table.size(); ++i) {
        uint32_t value = i;
        for (int bit = 0; bit < 8; ++bit) value = (value >> 1) ^ (value & 1 ? 0xEDB88320u : 0);
        table[i] = value;
    }
    return table;
}();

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
    uint32_t crc = 0xFFFFFFFF;
    for (const uint8_t byte : bytes) crc = kCrcTable[(crc ^ byte) & 0xFF] ^ (crc >> 8);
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
    if (key.size() <= kBlock) std::copy_n(keys.begin(), kBlock, keys.begin() + kBlock);
    ReverseBits(keys);

    Bytes data(input.begin(), input.end());
    data.resize((data.size() + kBlock - 1) / kBlock * kBlock);
    if (data.empty()) return data;
    ReverseBits(data);

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int written = 0;
    const bool done =
        EVP_CipherInit_ex(context.get(), EVP_des_ede_ecb(), nullptr, keys.data(), nullptr,
                          direction == DesDirection::Encrypt) &&
        EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
        EVP_CipherUpdate(context.get(), data.data(), &written, data.data(), static_cast<int>(data.size()));
    if (!done) ThrowError("DesCrypt", "DES is not available");
    ReverseBits(data);
    return data;
}
