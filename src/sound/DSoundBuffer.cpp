/*
 * Plays one decoded PCM sample through a voice. Volumes and pans arrive in hundredths of a decibel
 * and become linear factors on their way to the voice; the two free functions at the end bring a
 * chart's small numbers onto that scale first.
 */
#include "sound/DSoundBuffer.h"

#include <cmath>

#include "platform/audio/Voice.h"
#include "sound/WaveFormat.h"

namespace {

// 2000 is 20 dB per tenfold amplitude, in hundredths: -600 gives about 0.5 and 0 gives 1.
float Amplitude(int level) {
    return std::pow(10.0f, static_cast<float>(level) / 2000);
}

/// 100 percent is level 0, and each percent is 0.3 dB.
int PercentToLevel(double percent) {
    return static_cast<int>(std::floor(-30 * (100 - percent)));
}

}  // namespace

std::unique_ptr<CDSoundBuffer> CDSoundBuffer::LoadFromMemory(Wave sample) {
    const WaveFormat& stored = sample.format;
    if (stored.tag != WaveFormat::kPcmTag) return nullptr;
    const PcmFormat format{stored.channels, static_cast<int>(stored.samplesPerSecond), stored.bitsPerSample};
    auto voice = CVoice::FromPcm({format, std::move(sample.data)});
    return voice ? std::make_unique<CDSoundBuffer>(std::move(voice)) : nullptr;
}

CDSoundBuffer::CDSoundBuffer(std::unique_ptr<CVoice> voice) : m_pVoice(std::move(voice)) {}

CDSoundBuffer::~CDSoundBuffer() = default;

void CDSoundBuffer::SetVolume(int level) {
    m_pVoice->SetVolume(Amplitude(level));
}

void CDSoundBuffer::SetPan(int level) {
    // -600 becomes about -0.5 and 600 about 0.5.
    m_pVoice->SetPan(level < 0 ? Amplitude(level) - 1 : 1 - Amplitude(-level));
}

void CDSoundBuffer::Play() {
    m_pVoice->Play();
}

void CDSoundBuffer::Stop() {
    m_pVoice->Stop();
}

bool CDSoundBuffer::IsPlaying() const {
    return m_pVoice->IsPlaying();
}

// At volume 16, master 255 is 100 percent and level 0; master 127 is 49.8 percent and level -1506.
int KeySoundLevel(int volume, int masterVolume) {
    constexpr double kLoudest = 16 * 255;
    return PercentToLevel(100.0 * volume * masterVolume / kLoudest);
}

// Pan 8 gives 0, pan 1 gives -2625 and pan 16 gives 3000.
int KeySoundPan(int pan) {
    constexpr double kCentre = 8;
    return PercentToLevel(100 * pan / kCentre);
}
