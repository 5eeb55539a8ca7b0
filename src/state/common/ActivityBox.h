#pragma once

#include <functional>
#include <span>

#include "dialog/activity/ActiveDegreeDlg.h"

class CDlgHost;

/// What a screen does for one of the activity box's requests.
struct ActivityAction {
    ActivityRequest request;
    std::function<void()> act;
    /// Served besides the first of the others, not in place of it.
    bool alongside = false;
};

/// Opens the activity box in the state manager's slot, replacing the one held there.
void OpenActivityBox();
/// Takes the activity box away, if one is held.
void CloseActivityBox();

/// Serves the activity box that the state manager holds, once a frame: of `actions`, in their order, the first set
/// request (and each set `alongside` one) is cleared and acted on, and the box is closed at once. The event request
/// comes last and is the same on every screen: it opens the event sign-up in the screen's `dialogs`. Whether the box
/// asked for anything.
bool ServeActivityBox(CDlgHost& dialogs, std::span<const ActivityAction> actions = {});
