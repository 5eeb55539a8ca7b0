/*
 * Makes sounds from sines and noise and turns them into files. CSynth gives single signals as
 * floating-point samples, and CMix adds them up at their start times, gains and sides. Sums may go
 * beyond full scale until ToWave bends them back into 16 bits. The last two functions wrap such a
 * wave as WAV or encode it as Ogg Vorbis.
 */
#include "sample/music/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/Random.h"
#include "sound/bank/VorbisEncoder.h"

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
/// A sound that dies away over its length has fallen by e to this power at its end.
constexpr double kFall = 5;
// As a share of full scale, this is 80 decibels down.
constexpr double kInaudible = 1e-4;

}  // namespace

// Finished notes are kept and handed out by reference. The key holds the timbre's address, not its
// contents, so a timbre must stay in place and unchanged while the synthesizer is in use.
const Signal& CSynth::Note(const Timbre& timbre, int midiNote, double seconds) {
    Signal& note = m_notes[{&timbre, midiNote, Frames(seconds)}];
    if (!note.empty()) return note;
    // The release comes on top of the length asked for, so the closing fade doesn't eat into the
    // held note.
    note.resize(Frames(seconds + timbre.release));
    // Note 69 is the A of 440 Hz and 12 notes double the pitch, so 81 gives 880 Hz.
    const double pitch = 440 * std::exp2((midiNote - 69) / 12.0);
    for (size_t i = 0; i < timbre.harmonics.size(); ++i) {
        const double hz = pitch * static_cast<double>(i + 1);
        const double decay = timbre.decay + timbre.damping * static_cast<double>(i);
        AddPartial(note, hz, timbre.harmonics[i] * 0.5, decay);
        // A second, slightly mistuned partial beats against the first and makes the tone fuller.
        if (timbre.detune != 0) AddPartial(note, hz * (1 + timbre.detune), timbre.harmonics[i] * 0.2, decay);
    }
    Fade(note, timbre.attack, timbre.release);
    return note;
}

Signal CSynth::Sweep(double fromHz, double toHz, double slideSeconds, double seconds) const {
    Signal signal(Frames(seconds));
    double phase = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        const double time = static_cast<double>(i) / m_nRate;
        signal[i] = static_cast<float>(std::sin(phase) * std::exp(-kFall * time / seconds));
        // The phase is summed step by step, so the pitch can slide without a jump in the wave.
        // After slideSeconds about 37% of the way to the final pitch is left.
        phase += kTurn * (toHz + (fromHz - toHz) * std::exp(-time / slideSeconds)) / m_nRate;
    }
    Fade(signal, 0.001, seconds / 4);
    return signal;
}

Signal CSynth::Noise(double seconds, float brightness, double attack) const {
    Signal signal(Frames(seconds));
    CRand random;
    float low = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        const float white = 2.0f * static_cast<float>(random.Next()) / kRandMax - 1;
        // A simple low-pass filter: low follows the noise slowly, and white - low is the hiss it
        // misses. Brightness blends from the first at 0 to the second at 1.
        low += (white - low) * 0.35f;
        const double level = std::exp(-kFall * static_cast<double>(i) / static_cast<double>(signal.size()));
        signal[i] = std::lerp(low * 2, white - low, brightness) * static_cast<float>(level);
    }
    Fade(signal, attack, seconds / 4);
    return signal;
}

void CSynth::AddPartial(Signal& signal, double hz, double amplitude, double decay) const {
    // Partials near or above half the sample rate would fold back as false tones. At 22050 the
    // limit is 9922.5 Hz.
    if (hz > 0.45 * m_nRate) return;
    // A shrinking, turning vector: far cheaper than a sine and an exponential for each sample.
    const double shrink = std::exp(-decay / m_nRate);
    const double cos = shrink * std::cos(kTurn * hz / m_nRate);
    const double sin = shrink * std::sin(kTurn * hz / m_nRate);
    double x = amplitude, y = 0;
    // Amplitude shrinks along with the vector's length, so the loop can stop once the partial has
    // died away.
    for (size_t i = 0; i < signal.size() && amplitude > kInaudible; ++i, amplitude *= shrink) {
        signal[i] += static_cast<float>(y);
        // The exchange stores the new x but hands back the old one, which the new y needs.
        y = std::exchange(x, x * cos - y * sin) * sin + y * cos;
    }
}

// Fades are cut to the signal's length, and one of zero frames is skipped without a division. The
// second runs backwards from the last sample, which becomes exactly 0, so the sound ends without a
// click.
void CSynth::Fade(Signal& signal, double in, double out) const {
    const size_t inFrames = std::min(Frames(in), signal.size());
    const size_t outFrames = std::min(Frames(out), signal.size());
    for (size_t i = 0; i < inFrames; ++i) signal[i] *= static_cast<float>(i) / static_cast<float>(inFrames);
    for (size_t i = 0; i < outFrames; ++i) signal.rbegin()[i] *= static_cast<float>(i) / static_cast<float>(outFrames);
}

// Lengthens the mix where needed but doesn't shorten it. The start must not be negative.
void CMix::Add(const Signal& signal, double startSeconds, float gain, float pan) {
    const size_t start = std::lround(startSeconds * m_nRate);
    m_samples.resize(std::max(m_samples.size(), (start + signal.size()) * m_nChannels));
    for (int channel = 0; channel < m_nChannels; ++channel) {
        // Panning only weakens the far side: 0.5 leaves the right at full gain and halves the
        // left. A single channel ignores it.
        const float side = m_nChannels == 1 ? 1 : std::min(1.0f, channel == 0 ? 1 - pan : 1 + pan);
        float* out = m_samples.data() + start * m_nChannels;
        for (size_t i = 0; i < signal.size(); ++i) out[i * m_nChannels + channel] += signal[i] * gain * side;
    }
}

void CMix::SetLength(double seconds) {
    m_samples.resize(std::lround(seconds * m_nRate) * m_nChannels);
}

Wave CMix::ToWave() const {
    constexpr float kKnee = 0.7f;
    constexpr float kHeadroom = 0.18f;  // Short of full scale, since Vorbis overshoots.
    Wave wave{WaveFormat::ForPcm(m_nChannels, m_nRate, 16), Bytes(m_samples.size() * sizeof(int16_t))};
    for (size_t i = 0; i < m_samples.size(); ++i) {
        float level = std::abs(m_samples[i]);
        // Levels up to 0.7 pass unchanged; above that they bend smoothly towards 0.88, so 1.0
        // becomes about 0.87 and no sum can overflow the 16-bit sample.
        if (level > kKnee) level = kKnee + kHeadroom * std::tanh((level - kKnee) / kHeadroom);
        const auto sample = static_cast<int16_t>(std::copysign(level, m_samples[i]) * 32767);
        std::memcpy(&wave.data[i * sizeof sample], &sample, sizeof sample);
    }
    return wave;
}

Bytes ToWavFile(const Wave& wave) {
    // RIFF counts what follows its first 8 bytes: the word WAVE, the format chunk with its 8-byte
    // head, and the head of the data chunk.
    constexpr uint32_t kHeadSize = 4 + 8 + WaveFormat::kSize + 8;
    const auto dataSize = static_cast<uint32_t>(wave.data.size());
    CByteWriter file;
    file.WriteBytes(AsBytes("RIFF")).U32(kHeadSize + dataSize).WriteBytes(AsBytes("WAVEfmt ")).U32(WaveFormat::kSize);
    WriteRecord(file, wave.format);
    return file.WriteBytes(AsBytes("data")).U32(dataSize).WriteBytes(wave.data).Take();
}

Bytes ToOggFile(const Wave& wave) {
    constexpr float kQuality = 0.3f;
    return EncodeVorbis(wave, kQuality).value();
}
