#pragma once

#include <array>
#include <vector>

#include "note/keyseq/StepInfo.h"

/// Chooses the dance steps of one game, by the room's key-sequence mode and the song's bars, in an order that every
/// client of the room draws alike from the room's seed.
class CStepPicker {
public:
    static constexpr int32_t kDefaultLow = 10, kDefaultHigh = 80;

    struct Song {
        int32_t firstBar = kDefaultLow;
        int32_t lastBar = kDefaultHigh;
    };

    /// `song` is the room's song, or the defaults when the list does not have it.
    CStepPicker(std::vector<StepInfoRow> rows, Song song, uint32_t seed, int mode);
    // The level lists point into the rows, which a move keeps in place.
    CStepPicker(CStepPicker&&) = default;
    CStepPicker(const CStepPicker&) = delete;
    CStepPicker& operator=(const CStepPicker&) = delete;
    /// From the loaded Step_Info table, the room's song, seed and mode. Also on a loader thread.
    static CStepPicker ForRoom();
    /// The same for a recorded game's song, seed and mode.
    static CStepPicker ForGame(int32_t songId, uint32_t seed, int mode);

    /// The highest level of which `mode` picks steps for `song`, 0 if it picks none. The sync, pet and family modes
    /// pick above level 5 only from a song whose play runs more than fifteen bars.
    static int32_t TopLevel(int mode, Song song);

    /// The steps that the game's generator builds its table from.
    const std::vector<StepInfoRow>& GetPicked() const { return m_picked; }

private:
    using Levels = std::array<std::vector<const StepInfoRow*>, StepInfoRow::kMaxLevel + 1>;

    void Pick(uint32_t seed, int mode);
    void AppendAll(const Levels& levels, int32_t from, int32_t to);
    void LowDraw();
    void HighDraw(const Levels& levels, int32_t last, int32_t count);
    void AppendDrawn(const std::vector<const StepInfoRow*>& list, int32_t count);

    std::vector<StepInfoRow> m_rows;
    int32_t m_nLow = kDefaultLow;
    int32_t m_nHigh = kDefaultHigh;
    Levels m_vecLevels4, m_vecLevels8, m_vecLevelsAll;
    std::vector<StepInfoRow> m_picked;
};
