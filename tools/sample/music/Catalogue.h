#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Format.h"

/// A song of the sample content: four beats to a measure at one tempo, in phrases of four measures, the first of which
/// is an introduction. Every chart family has it, and so has the key-sequence mode.
struct SampleSong {
    /// Where measure 0 starts in the music file.
    static constexpr int kFirstBeatMs = 0;
    /// The closing chord rings on for this long after the last measure. Under a second, so that the music's length in
    /// whole seconds, which the play screens show beside the chart's, is the chart's too.
    static constexpr int kTailMs = 900;

    int32_t id;  ///< Also its code.
    std::string_view title;
    /// Names its files: "<stem>.ogg" in "music" and "VQMusic", and "<stem>.png" in the folders "Icons" (128 x 128),
    /// "IconsS" (64 x 64) and "Labels" (256 x 32) of "music". The song lists also ask for the dance table "<stem>.dps".
    std::string_view stem;
    int bpm;
    int measures;

    constexpr int MeasureMs() const { return 4 * 60000 / bpm; }
    constexpr int Seconds() const { return measures * MeasureMs() / 1000; }
    constexpr int LengthMs() const { return measures * MeasureMs() + kTailMs; }
};

inline constexpr std::array<SampleSong, 4> kSampleSongs = {{
    {1, "口袋里的日出", "sunrise", 120, 16},
    {2, "丝绒舞步", "velvet", 96, 24},
    {3, "霓虹飞驰", "neon", 150, 40},
    {4, "纸灯笼", "lanterns", 128, 32},
}};

enum class ChartFamily { Normal, MoveUp, Drum, SixKey, Kelpo, NewLean };

/// Where a family's song list and charts lie.
constexpr std::string_view FolderOf(ChartFamily family) {
    constexpr std::string_view kFolders[] = {"music\\",         "music\\MoveUp\\", "music\\Drum\\",
                                             "music\\Sixkey\\", "music\\Kelpo\\",  "music\\NewLean\\"};
    return kFolders[static_cast<size_t>(family)];
}

/// Holds "<stem>K.gn" of every song: its four-lane keyboard chart in the container that needs no server.
constexpr std::string_view kTutorialChartFolder = "music\\Teaching\\";

enum class KeyBlockOf {
    KeyboardChart,
    MatChart,  ///< The keyboard's, in the families that have one chart for both.
    Bank,      ///< Only in the Kelpo family.
};

/// The file, under the installation folder, that holds the 84 bytes which the server sends.
inline std::string StandInKeyFile(ChartFamily family, int32_t songId, KeyBlockOf what) {
    constexpr std::string_view kKinds[] = {"keyboard", "mat", "bank"};
    return Format("standin\\%s%d-%s.key", FolderOf(family), songId, kKinds[static_cast<size_t>(what)]);
}
