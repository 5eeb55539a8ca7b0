#pragma once

#include <AL/alc.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/audio/Audio.h"

class CAudioStream;

/// An OpenAL device and the streams that play on it; private to the audio layer. A real device is kept fed by a thread
/// of its own, so that a long frame is not heard. A loopback device mixes only when something looks at it, up to the
/// clock's time.
class CAudioOutput {
public:
    /// Null if it cannot be opened.
    static std::shared_ptr<CAudioOutput> OpenDevice();
    static std::shared_ptr<CAudioOutput> OpenLoopback();

    /// Where voices that start now are heard; may be null. Any thread.
    static std::shared_ptr<CAudioOutput> Current();
    static void SetCurrent(std::shared_ptr<CAudioOutput> output);

    CAudioOutput(ALCdevice* device, ALCcontext* context, bool loopback);
    ~CAudioOutput();
    CAudioOutput(const CAudioOutput&) = delete;
    CAudioOutput& operator=(const CAudioOutput&) = delete;

    /// To be held for every OpenAL call and for the operations below.
    [[nodiscard]] std::unique_lock<std::mutex> Enter();
    void Add(CAudioStream* stream) { m_streams.push_back(stream); }
    void Remove(CAudioStream* stream) { std::erase(m_streams, stream); }
    std::vector<CAudioCapture::Frame> TakeMixed() { return std::exchange(m_mixed, {}); }

private:
    void RefillStreams();
    void Feed(const std::stop_token& stop);
    void MixUpToNow();

    ALCdevice* m_pDevice;
    ALCcontext* m_pContext;
    bool m_bLoopback;
    std::vector<CAudioStream*> m_streams;

    uint64_t m_nStartMicros;
    uint64_t m_nMixedFrames = 0;
    std::vector<CAudioCapture::Frame> m_mixed;

    std::condition_variable_any m_wake;
    std::jthread m_feeder;
};
