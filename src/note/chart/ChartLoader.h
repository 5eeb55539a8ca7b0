#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "note/chart/Container.h"
#include "note/chart/NoteChart.h"

// The three ways to load a chart. Each takes the path of a song list's file name, gives nothing (and logs why) if the
// chart is missing or unsound, and may run on a loader thread, whose Rand it seeds and draws from.

struct ChartOptions {
    PlayMode playMode = PlayMode::Normal;
    int difficulty = 0;
    uint32_t ringOption = 0;  ///< See LaneOption.
    uint32_t laneSeed = 0;
    /// Places the room's special marks: after the notes are indexed and before measures are shuffled. Charts with a
    /// music bank have none.
    std::function<void(CNoteChart&)> placeMarks;
};

/// The last channel that holds notes in a play mode.
int HighestNoteChannel(PlayMode playMode);

/// For the play screens. A damaged container or a payload that is no chart is a fatal error.
std::optional<CNoteChart> LoadNote(std::string_view songPath, KeyBlockBytes& key, const ChartOptions& options);

/// For a chart that carries its own key block. A payload that is no chart is a fatal error.
std::optional<CNoteChart> LoadTutorialNote(std::string_view songPath, const ChartOptions& options);

/// For a song that is made of key samples: it also loads the music bank into the sound manager. A damaged container is
/// a fatal error.
std::optional<CNoteChart> LoadChartFile(std::string_view songPath, KeyBlockBytes& chartKey, KeyBlockBytes& bankKey,
                                        const ChartOptions& options);
