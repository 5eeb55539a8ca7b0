#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>

#include "base/Bytes.h"
#include "base/Singleton.h"
#include "sound/PlaySE.h"
#include "sound/SoundHandle.h"
#include "sound/SoundTables.h"

class CDSoundBuffer;
struct Wave;

/// Plays the numbered effects, the voice, the screen music, the song's music and a chart's key samples, at the player's
/// volumes. Numbers out of range and missing files play nothing. It needs CSysMusic and CInstanceMgr. Main thread,
/// except where said.
class CSoundEffectMgr : public CSingleton<CSoundEffectMgr> {
public:
    static constexpr int kDefaultVolume = 127;
    /// Ids below this are a chart's first sample family, those from here on its second.
    static constexpr uint32_t kSecondFamilyBase = 1000;
    static constexpr uint32_t kKeySoundCount = 2000;

    CSoundEffectMgr();
    ~CSoundEffectMgr();

    /// After CSysMusic::Initialize. False if there is no sound device; all operations still work, unheard.
    bool Initialize();

    /// 0 to kMaxVolume. The screen music's applies at once, the others to what is started or loaded later.
    void SetBgmVolume(int volume);
    void SetEffectVolume(int volume);
    void SetMusicVolume(int volume);
    /// Any thread.
    int GetBgmVolume() const { return m_nBgmVolume; }
    int GetEffectVolume() const { return m_nEffectVolume; }
    int GetKeySoundVolume() const { return m_nEffectVolume; }
    int GetMusicVolume() const { return m_nMusicVolume; }

    /// Ten effects sound at once; the eleventh replaces the first.
    void PlaySE(int index, bool loop = false);
    void StopSE(StopScope scope);
    /// Stops the effect wherever it plays, whatever was started after it.
    void StopEffect(int index);
    bool IsEffectPlaying(int index) const;
    /// In whole seconds.
    uint32_t GetLastSELength() const { return m_nLastEffectSeconds; }
    void PlayPetSE(int petItemId, int variant);
    void PlayPetEmoteSE(int emote, int petItemId, int variant);

    /// Loops an effect on the voice channel.
    void PlayVoiceSE(int index);
    void StopVoice();
    /// Call it every frame: it plays the effect now and then, at random intervals.
    void PlayAmbientSE(int index);

    /// Read a group of effects into memory, so that a key press reads no file. Any thread.
    void PreloadPlayEffects();
    void PreloadBubbleEffects();
    void PreloadRoomEffects();
    /// Effects that are playing go on.
    void FreeEffectBuffers();
    /// Whether the effect's file is held in memory. Any thread.
    bool IsEffectPreloaded(int index) const;

    /// Starts the tune of a BgmKind, whatever is playing.
    void PlayBgm(int kind, bool loop);
    /// Call it every frame: it starts a tune when none is playing or a restart is wanted. False while the screen music
    /// is marked stopped, as it is at first.
    bool PlayScreenBgm(int kind = BgmKind::kLobby);
    /// Both also set or clear the stopped mark.
    void PauseBgm(bool pause);
    void StopBgm();
    bool IsBgmPlaying() const { return m_bgm.IsPlaying(); }
    /// Any thread.
    void SetBgmStopped(bool stopped) { m_bBgmStopped = stopped; }
    bool IsBgmStopped() const { return m_bBgmStopped; }
    /// Makes the next PlayScreenBgm start a new tune. Any thread.
    void SetRestartTune(bool restart) { m_bRestartTune = restart; }
    /// What most screens do on entry: no longer stopped, and a new tune. Any thread.
    void RequestNewTune() {
        SetBgmStopped(false);
        SetRestartTune(true);
    }

    /// Opens the song's music, paused. Also on a loader thread, while the main thread leaves the song's music alone.
    void LoadGameMusic(std::string_view path);
    void StartGameMusic();
    void StopGameMusic();
    /// From StartGameMusic to StopGameMusic.
    bool IsGameMusicRunning() const { return m_bGameMusicRunning; }
    /// In milliseconds.
    uint32_t GetGameMusicPosition() const { return m_gameMusic.GetPosition(); }
    uint32_t GetGameMusicLength() const { return m_gameMusic.GetLength(); }
    void SetGameMusicPosition(uint32_t ms) { m_gameMusic.SetPosition(ms); }
    /// In whole seconds.
    int GetGameMusicRemaining() const;

    /// Key samples; any thread. Loading fails, and empties the slot, unless the sample is PCM.
    bool LoadKeySound(uint32_t id, Wave sample);
    /// Restarts the sample. Volume and pan run from 1 to 16, and pan 8 is the centre. False for an empty slot.
    bool PlayKeySound(uint32_t id, int volume, int pan);
    /// False unless it was playing.
    bool StopKeySound(uint32_t id);
    void StopAllKeySounds();
    void ReleaseKeySounds();

private:
    static constexpr int kEffectChannels = 10;

    void StartEffect(int index, CSoundHandle& handle, bool loop);
    void Preload(int first, int last);
    void StartTune(int tune, bool loop);

    std::atomic<int> m_nBgmVolume = kDefaultVolume;
    std::atomic<int> m_nEffectVolume = kDefaultVolume;
    std::atomic<int> m_nMusicVolume = kDefaultVolume;

    std::array<CSoundHandle, kEffectChannels> m_effects;
    std::array<int, kEffectChannels> m_effectOnChannel{};  ///< The effect each channel last started.
    int m_nEffectTurn = -1;
    uint32_t m_nLastEffectSeconds = 0;

    CSoundHandle m_voice;
    CSoundHandle m_displacedVoice;  ///< Plays on under an ambient effect.
    uint32_t m_nAmbientStart;
    uint32_t m_nAmbientSeconds;

    CSoundHandle m_bgm;
    int m_nLastRandomTune = 0;
    std::atomic<bool> m_bRestartTune = false;
    std::atomic<bool> m_bBgmStopped = true;

    CSoundHandle m_gameMusic;
    bool m_bGameMusicRunning = false;

    mutable std::mutex m_mutex;  ///< Guards what loader threads fill: the two members below.
    std::map<int, std::shared_ptr<const Bytes>> m_effectBuffers;
    std::map<uint32_t, std::unique_ptr<CDSoundBuffer>> m_keySounds;
};
