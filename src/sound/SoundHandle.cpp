/*
 * Forwards each operation to the voice if there is one. The volume belongs to the handle and not
 * to the voice, so it outlasts Release and CSysMusic gives it to the next sound.
 */
#include "sound/SoundHandle.h"

#include "platform/audio/Voice.h"

// Defined here because destroying or moving a voice needs the complete CVoice, which the header
// only declares.
CSoundHandle::CSoundHandle() = default;
CSoundHandle::CSoundHandle(CSoundHandle&&) noexcept = default;
CSoundHandle& CSoundHandle::operator=(CSoundHandle&&) noexcept = default;
CSoundHandle::~CSoundHandle() = default;

void CSoundHandle::SetVolume(int volume) {
    // 255 gives 1 and 127 about 0.498.
    m_fVolume = static_cast<float>(volume) / kMaxVolume;
    if (m_pVoice) m_pVoice->SetVolume(m_fVolume);
}

uint32_t CSoundHandle::GetLength() const {
    return m_pVoice ? m_pVoice->GetLengthMs() : 0;
}

uint32_t CSoundHandle::GetPosition() const {
    return m_pVoice ? m_pVoice->GetPositionMs() : 0;
}

void CSoundHandle::SetPosition(uint32_t ms) {
    if (m_pVoice) m_pVoice->SeekMs(ms);
}

bool CSoundHandle::IsPlaying() const {
    return m_pVoice && m_pVoice->IsPlaying();
}

void CSoundHandle::Pause() {
    if (m_pVoice) m_pVoice->SetPaused(true);
}

void CSoundHandle::Resume() {
    if (m_pVoice) m_pVoice->SetPaused(false);
}

void CSoundHandle::Stop() {
    if (m_pVoice) m_pVoice->Stop();
}

void CSoundHandle::Release() {
    m_pVoice.reset();
}
