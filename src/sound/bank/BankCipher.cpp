/*
 * Takes the scrambling off a sample's bytes, in the order shuffle, bit flip, substitution, mask,
 * with the flags choosing the steps. The tables are loaded and their sizes checked once, so that
 * the steps can index them unchecked. The bit flip alone keeps state between calls.
 */
#include "sound/bank/BankCipher.h"

#include <algorithm>

#include "platform/PlatformIni.h"

std::optional<CBankCipher> CBankCipher::ForFlags(uint32_t flags) {
    CBankCipher cipher;
    cipher.m_nFlags = flags;
    if (flags & (BankFlag::kShuffle16 | BankFlag::kShuffle17)) {
        // The 16-piece shuffle wins if both flags are set.
        const size_t pieces = cipher.m_nPieces = flags & BankFlag::kShuffle16 ? 16 : 17;
        const Bytes& orders = cipher.m_pieceOrders = PlatformIni::HexBytes(Format("bank.shuffle%d", pieces));
        if (orders.size() != pieces * pieces) return std::nullopt;
        // An order of m_nPieces or more would make Unshuffle write past the end of its buffer.
        if (*std::max_element(orders.begin(), orders.end()) >= pieces) return std::nullopt;
    }
    if (flags & BankFlag::kSubstitute) {
        cipher.m_substitution = PlatformIni::HexBytes("bank.substitution");
        if (cipher.m_substitution.size() != 256) return std::nullopt;
    }
    cipher.m_nMask = PlatformIni::Number("bank.mask");
    cipher.m_byFirstFlipKey = static_cast<uint8_t>(PlatformIni::Number("bank.flip_key"));
    cipher.RestartBitFlip();
    return cipher;
}

Bytes CBankCipher::Unscramble(ByteView stored) {
    Bytes bytes = Unshuffle(stored);
    if (m_nFlags & BankFlag::kBitFlip) FlipBits(bytes);
    if (m_nFlags & BankFlag::kSubstitute) {
        for (uint8_t& byte : bytes) byte = m_substitution[byte];
    }
    if (m_nFlags & BankFlag::kMask) {
        // Only whole 4-byte words are masked, from the mask's low byte up: of 10 bytes the last 2
        // stay as they are.
        const size_t wholeWords = bytes.size() - bytes.size() % sizeof m_nMask;
        for (size_t i = 0; i < wholeWords; ++i) bytes[i] ^= static_cast<uint8_t>(m_nMask >> (i % sizeof m_nMask * 8));
    }
    return bytes;
}

void CBankCipher::RestartBitFlip() {
    m_byFlipKey = m_byFirstFlipKey;
    m_nFlipBit = 0;
}

Bytes CBankCipher::Unshuffle(ByteView stored) const {
    Bytes bytes(stored.begin(), stored.end());
    if (m_nPieces == 0) return bytes;
    const size_t pieceSize = stored.size() / m_nPieces;
    // For 35 bytes in 16 pieces, a piece has 2 bytes and the remainder 3 picks the row at 48. The
    // last 3 bytes keep the place that the copy above gave them.
    const uint8_t* order = &m_pieceOrders[stored.size() % m_nPieces * m_nPieces];
    for (size_t i = 0; i < m_nPieces; ++i) {
        std::copy_n(stored.data() + i * pieceSize, pieceSize, bytes.data() + order[i] * pieceSize);
    }
    return bytes;
}

void CBankCipher::FlipBits(Bytes& bytes) {
    for (uint8_t& byte : bytes) {
        const uint8_t stored = byte;
        if (m_byFlipKey & (0x80 >> m_nFlipBit)) byte = ~byte;
        m_nFlipBit = (m_nFlipBit + 1) % 8;
        // The eighth byte, as stored and before its flip, is the key for the next eight.
        if (m_nFlipBit == 0) m_byFlipKey = stored;
    }
}
