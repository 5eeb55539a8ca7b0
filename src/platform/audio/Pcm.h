#pragma once

#include <cstdint>

#include "base/Bytes.h"

/// Interleaved whole-number samples: unsigned at 8 bits, signed at 16.
struct PcmFormat {
    int channels = 0;
    int rate = 0;
    int bits = 0;

    int FrameSize() const { return channels * bits / 8; }
    bool IsPlayable() const {
        return (channels == 1 || channels == 2) && (bits == 8 || bits == 16) && rate >= 100 && rate <= 200000;
    }
};

struct Pcm {
    PcmFormat format;
    Bytes data;
};
