#pragma once

#include <string_view>
#include <vector>

/// Scores are written in eighths.
constexpr int kStepsPerMeasure = 8;
constexpr int kPhraseMeasures = 4;

/// Four measures. Notes and chords are degrees of the major scale, in hexadecimal: 1 is the key note, 8 its octave.
struct Phrase {
    std::string_view chords;  ///< One for each measure.
    std::string_view melody;  ///< A character for each step: '-' holds, '.' rests. A blank ends a measure.
};

struct Score {
    int keyNote;  ///< As a MIDI note.
    /// A letter for each phrase: i introduction, v verse, w its answer, c chorus, d its answer.
    std::string_view form;
    Phrase verse, verseAnswer, chorus, chorusAnswer;
    /// One measure in sixteenths, 'x' for a stroke.
    std::string_view kick, snare, hat, chordRhythm;
    /// One measure, written like a melody, with 1 as the chord's root.
    std::string_view bass;
};

enum class Section { Introduction, Verse, Chorus };

struct ScoreNote {
    int step, length, degree;
};

struct ScoreMeasure {
    Section section;
    int chord;
    std::vector<ScoreNote> melody;
};

/// Of kSampleSongs[index].
const Score& ScoreOfSong(size_t index);

std::vector<ScoreNote> ReadNotes(std::string_view measure);
std::vector<ScoreMeasure> ReadMeasures(const Score& score);
int MidiNote(int keyNote, int degree);
