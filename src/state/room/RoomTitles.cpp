/*
 * Picks the colour and the level text shown over a player's head.
 */
#include "state/room/RoomTitles.h"

#include "data/player/Levels.h"

namespace {

constexpr Color kTeamColors[] = {0xFFFFFECF, 0xFFFFA500, 0xFF4FE400, 0xFF53C8FF};

}  // namespace

Color TeamColor(Team team) {
    const auto index = static_cast<size_t>(team);
    // Index 0 is the fallback for a number past the table.
    return index < std::size(kTeamColors) ? kTeamColors[index] : kTeamColors[0];
}

std::string OverheadLevelText(uint16_t level) {
    return level == kUnknownLevel ? LevelText(level) : "LV: " + LevelText(level);
}
