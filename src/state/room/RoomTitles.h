#pragma once

#include <string>
#include <string_view>

#include "base/Geometry.h"
#include "data/item/TitleCards.h"
#include "net/msg/PlayerData.h"

// What the room shows over a player's head, as functions of the record's values; the title is `TitleOf`'s.

/// Of the nickname and the level; a team number that is no team has the free players' colour.
Color TeamColor(Team team);

/// "LV: 12" or "LV: S1", or "???" for an unknown level.
std::string OverheadLevelText(uint16_t level);
