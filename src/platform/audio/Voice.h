#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/audio/Pcm.h"

class CAudioStream;
class IAudioDecoder;

/// One sound and its playing. It behaves alike with and without a device. Any thread, one at a time.
class CVoice {
public:
    enum class Loading {
        Sample,  ///< Decoded now, so that starting it costs nothing.
        Stream,  ///< Decoded while it plays.
    };

    /// WAV or Ogg Vorbis, told apart by content. Null if the sound is missing or cannot be played; the first time
    /// that a file of that name cannot, that is logged with the name and the reason.
    static std::unique_ptr<CVoice> FromFile(std::string_view name, Loading loading);
    /// `name` is the file's, for the log.
    static std::unique_ptr<CVoice> FromMemory(std::shared_ptr<const Bytes> file, Loading loading,
                                              std::string_view name);
    static std::unique_ptr<CVoice> FromPcm(Pcm pcm);

    explicit CVoice(std::unique_ptr<IAudioDecoder> decoder);
    ~CVoice();

    /// From the start, whatever it was doing.
    void Play(bool loop = false, bool paused = false);
    /// Also rewinds.
    void Stop();
    void SetPaused(bool paused);
    /// From Play until Stop or the end of the sound; a paused voice counts.
    bool IsPlaying() const;

    /// 0 to 1, as a factor of the amplitude.
    void SetVolume(float volume);
    /// -1 (left) to 1 (right). The other side fades and the near side stays, for mono and stereo sounds alike.
    void SetPan(float pan);

    uint32_t GetLengthMs() const;
    /// The length once the sound has played to its end.
    uint32_t GetPositionMs() const;
    /// Only while it is playing.
    void SeekMs(uint32_t position);

private:
    enum class State { Stopped, Paused, Running };

    /// Frames since the start of the sound, counting every lap of a loop.
    uint64_t Progress() const;
    void RunFrom(uint64_t frame);
    void HoldAt(uint64_t frame, State state);

    std::unique_ptr<IAudioDecoder> m_pDecoder;
    std::unique_ptr<CAudioStream> m_pStream;  ///< Null while nothing is heard.
    State m_state = State::Stopped;
    uint64_t m_nAnchorFrame = 0;
    uint64_t m_nAnchorMicros = 0;
    bool m_bLoop = false;
    float m_fVolume = 1;
    float m_fPan = 0;
};
