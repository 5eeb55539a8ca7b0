/*
 * Holds the songs' scores as text and expands them into notes. ReadMeasures walks the letters of a
 * form, lets PhraseOf pick the phrase for each, and cuts it into measures that ReadNotes parses. A
 * score is found by its song's index in the catalogue, so both tables must keep the same order.
 * MidiNote turns the degrees that come out into pitches.
 */
#include "sample/music/Score.h"

#include <array>

#include "sample/music/Catalogue.h"

namespace {

// A catalogue song without a score here would get an empty form, which the check below rejects
// unless the song has no measures.
constexpr std::array<Score, kSampleSongs.size()> kScores = {{
    {.keyNote = 60,
     .form = "ivcd",
     .verse = {"1564", "3-5-5.35 5-2-2.23 3-6-6.53 4-3-1---"},
     .verseAnswer = {"1545", "3-5-5.35 5-7-7.65 6-4-6-8- 7---5---"},
     .chorus = {"4536", "6-8-8.68 9-7-5-.5 7-7.5-7- 8---6---"},
     .chorusAnswer = {"4511", "6-8-a-98 9-7-5-79 8-5.3-5- 8-----.."},
     .kick = "x...x...x...x...",
     .snare = "....x.......x...",
     .hat = "..x...x...x...xx",
     .chordRhythm = "x..x..x...x.x...",
     .bass = "1-.11-85"},
    {.keyNote = 65,
     .form = "ivcwcd",
     .verse = {"2516", "4.46.4.2 5-.7.5-- 3.35.3.1 6---..35"},
     .verseAnswer = {"2511", "6.68.6.4 5-.7.9-- 8-.5.3.5 1-----.."},
     .chorus = {"4325", "8--68-a- 9--75--- 6--46-8- 7--5--.5"},
     .chorusAnswer = {"4321", "8--68-a- 9--7a--- 9-8-6-7- 8-----.."},
     .kick = "x.....x.x.x.....",
     .snare = "....x.......x...",
     .hat = "x.x.x.xxx.x.x.xx",
     .chordRhythm = "x.....x...x..x..",
     .bass = "1--15-85"},
    {.keyNote = 62,
     .form = "ivwcdvwcdd",
     .verse = {"6415", "6.6.8.6. 4.6.8-6- 5.5.8.5. 7-5-2---"},
     .verseAnswer = {"6455", "6.6.8.6. a.8.6-8- 9.7.5.7. 9---7---"},
     .chorus = {"4566", "8-8.9-a- 9-7.5-7- a--8--6- 6---..68"},
     .chorusAnswer = {"4536", "a-a.b-a- 9-9.c-9- a-7-5-7- 6-----.."},
     .kick = "x...x...x...x...",
     .snare = "....x.......x...",
     .hat = "..x...x...x...x.",
     .chordRhythm = "..x...x...x...x.",
     .bass = "18181818"},
    {.keyNote = 67,
     .form = "ivwcdvcd",
     .verse = {"1625", "1-23-5-. 6-53-1-. 2-46-4-. 5-32----"},
     .verseAnswer = {"1641", "1-23-5-. 6-8a-8-. 6-8-6-5- 3---1---"},
     .chorus = {"6415", "a-9-8-68 8--6--56 5-3-5-8- 9-----.5"},
     .chorusAnswer = {"6451", "a-9-8-68 a--8--68 9-7-5-9- 8-----.."},
     .kick = "x...x...x...x..x",
     .snare = "....x.......x...",
     .hat = "x.xxx.xxx.xxx.xx",
     .chordRhythm = "x..x..x.x..x..x.",
     .bass = "1-.1-.15"},
}};

// Charts take their notes from the form but their measure count from the catalogue, so the two
// must agree: "ivcwcd" is 6 phrases of 4, thus 24 measures.
constexpr bool FormsFitTheCatalogue() {
    for (size_t i = 0; i < kScores.size(); ++i) {
        if (kScores[i].form.size() * kPhraseMeasures != static_cast<size_t>(kSampleSongs[i].measures)) return false;
    }
    return true;
}
static_assert(FormsFitTheCatalogue());

// Takes digits and lower-case letters: 'a' is 10 and 'c' is 12.
int Degree(char digit) {
    return digit <= '9' ? digit - '0' : digit - 'a' + 10;
}

std::pair<Section, Phrase> PhraseOf(const Score& score, char letter) {
    switch (letter) {
    case 'v': return {Section::Verse, score.verse};
    case 'w': return {Section::Verse, score.verseAnswer};
    case 'c': return {Section::Chorus, score.chorus};
    case 'd': return {Section::Chorus, score.chorusAnswer};
    // An introduction has the verse's chords under a silent melody. The blanks count, since
    // measures are found by position.
    default: return {Section::Introduction, {score.verse.chords, "........ ........ ........ ........"}};
    }
}

}  // namespace

const Score& ScoreOfSong(size_t index) {
    return kScores.at(index);
}

// Reads the first eight characters and ignores the rest, so the tail of a longer phrase will do; a
// shorter text throws. "3-5-5.35" gives notes at steps 0, 2, 4, 6 and 7, the first two of length
// 2. A '-' before the measure's first note throws too, so a note can't be held across measures.
std::vector<ScoreNote> ReadNotes(std::string_view measure) {
    std::vector<ScoreNote> notes;
    for (int step = 0; step < kStepsPerMeasure; ++step) {
        const char sign = measure.at(step);
        if (sign == '-') ++notes.at(notes.size() - 1).length;
        else if (sign != '.') notes.push_back({step, 1, Degree(sign)});
    }
    return notes;
}

std::vector<ScoreMeasure> ReadMeasures(const Score& score) {
    std::vector<ScoreMeasure> measures;
    for (const char letter : score.form) {
        const auto [section, phrase] = PhraseOf(score, letter);
        for (int i = 0; i < kPhraseMeasures; ++i) {
            // Eight steps and a blank: the third measure starts at character 18.
            const auto melody = ReadNotes(phrase.melody.substr(i * (kStepsPerMeasure + 1)));
            measures.push_back({section, Degree(phrase.chords.at(i)), melody});
        }
    }
    return measures;
}

// The degree must be at least 1, as 0 would index before the scale. Degree 10 over key note 60 is
// one octave and a third: 60 + 12 + 4 = 76.
int MidiNote(int keyNote, int degree) {
    constexpr int kMajorScale[] = {0, 2, 4, 5, 7, 9, 11};
    return keyNote + (degree - 1) / 7 * 12 + kMajorScale[(degree - 1) % 7];
}
