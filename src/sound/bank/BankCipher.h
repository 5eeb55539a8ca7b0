#pragma once

#include <cstdint>
#include <optional>

#include "base/Bytes.h"

/// The scrambling steps that a music bank's samples went through.
namespace BankFlag {

constexpr uint32_t kShuffle16 = 1;
constexpr uint32_t kShuffle17 = 2;  ///< Only without kShuffle16.
constexpr uint32_t kBitFlip = 4;
constexpr uint32_t kSubstitute = 8;
constexpr uint32_t kMask = 16;

}  // namespace BankFlag

/// Undoes those steps, with the tables of the `[bank]` section of platform.ini.
class CBankCipher {
public:
    /// Nothing if a table that the flags call for is missing or unsound.
    static std::optional<CBankCipher> ForFlags(uint32_t flags);

    Bytes Unscramble(ByteView stored);
    /// The bit flip otherwise runs on from one sample into the next.
    void RestartBitFlip();

private:
    Bytes Unshuffle(ByteView stored) const;
    void FlipBits(Bytes& bytes);

    uint32_t m_nFlags = 0;
    size_t m_nPieces = 0;
    Bytes m_pieceOrders;  ///< One row of m_nPieces for each remainder of the sample's size.
    Bytes m_substitution;
    uint32_t m_nMask = 0;
    uint8_t m_byFirstFlipKey = 0;
    uint8_t m_byFlipKey = 0;
    int m_nFlipBit = 0;
};
