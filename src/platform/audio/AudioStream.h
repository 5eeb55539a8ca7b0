#pragma once

#include <cstdint>
#include <deque>
#include <memory>

class CAudioOutput;
class IAudioDecoder;

/// One unbroken run of a sound on an output, from construction to destruction; private to the audio layer. Only the
/// stream reads its decoder meanwhile.
class CAudioStream {
public:
    struct Settings {
        uint64_t startFrame;
        bool loop;
        float volume;
        float pan;
    };

    CAudioStream(std::shared_ptr<CAudioOutput> output, IAudioDecoder& decoder, const Settings& settings);
    ~CAudioStream();
    CAudioStream(const CAudioStream&) = delete;
    CAudioStream& operator=(const CAudioStream&) = delete;

    void SetVolume(float volume);
    /// The frame that is being mixed, counting every lap of a loop.
    uint64_t Progress();

    /// For the output, which holds the lock. False once the sound has ended and its source is given back.
    bool Refill();

private:
    struct Chunk {
        unsigned buffer;
        size_t frames;
    };

    bool QueueChunk();
    void RetireChunk();
    void ReleaseSource();
    int SourceValue(int property) const;

    std::shared_ptr<CAudioOutput> m_pOutput;
    IAudioDecoder& m_decoder;
    Settings m_settings;
    unsigned m_nSource = 0;
    std::deque<Chunk> m_queue;
    uint64_t m_nQueueStart;  ///< The first frame of the oldest chunk.
    uint64_t m_nQueueEnd;
};
