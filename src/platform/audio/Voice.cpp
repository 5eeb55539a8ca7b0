/*
 * Plays one sound by keeping a state and an anchor frame, from which the position is worked out.
 * While the voice runs, progress comes from the stream if an output exists and from the clock if
 * not. Play, pause, seek and stop all end in HoldAt, which drops the stream and moves the anchor;
 * RunFrom then starts a new stream on the same decoder.
 */
#include "platform/audio/Voice.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <string>

#include "base/Log.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioStream.h"
#include "platform/audio/Decoder.h"

namespace {

std::unique_ptr<CVoice> MakeVoice(std::unique_ptr<IAudioDecoder> decoder) {
    // An empty sound is refused because RunFrom and GetPositionMs take remainders by the frame
    // count.
    if (!decoder || decoder->GetFrameCount() == 0) return nullptr;
    return std::make_unique<CVoice>(std::move(decoder));
}

/// The game may ask for a sound many times, as for a click's: its refusal is logged the first time.
void LogRefusal(std::string_view name, std::string_view reason) {
    static std::mutex mutex;
    static std::set<std::string, std::less<>> logged;
    const std::lock_guard lock(mutex);
    if (logged.emplace(name).second) LogError("CVoice::FromMemory", "%s: %s", name, reason);
}

uint32_t FramesToMs(uint64_t frames, int rate) {
    // Half the rate is added to round to the nearest: at 44100, 20 frames give 0 ms and 30 give 1
    // ms.
    return static_cast<uint32_t>((frames * 1000 + rate / 2) / rate);
}

}  // namespace

std::unique_ptr<CVoice> CVoice::FromFile(std::string_view name, Loading loading) {
    auto file = FileSystem::Read(name);
    return file ? FromMemory(std::make_shared<const Bytes>(std::move(*file)), loading, name) : nullptr;
}

std::unique_ptr<CVoice> CVoice::FromMemory(std::shared_ptr<const Bytes> file, Loading loading, std::string_view name) {
    if (!file) return nullptr;
    const bool vorbis = AsText(*file).starts_with("OggS");
    std::unique_ptr<IAudioDecoder> decoder;
    try {
        // The WAV reader copies its samples out, so the file may go afterwards; the Vorbis decoder
        // reads from the file as it plays and shares ownership.
        decoder = vorbis ? OpenVorbis(std::move(file)) : OpenWav(*file);
    } catch (const CBadInput& error) {
        LogRefusal(name, error.what());
        return nullptr;
    }
    // What nobody hears is never decoded.
    if (vorbis && loading == Loading::Sample && CAudioOutput::Current()) {
        // A sound that is damaged or too long gives nothing here and falls through to be decoded
        // while it plays.
        if (auto pcm = DecodeAll(*decoder)) return FromPcm(std::move(*pcm));
    }
    return MakeVoice(std::move(decoder));
}

std::unique_ptr<CVoice> CVoice::FromPcm(Pcm pcm) {
    return MakeVoice(OpenPcm(std::move(pcm)));
}

CVoice::CVoice(std::unique_ptr<IAudioDecoder> decoder) : m_pDecoder(std::move(decoder)) {}

// Defined where CAudioStream is complete. The stream is declared after the decoder and so
// destroyed before it, which matters because it holds a reference to it.
CVoice::~CVoice() = default;

void CVoice::Play(bool loop, bool paused) {
    m_bLoop = loop;
    if (paused) HoldAt(0, State::Paused);
    else RunFrom(0);
}

void CVoice::Stop() {
    HoldAt(0, State::Stopped);
}

void CVoice::SetPaused(bool paused) {
    if (!IsPlaying()) return;
    // Progress is read before HoldAt destroys the stream that supplies it.
    if (paused) HoldAt(Progress(), State::Paused);
    else if (m_state == State::Paused) RunFrom(m_nAnchorFrame);
}

bool CVoice::IsPlaying() const {
    // A sound that has run out keeps the Running state; only this comparison shows that it is
    // over.
    return m_state != State::Stopped && (m_bLoop || Progress() < m_pDecoder->GetFrameCount());
}

void CVoice::SetVolume(float volume) {
    m_fVolume = std::clamp(volume, 0.0f, 1.0f);
    if (m_pStream) m_pStream->SetVolume(m_fVolume);
}

void CVoice::SetPan(float pan) {
    pan = std::clamp(pan, -1.0f, 1.0f);
    // What is queued has the old balance in it.
    if (std::exchange(m_fPan, pan) != pan && m_pStream && IsPlaying()) RunFrom(Progress());
}

uint32_t CVoice::GetLengthMs() const {
    return FramesToMs(m_pDecoder->GetFrameCount(), m_pDecoder->GetFormat().rate);
}

uint32_t CVoice::GetPositionMs() const {
    const uint64_t length = m_pDecoder->GetFrameCount();
    const uint64_t progress = Progress();
    return FramesToMs(m_bLoop ? progress % length : std::min(progress, length), m_pDecoder->GetFormat().rate);
}

void CVoice::SeekMs(uint32_t position) {
    if (!IsPlaying()) return;
    // Widened first, since 100,000 ms at 44100 already overflows 32 bits.
    const uint64_t frame = uint64_t{position} * m_pDecoder->GetFormat().rate / 1000;
    if (m_state == State::Paused) HoldAt(frame, State::Paused);
    else RunFrom(frame);
}

uint64_t CVoice::Progress() const {
    if (m_state != State::Running) return m_nAnchorFrame;
    if (m_pStream) return m_pStream->Progress();
    // Should the clock read earlier than the anchor, this gives 0 instead of wrapping round to a
    // huge unsigned number.
    const uint64_t elapsed = std::max(Clock::NowMicros(), m_nAnchorMicros) - m_nAnchorMicros;
    return m_nAnchorFrame + elapsed * m_pDecoder->GetFormat().rate / 1'000'000;
}

void CVoice::RunFrom(uint64_t frame) {
    // HoldAt comes first so that the old stream is gone before the new one is built: both would
    // read the same decoder.
    HoldAt(m_bLoop ? frame % m_pDecoder->GetFrameCount() : frame, State::Running);
    m_nAnchorMicros = Clock::NowMicros();
    if (auto output = CAudioOutput::Current()) {
        const CAudioStream::Settings settings{m_nAnchorFrame, m_bLoop, m_fVolume, m_fPan};
        m_pStream = std::make_unique<CAudioStream>(std::move(output), *m_pDecoder, settings);
    }
}

void CVoice::HoldAt(uint64_t frame, State state) {
    m_pStream.reset();
    m_nAnchorFrame = frame;
    m_state = state;
}
