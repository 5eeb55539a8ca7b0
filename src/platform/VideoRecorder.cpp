/*
 * Encodes frames as MPEG-4 into a temporary AVI, then remuxes that file with a PCM sound track
 * into the final one. The first accepted frame starts the encoder, which fixes size and rate; each
 * frame is converted, encoded and handed on at once. FinishTemp drains the encoder and closes the
 * file, and StopCapture, Save and the destructor all go through it. Sounds are only noted while
 * recording: Save decodes and mixes them, then copies the encoded pictures without encoding them
 * again and writes the mix between them.
 */
#include "platform/VideoRecorder.h"

#include <algorithm>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include "base/Log.h"
#include "platform/FileSystem.h"
#include "platform/audio/Decoder.h"

namespace {

constexpr const char* kSite = "CBaseObj";
constexpr int kChannels = 2;
constexpr int64_t kVideoBitRate = 6'000'000;

// Times are milliseconds: `startMs` and `endMs` on the video's clock, `offsetMs` inside the sound.
// AddSoundFile lets in only entries that end after they start.
struct SoundFile {
    std::string name;
    uint64_t startMs = 0, endMs = 0, offsetMs = 0;
};

struct FormatCloser {
    void operator()(AVFormatContext* context) const {
        if (!context) return;
        // `pb` is null when the file could not be opened, and a format with AVFMT_NOFILE does its
        // own I/O. The handle must be closed before the context that holds it is freed.
        if (context->pb && !(context->oformat->flags & AVFMT_NOFILE)) avio_closep(&context->pb);
        avformat_free_context(context);
    }
};
using OutputPtr = std::unique_ptr<AVFormatContext, FormatCloser>;

struct InputCloser {
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
using InputPtr = std::unique_ptr<AVFormatContext, InputCloser>;

struct CodecCloser {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct FrameCloser {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketCloser {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct ScaleCloser {
    void operator()(SwsContext* context) const { sws_freeContext(context); }
};

/// An AVI to be written to `path`; null, logged, when it cannot be made.
OutputPtr CreateAvi(const std::filesystem::path& path) {
    AVFormatContext* raw = nullptr;
    if (avformat_alloc_output_context2(&raw, nullptr, "avi", path.string().c_str()) < 0) return nullptr;
    // From here the context has an owner, so the failure below frees it.
    OutputPtr context(raw);
    if (avio_open(&context->pb, path.string().c_str(), AVIO_FLAG_WRITE) < 0) {
        LogError(kSite, "cannot write %s", path.string());
        return nullptr;
    }
    return context;
}

/// A sound at the mix's rate in stereo, by the nearest sample.
std::vector<int16_t> ToMixFormat(const Pcm& pcm) {
    const PcmFormat& format = pcm.format;
    // A frame size of 0 must not divide; trailing bytes short of a whole frame are dropped.
    const size_t frames = pcm.data.size() / static_cast<size_t>(std::max(format.FrameSize(), 1));
    const auto sampleAt = [&](size_t frame, int channel) -> int16_t {
        // Samples are interleaved. A mono sound has only channel 0, so min gives that one to both
        // sides.
        const size_t index =
            frame * static_cast<size_t>(format.channels) + static_cast<size_t>(std::min(channel, format.channels - 1));
        // 8-bit samples are unsigned with silence at 128: 0 becomes -32768 and 255 becomes 32512.
        if (format.bits == 8) return static_cast<int16_t>((pcm.data[index] - 128) << 8);
        int16_t value = 0;
        std::memcpy(&value, &pcm.data[index * 2], sizeof value);
        return value;
    };
    const size_t outFrames = frames * CBaseObj::kSampleRate / static_cast<size_t>(std::max(format.rate, 1));
    std::vector<int16_t> out(outFrames * kChannels);
    for (size_t frame = 0; frame < outFrames; ++frame) {
        // At 22050 Hz, output frame 3 reads source frame 3 * 22050 / 44100 = 1. With no source
        // frames the loop does not run, so `frames - 1` cannot wrap.
        const size_t from = std::min(frame * static_cast<size_t>(format.rate) / CBaseObj::kSampleRate, frames - 1);
        for (int channel = 0; channel < kChannels; ++channel)
            out[frame * kChannels + channel] = sampleAt(from, channel);
    }
    return out;
}

// Nothing for a file that cannot be read or that is rejected with CBadInput; other exceptions pass
// through.
std::optional<Pcm> DecodeSoundFile(const std::string& name) {
    std::optional<Bytes> bytes = FileSystem::Read(name);
    if (!bytes) return std::nullopt;
    try {
        // Decided before the bytes are moved into the Vorbis decoder. For WAV they stay in
        // `bytes`, which outlives the decoder.
        const bool vorbis = AsText(*bytes).starts_with("OggS");
        const std::unique_ptr<IAudioDecoder> decoder =
            vorbis ? OpenVorbis(std::make_shared<const Bytes>(std::move(*bytes))) : OpenWav(*bytes);
        return DecodeAll(*decoder);
    } catch (const CBadInput&) {
        return std::nullopt;
    }
}

}  // namespace

// While `output` is set the temporary file is open, and size and frame rate must not change.
// `stream` belongs to `output` and goes with it. `failed` is set when the encoder cannot start and
// is not cleared, so later frames are refused without another try.
struct CBaseObj::Impl {
    std::filesystem::path tempFile;
    int frameRate = 20;
    int width = 800, height = 600;
    bool capturing = true;
    uint32_t durationMs = 0;
    std::vector<SoundFile> sounds;

    OutputPtr output;
    std::unique_ptr<AVCodecContext, CodecCloser> encoder;
    std::unique_ptr<AVFrame, FrameCloser> picture;
    std::unique_ptr<SwsContext, ScaleCloser> scaler;
    AVStream* stream = nullptr;
    int64_t nextPts = 0;
    bool failed = false;

    bool StartEncoder();
    bool WritePackets(AVCodecContext& codec, AVFormatContext& format, AVStream& to, bool flush);
    void FinishTemp();
    std::vector<int16_t> Mix() const;
};

// The order matters to FFmpeg: settings go in before avcodec_open2, the stream takes its
// parameters from the opened encoder, and the header follows. On false some members may already be
// set; AddFrame then drops `output`.
bool CBaseObj::Impl::StartEncoder() {
    output = CreateAvi(tempFile);
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!output || !codec) return false;
    stream = avformat_new_stream(output.get(), nullptr);
    encoder.reset(avcodec_alloc_context3(codec));
    if (!stream || !encoder) return false;
    encoder->width = width;
    encoder->height = height;
    encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick is one frame, so a picture's pts is simply its number: at 20 frames a second, pts
    // 40 is shown at 2 s.
    encoder->time_base = {1, frameRate};
    encoder->framerate = {frameRate, 1};
    encoder->bit_rate = kVideoBitRate;
    encoder->gop_size = frameRate;
    // Such a container keeps the codec's headers itself instead of in the packets, and the encoder
    // must know that before it is opened.
    if (output->oformat->flags & AVFMT_GLOBALHEADER) encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(encoder.get(), codec, nullptr) < 0) return false;
    if (avcodec_parameters_from_context(stream->codecpar, encoder.get()) < 0) return false;
    stream->time_base = encoder->time_base;
    if (avformat_write_header(output.get(), nullptr) < 0) return false;
    picture.reset(av_frame_alloc());
    picture->format = encoder->pix_fmt;
    picture->width = width;
    picture->height = height;
    if (av_frame_get_buffer(picture.get(), 0) < 0) return false;
    scaler.reset(sws_getContext(width, height, AV_PIX_FMT_BGRA, width, height, AV_PIX_FMT_YUV420P, SWS_BILINEAR,
                                nullptr, nullptr, nullptr));
    return scaler != nullptr;
}

// Writes the packets that the encoder has ready. The loop ends when the encoder wants more input
// or, after a flush, is empty; both count as success, so a frame that yields no packet yet is no
// error.
bool CBaseObj::Impl::WritePackets(AVCodecContext& codec, AVFormatContext& format, AVStream& to, bool flush) {
    // A null frame starts draining: the encoder gives up what it holds back and takes no more
    // frames.
    if (flush) avcodec_send_frame(&codec, nullptr);
    std::unique_ptr<AVPacket, PacketCloser> packet(av_packet_alloc());
    while (avcodec_receive_packet(&codec, packet.get()) == 0) {
        // Writing the header may have given the stream another time base than the encoder's.
        av_packet_rescale_ts(packet.get(), codec.time_base, to.time_base);
        packet->stream_index = to.index;
        if (av_interleaved_write_frame(&format, packet.get()) < 0) return false;
    }
    return true;
}

// Does nothing when no file is open, so it may be called repeatedly. Delayed packets must go in
// before the trailer, and the trailer before the file is closed.
void CBaseObj::Impl::FinishTemp() {
    if (!output) return;
    if (encoder) WritePackets(*encoder, *output, *stream, true);
    av_write_trailer(output.get());
    output.reset();
    encoder.reset();
}

std::vector<int16_t> CBaseObj::Impl::Mix() const {
    const auto frameOf = [](uint64_t ms) { return static_cast<size_t>(ms * kSampleRate / 1000); };
    // Sums are kept in 32 bits so that loud sounds can overlap: two samples of 30000 make 60000
    // here and are clamped to 32767 at the end. The mix is as long as the set duration, so with a
    // duration of 0 there is no sound.
    std::vector<int32_t> mix(frameOf(durationMs) * kChannels, 0);
    for (const SoundFile& sound : sounds) {
        const std::optional<Pcm> pcm = DecodeSoundFile(sound.name);
        if (!pcm) {
            LogWarning(kSite, "cannot read the sound %s", sound.name);
            continue;
        }
        const std::vector<int16_t> samples = ToMixFormat(*pcm);
        const size_t from = frameOf(sound.offsetMs), start = frameOf(sound.startMs);
        const size_t end = std::min(frameOf(sound.endMs), mix.size() / kChannels);
        // With startMs 1000 and offsetMs 500, video frame 44100 takes sound frame 22050. A sound
        // stops at its end time, at the end of the mix or when its samples run out, whichever
        // comes first.
        for (size_t frame = start; frame < end && from + frame - start < samples.size() / kChannels; ++frame) {
            for (int channel = 0; channel < kChannels; ++channel)
                mix[frame * kChannels + channel] += samples[(from + frame - start) * kChannels + channel];
        }
    }
    std::vector<int16_t> out(mix.size());
    std::ranges::transform(mix, out.begin(),
                           [](int32_t v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); });
    return out;
}

CBaseObj::CBaseObj() : m_pImpl(std::make_unique<Impl>()) {}

CBaseObj::~CBaseObj() {
    m_pImpl->FinishTemp();
}

void CBaseObj::Open(const std::filesystem::path& tempFile) {
    m_pImpl->tempFile = tempFile;
}

void CBaseObj::SetFrameRate(int framesPerSecond) {
    // Ignored once the encoder runs, because its time base is built from the rate.
    if (framesPerSecond > 0 && !m_pImpl->output) m_pImpl->frameRate = framesPerSecond;
}

void CBaseObj::SetFormat(int width, int height, int bitsPerPixel) {
    // A refused format leaves the earlier one in force.
    if (m_pImpl->output || bitsPerPixel != 32 || width <= 0 || height <= 0) return;
    m_pImpl->width = width;
    m_pImpl->height = height;
}

void CBaseObj::StopCapture() {
    m_pImpl->capturing = false;
    m_pImpl->FinishTemp();
}

bool CBaseObj::AddFrame(ByteView frame) {
    Impl& p = *m_pImpl;
    // At 800 by 600 a frame must have exactly 1,920,000 bytes.
    if (!p.capturing || p.failed || frame.size() != static_cast<size_t>(p.width) * p.height * 4) return false;
    if (!p.output && !p.StartEncoder()) {
        LogError(kSite, "cannot start the video %s", p.tempFile.string());
        p.failed = true;
        // Otherwise FinishTemp would write a trailer to a file that may have no header.
        p.output.reset();
        return false;
    }
    // The encoder may still refer to the last picture's buffer, so the picture needs one of its
    // own before it is overwritten.
    if (av_frame_make_writable(p.picture.get()) < 0) return false;
    // The frame comes bottom row first: read it from its last row upwards.
    const int stride = p.width * 4;
    // At 800 by 600 the stride is 3200 and the last row starts at byte 3200 * 599 = 1,916,800; the
    // negative stride then steps back to byte 0.
    const uint8_t* rows[] = {frame.data() + static_cast<size_t>(stride) * (p.height - 1)};
    const int strides[] = {-stride};
    sws_scale(p.scaler.get(), rows, strides, 0, p.height, p.picture->data, p.picture->linesize);
    p.picture->pts = p.nextPts++;
    if (avcodec_send_frame(p.encoder.get(), p.picture.get()) < 0) return false;
    return p.WritePackets(*p.encoder, *p.output, *p.stream, false);
}

void CBaseObj::SetDuration(uint32_t ms, uint32_t /*reserved*/) {
    m_pImpl->durationMs = ms;
}

void CBaseObj::AddSoundFile(std::string name, uint64_t startMs, uint64_t endMs, uint64_t offsetMs,
                            uint64_t /*lengthMs*/) {
    if (endMs > startMs) m_pImpl->sounds.push_back({std::move(name), startMs, endMs, offsetMs});
}

bool CBaseObj::Save(const std::filesystem::path& file) {
    Impl& p = *m_pImpl;
    // The temporary file needs its trailer, and must be closed, before it is read back.
    p.FinishTemp();
    AVFormatContext* rawInput = nullptr;
    if (avformat_open_input(&rawInput, p.tempFile.string().c_str(), nullptr, nullptr) < 0) {
        LogError(kSite, "cannot read %s", p.tempFile.string());
        return false;
    }
    InputPtr input(rawInput);
    if (avformat_find_stream_info(input.get(), nullptr) < 0 || input->nb_streams < 1) return false;
    OutputPtr output = CreateAvi(file);
    if (!output) return false;
    AVStream* video = avformat_new_stream(output.get(), nullptr);
    AVStream* audio = avformat_new_stream(output.get(), nullptr);
    if (!video || !audio || avcodec_parameters_copy(video->codecpar, input->streams[0]->codecpar) < 0) return false;
    // 0 lets the muxer choose the tag instead of taking over the input's.
    video->codecpar->codec_tag = 0;
    video->time_base = input->streams[0]->time_base;
    AVCodecParameters& sound = *audio->codecpar;
    sound.codec_type = AVMEDIA_TYPE_AUDIO;
    sound.codec_id = AV_CODEC_ID_PCM_S16LE;
    sound.sample_rate = kSampleRate;
    av_channel_layout_default(&sound.ch_layout, kChannels);
    sound.bits_per_coded_sample = 16;
    sound.block_align = kChannels * 2;
    sound.bit_rate = int64_t{kSampleRate} * kChannels * 16;
    audio->time_base = {1, kSampleRate};
    if (avformat_write_header(output.get(), nullptr) < 0) {
        LogError(kSite, "cannot write %s", file.string());
        return false;
    }

    // The sound goes in pieces of one frame each, so that it lies beside the picture that it belongs to.
    const std::vector<int16_t> mix = p.Mix();
    // Counted in samples, not frames: at 20 pictures a second, 2205 frames or 4410 samples.
    const size_t piece = static_cast<size_t>(kSampleRate / p.frameRate) * kChannels;
    size_t written = 0;
    std::unique_ptr<AVPacket, PacketCloser> packet(av_packet_alloc());
    // Continues from `written` in whole pieces until `upTo` is reached; the last piece of the mix
    // may be shorter.
    const auto writeSound = [&](size_t upTo) {
        while (written < std::min(upTo, mix.size())) {
            const size_t count = std::min(piece, mix.size() - written);
            std::unique_ptr<AVPacket, PacketCloser> chunk(av_packet_alloc());
            if (av_new_packet(chunk.get(), static_cast<int>(count * sizeof(int16_t))) < 0) return false;
            std::memcpy(chunk->data, &mix[written], count * sizeof(int16_t));
            // `written` counts the samples of both channels but the time base counts frames:
            // sample 4410 is time 2205.
            chunk->pts = chunk->dts = static_cast<int64_t>(written / kChannels);
            chunk->duration = static_cast<int64_t>(count / kChannels);
            chunk->stream_index = audio->index;
            if (av_interleaved_write_frame(output.get(), chunk.get()) < 0) return false;
            written += count;
        }
        return true;
    };
    size_t frames = 0;
    bool ok = true;
    while (ok && av_read_frame(input.get(), packet.get()) >= 0) {
        if (packet->stream_index == 0) {
            // The sound up to the end of this picture's span goes in ahead of the picture.
            ok = writeSound((frames + 1) * piece);
            av_packet_rescale_ts(packet.get(), input->streams[0]->time_base, video->time_base);
            packet->stream_index = video->index;
            // The old byte position belongs to the temporary file.
            packet->pos = -1;
            ok = ok && av_interleaved_write_frame(output.get(), packet.get()) >= 0;
            ++frames;
        }
        av_packet_unref(packet.get());
    }
    // Sound that outlasts the pictures follows here.
    ok = ok && writeSound(mix.size());
    // The trailer call stands first in the expression so that it is made even after a failed
    // write.
    ok = av_write_trailer(output.get()) >= 0 && ok;
    if (!ok) LogError(kSite, "cannot write %s", file.string());
    return ok;
}
