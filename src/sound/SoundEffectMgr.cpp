/*
 * Routes each kind of sound to its own handle: effects to a ring of channels, the voice and its
 * displaced predecessor to a pair, and the screen music and the song's music to one each. Effects
 * go through StartEffect, which prefers a preloaded file to the one on disk, and screen tunes
 * through StartTune, which also announces the title. Key samples lie apart in a map of decoded
 * buffers. One mutex covers that map and the preloaded files, since loader threads fill both; the
 * handles have no lock.
 */
#include "sound/SoundEffectMgr.h"

#include "base/Random.h"
#include "platform/FileSystem.h"
#include "sound/DSoundBuffer.h"
#include "sound/EffectFiles.h"
#include "sound/SysMusic.h"
#include "sound/WaveFormat.h"
#include "system/InstanceMgr.h"

namespace {

constexpr uint32_t kFirstAmbientSpreadSeconds = 20;
constexpr uint32_t kAmbientSpreadSeconds = 30;

// Gives 0 to spread - 1, so spread must not be 0.
uint32_t RandomSeconds(uint32_t spread) {
    return (SharedRandom() >> 17) % spread;
}

int RandomLobbyTune() {
    return kFirstLobbyTune + static_cast<int>(SharedRandom() % kLobbyTuneCount);
}

bool IsEffect(int index) {
    return index >= 0 && index < kEffectCount;
}

std::string EffectPath(int index) {
    return std::string(kEffectFolder).append(kEffectFiles[index]);
}

}  // namespace

void PlaySE(int index, bool loop) {
    if (auto* sounds = CSoundEffectMgr::TryGet()) sounds->PlaySE(index, loop);
}

void StopSE(StopScope scope) {
    if (auto* sounds = CSoundEffectMgr::TryGet()) sounds->StopSE(scope);
}

CSoundEffectMgr::CSoundEffectMgr()
    : m_nAmbientStart(LocalTime().Now()), m_nAmbientSeconds(RandomSeconds(kFirstAmbientSpreadSeconds)) {
    // A new handle plays at full volume, so the default has to be passed on to it here.
    SetBgmVolume(kDefaultVolume);
}

CSoundEffectMgr::~CSoundEffectMgr() = default;

bool CSoundEffectMgr::Initialize() {
    return CSysMusic::Get().HasDevice();
}

void CSoundEffectMgr::SetBgmVolume(int volume) {
    m_nBgmVolume = volume;
    m_bgm.SetVolume(volume);
}

void CSoundEffectMgr::SetEffectVolume(int volume) {
    m_nEffectVolume = volume;
}

void CSoundEffectMgr::SetMusicVolume(int volume) {
    m_nMusicVolume = volume;
}

void CSoundEffectMgr::PlaySE(int index, bool loop) {
    // Cleared first, so that a number out of range reports a length of 0 and not that of the
    // effect before.
    m_nLastEffectSeconds = 0;
    if (!IsEffect(index)) return;
    // The turn starts at -1, so the first effect takes channel 0; after channel 9 it comes round
    // to 0 again.
    m_nEffectTurn = (m_nEffectTurn + 1) % kEffectChannels;
    m_effectOnChannel[m_nEffectTurn] = index;
    StartEffect(index, m_effects[m_nEffectTurn], loop);
    m_nLastEffectSeconds = m_effects[m_nEffectTurn].GetLengthSeconds();
}

void CSoundEffectMgr::StopSE(StopScope scope) {
    if (scope == StopScope::All) {
        for (CSoundHandle& effect : m_effects) effect.Stop();
        StopVoice();
    } else if (m_nEffectTurn >= 0) {
        m_effects[m_nEffectTurn].Stop();
    }
}

// Unused channels also carry the number 0, but their handles are empty, so stopping them does
// nothing.
void CSoundEffectMgr::StopEffect(int index) {
    for (int channel = 0; channel < kEffectChannels; ++channel) {
        if (m_effectOnChannel[channel] == index) m_effects[channel].Stop();
    }
}

bool CSoundEffectMgr::IsEffectPlaying(int index) const {
    for (int channel = 0; channel < kEffectChannels; ++channel) {
        // A channel keeps its number after its effect has ended, so the number alone does not show
        // that it plays.
        if (m_effectOnChannel[channel] == index && m_effects[channel].IsPlaying()) return true;
    }
    return false;
}

void CSoundEffectMgr::PlayPetSE(int petItemId, int variant) {
    PlaySE(PetVoiceEffect(petItemId, variant));
}

void CSoundEffectMgr::PlayPetEmoteSE(int emote, int petItemId, int variant) {
    if (const auto effect = PetEmoteEffect(emote, petItemId, variant)) PlaySE(*effect);
}

void CSoundEffectMgr::PlayVoiceSE(int index) {
    if (IsEffect(index)) StartEffect(index, m_voice, true);
}

void CSoundEffectMgr::StopVoice() {
    m_voice.Stop();
    m_displacedVoice.Stop();
}

void CSoundEffectMgr::PlayAmbientSE(int index) {
    const uint32_t now = LocalTime().Now();
    // Unsigned subtraction stays right when the millisecond clock wraps round. The seconds are cut
    // to whole ones and must exceed the wait: a wait of 16 ends 17000 ms after the start.
    if (!IsEffect(index) || (now - m_nAmbientStart) / 1000 <= m_nAmbientSeconds) return;
    // StartEffect releases the handle it is given, so a voice that still plays is moved aside
    // first and goes on. Whatever was in the other handle comes back in exchange and is released.
    if (m_voice.IsPlaying()) std::swap(m_voice, m_displacedVoice);
    StartEffect(index, m_voice, false);
    m_nAmbientStart = now;
    // The effect's own length is part of the wait, so the random gap counts from about its end: 4
    // seconds of sound and a draw of 12 make 16.
    m_nAmbientSeconds = m_voice.GetLengthSeconds() + RandomSeconds(kAmbientSpreadSeconds);
}

// Holding a share of the preloaded bytes lets FreeEffectBuffers empty the map on another thread
// meanwhile. The lock ends before the sound is opened, so loaders do not wait for that.
void CSoundEffectMgr::StartEffect(int index, CSoundHandle& handle, bool loop) {
    std::shared_ptr<const Bytes> preloaded;
    {
        const std::lock_guard lock(m_mutex);
        if (const auto found = m_effectBuffers.find(index); found != m_effectBuffers.end()) preloaded = found->second;
    }
    // Released before the volume is set, or the old sound would change its loudness; set before
    // the start, because the new sound takes its volume from the handle.
    handle.Release();
    handle.SetVolume(m_nEffectVolume);
    if (preloaded) CSysMusic::PlayStreamFromMemory(std::move(preloaded), EffectPath(index), handle, loop, false);
    else CSysMusic::PlayStream(EffectPath(index), handle, loop, false);
}

void CSoundEffectMgr::PreloadPlayEffects() {
    Preload(216, 227);
}

void CSoundEffectMgr::PreloadBubbleEffects() {
    Preload(264, 268);
}

void CSoundEffectMgr::PreloadRoomEffects() {
    Preload(272, 281);
}

// Both ends are included. Each file is read before the lock is taken, so a key press on the main
// thread does not wait for the disk.
void CSoundEffectMgr::Preload(int first, int last) {
    for (int index = first; index <= last; ++index) {
        auto file = FileSystem::Read(EffectPath(index));
        const std::lock_guard lock(m_mutex);
        // A file that cannot be read leaves a null entry, which IsEffectPreloaded reports as false
        // and StartEffect answers by opening the path.
        m_effectBuffers[index] = file ? std::make_shared<const Bytes>(std::move(*file)) : nullptr;
    }
}

void CSoundEffectMgr::FreeEffectBuffers() {
    const std::lock_guard lock(m_mutex);
    m_effectBuffers.clear();
}

bool CSoundEffectMgr::IsEffectPreloaded(int index) const {
    const std::lock_guard lock(m_mutex);
    const auto found = m_effectBuffers.find(index);
    return found != m_effectBuffers.end() && found->second;
}

void CSoundEffectMgr::PlayBgm(int kind, bool loop) {
    const auto fixed = FixedTuneOfKind(kind);
    StartTune(fixed ? *fixed : RandomLobbyTune(), loop);
}

bool CSoundEffectMgr::PlayScreenBgm(int kind) {
    if (m_bBgmStopped) return false;
    // Takes and clears the wish in one step, so a request from another thread is not lost between
    // the two. It stands before IsPlaying because a wanted restart must get past a tune that still
    // plays. While the music is marked stopped this is not reached, and the wish stays pending.
    if (!m_bRestartTune.exchange(false) && m_bgm.IsPlaying()) return true;

    auto tune = FixedTuneOfKind(kind);
    if (!tune) {
        // Draws again until the tune differs from the last random one, which ends only if there
        // are at least two lobby tunes. The initial 0 is no lobby tune, so the first draw is
        // accepted.
        do {
            tune = RandomLobbyTune();
        } while (*tune == m_nLastRandomTune);
        m_nLastRandomTune = *tune;
    }
    StartTune(*tune, false);
    // The ambient wait becomes the tune's length, still counted from the last ambient effect.
    m_nAmbientSeconds = m_bgm.GetLengthSeconds();
    return true;
}

// The old tune goes first, so an unknown number leaves silence and the title on show unchanged.
void CSoundEffectMgr::StartTune(int tune, bool loop) {
    m_bgm.Release();
    if (TuneFile(tune).empty()) return;
    CSysMusic::PlayStream(TuneFile(tune), m_bgm, loop, false);
    NowPlaying& nowPlaying = CSysMusic::Get().GetNowPlaying();
    nowPlaying.tune = tune;
    nowPlaying.Announce(LocalTime().Now());
}

void CSoundEffectMgr::PauseBgm(bool pause) {
    if (pause) m_bgm.Pause();
    else m_bgm.Resume();
    // A paused tune counts as playing, but a wanted restart would replace it; the mark keeps
    // PlayScreenBgm from doing so.
    m_bBgmStopped = pause;
}

void CSoundEffectMgr::StopBgm() {
    m_bgm.Stop();
    m_bBgmStopped = true;
}

void CSoundEffectMgr::LoadGameMusic(std::string_view path) {
    CSysMusic::PlayStream(path, m_gameMusic, false, true);
    // The music is still paused, so nothing is heard at the volume the handle had before.
    m_gameMusic.SetVolume(m_nMusicVolume);
}

void CSoundEffectMgr::StartGameMusic() {
    m_bGameMusicRunning = true;
    m_gameMusic.Resume();
}

void CSoundEffectMgr::StopGameMusic() {
    m_gameMusic.Stop();
    m_bGameMusicRunning = false;
}

int CSoundEffectMgr::GetGameMusicRemaining() const {
    // Both are cut to whole seconds before the subtraction: 90900 ms of music at 10100 ms gives 90
    // - 10 = 80.
    return static_cast<int>(m_gameMusic.GetLengthSeconds() - m_gameMusic.GetPositionSeconds());
}

bool CSoundEffectMgr::LoadKeySound(uint32_t id, Wave sample) {
    if (id >= kKeySoundCount) return false;
    // Decoded before the lock is taken, so that keys can sound while a chart loads.
    auto buffer = CDSoundBuffer::LoadFromMemory(std::move(sample));
    const std::lock_guard lock(m_mutex);
    m_keySounds.erase(id);
    // The old sample is erased even if the new one failed. A null buffer never enters the map,
    // which is why the key sound methods use an entry without checking it.
    return buffer && m_keySounds.emplace(id, std::move(buffer)).second;
}

// The lock is held to the end, or a loader could destroy the buffer while it is in use. Pan and
// volume are set between Stop and Play, so the sample does not start with those of the last press.
bool CSoundEffectMgr::PlayKeySound(uint32_t id, int volume, int pan) {
    const std::lock_guard lock(m_mutex);
    const auto slot = m_keySounds.find(id);
    if (slot == m_keySounds.end()) return false;
    CDSoundBuffer& buffer = *slot->second;
    buffer.Stop();
    buffer.SetPan(KeySoundPan(pan));
    // Id 999 follows the effect volume, id 1000 the music volume.
    buffer.SetVolume(KeySoundLevel(volume, id < kSecondFamilyBase ? GetKeySoundVolume() : GetMusicVolume()));
    buffer.Play();
    return true;
}

bool CSoundEffectMgr::StopKeySound(uint32_t id) {
    const std::lock_guard lock(m_mutex);
    const auto slot = m_keySounds.find(id);
    if (slot == m_keySounds.end() || !slot->second->IsPlaying()) return false;
    slot->second->Stop();
    return true;
}

void CSoundEffectMgr::StopAllKeySounds() {
    const std::lock_guard lock(m_mutex);
    for (const auto& slot : m_keySounds) slot.second->Stop();
}

void CSoundEffectMgr::ReleaseKeySounds() {
    const std::lock_guard lock(m_mutex);
    m_keySounds.clear();
}
