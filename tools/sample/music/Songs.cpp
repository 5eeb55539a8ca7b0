/*
 * Puts the sample songs into the installation: tracks, previews, banks, charts, key files, song
 * lists and pictures. AddSongs runs AddMusic for each song on a thread of its own, as performing
 * and encoding are slow, and meanwhile adds charts and pictures itself. All of them share the one
 * installation, so AddLoose has to bear calls from several threads at once. AddScreenMusic is
 * separate and performs the same scores in other keys, tempos and forms for the tunes after the
 * tutorial's.
 */
#include <algorithm>
#include <future>

#include "base/Gbk.h"
#include "sample/Installation.h"
#include "sample/Modules.h"
#include "sample/music/Band.h"
#include "sample/music/Choreography.h"
#include "sample/music/Synth.h"
#include "sample/theme/Looks.h"
#include "sound/SoundTables.h"
#include "system/config/SongInfo.h"

namespace {

constexpr ChartFamily kFamilies[] = {ChartFamily::Normal, ChartFamily::MoveUp, ChartFamily::Drum,
                                     ChartFamily::SixKey, ChartFamily::Kelpo,  ChartFamily::NewLean};

// The other families have one chart for a song, whose key block then serves for both the keyboard
// and the mat.
bool HasMatCharts(ChartFamily family) {
    return family == ChartFamily::Normal || family == ChartFamily::SixKey;
}

/// Without its last four characters this is the music's name.
std::string ChartName(const SampleSong& song, bool forMat, std::string_view extension = "gn") {
    return Format("%s%s.%s", song.stem, forMat ? "T" : "K", extension);
}

// The game container begins with zeros and holds no key block, so the block goes into a file of
// its own.
void AddKey(CInstallation& game, const std::string& name, const SealedPayload& sealed) {
    game.AddLoose(name, Bytes(sealed.keyBlock.begin(), sealed.keyBlock.end()));
}

// A package has a slot for each step, and empty slots don't count. Background events are left out
// as well, since they lie on no lane.
uint32_t CountNotes(const ChartPackages& packages) {
    uint32_t count = 0;
    for (const ChartPackage& package : packages) {
        for (const NoteEvent event : package.events) count += event && Channel::IsLane(package.channel);
    }
    return count;
}

/// Adds one chart with its key block, and gives its entry for the song list.
CSongInfo AddChart(CInstallation& game, size_t index, ChartFamily family, bool forMat) {
    const SampleSong& song = kSampleSongs[index];
    ChartHeader header{.songId = song.id,
                       .tag = "gn",
                       .version = kPlainBankVersion,
                       .bpm = static_cast<float>(song.bpm),
                       .title = std::string(song.title),
                       .artist = "Tarvio乐队",
                       .chartMaker = "Tarvio"};
    ChartHeader::PerDifficulty<ChartPackages> packages;
    // Fills in what WriteChart leaves alone; the package counts and offsets are added there.
    for (int difficulty = 0; difficulty < std::ssize(packages); ++difficulty) {
        packages[difficulty] = Choreograph(ScoreOfSong(index), {family, difficulty, forMat});
        header.noteCounts[difficulty] = CountNotes(packages[difficulty]);
        header.measureCounts[difficulty] = song.measures;
        header.durations[difficulty] = song.Seconds();
        // Whole-number divisions: at 120 beats a minute the levels are 2, 6 and 10 for
        // difficulties 0, 1 and 2. A tempo of 50 or less would make the easiest level negative,
        // which the unsigned field can't hold.
        header.levels[difficulty] = static_cast<uint16_t>(1 + (song.bpm - 90) / 20 + difficulty * (song.bpm / 30));
    }
    const SealedPayload sealed = Seal(WriteChart(header, packages));

    // The Kelpo family is played both ways: from its bank, as "gn", and over a whole track, as "newGn".
    const std::string folder(FolderOf(family));
    if (family != ChartFamily::Normal) game.AddLoose(folder + ChartName(song, forMat, "newGn"), sealed.GameContainer());
    // Normal thus gets "gn" alone, Kelpo both files, and the rest "newGn" alone.
    if (family == ChartFamily::Normal || family == ChartFamily::Kelpo) {
        game.AddLoose(folder + ChartName(song, forMat), sealed.GameContainer());
    }
    // The tutorial's copy carries its key block in front of the chart.
    if (family == ChartFamily::Normal && !forMat) {
        game.AddLoose(std::string(kTutorialChartFolder) + ChartName(song, false), sealed.TutorialContainer());
    }
    if (!forMat) AddKey(game, StandInKeyFile(family, song.id, KeyBlockOf::KeyboardChart), sealed);
    // Both key files exist for every family in the end. Normal and SixKey write them in two calls,
    // one for each chart; the others write the same block twice in their single call.
    if (forMat || !HasMatCharts(family)) AddKey(game, StandInKeyFile(family, song.id, KeyBlockOf::MatChart), sealed);

    // Built last, because the header has its offsets and package counts only once WriteChart has
    // run.
    return {.fileName = ChartName(song, forMat),
            .danceFile = Format("%s.dps", song.stem),
            .icon = Format("%s.png", song.stem),
            .label = Format("%s.png", song.stem),
            .preview = Format("%s.ogg", song.stem),
            .variant = forMat ? 0 : CSongInfo::kKeyboardVariant,
            .header = header};
}

// The list keeps the order of the catalogue, with a song's keyboard chart before its mat chart.
// Four songs make eight entries for Normal and SixKey, and four for the others.
void AddFamily(CInstallation& game, ChartFamily family) {
    std::vector<CSongInfo> songs;
    for (size_t index = 0; index < kSampleSongs.size(); ++index) {
        songs.push_back(AddChart(game, index, family, false));
        if (HasMatCharts(family)) songs.push_back(AddChart(game, index, family, true));
    }
    CByteWriter list;
    CFieldIo(list).List<uint16_t>(songs);
    game.AddLoose(Format("%sSonglist.dat", FolderOf(family)), list.Take());
}

/// The last phrase, which loops on the beat.
Wave PreviewOf(const SampleSong& song, const Wave& music) {
    // Rounds to whole frames before turning them into bytes, so that a cut can't split a sample or
    // swap the channels. At 44100 frames a second and 2000 ms a measure, measure 12 starts at
    // frame 1058400.
    const auto offset = [&](int measure) {
        const size_t frames = size_t{music.format.samplesPerSecond} * measure * song.MeasureMs() / 1000;
        return music.data.begin() + static_cast<ptrdiff_t>(frames * music.format.blockAlign);
    };
    // The music must last at least as long as the song's measures, or the range would run past its
    // data. What rings on after the last measure is cut off.
    return {music.format, Bytes(offset(song.measures - kPhraseMeasures), offset(song.measures))};
}

/// A chime for each degree of the scale, which hits ring over the track.
Bytes BankOf(const Score& score, const Bytes& track) {
    constexpr int kRate = 22050;
    constexpr int kDegrees = 12;
    CSynth synth(kRate);
    std::vector<Wave> chimes;
    // Twelve degrees reach up to 'c', the highest note in the scores' melodies. The waves are
    // stored in order of degree, each from a fresh mix so that none rings into the next.
    for (int degree = 1; degree <= kDegrees; ++degree) {
        CMix mix(kRate, 1);
        mix.Add(synth.Note(Timbres::kBell, MidiNote(score.keyNote + 12, degree), 0.3), 0, 0.6f);
        chimes.push_back(mix.ToWave());
    }
    return WriteBank(chimes, {track});
}

void AddPictures(CInstallation& game, const SampleSong& song) {
    constexpr std::string_view kTints[] = {"orange", "violet", "cyan", "pink"};
    // Goes by the song's id, so that all its pictures share one tint; ids four apart look alike.
    const std::string_view tint = kTints[song.id % std::size(kTints)];
    const auto add = [&](std::string_view folder, std::string_view style, Size size, std::string_view caption) {
        const std::string name = Format("music\\%s\\%s.png", folder, song.stem);
        game.AddLoose(name, Paint({Format("%s:%s", style, tint), size, Gbk::ToUtf8(caption)}).front().Encode(name));
    };
    add("Icons", "cover", {128, 128}, song.title);
    add("IconsS", "cover", {64, 64}, "");
    add("Labels", "text", {256, 32}, song.title);
}

void AddMusic(CInstallation& game, size_t index) {
    const SampleSong& song = kSampleSongs[index];
    const Wave music = Perform(ScoreOfSong(index), song.bpm, Arrangement::Dance);
    const Bytes track = ToOggFile(music);
    game.AddLoose(Format("music\\%s.ogg", song.stem), track);
    game.AddLoose(Format("VQMusic\\%s.ogg", song.stem), track);
    // The preview is cut from the PCM samples and encoded anew, since an Ogg stream can't be cut
    // at just any byte.
    game.AddLoose(Format("music\\exper\\%s.ogg", song.stem), ToOggFile(PreviewOf(song, music)));

    // A bank is sealed apart from the charts, with keys made from its own content, and so needs
    // its own key file.
    const SealedPayload bank = Seal(BankOf(ScoreOfSong(index), track));
    game.AddLoose(std::string(FolderOf(ChartFamily::Kelpo)) + ChartName(song, false, "gm"), bank.GameContainer());
    AddKey(game, StandInKeyFile(ChartFamily::Kelpo, song.id, KeyBlockOf::Bank), bank);

    // The tutorial's tunes are all the first song, so that its chart fits each of them.
    for (int tune = 0; index == 0 && tune < kTutorialTuneCount; ++tune)
        game.AddLoose(std::string(TuneFile(tune)), track);
}

}  // namespace

void AddSongs(CInstallation& game) {
    std::vector<std::future<void>> running;
    for (size_t index = 0; index < kSampleSongs.size(); ++index) {
        // The launch policy forces a thread; without it the work could be put off until get(). The
        // installation goes by std::ref because async copies its arguments.
        running.push_back(std::async(std::launch::async, AddMusic, std::ref(game), index));
    }
    for (const ChartFamily family : kFamilies) AddFamily(game, family);
    for (const SampleSong& song : kSampleSongs) AddPictures(game, song);
    // Waits for each task and passes on an exception thrown in it. The tasks refer to the
    // installation, so none may outlive this call.
    for (auto& song : running) song.get();
}

void AddScreenMusic(CInstallation& game) {
    struct Cover {
        size_t song;
        int keyNote, bpm;
        std::string_view form;
    };
    constexpr Cover kCovers[kLobbyTuneCount] = {
        {0, 65, 100, "vwcd"}, {1, 63, 92, "vwcd"}, {2, 60, 108, "vwcd"}, {3, 62, 104, "vwcd"}, {1, 67, 112, "icvd"},
    };
    std::vector<Bytes> tracks;
    for (const Cover& cover : kCovers) {
        // A copy, so the shared score keeps its key and form. The new form need not match the
        // catalogue's measures, which play no part here.
        Score score = ScoreOfSong(cover.song);
        score.keyNote = cover.keyNote;
        score.form = cover.form;
        tracks.push_back(ToOggFile(Perform(score, cover.bpm, Arrangement::Lounge)));
    }
    // Tunes share the finished tracks in turn: with five tracks, tune 7 takes the one at index 2.
    for (int tune = kTutorialTuneCount; tune < kTuneCount; ++tune) {
        game.AddLoose(std::string(TuneFile(tune)), tracks[tune % tracks.size()]);
    }
}
