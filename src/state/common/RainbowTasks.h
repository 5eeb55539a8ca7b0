#pragma once

#include "2DControl/dialog/UiScope.h"

struct RainbowTasksAck;

/// The server's answer about the rainbow tasks: the state goes into the player cache and the rainbow dialog opens,
/// in place of one that is open; a database failure is told.
void OnRainbowTasks(CUiScope& screen, const RainbowTasksAck& ack);
