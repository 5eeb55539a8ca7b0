/*
 * Turns PCM and WAV bytes into a decoder that hands out interleaved 16-bit samples, and drains any
 * decoder back into PCM. A WAV file is walked chunk by chunk into a format and its sample bytes;
 * once the format is accepted, the PCM decoder owns those bytes and serves them from a frame
 * cursor. Bad WAV input leaves as an exception, while the other two entry points report failure by
 * an empty result.
 */
#include "platform/audio/Decoder.h"

#include <algorithm>
#include <array>

namespace {

// 268,435,456 bytes, about 25 minutes of 16-bit stereo at 44100 frames a second.
constexpr size_t kMaxDecodedBytes = 256 << 20;
constexpr uint16_t kWavPcmTag = 1;

class CPcmDecoder final : public IAudioDecoder {
public:
    explicit CPcmDecoder(Pcm pcm) : m_pcm(std::move(pcm)) {}

    PcmFormat GetFormat() const override { return {m_pcm.format.channels, m_pcm.format.rate, 16}; }
    // The divisor is never zero, as OpenPcm lets in only playable formats. A partial last frame is
    // dropped: 10 bytes of 16-bit stereo are 2 frames.
    uint64_t GetFrameCount() const override { return m_pcm.data.size() / m_pcm.format.FrameSize(); }
    void Seek(uint64_t frame) override { m_nFrame = std::min(frame, GetFrameCount()); }

    size_t Read(std::span<int16_t> samples) override {
        const size_t frames = std::min(samples.size() / m_pcm.format.channels, GetFrameCount() - m_nFrame);
        if (frames == 0) return 0;
        const size_t count = frames * m_pcm.format.channels;
        const uint8_t* stored = m_pcm.data.data() + m_nFrame * m_pcm.format.FrameSize();
        if (m_pcm.format.bits == 16) {
            std::memcpy(samples.data(), stored, count * sizeof(int16_t));
        } else {
            // Unsigned silence is 128, so 0 becomes -32768, 128 becomes 0 and 255 becomes 32512.
            for (size_t i = 0; i < count; ++i) samples[i] = static_cast<int16_t>((stored[i] - 128) * 256);
        }
        m_nFrame += frames;
        return frames;
    }

private:
    Pcm m_pcm;
    uint64_t m_nFrame = 0;
};

PcmFormat ReadWavFormat(CByteReader chunk) {
    Require(chunk.U16() == kWavPcmTag, "not PCM");
    PcmFormat format;
    format.channels = chunk.U16();
    format.rate = chunk.I32();
    chunk.Skip(sizeof(uint32_t) + sizeof(uint16_t));  // Bytes per second and per frame follow from the rest.
    format.bits = chunk.U16();
    return format;
}

Pcm ReadWav(CByteReader reader) {
    Require(AsText(reader.ReadBytes(4)) == "RIFF", "not a RIFF file");
    reader.U32();
    Require(AsText(reader.ReadBytes(4)) == "WAVE", "not a WAV file");
    PcmFormat format;
    for (;;) {
        const std::string_view id = AsText(reader.ReadBytes(4));
        const size_t size = reader.U32();
        // Recorders that were cut off leave too large a size; what is there still plays.
        const ByteView body = reader.ReadBytes(std::min(size, reader.Remaining()));
        // The format has to come before the samples: without it the channel count is still 0 here,
        // and OpenWav refuses the sound.
        if (id == "data") return {format, Bytes(body.begin(), body.end())};
        if (id == "fmt ") format = ReadWavFormat(CByteReader(body));
        // RIFF pads chunks to an even length, so a 5-byte body is followed by one filler byte.
        reader.Skip(size % 2);
    }
}

}  // namespace

std::unique_ptr<IAudioDecoder> OpenPcm(Pcm pcm) {
    if (!pcm.format.IsPlayable()) return nullptr;
    return std::make_unique<CPcmDecoder>(std::move(pcm));
}

std::unique_ptr<IAudioDecoder> OpenWav(ByteView file) {
    Pcm pcm = ReadWav(CByteReader(file));
    if (const auto unplayable = pcm.format.Unplayable()) throw CBadInput(*unplayable);
    // Needs the format check above it: with 0 channels a frame is 0 bytes and even empty data
    // would pass.
    Require(pcm.data.size() >= static_cast<size_t>(pcm.format.FrameSize()), "there are no samples");
    return OpenPcm(std::move(pcm));
}

std::optional<Pcm> DecodeAll(IAudioDecoder& decoder) {
    Pcm pcm{decoder.GetFormat(), {}};
    std::array<int16_t, 8192> samples;
    while (const size_t frames = decoder.Read(samples)) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(samples.data());
        pcm.data.insert(pcm.data.end(), bytes, bytes + frames * pcm.format.FrameSize());
        if (pcm.data.size() > kMaxDecodedBytes) return std::nullopt;
    }
    // Read also returns 0 when it stops at bad data, so only the flag tells a broken sound from a
    // finished one.
    if (decoder.IsDamaged() || pcm.data.empty()) return std::nullopt;
    return pcm;
}
