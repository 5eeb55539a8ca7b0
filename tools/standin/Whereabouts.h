#pragma once

#include <cstdint>

#include "net/msg/PlayerData.h"

class CStandIn;
struct StandInLoveHouse;
struct StandInPlayer;

/// Where a player is at this moment. Every answer that lists, counts or offers people asks here, so that a computer
/// player is in one place in all of them, and moves in all of them at once: in the room that seats him, at home in a
/// love house (the housemate, while she is in with one of the players she lives with), or else in the lobby. A person
/// is in his room, or in the lobby while he is online: his client, not the stand-in, knows which screen he is on.
struct Whereabouts {
    enum class Place { Offline, Lobby, Room, Home };
    Place place = Place::Offline;
    /// As the player lists carry it: the room's number, or kInLobby.
    uint8_t location = kInLobby;
    /// The house that he is at home in.
    const StandInLoveHouse* house = nullptr;

    /// In the channel's lobby or one of its rooms: its lists show him there, and he may be invited there.
    bool InChannel() const { return place == Place::Lobby || place == Place::Room; }
};

Whereabouts WhereIs(CStandIn& server, const StandInPlayer& player);
