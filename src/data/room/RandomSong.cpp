/*
 * Draws a random song for a room: SongsToDrawFrom picks the list by mode and device, and DrawSong
 * repeats draws from it until a chart's level lies in the wanted band. The main-list modes may
 * change the difficulty while drawing; the others keep it fixed. Each loop is entered only after a
 * check that some song has a fitting chart, as it would otherwise never end.
 */
#include "data/room/RandomSong.h"

#include <algorithm>

#include "base/Random.h"
#include "system/config/ServerConfig.h"

namespace {

struct LevelRange {
    int lowest, highest;
};

constexpr int kNoLimit = std::numeric_limits<uint16_t>::max();
/// By LevelBand. A level of 0 means that the song has no such chart.
constexpr LevelRange kBandLevels[] = {{1, 5},        {1, 9},        {5, 9},        {1, kNoLimit},
                                      {5, kNoLimit}, {9, kNoLimit}, {13, kNoLimit}};

bool HasOneChart(PlayMode mode) {
    return mode == PlayMode::MoveUp || mode == PlayMode::Drum;
}

bool UsesMainList(PlayMode mode) {
    return !HasOneChart(mode) && mode != PlayMode::SixKey && mode != PlayMode::Kelpo;
}

// A missing chart never passes, as each range starts at 1 or more. Both ends count: {5, 9} takes 5
// and 9 but not 10.
bool IsInBand(const CSongInfo& song, size_t difficulty, LevelBand band) {
    if (difficulty >= kDifficultyCount) return false;
    const LevelRange range = kBandLevels[static_cast<size_t>(band)];
    return song.header.levels[difficulty] >= range.lowest && song.header.levels[difficulty] <= range.highest;
}

const CSongInfo& DrawAny(const SongList& songs) {
    return *songs[static_cast<size_t>(Rand()) % songs.size()];
}

std::optional<SongPick> DrawWithDifficulty(const SongList& songs, LevelBand band, uint8_t difficulty) {
    const auto hasChartInBand = [band](const CSongInfo* song) {
        return IsInBand(*song, 0, band) || IsInBand(*song, 1, band) || IsInBand(*song, 2, band);
    };
    if (std::ranges::none_of(songs, hasChartInBand)) return std::nullopt;

    // The asked difficulty counts for the first draw only. If the song has no fitting chart there,
    // or the difficulty is out of range, both are drawn anew.
    const CSongInfo* song = &DrawAny(songs);
    while (!IsInBand(*song, difficulty, band)) {
        song = &DrawAny(songs);
        difficulty = static_cast<uint8_t>(Rand() % kDifficultyCount);
    }
    return SongPick{song->header.songId, difficulty};
}

}  // namespace

const SongList& SongsToDrawFrom(const CServerConfig& config, PlayMode mode, InputDeviceMode device) {
    const bool keyboard = device == InputDeviceMode::Keyboard;
    if (mode == PlayMode::MoveUp) return config.GetSongs(SongMode::MoveUp).open.all;
    if (mode == PlayMode::Drum) return config.GetSongs(SongMode::Drum).open.all;
    if (mode == PlayMode::Kelpo && keyboard) return config.GetSongs(SongMode::Kelpo).open.all;
    const SongGroup& open = config.GetSongs(UsesMainList(mode) ? SongMode::Normal : SongMode::SixKey).open;
    return keyboard ? open.keyboard : open.danceMat;
}

std::optional<SongPick> DrawSong(const SongList& songs, PlayMode mode, LevelBand band, uint8_t difficulty) {
    if (songs.empty()) return std::nullopt;
    if (mode == PlayMode::Drum) difficulty = 0;
    const LevelBand lastBand = UsesMainList(mode) ? LevelBand::From13 : LevelBand::From9;
    // Past the mode's last band no level is tested: any song will do, with the difficulty as it
    // came. This also returns before IsInBand can index kBandLevels with such a band.
    if (band > lastBand) return SongPick{DrawAny(songs).header.songId, difficulty};
    if (UsesMainList(mode)) return DrawWithDifficulty(songs, band, difficulty);

    // MoveUp and Drum songs are judged by chart 0, though a MoveUp pick keeps the asked
    // difficulty.
    const size_t chart = HasOneChart(mode) ? 0 : difficulty;
    const auto fits = [&](const CSongInfo* song) { return IsInBand(*song, chart, band); };
    if (std::ranges::none_of(songs, fits)) return std::nullopt;
    const CSongInfo* song = &DrawAny(songs);
    while (!fits(song)) song = &DrawAny(songs);
    return SongPick{song->header.songId, difficulty};
}
