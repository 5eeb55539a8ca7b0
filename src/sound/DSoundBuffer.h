#pragma once

#include <memory>

class CVoice;
struct Wave;

/// One key sample, held decoded so that it starts the moment its key is pressed. Levels are hundredths of a decibel.
class CDSoundBuffer {
public:
    /// Null unless the sample is 8-bit or 16-bit PCM, mono or stereo.
    static std::unique_ptr<CDSoundBuffer> LoadFromMemory(Wave sample);

    explicit CDSoundBuffer(std::unique_ptr<CVoice> voice);
    ~CDSoundBuffer();

    /// 0 is the sample's own level.
    void SetVolume(int level);
    /// Below 0 lowers the right side by that much, above 0 the left.
    void SetPan(int level);
    /// Once, from the start.
    void Play();
    void Stop();
    bool IsPlaying() const;

private:
    std::unique_ptr<CVoice> m_pVoice;
};

/// The levels for a chart event's volume and pan, each 1 to 16, under one of the player's volumes.
int KeySoundLevel(int volume, int masterVolume);
int KeySoundPan(int pan);
