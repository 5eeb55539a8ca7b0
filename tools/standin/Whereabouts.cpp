/*
 * Works out a player's place by testing offline, room, home and lobby in that order; the first
 * match wins.
 */
#include "standin/Whereabouts.h"

#include "standin/LoveHouses.h"
#include "standin/Players.h"
#include "standin/Rooms.h"
#include "standin/StandIn.h"

Whereabouts WhereIs(CStandIn& server, const StandInPlayer& player) {
    if (!player.IsOnline()) return {};
    // Tested before the house, so a seated computer player is reported in the room.
    if (server.State<CStandInRooms>().RoomOf(player))
        return {.place = Whereabouts::Place::Room, .location = player.sheet.m_byLocation};
    if (player.IsComputer()) {
        if (const StandInLoveHouse* house = server.State<CLoveHouses>().Hosting(player.Name()))
            return {.place = Whereabouts::Place::Home, .house = house};
    }
    return {.place = Whereabouts::Place::Lobby};
}
