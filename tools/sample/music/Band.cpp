/*
 * Renders a written score into a wave, measure by measure. Play moves the clock m_fNow to the
 * start of each measure, and the drum, chord, bass and melody parts place their sounds relative to
 * it. Each part asks m_synth for a sound and adds it to the one shared mix, m_mix. After the last
 * measure come a closing chord and the cut to the final length.
 */
#include "sample/music/Band.h"

#include "sample/music/Catalogue.h"
#include "sample/music/Synth.h"

namespace {

constexpr int kDanceRate = 44100;
constexpr int kLoungeRate = 22050;
constexpr int kOctave = 12;
constexpr double kTailSeconds = SampleSong::kTailMs / 1000.0;

/// Moves a note by octaves into the octave that starts at `lowest`.
int Fold(int note, int lowest) {
    // The remainder of a negative number is negative in C++, hence the second one. Fold(50, 55)
    // has remainder -5, which becomes 7 and gives 62.
    return lowest + ((note - lowest) % kOctave + kOctave) % kOctave;
}

class CBand {
public:
    CBand(const Score& score, int bpm, bool dance)
        : m_score(score),
          m_bDance(dance),
          m_fStep(30.0 / bpm),
          m_fDrumGain(dance ? 1 : 0.4f),
          m_synth(dance ? kDanceRate : kLoungeRate),
          m_mix(dance ? kDanceRate : kLoungeRate, dance ? 2 : 1) {}

    // For one call per object, since the mix keeps what was added. The score must have at least
    // one measure, as the ending takes the last one's chord.
    Wave Play() {
        const std::vector<ScoreMeasure> measures = ReadMeasures(m_score);
        for (int number = 0; number < std::ssize(measures); ++number) {
            m_fNow = number * kStepsPerMeasure * m_fStep;
            PlayDrums(number, measures[number].section);
            PlayChords(measures[number]);
            // In the dance arrangement the bass waits until the third measure; in the lounge one
            // it plays from the start.
            if (number >= 2 || !m_bDance) PlayBass(measures[number].chord);
            PlayMelody(measures[number]);
        }
        // The loop leaves the clock at the start of the last measure, and the ending belongs after
        // it.
        m_fNow += kStepsPerMeasure * m_fStep;
        PlayEnding(measures.back().chord);
        m_mix.SetLength(m_fNow + kTailSeconds);
        return m_mix.ToWave();
    }

private:
    // Each character lasts half a step, and those at odd places are softer. "x.xx" sounds at 0, 1
    // and 1.5 steps, the last at 0.6 of the gain. A lone "x" plays a sound once, at the start of
    // the measure.
    void Strike(std::string_view rhythm, const Signal& sound, float gain, float pan = 0) {
        for (size_t i = 0; i < rhythm.size(); ++i) {
            const float accent = i % 2 == 0 ? 1 : 0.6f;
            if (rhythm[i] == 'x') m_mix.Add(sound, m_fNow + static_cast<double>(i) * m_fStep / 2, gain * accent, pan);
        }
    }

    void PlayDrums(int number, Section section) {
        Strike(m_score.kick, m_kick, 0.52f * m_fDrumGain);
        Strike(m_score.hat, m_hat, 0.15f * m_fDrumGain, 0.35f);
        // The first measure has only kick and hat. This also keeps the crash below from marking
        // it, though 0 is the start of a phrase.
        if (number == 0) return;
        const bool fill = m_bDance && number % kPhraseMeasures == kPhraseMeasures - 1;
        const std::string_view snare = fill ? "....x.....x.xxxx" : m_score.snare;
        Strike(snare, m_snareWires, 0.3f * m_fDrumGain, -0.1f);
        Strike(snare, m_snareSkin, 0.2f * m_fDrumGain);
        if (m_bDance && number % kPhraseMeasures == 0)
            Strike("x", m_crash, section == Section::Chorus ? 0.16f : 0.1f, -0.4f);
    }

    /// The chord's three notes, kept close together so that chords move smoothly.
    std::array<int, 3> Triad(int chord) const {
        // Each note is folded on its own into 55 to 66, so the root need not be the lowest: 60,
        // 64, 67 becomes 60, 64, 55.
        constexpr int kLowest = 55;
        const auto note = [&](int above) { return Fold(MidiNote(m_score.keyNote, chord + above), kLowest); };
        return {note(0), note(2), note(4)};
    }

    int BassNote(int chord, int degree) const {
        constexpr int kLowest = 34;
        const int root = MidiNote(m_score.keyNote, chord);
        // Only the root is folded, into 34 to 45, and the interval is added afterwards. Folding
        // every note would break the bass line's shape where it crosses the octave. Degree 1 is
        // the root itself.
        return Fold(root, kLowest) + MidiNote(m_score.keyNote, chord + degree - 1) - root;
    }

    void PlayChords(const ScoreMeasure& measure) {
        const std::array<int, 3> triad = Triad(measure.chord);
        const bool chorus = measure.section == Section::Chorus;
        float pan = -0.5f;
        for (const int note : triad) {
            // The pad takes the opposite side from the piano's same note, so the outer notes of
            // the chord are heard on both sides.
            Strike("x", m_synth.Note(Timbres::kPad, note, kStepsPerMeasure * m_fStep), chorus ? 0.075f : 0.05f, -pan);
            Strike(m_score.chordRhythm, m_synth.Note(Timbres::kPiano, note, m_fStep * 0.7), m_bDance ? 0.11f : 0.06f,
                   pan);
            pan += 0.5f;
        }
        if (measure.section == Section::Verse) return;
        for (int step = 0; step < kStepsPerMeasure; ++step) {
            // Runs through the three chord notes over and over, two octaves up, changing sides at
            // every step.
            const Signal& bell = m_synth.Note(Timbres::kBell, triad[step % triad.size()] + 2 * kOctave, m_fStep);
            m_mix.Add(bell, m_fNow + step * m_fStep, chorus ? 0.05f : 0.11f, step % 2 ? 0.6f : -0.6f);
        }
    }

    void PlayBass(int chord) {
        for (const ScoreNote& note : ReadNotes(m_score.bass)) {
            const Signal& sound =
                m_synth.Note(Timbres::kBass, BassNote(chord, note.degree), note.length * m_fStep * 0.85);
            m_mix.Add(sound, m_fNow + note.step * m_fStep, m_bDance ? 0.38f : 0.26f);
        }
    }

    void PlayMelody(const ScoreMeasure& measure) {
        const Timbre& timbre = m_bDance ? Timbres::kLead : Timbres::kPiano;
        for (const ScoreNote& note : measure.melody) {
            // Melody degrees count from the key, unlike those of the bass, which count from the
            // chord.
            const int pitch = MidiNote(m_score.keyNote, note.degree);
            const double start = m_fNow + note.step * m_fStep;
            // Ends 0.15 of a step early, so that repeated notes stay apart. At 120 bpm a step is
            // 0.25 s, and a note of one step lasts 0.2125 s.
            const double seconds = (note.length - 0.15) * m_fStep;
            const Signal& sound = m_synth.Note(timbre, pitch, seconds);
            m_mix.Add(sound, start, 0.33f);
            // Two echoes, a dotted eighth apart.
            m_mix.Add(sound, start + 1.5 * m_fStep, 0.07f, -0.8f);
            m_mix.Add(sound, start + 3 * m_fStep, 0.03f, 0.8f);
            if (measure.section == Section::Chorus) {
                m_mix.Add(m_synth.Note(Timbres::kBell, pitch + kOctave, seconds), start, 0.12f, 0.3f);
            }
        }
    }

    void PlayEnding(int chord) {
        // 0.72 s of the 0.9 s tail, which leaves 0.18 s after the notes before the mix ends.
        constexpr double kHeld = kTailSeconds * 0.8;
        Strike("x", m_kick, 0.52f * m_fDrumGain);
        Strike("x", m_crash, 0.16f * m_fDrumGain);
        Strike("x", m_synth.Note(Timbres::kBass, BassNote(chord, 1), kHeld), 0.3f);
        for (const int note : Triad(chord)) Strike("x", m_synth.Note(Timbres::kPiano, note + kOctave, kHeld), 0.17f);
    }

    const Score& m_score;
    bool m_bDance;
    double m_fStep;
    float m_fDrumGain;
    double m_fNow = 0;  ///< The start of the measure being played.
    // Must stay above the drum sounds: members are initialized in the order of declaration, and
    // those are made with this synth.
    CSynth m_synth;
    CMix m_mix;
    Signal m_kick = m_synth.Sweep(190, 50, 0.022, 0.36);
    Signal m_snareSkin = m_synth.Sweep(290, 185, 0.015, 0.14);
    Signal m_snareWires = m_synth.Noise(0.2, 0.6f);
    Signal m_hat = m_synth.Noise(0.07, 1);
    Signal m_crash = m_synth.Noise(1.8, 0.95f);
};

}  // namespace

Wave Perform(const Score& score, int bpm, Arrangement arrangement) {
    return CBand(score, bpm, arrangement == Arrangement::Dance).Play();
}
