#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/FieldIo.h"

/// Easy, Normal and Hard.
constexpr size_t kDifficultyCount = 3;

/// The start of a note chart, which the song lists also keep for every song. Arrays go by difficulty.
struct ChartHeader {
    static constexpr size_t kSize = 300;
    template <class T>
    using PerDifficulty = std::array<T, kDifficultyCount>;

    int32_t songId = 0;
    std::string tag;  ///< "gn", in any letter case.
    float version = 0;
    float bpm = 0;  ///< At the start of the song.
    PerDifficulty<uint16_t> levels{};
    PerDifficulty<uint32_t> noteCounts{};
    PerDifficulty<uint32_t> measureCounts{};
    PerDifficulty<uint32_t> packageCounts{};
    std::string title;
    std::string artist;
    std::string chartMaker;
    PerDifficulty<int32_t> durations{};     ///< In seconds.
    PerDifficulty<uint32_t> noteOffsets{};  ///< From the start of the chart's payload.

    /// Reads or writes the kSize stored bytes.
    void Fields(CFieldIo& io) {
        io(songId).FixedText(tag, 4)(version).Skip(4)(bpm, levels).Skip(14);
        io(noteCounts, measureCounts, packageCounts).Skip(32);
        io.FixedText(title, 64).FixedText(artist, 32).FixedText(chartMaker, 32).Skip(36);
        io(durations, noteOffsets).Skip(4);
    }
};
