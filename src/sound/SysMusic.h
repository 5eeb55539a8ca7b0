#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "base/Bytes.h"
#include "base/Singleton.h"
#include "sound/SoundHandle.h"

/// What the server sends to let the player hear an enciphered music file.
struct MusicFileKey {
    std::array<uint8_t, 8> key{};
    std::array<uint8_t, 512> head{};  ///< The file's first bytes, which the installation does not have.
};

/// The screen music's tune, for the labels that show its name for a while.
struct NowPlaying {
    static constexpr uint32_t kShownMs = 10000;

    int tune = 0;            ///< See TuneName in sound/SoundTables.h.
    uint32_t startTime = 0;  ///< Of the millisecond clock.
    bool changed = false;    ///< Cleared by the label once it has shown the name.
    bool announced = false;  ///< Cleared by the label once it has hidden the name again.

    /// Has the name shown afresh.
    void Announce(uint32_t now) {
        startTime = now;
        changed = announced = true;
    }
};

/// Opens the sound device and starts sounds on handles. A sound that cannot be read leaves its handle empty and is no
/// error. Main thread.
class CSysMusic : public CSingleton<CSysMusic> {
public:
    ~CSysMusic();

    /// False if there is no sound device; everything then plays unheard.
    bool Initialize();
    bool HasDevice() const { return m_bHasDevice; }

    /// Each replaces the handle's sound. A "sound" is decoded at once, a stream while it plays. Any thread, for a
    /// handle of its own.
    static void PlaySound(std::string_view path, CSoundHandle& handle, bool loop, bool paused);
    static void PlayStream(std::string_view path, CSoundHandle& handle, bool loop, bool paused);
    /// `name` is the file's, for the log.
    static void PlaySoundFromMemory(std::shared_ptr<const Bytes> file, std::string_view name, CSoundHandle& handle,
                                    bool loop, bool paused);
    static void PlayStreamFromMemory(std::shared_ptr<const Bytes> file, std::string_view name, CSoundHandle& handle,
                                     bool loop, bool paused);
    /// Plays the handle's sound again from its start.
    static void Replay(CSoundHandle& handle);

    /// Deciphers the ".vym" file beside `path`, saves the plain music as `path` and returns it. A missing or short file
    /// is a fatal error.
    static Bytes Decrypt(std::string_view path, const MusicFileKey& key);

    NowPlaying& GetNowPlaying() { return m_nowPlaying; }

private:
    static void Start(std::unique_ptr<CVoice> voice, CSoundHandle& handle, bool loop, bool paused);

    NowPlaying m_nowPlaying;
    bool m_bHasDevice = false;
};
