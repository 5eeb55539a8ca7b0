/*
 * Describes uncompressed sound and pairs that description with its bytes, the fields being handed
 * over in one fixed order.
 */
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/FieldIo.h"

/// The format of a key sample, as music banks store it.
struct WaveFormat {
    // The fields without padding: 2 + 2 + 4 + 4 + 2 + 2 + 2.
    static constexpr size_t kSize = 18;
    static constexpr uint16_t kPcmTag = 1;

    uint16_t tag = 0;
    uint16_t channels = 0;
    uint32_t samplesPerSecond = 0;
    uint32_t bytesPerSecond = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
    uint16_t extraSize = 0;

    static constexpr WaveFormat ForPcm(uint16_t channels, uint32_t rate, uint16_t bits) {
        // Stereo at 16 bits gives 2 * 16 / 8 = 4 bytes a frame, so 44100 frames a second make
        // 176400 bytes.
        const auto frameSize = static_cast<uint16_t>(channels * bits / 8);
        return {kPcmTag, channels, rate, rate * frameSize, frameSize, bits, 0};
    }

    void Fields(CFieldIo& io) {
        io(tag, channels, samplesPerSecond, bytesPerSecond, blockAlign, bitsPerSample, extraSize);
    }
};

struct Wave {
    WaveFormat format;
    Bytes data;
};
