#pragma once

#include <cstdint>
#include <vector>

#include "net/msg/RoomTypes.h"

// The rules of the note-chart replay, as functions of what the file says. `firstVersion` is a file of the oldest
// layout, whose rooms of songs in sections and partner rooms played in a different way.

/// The songs of a room that plays its songs one after another: 2 or 3 pairs of a pair room, 5 in the sections mode;
/// 0 in every other room.
int ReplaySongCount(RoomMode mode, int playerCount);

/// The camera sets that a replay's stage loads, in order; the ShowTime set is always the last.
std::vector<int> ReplayCameraSets(RoomMode mode, bool firstVersion, int32_t scene, int playerCount, int teamLayout);
/// Whether the stage's cameras start with the replay, or only when the recording's own event starts them.
bool ReplayStartsStageCameras(RoomMode mode, bool firstVersion);

/// Whether the song's music and its first dance group start with the playback, rather than with a recorded event.
bool MusicStartsWithPlayback(RoomMode mode, bool firstVersion);
/// Whether a section's dance steps start by themselves, rather than after their song's delay or the recording's
/// start offset.
bool SectionStartsItself(RoomMode mode, bool firstVersion);
