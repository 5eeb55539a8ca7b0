/*
 * Owns an OpenAL device with its context and keeps the streams on it supplied with data. Enter is
 * the gate to all of it: it takes the shared lock, makes this context current and, on loopback,
 * mixes what is due. A real device is refilled by its feeder thread, a loopback device between the
 * blocks it mixes.
 */
#include "platform/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <chrono>

#include "platform/Clock.h"
#include "platform/audio/AudioStream.h"

namespace {

constexpr auto kFeedPeriod = std::chrono::milliseconds(20);
constexpr uint64_t kMixBlockFrames = 1024;

// The current context belongs to the whole process, so all outputs share one lock.
std::mutex g_openAlMutex;

std::mutex g_currentMutex;
std::shared_ptr<CAudioOutput> g_current;

std::shared_ptr<CAudioOutput> MakeOutput(ALCdevice* device, const ALCint* attributes, bool loopback) {
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (context) return std::make_shared<CAudioOutput>(device, context, loopback);
    // Without a context no CAudioOutput takes over the device, so it is closed here.
    alcCloseDevice(device);
    return nullptr;
}

}  // namespace

std::shared_ptr<CAudioOutput> CAudioOutput::OpenDevice() {
    // Songs are recorded at this rate. Converted to another, they would drift from their charts by 3 ms a minute.
    constexpr ALCint kAttributes[] = {ALC_FREQUENCY, CAudioCapture::kRate, 0};
    return MakeOutput(alcOpenDevice(nullptr), kAttributes, false);
}

std::shared_ptr<CAudioOutput> CAudioOutput::OpenLoopback() {
    // clang-format off
    constexpr ALCint kAttributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_FREQUENCY, CAudioCapture::kRate,
        ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
        0,
    };
    // clang-format on
    return MakeOutput(alcLoopbackOpenDeviceSOFT(nullptr), kAttributes, true);
}

std::shared_ptr<CAudioOutput> CAudioOutput::Current() {
    const std::lock_guard lock(g_currentMutex);
    return g_current;
}

void CAudioOutput::SetCurrent(std::shared_ptr<CAudioOutput> output) {
    const std::lock_guard lock(g_currentMutex);
    // The previous output leaves in the parameter, which is destroyed after the lock is released;
    // its destructor, which may wait for a thread, thus runs outside the lock.
    g_current.swap(output);
}

CAudioOutput::CAudioOutput(ALCdevice* device, ALCcontext* context, bool loopback)
    : m_pDevice(device), m_pContext(context), m_bLoopback(loopback), m_nStartMicros(Clock::NowMicros()) {
    // Started in the body, when all the members that Feed uses are ready.
    if (!loopback) m_feeder = std::jthread([this](const std::stop_token& stop) { Feed(stop); });
}

CAudioOutput::~CAudioOutput() {
    // Stops and joins the feeder. This must come before the lock, which the feeder needs to finish
    // its round.
    m_feeder = {};
    const std::lock_guard lock(g_openAlMutex);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_pContext);
    alcCloseDevice(m_pDevice);
}

std::unique_lock<std::mutex> CAudioOutput::Enter() {
    std::unique_lock lock(g_openAlMutex);
    if (alcGetCurrentContext() != m_pContext) alcMakeContextCurrent(m_pContext);
    if (m_bLoopback) MixUpToNow();
    return lock;
}

void CAudioOutput::RefillStreams() {
    // A stream that returns false has ended and released its source, so its pointer is dropped.
    std::erase_if(m_streams, [](CAudioStream* stream) { return !stream->Refill(); });
}

void CAudioOutput::Feed(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        auto lock = Enter();
        RefillStreams();
        // The lock is free during the wait. The predicate stays false, so only the period's end or
        // a stop request ends it.
        m_wake.wait_for(lock, stop, kFeedPeriod, [] { return false; });
    }
}

void CAudioOutput::MixUpToNow() {
    // A clock that reads earlier than the start counts as no time, where the subtraction would
    // wrap.
    const uint64_t elapsed = std::max(Clock::NowMicros(), m_nStartMicros) - m_nStartMicros;
    // Taken from the whole elapsed time, so rounding does not add up: 100,000 microseconds make
    // 4410 frames, mixed as four blocks of 1024 and one of 314.
    const uint64_t due = elapsed * CAudioCapture::kRate / 1'000'000;
    while (m_nMixedFrames < due) {
        const uint64_t frames = std::min(due - m_nMixedFrames, kMixBlockFrames);
        const size_t filled = m_mixed.size();
        m_mixed.resize(filled + frames);
        alcRenderSamplesSOFT(m_pDevice, &m_mixed[filled], static_cast<ALCsizei>(frames));
        m_nMixedFrames += frames;
        RefillStreams();
    }
}
