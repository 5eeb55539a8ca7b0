#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Bytes.h"
#include "base/Format.h"

/// Interleaved whole-number samples: unsigned at 8 bits, signed at 16.
struct PcmFormat {
    int channels = 0;
    int rate = 0;
    int bits = 0;

    int FrameSize() const { return channels * bits / 8; }
    /// Why a sound of this format cannot be played, or nothing if it can.
    std::optional<std::string> Unplayable() const {
        if (channels != 1 && channels != 2) return Format("%d channels, where 1 or 2 play", channels);
        if (bits != 8 && bits != 16) return Format("%d bits a sample, where 8 or 16 play", bits);
        if (rate < 100 || rate > 200000) return Format("%d samples a second", rate);
        return std::nullopt;
    }
    bool IsPlayable() const { return !Unplayable(); }
};

struct Pcm {
    PcmFormat format;
    Bytes data;
};
