#pragma once

#include "system/config/ChartHeader.h"

#include <vector>

/// The four marks that the server sets on a song. The first three say on which difficulties it is open; the house's
/// music player shows the same three as new, hot and recommended.
enum class SongFlag { Easy, Normal, Hard, Fourth };
constexpr size_t kSongFlagCount = 4;

/// One record of a song list.
struct CSongInfo {
    static constexpr size_t kSize = 756;
    /// The variant of the songs for the keyboard; all others are for the dance mat.
    static constexpr uint32_t kKeyboardVariant = 1;
    static constexpr int32_t kCodeModulus = 10000;

    std::string fileName;   ///< The chart's, with a four-character extension.
    std::string danceFile;  ///< The table of dance moves.
    std::string icon;       ///< In "Music\\Icons\\".
    std::string label;      ///< In "Music\\Labels\\".
    std::string preview;    ///< In "music\\exper\\".
    std::array<bool, kSongFlagCount> flags{};
    uint32_t chartValue = 0;  ///< Handed to the chart loader.
    uint32_t variant = 0;
    ChartHeader header;

    /// What the server and the other players call the song.
    int32_t GetCode() const { return header.songId % kCodeModulus; }
    bool Has(SongFlag flag) const { return flags[static_cast<size_t>(flag)]; }

    /// Reads or writes the kSize stored bytes.
    void Fields(CFieldIo& io) {
        io.FixedText(fileName, 32).FixedText(danceFile, 32);
        io.FixedText(icon, 32).FixedText(label, 64).FixedText(preview, 36);
        io(flags[0], flags[1], flags[2]).Skip(5)(chartValue).Skip(243)(flags[3]);
        io(variant, header);
    }
};

using SongList = std::vector<const CSongInfo*>;

/// The first match, or null.
const CSongInfo* FindSongByCode(int32_t code, const SongList& songs);
const CSongInfo* FindSongByCodeAndVariant(int32_t code, const SongList& songs, uint32_t variant);

/// A song of the key-sequence mode: one row of the music table.
struct CMusicInfo {
    int32_t id = 0;
    std::string title;
    std::string fileName;  ///< Played from "VQMusic\\", with ".ogg" added.
    int32_t firstBar = 0;
    int32_t lastBar = 0;
    float bpm = 0;
    float barOffset = 0;  ///< The fraction of a bar by which the grid is shifted against the music.
    std::array<bool, kDifficultyCount> open{};
};

using MusicList = std::vector<const CMusicInfo*>;

const CMusicInfo* FindMusicInfo(int32_t id, const MusicList& rows);
