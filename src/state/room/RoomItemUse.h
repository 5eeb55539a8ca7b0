#pragma once

class CUiScope;

/// What the room's item button does with the room item that the player has in effect: nothing without one; a
/// spectator is refused; one item cheers the player alone, another asks about the whole room, and the rest are used
/// on a player chosen in the cheer band.
void UseRoomItem(CUiScope& room);
