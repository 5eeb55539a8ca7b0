#pragma once

#include <string>
#include <string_view>

#include "avatar/motion/MotionTable.h"
#include "net/msg/PlayerData.h"
#include "net/msg/RoomTypes.h"
#include "system/config/ServerConfig.h"

/// The song list from which a room of that mode plays, as the room's song dialog offers it.
SongMode SongModeOf(PlayMode mode, RoomSpecialMode special, InputDeviceMode device);
/// The record of a song for the player's device, from everything that the mode lists; null if there is none.
const CSongInfo* FindGameSong(int32_t code, SongMode mode, InputDeviceMode device);
/// The main list's record of a song in one of its variants; null if there is none.
const CSongInfo* FindSongByCodeAndVariant(int32_t code, uint32_t variant);
/// The dance table of a song, its motions registered; empty if its file is absent or damaged.
CMotionTable LoadDanceTable(const CSongInfo& song);
/// Binds the player's keys for the lanes of that mode.
void ApplyLaneKeys(PlayMode mode);
/// The folder of a mode's song list and charts.
std::string_view SongFolderOf(SongMode mode);

/// The folder of the songs' music.
constexpr std::string_view kMusicFolder = "music\\";
/// The tutorial's charts: each is named after its music, with this suffix. Its instructions are beside it, in a text
/// with the other suffix (see TeachingSteps.h).
constexpr std::string_view kTeachingFolder = "music\\Teaching\\", kTeachingChartSuffix = "K.gn",
                           kTeachingStepsSuffix = "K.txt";
/// The music of the chart named `stem`: `stem`.ogg in kMusicFolder.
std::string MusicPathOf(std::string_view stem);
/// The music that plays with a song's chart: its file name without the extension.
std::string MusicPathOf(const CSongInfo& song);
