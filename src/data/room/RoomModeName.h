#pragma once

#include <string_view>

#include "net/msg/RoomTypes.h"

/// What a room list calls a room's mode; empty for a mode that has no name. `tiltedNotes` is the viewer's own option,
/// which renames the partner mode.
std::string_view RoomModeName(ModeFamily specialKind, RoomMode roomMode, PlayMode playMode, uint8_t difficulty,
                              bool tiltedNotes);

/// As the lists of games to choose from have it; empty for a value that is no family.
std::string_view GameKindName(ModeFamily family);
