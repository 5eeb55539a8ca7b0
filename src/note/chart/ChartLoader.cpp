/*
 * Turns a song list's file name into a finished CNoteChart. The three loaders share one path:
 * build the file name, open its container, parse the payload under rules made from the options. An
 * arrangement of the whole chart goes into the parse as a lane map, while shuffles by measure or
 * segment work on the parsed chart. Random arrangements draw from the thread's Rand, so where
 * SeedRand is called and in what order the draws come decide which lanes result.
 */
#include "note/chart/ChartLoader.h"

#include "base/Random.h"
#include "note/chart/ChartParser.h"
#include "note/chart/KeySamples.h"

namespace {

constexpr size_t kMaxPathSize = 255;
constexpr uint32_t kMaxMeasuresWithBank = 300;

/// Song lists name every chart as if it ended in "gn".
std::optional<std::string> ChartPath(std::string_view songPath, std::string_view extension) {
    // The last two characters are cut off whatever they are: "song.gn" with "newGn" gives
    // "song.newGn". With fewer than two, the subtraction below would wrap around.
    if (songPath.size() < 2 || songPath.size() > kMaxPathSize) return std::nullopt;
    return std::string(songPath.substr(0, songPath.size() - 2)).append(extension);
}

ChartParseRules RulesFor(const ChartOptions& options) {
    ChartParseRules rules{.difficulty = options.difficulty, .highestNoteChannel = HighestNoteChannel(options.playMode)};
    if (options.playMode == PlayMode::MoveUp) rules.rewrite = ChartRewrite::MoveUp;
    if (options.playMode == PlayMode::Drum) rules.rewrite = ChartRewrite::Drum;
    return rules;
}

LaneOption LaneOptionOf(const ChartOptions& options) {
    // The drum has one lane, and notes moved off it could not be played.
    return options.playMode == PlayMode::Drum ? LaneOption::None : static_cast<LaneOption>(options.ringOption);
}

bool IsRandom(LaneOption option) {
    return option == LaneOption::Random || option == LaneOption::SecondRandom;
}

LaneMap ArrangeLanes(LaneOption option, LaneSpan span) {
    if (option == LaneOption::Mirror) return MirroredLanes(span);
    return IsRandom(option) ? RandomLanes(span) : kUnchangedLanes;
}

std::optional<CNoteChart> TryParse(std::string_view path, ByteView payload, const ChartParseRules& rules) {
    // Only CBadInput turns into an empty result; any other exception passes through to the
    // loader's caller.
    try {
        return ParseChart(payload, rules);
    } catch (const CBadInput& error) {
        LogWarning("CNewNote::ParseChart", "%s: %s", path, error.what());
        return std::nullopt;
    }
}

std::optional<CNoteChart> ParseAndMark(std::string_view path, ByteView payload, const ChartOptions& options,
                                       LaneSpan span) {
    // This stands outside TryParse, so a payload without the tag ends in the fatal error and not
    // in a logged warning.
    if (!HasChartTag(payload)) ThrowError("CNewNote::LoadNote", "音乐文件读取错误!");
    ChartParseRules rules = RulesFor(options);
    rules.lanes = ArrangeLanes(LaneOptionOf(options), span);
    auto chart = TryParse(path, payload, rules);
    if (chart && options.placeMarks) options.placeMarks(*chart);
    return chart;
}

}  // namespace

int HighestNoteChannel(PlayMode playMode) {
    if (playMode == PlayMode::MoveUp || playMode == PlayMode::Kelpo) return Channel::kLastLane;
    if (playMode == PlayMode::Drum) return Channel::kFirstLane;
    // Six keys use lanes 0 to 5, the remaining modes lanes 0 to 3.
    return Channel::OfLane(playMode == PlayMode::SixKey ? 5 : 3);
}

std::optional<CNoteChart> LoadNote(std::string_view songPath, KeyBlockBytes& key, const ChartOptions& options) {
    // This relies on the order of PlayMode's enumerators: whatever is declared from MoveUp to
    // Arrow gets the "newGn" file.
    const bool newFamily = options.playMode >= PlayMode::MoveUp && options.playMode <= PlayMode::Arrow;
    const auto path = ChartPath(songPath, newFamily ? "newGn" : "gn");
    const auto payload = path ? OpenGameContainer(*path, key, "CNewNote::LoadNote") : std::nullopt;
    if (!payload) return std::nullopt;

    const LaneOption option = LaneOptionOf(options);
    const LaneSpan span = options.playMode == PlayMode::Kelpo ? LaneSpan::Seven : LaneSpan::Four;
    if (IsRandom(option)) SeedRand(options.laneSeed);
    auto chart = ParseAndMark(*path, *payload, options, span);
    if (chart && option == LaneOption::SecondRandom) {
        // The parse has already drawn a whole-chart map from Rand. Seeding again makes the measure
        // shuffle start at the seed's first number, however many draws the parse or placeMarks
        // made.
        SeedRand(options.laneSeed);
        ShuffleMeasures(*chart, span);
    }
    return chart;
}

std::optional<CNoteChart> LoadTutorialNote(std::string_view songPath, const ChartOptions& options) {
    const auto path = ChartPath(songPath, "gn");
    const auto payload = path ? OpenTutorialContainer(*path) : std::nullopt;
    if (!payload) return std::nullopt;
    // No measure shuffle follows, so SecondRandom acts like Random here: one map for the whole
    // chart.
    return ParseAndMark(*path, *payload, options, LaneSpan::Seven);
}

std::optional<CNoteChart> LoadChartFile(std::string_view songPath, KeyBlockBytes& chartKey, KeyBlockBytes& bankKey,
                                        const ChartOptions& options) {
    const auto path = ChartPath(songPath, "gn");
    const auto payload = path ? DecodeKPN(*path, chartKey) : std::nullopt;
    if (!payload) return std::nullopt;

    // The upper half of the option is masked off, so 0x10001 still means Mirror. LaneOptionOf
    // compares the whole value and would leave the lanes alone.
    const auto option = static_cast<LaneOption>(options.ringOption & 0xFFFF);
    if (IsRandom(option)) SeedRand(options.laneSeed);
    ChartParseRules rules = RulesFor(options);
    rules.rewrite = ChartRewrite::None;
    rules.maxMeasures = kMaxMeasuresWithBank;
    // SecondRandom draws nothing during the parse, so that ShuffleSegments gets the first numbers
    // after the seed.
    if (option != LaneOption::SecondRandom) rules.lanes = ArrangeLanes(option, LaneSpan::Seven);

    auto chart = TryParse(*path, *payload, rules);
    // The bank comes second because it needs the chart's version and used samples. If the chart
    // fails, the bank key and the loaded sounds stay untouched.
    if (!chart || !LoadMusicBank(*path, bankKey, chart->GetHeader().version, chart->GetUsedSamples())) {
        return std::nullopt;
    }
    if (option == LaneOption::SecondRandom) ShuffleSegments(*chart);
    return chart;
}
