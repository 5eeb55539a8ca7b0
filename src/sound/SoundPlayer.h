#pragma once

#include <string_view>

#include "sound/SoundHandle.h"

struct MusicFileKey;

/// Plays one sound at a time for its owner, and falls silent when it goes: song previews, voice lines, house music.
/// Any thread, one at a time.
class CSoundPlayer {
public:
    struct Options {
        bool loop = false;
        bool paused = false;    ///< Only prepares the sound, for Resume.
        bool asSample = false;  ///< Decoded at once and at the effect volume, not streamed at the screen music's.
    };

    /// `player.Play("SE\\MAN_0.wav", {.asSample = true})`
    void Play(std::string_view path, Options options);
    /// Plays an enciphered music file (see CSysMusic::Decrypt); a sample is played from `path` as it is.
    void PlayMusicFile(std::string_view path, const MusicFileKey& key, Options options);
    /// Plays a prepared sound from its start, as often as it is called.
    void Resume();
    void Stop() { m_handle.Stop(); }
    bool IsPlaying() const { return m_handle.IsPlaying(); }

private:
    void Prepare(const Options& options);

    CSoundHandle m_handle;
    bool m_bStartedPaused = false;
};
