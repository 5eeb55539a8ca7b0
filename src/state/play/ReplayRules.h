#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "net/msg/RoomTypes.h"

// The rules of the note-chart replay, as functions of what the file says. `firstVersion` is a file of the oldest
// layout, whose rooms of songs in sections and partner rooms played in a different way.

/// The male-female PK and the family badge war: each song is danced by one pair of opponents while the others watch.
bool IsPairMode(RoomMode mode);
/// The rooms whose songs come one after another, started by the recording's own events: the pair rooms and the
/// five-song room, where everyone dances every song.
bool IsSectionMode(RoomMode mode);

/// The songs of a room that plays its songs one after another: 2 or 3 pairs of a pair room of 4 or 6, 5 in the sections
/// mode; 0 in every other room.
int ReplaySongCount(RoomMode mode, int playerCount);
/// The two slots who dance section `section` of a pair room: the first of each side in turn.
std::pair<uint8_t, uint8_t> ReplayActivePair(size_t section, int playerCount);
/// Degrees to which a dancer of a pair room turns while others dance; `place` is the slot, or the place in the order of
/// the pairs.
float ReplayWaitingAngle(size_t place, int playerCount);

/// The camera sets that a replay's stage loads, in order; the ShowTime set is always the last.
std::vector<int> ReplayCameraSets(RoomMode mode, bool firstVersion, int32_t scene, int playerCount, int teamLayout);
/// Whether the stage's cameras start with the replay, or only when the recording's own event starts them.
bool ReplayStartsStageCameras(RoomMode mode, bool firstVersion);
/// The camera set that a pair or partner room's song brings, if any: loaded with the replay in the oldest files and by
/// the recording's own event in newer ones.
std::optional<int> ReplaySongCameraSet(RoomMode mode, int playerCount);

/// Whether the song's music and its first dance group start with the playback, rather than with a recorded event.
bool MusicStartsWithPlayback(RoomMode mode, bool firstVersion);
/// Whether a section's dance steps start by themselves, rather than after their song's delay or the recording's
/// start offset.
bool SectionStartsItself(RoomMode mode, bool firstVersion);
