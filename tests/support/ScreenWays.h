#pragma once

#include <span>
#include <vector>

#include "system/Screens.h"

class CHarness;

/// A screen, or a dialog of it, that a request alone does not give as a player meets it: where the way begins, the
/// controls clicked on the way, the screen it ends on and a control that comes in time there. The tests that try every
/// screen under bad input also take these ways.
struct ScreenWay {
    const char* name;
    StateId from;
    std::vector<const char*> clicks;
    StateId screen;
    const char* awaited = nullptr;
};

/// The own room, made in the lobby, where the master's controls are enabled; the dialogs that only they open; and the
/// results of a game played to its end.
std::span<const ScreenWay> ScreenWays();

/// On a client that has logged in: requests the first screen and takes the way. False if it did not end on its screen.
bool FollowWay(CHarness& client, const ScreenWay& way);
