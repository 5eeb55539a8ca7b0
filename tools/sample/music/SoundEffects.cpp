/*
 * Makes the game's numbered sound effects by synthesis. AddSoundEffects walks the numbers,
 * EffectOf gives the kind of each, and CFoley mixes it and returns a wave, which is encoded by the
 * file's extension. CFoley keeps one mix, which Make starts afresh, and one synthesizer, whose
 * finished notes are reused from effect to effect. Melodies are written in the notation of the
 * scores, one measure for each.
 */
#include <algorithm>
#include <set>

#include "base/Random.h"
#include "sample/Installation.h"
#include "sample/Modules.h"
#include "sample/music/Score.h"
#include "sample/music/Synth.h"
#include "sound/EffectFiles.h"

namespace {

constexpr int kRate = 22050;
// Degree 1 of the melodies, the C an octave above middle C, before a kind's transposition.
constexpr int kKeyNote = 72;
constexpr int kActorLines = 7;

// Each kind needs a case in Make, without which its wave would be empty.
enum class Effect {
    Chime,
    Click,
    Hover,
    Open,
    Close,
    Warning,
    Success,
    Failure,
    Fanfare,
    Ready,
    Voice,
    Drum,
    Boom,
    Roll,
    Tune
};

// Both ends belong to the range, so a single number has them equal.
struct EffectRange {
    int first, last;
    Effect effect;
};

/// The first range that holds a number says what it sounds like; the rest are chimes.
constexpr EffectRange kRanges[] = {
    {0, 2, Effect::Click},       {3, 3, Effect::Open},        {15, 15, Effect::Ready},     {16, 16, Effect::Click},
    {17, 17, Effect::Success},   {21, 21, Effect::Roll},      {22, 22, Effect::Fanfare},   {37, 38, Effect::Ready},
    {39, 65, Effect::Success},   {66, 66, Effect::Failure},   {67, 67, Effect::Hover},     {68, 68, Effect::Close},
    {69, 69, Effect::Open},      {70, 70, Effect::Boom},      {71, 73, Effect::Roll},      {76, 76, Effect::Ready},
    {78, 79, Effect::Fanfare},   {80, 81, Effect::Boom},      {82, 82, Effect::Warning},   {83, 83, Effect::Close},
    {84, 84, Effect::Roll},      {94, 94, Effect::Failure},   {96, 96, Effect::Boom},      {100, 100, Effect::Warning},
    {118, 120, Effect::Drum},    {150, 150, Effect::Fanfare}, {121, 190, Effect::Voice},   {193, 193, Effect::Click},
    {194, 194, Effect::Failure}, {196, 199, Effect::Success}, {200, 214, Effect::Drum},    {216, 217, Effect::Failure},
    {220, 223, Effect::Success}, {224, 225, Effect::Ready},   {226, 226, Effect::Open},    {227, 227, Effect::Close},
    {228, 229, Effect::Hover},   {230, 230, Effect::Close},   {231, 231, Effect::Open},    {232, 232, Effect::Click},
    {233, 233, Effect::Close},   {234, 234, Effect::Open},    {235, 235, Effect::Warning}, {236, 236, Effect::Click},
    {239, 239, Effect::Fanfare}, {240, 240, Effect::Success}, {241, 241, Effect::Hover},   {242, 242, Effect::Success},
    {249, 249, Effect::Hover},   {253, 253, Effect::Drum},    {256, 256, Effect::Fanfare}, {264, 266, Effect::Click},
    {268, 268, Effect::Boom},    {272, 272, Effect::Failure}, {274, 274, Effect::Tune},    {275, 275, Effect::Hover},
    {276, 276, Effect::Roll},    {277, 279, Effect::Tune},    {280, 280, Effect::Failure}, {281, 281, Effect::Success},
    {283, 284, Effect::Roll},    {285, 286, Effect::Fanfare}, {287, 287, Effect::Failure}, {294, 294, Effect::Click},
    {295, 295, Effect::Fanfare}, {298, 320, Effect::Voice},   {322, 323, Effect::Boom},    {324, 324, Effect::Fanfare},
    {325, 325, Effect::Failure}, {329, 330, Effect::Voice},   {331, 331, Effect::Roll},    {333, 333, Effect::Fanfare},
    {334, 334, Effect::Failure}, {335, 335, Effect::Roll},    {336, 342, Effect::Voice},   {346, 346, Effect::Warning},
    {348, 348, Effect::Fanfare},
};

// Order decides where ranges overlap: 150 is a fanfare because its entry stands before the voices
// from 121 to 190. Numbers in the gaps, such as 4, are chimes.
Effect EffectOf(int index) {
    for (const EffectRange& range : kRanges) {
        if (index >= range.first && index <= range.last) return range.effect;
    }
    return Effect::Chime;
}

/// Makes effects; a number varies each kind, so that neighbours can be told apart.
class CFoley {
public:
    Wave Make(Effect effect, int number) {
        // Drops the effect made before, which would otherwise sound under this one.
        m_mix = CMix(kRate, 1);
        // Gives 0, 2 or 4. Used as semitones it moves a melody by up to two whole tones; a drum
        // goes to 110, 200 or 290 Hz, and a tune's step shrinks from 0.28 to 0.24 or 0.2 seconds.
        const int shift = number % 3 * 2;
        switch (effect) {
        // Nine melodies, so chimes whose numbers are nine apart sound the same.
        case Effect::Chime: Play(Timbres::kBell, kChimes[number % std::size(kChimes)], 0.06, 0.4f); break;
        case Effect::Click: m_mix.Add(m_synth.Sweep(500, 1100 + 100 * shift, 0.015, 0.09), 0, 0.45f); break;
        case Effect::Hover: m_mix.Add(m_synth.Sweep(1300, 1600 + 100 * shift, 0.01, 0.04), 0, 0.15f); break;
        case Effect::Open: Swish(330, 990); break;
        case Effect::Close: Swish(880, 290); break;
        case Effect::Warning: Play(Timbres::kPiano, "6.4-....", 0.07, 0.5f); break;
        case Effect::Success: Play(Timbres::kBell, "358a-...", 0.05, 0.42f, shift); break;
        // Two octaves down, where the buzzing timbre growls.
        case Effect::Failure: Play(Timbres::kBuzz, "4-1--...", 0.06, 0.3f, -24); break;
        case Effect::Fanfare: Play(Timbres::kLead, "1358.58-", 0.11, 0.42f, -5); break;
        case Effect::Ready: Play(Timbres::kLead, "5..5..8-", 0.14, 0.42f, -12); break;
        case Effect::Voice: Babble(number); break;
        case Effect::Drum: Thump(110 + 45 * shift, 0.25, 0.05); break;
        case Effect::Boom: Thump(45, 0.7, 0.7); break;
        case Effect::Roll: Loop("89a989a9", 0.06, 0.14f); break;
        case Effect::Tune: Loop("1535648a", 0.28 - 0.02 * shift, 0.3f); break;
        }
        return m_mix.ToWave();
    }

private:
    // Eight characters each, as ReadNotes throws on fewer.
    static constexpr std::string_view kChimes[] = {"15-.....", "38-.....", "568-....", "85-.....", "235-....",
                                                   "6a-.....", "138-....", "a85-....", "59-....."};

    // The step is in seconds and the transposition in semitones. For "5..5..8-" at 0.14 and -12,
    // the notes start at 0, 0.42 and 0.84 seconds with pitches 67, 67 and 72, and the last is held
    // for 0.28.
    void Play(const Timbre& timbre, std::string_view melody, double step, float gain, int transpose = 0) {
        for (const ScoreNote& note : ReadNotes(melody)) {
            const int pitch = MidiNote(kKeyNote + transpose, note.degree);
            m_mix.Add(m_synth.Note(timbre, pitch, note.length * step), note.step * step, gain);
        }
    }

    void Loop(std::string_view melody, double step, float gain) {
        Play(Timbres::kBell, melody, step, gain);
        // Cuts off what rings on after the eighth step, so that a repeat falls on the beat: a roll
        // lasts exactly 0.48 seconds. Has to follow Play, since adding a note lengthens the mix.
        m_mix.SetLength(kStepsPerMeasure * step);
    }

    // A gliding tone under a breath of noise of the same length; the noise swells slowly, so the
    // tone is heard first.
    void Swish(double fromHz, double toHz) {
        m_mix.Add(m_synth.Sweep(fromHz, toHz, 0.06, 0.26), 0, 0.3f);
        m_mix.Add(m_synth.Noise(0.26, 0.4f, 0.08), 0, 0.14f);
    }

    // The pitch drops quickly from 2.2 times its final value, as a struck skin does: a boom falls
    // from 99 to 45 Hz. The noise is the stroke itself.
    void Thump(double hz, double seconds, double noiseSeconds) {
        m_mix.Add(m_synth.Sweep(hz * 2.2, hz, 0.02, seconds), 0, 0.6f);
        m_mix.Add(m_synth.Noise(noiseSeconds, 0.15f), 0, 0.3f);
    }

    /// A few sliding syllables.
    void Babble(int number) {
        // Seeded with the number, so that a voice comes out the same each time it is made.
        CRand random(number);
        // Seven base pitches from 220 to 640 Hz; number 10 gives 430.
        const int pitch = 220 + number % 7 * 70;
        // Two syllables for even numbers and three for odd ones. They start 0.11 seconds apart but
        // last 0.2, so they run into each other.
        for (int syllable = 0; syllable < 2 + number % 2; ++syllable) {
            // Both ends of the slide lie within an octave above the base. They are drawn in
            // separate statements because the order in which a call's arguments are evaluated is
            // not fixed.
            const int from = pitch + random.Next() % pitch;
            const int to = pitch + random.Next() % pitch;
            m_mix.Add(m_synth.Sweep(from, to, 0.04, 0.2), syllable * 0.11, 0.36f);
            // The same slide an octave higher and softer, as an overtone.
            m_mix.Add(m_synth.Sweep(from * 2, to * 2, 0.04, 0.2), syllable * 0.11, 0.14f);
        }
    }

    CSynth m_synth{kRate};
    CMix m_mix{kRate, 1};
};

}  // namespace

void AddSoundEffects(CInstallation& game) {
    CFoley foley;
    std::set<std::string_view> written;  // Some numbers share a file.
    for (int index = 0; index < kEffectCount; ++index) {
        const std::string_view file = kEffectFiles[index];
        // The lowest number that names a file decides its sound; later ones are skipped, whatever
        // their kind.
        if (!written.insert(file).second) continue;
        const Wave wave = foley.Make(EffectOf(index), index);
        game.AddLoose(std::string(kEffectFolder).append(file),
                      file.ends_with(".ogg") ? ToOggFile(wave) : ToWavFile(wave));
    }
    // A voice's pitch goes by its number modulo 7.
    for (int line = 0; line < kActorLines; ++line) {
        // Multiples of 7 keep the man at 220 Hz, and the 3 added below puts the woman at 430.
        // Lines differ in their slides and, by turns, in having two or three syllables.
        game.AddLoose(Format("SE\\MAN_%d.wav", line), ToWavFile(foley.Make(Effect::Voice, 7 * line)));
        game.AddLoose(Format("SE\\WOMAN_%d.wav", line), ToWavFile(foley.Make(Effect::Voice, 7 * line + 3)));
    }
}
