#pragma once

#include <cstdint>
#include <memory>

class CVoice;

/// The loudest of the player's volumes; 0 is silent.
constexpr int kMaxVolume = 255;

/// Holds one sound at a time, which CSysMusic plays on it. Without a sound every operation does nothing or gives 0.
class CSoundHandle {
public:
    CSoundHandle();
    CSoundHandle(CSoundHandle&&) noexcept;
    CSoundHandle& operator=(CSoundHandle&&) noexcept;
    ~CSoundHandle();

    /// Also for the sounds to come: set it first, or their start may be heard at the old volume.
    void SetVolume(int volume);

    /// In milliseconds. A sound that has played to its end stays at its length; a stopped one is at 0.
    uint32_t GetLength() const;
    uint32_t GetPosition() const;
    void SetPosition(uint32_t ms);
    uint32_t GetLengthSeconds() const { return GetLength() / 1000; }
    uint32_t GetPositionSeconds() const { return GetPosition() / 1000; }

    /// A paused sound counts as playing.
    bool IsPlaying() const;
    void Pause();
    void Resume();
    void Stop();
    /// Stops the sound and forgets it.
    void Release();

private:
    friend class CSysMusic;

    std::unique_ptr<CVoice> m_pVoice;
    float m_fVolume = 1;
    bool m_bLoop = false;
};
