#pragma once

#include <array>
#include <cstdint>

#include "net/msg/RoomGame.h"

class CSession;
class CStandIn;
struct StandInPlayer;

/// The rooms of the stage matches' area start with a target for each round.
constexpr std::array<int32_t, kMatchRounds> kStageTargets{100, 200, 300, 400, 500};

/// The session is in a channel of stage matches.
bool InStageMatchArea(CSession& session);
/// One of the stage's mascots who sits in no room, or null while every one of them does. The mascot is the room's
/// computer dancer: the match seats it in the first seat, as the room's master, and the players after it.
StandInPlayer* FreeMascot(CStandIn& server);
