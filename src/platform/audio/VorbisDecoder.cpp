/*
 * Decodes an Ogg Vorbis file held in memory through vorbisfile, whose reads and seeks are answered
 * by callbacks that move a byte cursor over the shared file. Opening records the format of the
 * first link and the total length; reading turns separate float channels into interleaved 16-bit
 * samples. A failed open shows as a format without channels, which the factory turns into an
 * exception, while later trouble only sets the damage flag.
 */
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>

#include "platform/audio/Decoder.h"

namespace {

// Limits before converting, because casting a float that does not fit is undefined. 1.0 gives
// 32767, -1.0 gives -32767 and -1.5 gives -32768; a NaN fails both comparisons and gives -32768
// too.
int16_t ToSample(float value) {
    const float scaled = value * 32767;
    if (scaled >= 32767) return 32767;
    return scaled > -32768 ? static_cast<int16_t>(scaled) : int16_t{-32768};
}

class CVorbisDecoder final : public IAudioDecoder {
public:
    explicit CVorbisDecoder(std::shared_ptr<const Bytes> file) : m_pFile(std::move(file)) {
        // The library keeps this pointer for its callbacks, so the object must stay at its
        // address. There is no close callback, as the shared pointer owns the bytes.
        m_bOpen = ov_open_callbacks(this, &m_vorbis, nullptr, 0, {ReadFile, SeekFile, nullptr, TellFile}) == 0;
        if (!m_bOpen) return;
        m_format = FormatOfLink(0);
        // A negative total is an error code; as 0 it makes OpenVorbis refuse the file.
        m_nFrameCount = std::max<ogg_int64_t>(ov_pcm_total(&m_vorbis, -1), 0);
    }
    ~CVorbisDecoder() override {
        // After a failed open the library has already cleaned up.
        if (m_bOpen) ov_clear(&m_vorbis);
    }
    CVorbisDecoder(const CVorbisDecoder&) = delete;
    CVorbisDecoder& operator=(const CVorbisDecoder&) = delete;

    PcmFormat GetFormat() const override { return m_format; }
    uint64_t GetFrameCount() const override { return m_nFrameCount; }
    bool IsDamaged() const override { return m_bDamaged; }

    void Seek(uint64_t frame) override {
        const auto target = static_cast<ogg_int64_t>(std::min(frame, m_nFrameCount));
        if (ov_pcm_tell(&m_vorbis) != target && ov_pcm_seek(&m_vorbis, target) != 0) m_bDamaged = true;
    }

    size_t Read(std::span<int16_t> samples) override {
        const int channels = m_format.channels;
        float** planes = nullptr;
        int link = 0;
        long frames = 0;
        do {
            frames = ov_read_float(&m_vorbis, &planes, static_cast<int>(samples.size()) / channels, &link);
            // A hole is a gap in the data: it counts as damage, but reading goes on behind it.
            // Other negative results end the read.
            if (frames < 0) m_bDamaged = true;
        } while (frames == OV_HOLE);
        if (frames <= 0) return 0;
        // A chained file may change its channel count from link to link. Going on would index
        // channels that the new link lacks, or lose some of its own.
        if (FormatOfLink(link).channels != channels) {
            m_bDamaged = true;
            return 0;
        }
        int16_t* out = samples.data();
        for (long frame = 0; frame < frames; ++frame) {
            for (int channel = 0; channel < channels; ++channel) *out++ = ToSample(planes[channel][frame]);
        }
        return frames;
    }

private:
    PcmFormat FormatOfLink(int link) {
        const vorbis_info* info = ov_info(&m_vorbis, link);
        return info ? PcmFormat{info->channels, static_cast<int>(info->rate), 16} : PcmFormat{};
    }

    static size_t ReadFile(void* out, size_t size, size_t count, void* source) {
        auto& self = *static_cast<CVorbisDecoder*>(source);
        // Like fread, this counts whole items: with 10 bytes left and items of 4 it delivers 2.
        // The subtraction cannot wrap, as SeekFile keeps the offset within the file.
        count = std::min(count, (self.m_pFile->size() - self.m_nOffset) / size);
        std::copy_n(self.m_pFile->data() + self.m_nOffset, count * size, static_cast<uint8_t*>(out));
        self.m_nOffset += count * size;
        return count;
    }

    static int SeekFile(void* source, ogg_int64_t offset, int whence) {
        auto& self = *static_cast<CVorbisDecoder*>(source);
        const auto size = static_cast<ogg_int64_t>(self.m_pFile->size());
        if (whence == SEEK_CUR) offset += static_cast<ogg_int64_t>(self.m_nOffset);
        if (whence == SEEK_END) offset += size;
        // The very end is a valid position; the library seeks there to learn the length.
        if (offset < 0 || offset > size) return -1;
        self.m_nOffset = offset;
        return 0;
    }

    static long TellFile(void* source) { return static_cast<long>(static_cast<CVorbisDecoder*>(source)->m_nOffset); }

    std::shared_ptr<const Bytes> m_pFile;
    size_t m_nOffset = 0;
    OggVorbis_File m_vorbis{};
    PcmFormat m_format;
    uint64_t m_nFrameCount = 0;
    bool m_bOpen = false;
    bool m_bDamaged = false;
};

}  // namespace

std::unique_ptr<IAudioDecoder> OpenVorbis(std::shared_ptr<const Bytes> file) {
    auto decoder = std::make_unique<CVorbisDecoder>(std::move(file));
    Require(decoder->GetFormat().channels != 0, "not an Ogg Vorbis sound");
    if (const auto unplayable = decoder->GetFormat().Unplayable()) throw CBadInput(*unplayable);
    Require(decoder->GetFrameCount() > 0, "there are no samples");
    return decoder;
}
