#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "platform/audio/Pcm.h"

/// Reads one sound as interleaved 16-bit samples. Any thread, one at a time.
class IAudioDecoder {
public:
    virtual ~IAudioDecoder() = default;

    virtual PcmFormat GetFormat() const = 0;
    virtual uint64_t GetFrameCount() const = 0;
    virtual void Seek(uint64_t frame) = 0;
    /// The number of frames read, which may be fewer than fit; 0 at the end.
    virtual size_t Read(std::span<int16_t> samples) = 0;
    /// Whether reading has had to pass over or stop at bad data.
    virtual bool IsDamaged() const { return false; }
};

/// Null unless the samples are mono or stereo, of 8 or 16 bits.
std::unique_ptr<IAudioDecoder> OpenPcm(Pcm pcm);
/// These two throw CBadInput, saying why, unless the file is a sound of their kind with samples that OpenPcm takes.
std::unique_ptr<IAudioDecoder> OpenWav(ByteView file);
std::unique_ptr<IAudioDecoder> OpenVorbis(std::shared_ptr<const Bytes> file);

/// All that is left to read. Nothing if it is damaged, empty or longer than any song.
std::optional<Pcm> DecodeAll(IAudioDecoder& decoder);
