/*
 * Keeps count of the open care games and turns a game's outcome into the report for the server.
 * Entering sets the mini-game mark on the screens' shared hand-over, and leaving clears it when
 * the count runs out, so each enter needs one leave.
 */
#include "dialog/plant/CareGame.h"

#include "data/house/GrowLog.h"
#include "system/Screens.h"

namespace {
int g_nGamesAlive = 0;
}  // namespace

void EnterCareGame() {
    ++g_nGamesAlive;
    IScreens::Get().HandOver().miniGame = true;
}

bool LeaveCareGame() {
    if (--g_nGamesAlive > 0) return false;
    // Also brings the count back to zero after a leave without an enter, which would make it
    // negative.
    g_nGamesAlive = 0;
    IScreens::Get().HandOver().miniGame = false;
    return true;
}

std::optional<PlantGameResult> CareGameReport(const CareGameOutcome& outcome) {
    if (outcome.joint == 0 && !outcome.won) return std::nullopt;
    return PlantGameResult{.pot = outcome.pot,
                           .care = outcome.care,
                           .joint = outcome.joint,
                           .won = static_cast<uint8_t>(outcome.won),
                           .difficulty = outcome.difficulty,
                           .house = outcome.ownHouse ? PlantHouse::Single : PlantHouse::Love,
                           .logJoint = static_cast<uint8_t>(outcome.logJoint)};
}

std::optional<PlantGameResult> TakeCareGameReport(uint8_t pot, uint8_t care, uint8_t joint, bool won,
                                                  uint8_t difficulty) {
    CGrowLog& log = CGrowLog::Get();
    auto report = CareGameReport({.pot = pot,
                                  .care = care,
                                  .joint = joint,
                                  .won = won,
                                  .difficulty = difficulty,
                                  .ownHouse = log.m_bOwnHouse,
                                  .logJoint = log.m_bJointCare});
    // Cleared only after the report has copied it, and also when there is no report, so the mark
    // does not carry over to the next game.
    log.m_bJointCare = false;
    return report;
}
