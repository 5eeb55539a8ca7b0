/*
 * Prepares its single handle, then has CSysMusic fill it, decoded at once or streamed as the
 * options say. The volume is read from the effect manager when a sound is prepared and again when
 * it is resumed, so a later change does not reach a sound already playing.
 */
#include "sound/SoundPlayer.h"

#include "sound/SoundEffectMgr.h"
#include "sound/SysMusic.h"

namespace {

int VolumeFor(bool asSample) {
    const auto* sounds = CSoundEffectMgr::TryGet();
    if (!sounds) return CSoundEffectMgr::kDefaultVolume;
    return asSample ? sounds->GetEffectVolume() : sounds->GetBgmVolume();
}

}  // namespace

void CSoundPlayer::Play(std::string_view path, Options options) {
    Prepare(options);
    if (options.asSample) CSysMusic::PlaySound(path, m_handle, options.loop, options.paused);
    else CSysMusic::PlayStream(path, m_handle, options.loop, options.paused);
}

void CSoundPlayer::PlayMusicFile(std::string_view path, const MusicFileKey& key, Options options) {
    // A sample skips the deciphering, so the key is not used.
    if (options.asSample) return Play(path, options);
    Prepare(options);
    // Streamed, since decoding a whole song first would stall the frame.
    auto music = std::make_shared<const Bytes>(CSysMusic::Decrypt(path, key));
    CSysMusic::PlayStreamFromMemory(std::move(music), path, m_handle, options.loop, options.paused);
}

void CSoundPlayer::Resume() {
    // The mark is not cleared, so each later call replays the sound too. A sound that was started
    // unpaused is left alone.
    if (!m_bStartedPaused) return;
    m_handle.SetVolume(VolumeFor(true));
    CSysMusic::Replay(m_handle);
}

// Must run before the sound is started: the old one is dropped before the volume changes, and the
// new one takes its volume from the handle.
void CSoundPlayer::Prepare(const Options& options) {
    m_handle.Release();
    m_handle.SetVolume(VolumeFor(options.asSample));
    m_bStartedPaused = options.paused;
}
