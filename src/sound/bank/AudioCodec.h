#pragma once

#include <optional>

#include "sound/WaveFormat.h"

/// A way in which a music bank stores a sample. Each direction gives nothing when it fails. Any thread.
class CAudioCodec {
public:
    virtual ~CAudioCodec() = default;

    virtual std::optional<Bytes> Encode(const Wave& wave) const = 0;
    virtual std::optional<Wave> Decode(ByteView stored) const = 0;
};

/// The format, then the samples as they are.
class CPcmCodec final : public CAudioCodec {
public:
    std::optional<Bytes> Encode(const Wave& wave) const override;
    std::optional<Wave> Decode(ByteView stored) const override;
};

/// Ogg Vorbis; it decodes to 16 bits, chained streams one after another.
class CVorbisCodec final : public CAudioCodec {
public:
    std::optional<Bytes> Encode(const Wave& wave) const override;
    std::optional<Wave> Decode(ByteView stored) const override;
};
