/*
 * Turns a wave into a bank's stored bytes and back, either as a format record followed by the
 * samples or as an Ogg Vorbis stream.
 */
#include "sound/bank/AudioCodec.h"

#include "base/Error.h"
#include "platform/audio/Decoder.h"
#include "sound/bank/VorbisEncoder.h"

std::optional<Bytes> CPcmCodec::Encode(const Wave& wave) const {
    if (wave.data.empty()) return std::nullopt;
    CByteWriter writer;
    WriteRecord(writer, wave.format);
    return writer.WriteBytes(wave.data).Take();
}

std::optional<Wave> CPcmCodec::Decode(ByteView stored) const {
    // A format with no samples after it, 18 bytes or fewer, counts as a failure, just as Encode
    // refuses a wave without data.
    if (stored.size() <= WaveFormat::kSize) return std::nullopt;
    CByteReader reader(stored);
    return Wave{ReadRecord<WaveFormat>(reader), Bytes(stored.begin() + WaveFormat::kSize, stored.end())};
}

std::optional<Bytes> CVorbisCodec::Encode(const Wave& wave) const {
    constexpr float kQuality = 0.5f;
    return EncodeVorbis(wave, kQuality);
}

std::optional<Wave> CVorbisCodec::Decode(ByteView stored) const {
    std::optional<Pcm> pcm;
    // A bank's sample fails alone, and is not logged.
    try {
        pcm = DecodeAll(*OpenVorbis(std::make_shared<const Bytes>(stored.begin(), stored.end())));
    } catch (const CBadInput&) {
        return std::nullopt;
    }
    // Still empty if decoding gave nothing without throwing.
    if (!pcm) return std::nullopt;
    // Vorbis carries no WaveFormat, so one is built from what the decoder reports.
    return Wave{WaveFormat::ForPcm(pcm->format.channels, pcm->format.rate, pcm->format.bits), std::move(pcm->data)};
}
