#pragma once

#include <string>
#include <string_view>

#include "base/Geometry.h"
#include "net/msg/PlayerData.h"

// What the room shows over a player's head, as functions of the record's values.

/// Of the nickname and the level; a team number that is no team has the free players' colour.
Color TeamColor(Team team);

struct TitleLook {
    std::string_view text;
    Color color = kWhite;
    Color shadow = kBlack;
};
/// 0 and 255 are no title; so is a title past the end of its group's names.
TitleLook TitleOf(uint8_t title);

/// "LV: 12" or "LV: S1", or "???" for an unknown level.
std::string OverheadLevelText(uint16_t level);
