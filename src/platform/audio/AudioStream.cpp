/*
 * Plays a decoder's sound through an OpenAL source that is fed by a short queue of chunks. Refill
 * retires the chunks that have played, decodes new ones and starts the source; the output calls it
 * again and again until it returns false. Each method that others call enters the output first, so
 * a loopback device mixes up to the present before anything changes.
 */
#include "platform/audio/AudioStream.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/Decoder.h"

namespace {

constexpr size_t kChunkFrames = 4096;
constexpr size_t kQueuedChunks = 4;

/// OpenAL places only mono sounds, and by angle; so every sound goes to it as stereo with its balance applied.
void ToPannedStereo(const int16_t* in, size_t frames, int channels, float pan, int16_t* out) {
    // The balance only turns the far side down: a pan of 0.5 gives left 0.5 and right 1, a pan of
    // -1 gives left 1 and right 0. For mono, `channels - 1` is 0 and both sides read the same
    // sample.
    const float left = std::min(1.0f, 1 - pan);
    const float right = std::min(1.0f, 1 + pan);
    for (size_t frame = 0; frame < frames; ++frame, in += channels) {
        *out++ = static_cast<int16_t>(in[0] * left);
        *out++ = static_cast<int16_t>(in[channels - 1] * right);
    }
}

}  // namespace

CAudioStream::CAudioStream(std::shared_ptr<CAudioOutput> output, IAudioDecoder& decoder, const Settings& settings)
    : m_pOutput(std::move(output)),
      m_decoder(decoder),
      m_settings(settings),
      m_nQueueStart(settings.startFrame),
      m_nQueueEnd(settings.startFrame) {
    // Needs no lock, as the output does not know the stream yet. The decoder is only referred to
    // and must outlive the stream.
    m_decoder.Seek(settings.startFrame);
    const auto lock = m_pOutput->Enter();
    alGenSources(1, &m_nSource);
    if (m_nSource == 0) return;
    alSourcei(m_nSource, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(m_nSource, AL_GAIN, settings.volume);
    if (Refill()) m_pOutput->Add(this);
}

CAudioStream::~CAudioStream() {
    // Released at the end of the body, before the members go: if `m_pOutput` is the last
    // reference, the output's destructor takes the same lock.
    const auto lock = m_pOutput->Enter();
    m_pOutput->Remove(this);
    ReleaseSource();
}

void CAudioStream::SetVolume(float volume) {
    const auto lock = m_pOutput->Enter();
    if (m_nSource != 0) alSourcef(m_nSource, AL_GAIN, volume);
}

uint64_t CAudioStream::Progress() {
    const auto lock = m_pOutput->Enter();
    // With no source the sound counts as played to its end.
    if (m_nSource == 0) return m_decoder.GetFrameCount();
    // A source that has run dry reports offset 0, so its state must be read after the offset.
    const int offset = SourceValue(AL_SAMPLE_OFFSET);
    // The offset counts from the first queued chunk: with 8192 frames retired after a start at 0,
    // offset 100 is frame 8292. A looping sound keeps counting past its length.
    return SourceValue(AL_SOURCE_STATE) == AL_PLAYING ? m_nQueueStart + offset : m_nQueueEnd;
}

bool CAudioStream::Refill() {
    const bool running = SourceValue(AL_SOURCE_STATE) == AL_PLAYING;
    // Played chunks must leave before alSourcePlay, or a source that had run dry would play them
    // again.
    for (int played = SourceValue(AL_BUFFERS_PROCESSED); played > 0; --played) RetireChunk();
    while (m_queue.size() < kQueuedChunks && QueueChunk()) {
    }
    if (m_queue.empty()) {
        ReleaseSource();
        return false;
    }
    if (!running) alSourcePlay(m_nSource);
    return true;
}

bool CAudioStream::QueueChunk() {
    const PcmFormat format = m_decoder.GetFormat();
    std::array<int16_t, kChunkFrames * 2> decoded;
    size_t frames = 0;
    for (bool rewound = false; frames < kChunkFrames;) {
        const auto room =
            std::span(decoded).subspan(frames * format.channels, (kChunkFrames - frames) * format.channels);
        const size_t read = m_decoder.Read(room);
        frames += read;
        // An empty read means the end. A looping sound then goes back to 0, but a second empty
        // read in a row gives up, so a sound without frames cannot spin here. A loop of 10000
        // frames fills its third chunk with 1808 frames from the end and 2288 from the start.
        if (read == 0 && (!m_settings.loop || rewound)) break;
        rewound = read == 0;
        if (rewound) m_decoder.Seek(0);
    }
    if (frames == 0) return false;

    std::array<int16_t, kChunkFrames * 2> stereo;
    ToPannedStereo(decoded.data(), frames, format.channels, m_settings.pan, stereo.data());
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // OpenAL copies the samples, so the local array may go.
    alBufferData(buffer, AL_FORMAT_STEREO16, stereo.data(), static_cast<ALsizei>(frames * 2 * sizeof(int16_t)),
                 format.rate);
    alSourceQueueBuffers(m_nSource, 1, &buffer);
    m_queue.push_back({buffer, frames});
    m_nQueueEnd += frames;
    return true;
}

void CAudioStream::RetireChunk() {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(m_nSource, 1, &buffer);
    alDeleteBuffers(1, &buffer);
    // OpenAL hands back the oldest buffer first, which matches the front of `m_queue`.
    m_nQueueStart += m_queue.front().frames;
    m_queue.pop_front();
}

void CAudioStream::ReleaseSource() {
    if (m_nSource == 0) return;
    alSourceStop(m_nSource);
    // The source goes first, because a buffer that is still queued on one cannot be deleted.
    alDeleteSources(1, &m_nSource);
    m_nSource = 0;
    for (const Chunk& chunk : m_queue) alDeleteBuffers(1, &chunk.buffer);
    m_queue.clear();
}

int CAudioStream::SourceValue(int property) const {
    ALint value = 0;
    alGetSourcei(m_nSource, property, &value);
    return value;
}
