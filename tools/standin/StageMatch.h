#pragma once

#include <array>
#include <cstdint>

#include "net/msg/RoomGame.h"

class CSession;

/// The rooms of the stage matches' area start with a target for each round.
constexpr std::array<int32_t, kMatchRounds> kStageTargets{100, 200, 300, 400, 500};

/// The session is in a channel of stage matches.
bool InStageMatchArea(CSession& session);
