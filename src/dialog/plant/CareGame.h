#pragma once

#include <optional>

#include "net/msg/Plant.h"

// What the two care games, the flower game and the worm game, have in common.

/// While a care game is open the house screens take no notices or invitations. A game opened again is built before
/// the one it replaces is deleted, so the mark goes only with the last one.
void EnterCareGame();
/// True when it was the last care game open.
bool LeaveCareGame();

/// What a care game's result does to the grow log and what it tells the server. A joint care reports won or lost; a
/// care of one's own reports only a win.
struct CareGameOutcome {
    uint8_t pot = 1;
    uint8_t care = PlantCareCode::kCheerUp;
    uint8_t joint = 0;
    bool won = false;
    uint8_t difficulty = 1;
    bool ownHouse = false;  ///< The plant is the single house's.
    bool logJoint = false;  ///< The grow log's mark of a care with the pet.
};
std::optional<PlantGameResult> CareGameReport(const CareGameOutcome& outcome);

/// CareGameReport from the grow log, whose mark of a care with the pet it clears.
std::optional<PlantGameResult> TakeCareGameReport(uint8_t pot, uint8_t care, uint8_t joint, bool won,
                                                  uint8_t difficulty);
