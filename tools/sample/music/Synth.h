#pragma once

#include <array>
#include <map>
#include <tuple>
#include <vector>

#include "sound/WaveFormat.h"

/// One channel, from -1 to 1.
using Signal = std::vector<float>;

/// A sum of harmonics that die away, the higher ones sooner. Times are seconds.
struct Timbre {
    std::array<float, 8> harmonics;
    float attack;
    float decay;    ///< Of the fundamental, per second.
    float damping;  ///< Further decay for each harmonic above it.
    float release;
    float detune = 0;  ///< Of a second voice, as a fraction of the pitch.
};

namespace Timbres {

inline constexpr Timbre kLead = {{1, .42f, .38f, .16f, .18f, .08f, .08f, .04f}, .006f, 1.2f, .9f, .09f, .004f};
inline constexpr Timbre kPiano = {{1, .45f, .14f, .12f, .03f, .03f}, .004f, 2.6f, 2.2f, .14f, .0015f};
inline constexpr Timbre kBell = {{1, .1f, .04f, .32f, 0, 0, 0, .08f}, .002f, 6, 3, .16f};
inline constexpr Timbre kPad = {{1, .4f, .2f, .1f, .05f}, .18f, .25f, .1f, .3f, .006f};
inline constexpr Timbre kBass = {{1, .62f, .34f, .2f, .1f, .06f}, .004f, 1.8f, 2.6f, .035f};
inline constexpr Timbre kBuzz = {{1, 0, .4f, 0, .22f, 0, .12f}, .004f, 2, .4f, .04f};

}  // namespace Timbres

/// Makes single sounds at one sample rate.
class CSynth {
public:
    explicit CSynth(int rate) : m_nRate(rate) {}

    /// Made once for each timbre, pitch and length.
    const Signal& Note(const Timbre& timbre, int midiNote, double seconds);
    /// A sine that slides from one frequency towards another while it dies away.
    Signal Sweep(double fromHz, double toHz, double slideSeconds, double seconds) const;
    /// Noise that dies away; brightness runs from 0 (a rumble) to 1 (a hiss).
    Signal Noise(double seconds, float brightness, double attack = 0.001) const;

private:
    size_t Frames(double seconds) const { return static_cast<size_t>(seconds * m_nRate); }
    void AddPartial(Signal& signal, double hz, double amplitude, double decay) const;
    void Fade(Signal& signal, double in, double out) const;

    int m_nRate;
    std::map<std::tuple<const Timbre*, int, size_t>, Signal> m_notes;
};

/// Adds sounds up on one or two channels, growing as needed.
class CMix {
public:
    CMix(int rate, int channels) : m_nRate(rate), m_nChannels(channels) {}

    /// Pan runs from -1 to 1.
    void Add(const Signal& signal, double startSeconds, float gain, float pan = 0);
    /// Cuts or pads to this length.
    void SetLength(double seconds);
    /// 16 bits, with peaks rounded off.
    Wave ToWave() const;

private:
    int m_nRate;
    int m_nChannels;
    std::vector<float> m_samples;
};

Bytes ToWavFile(const Wave& wave);
Bytes ToOggFile(const Wave& wave);
