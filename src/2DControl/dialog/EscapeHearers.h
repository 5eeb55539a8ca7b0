#pragma once

#include "2DControl/dialog/DlgBase.h"
#include "2DControl/dialog/DlgHost.h"

/// Dialogs that a screen hands the back key to itself, in a fixed order rather than the newest first: the first of
/// them that is open hears it.
template <class... Dialog>
struct EscapeHearers {
    static bool Includes(const CDlgBase& dialog) { return (dynamic_cast<const Dialog*>(&dialog) || ...); }
    static CDlgBase* FirstOpen(CDlgHost& dialogs) {
        CDlgBase* first = nullptr;
        ((first = first ? first : dialogs.Find<Dialog>()), ...);
        return first;
    }
};
