/*
 * Encodes PCM to Ogg Vorbis in memory. The encoder writes the stream's headers when it is
 * constructed, takes the samples in pieces through Feed, and closes the stream in Finish. Samples
 * go through libvorbis as blocks, then packets, and libogg gathers the packets into pages, which
 * are appended to the output.
 */
#include "sound/bank/VorbisEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int kSerialNumber = 0x04030201;
// Keeps the analysis buffer small, however long the sample is.
constexpr size_t kPieceFrames = 1024;

class CEncoder {
public:
    // The info must outlive the encoder, because the analysis state keeps a pointer to it.
    explicit CEncoder(vorbis_info& info) {
        vorbis_analysis_init(&m_dsp, &info);
        vorbis_block_init(&m_dsp, &m_block);
        ogg_stream_init(&m_stream, kSerialNumber);
        WriteHeaders();
    }
    ~CEncoder() {
        ogg_stream_clear(&m_stream);
        // The block refers to the analysis state, so it is cleared first.
        vorbis_block_clear(&m_block);
        vorbis_dsp_clear(&m_dsp);
    }
    CEncoder(const CEncoder&) = delete;
    CEncoder& operator=(const CEncoder&) = delete;

    // Splits interleaved samples into one plane per channel, scaled to -1 up to just under 1.
    // 16-bit -32768 gives -1; 8-bit samples are unsigned, so 128 is silence and 0 gives -1. The
    // reader must hold at least `frames` whole frames.
    void Feed(CByteReader& pcm, const WaveFormat& format, int frames) {
        float** planes = vorbis_analysis_buffer(&m_dsp, frames);
        for (int frame = 0; frame < frames; ++frame) {
            for (int channel = 0; channel < format.channels; ++channel) {
                planes[channel][frame] = format.bitsPerSample == 16 ? pcm.I16() / 32768.0f : (pcm.U8() - 128) / 128.0f;
            }
        }
        Analyse(frames);
    }

    Bytes Finish() {
        // Zero frames tell libvorbis that the input has ended, which brings out the remaining
        // blocks and marks the last packet.
        Analyse(0);
        return m_out.Take();
    }

private:
    void WriteHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        vorbis_comment_add_tag(&comment, "DISTRIBUTOR", "KVR");
        ogg_packet headers[3];
        vorbis_analysis_headerout(&m_dsp, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&m_stream, &header);
        vorbis_comment_clear(&comment);
        // Flushing, unlike pageout, also gives out pages that are not full, so that the audio
        // starts on a fresh page as Ogg Vorbis requires.
        for (ogg_page page; ogg_stream_flush(&m_stream, &page) != 0;) WritePage(page);
    }

    void Analyse(int frames) {
        vorbis_analysis_wrote(&m_dsp, frames);
        while (vorbis_analysis_blockout(&m_dsp, &m_block) == 1) {
            // No packet is taken here, as the bitrate management below hands them out.
            vorbis_analysis(&m_block, nullptr);
            vorbis_bitrate_addblock(&m_block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&m_dsp, &packet) == 1;) {
                ogg_stream_packetin(&m_stream, &packet);
                for (ogg_page page; ogg_stream_pageout(&m_stream, &page) != 0;) WritePage(page);
            }
        }
    }

    void WritePage(const ogg_page& page) {
        m_out.WriteBytes({page.header, static_cast<size_t>(page.header_len)});
        m_out.WriteBytes({page.body, static_cast<size_t>(page.body_len)});
    }

    vorbis_dsp_state m_dsp{};
    vorbis_block m_block{};
    ogg_stream_state m_stream{};
    CByteWriter m_out;
};

}  // namespace

std::optional<Bytes> EncodeVorbis(const Wave& wave, float quality) {
    const WaveFormat& format = wave.format;
    if (format.bitsPerSample != 8 && format.bitsPerSample != 16) return std::nullopt;
    if (format.channels != 1 && format.channels != 2) return std::nullopt;

    vorbis_info info;
    vorbis_info_init(&info);
    // Declared before the encoder and so cleared after it; it also covers the early return below.
    const std::unique_ptr<vorbis_info, decltype(&vorbis_info_clear)> clearInfo(&info, vorbis_info_clear);
    if (vorbis_encode_init_vbr(&info, format.channels, format.samplesPerSecond, quality) != 0) return std::nullopt;

    CEncoder encoder(info);
    CByteReader pcm(wave.data);
    const size_t frameSize = format.channels * format.bitsPerSample / 8;
    // 2500 frames go as 1024, 1024 and 452. An incomplete frame at the end is dropped, as it
    // counts for 0 frames.
    while (const size_t frames = std::min(pcm.Remaining() / frameSize, kPieceFrames)) {
        encoder.Feed(pcm, format, static_cast<int>(frames));
    }
    return encoder.Finish();
}
