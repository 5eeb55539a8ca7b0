#pragma once

#include <functional>

#include "system/Screens.h"

class CUiScope;

/// The dialogs after which their screen reads `CAngelDlgMgr::m_nNextDlg`.
enum class ClosedDlg {
    Hub,
    GiftShowcase,
    WishPool,
    Angel,
    WishList,  ///< Either wish list.
    Other,     ///< The item bag or the player card.
};

/// The run's one navigation state, kept in the screens' hand-over.
CAngelDlgMgr& AngelDlgMgr();

/// What every screen that owns these dialogs runs when one has closed: opens on `host` the dialog that the closed one
/// left in `CAngelDlgMgr`, and runs again when that one closes. `ended` runs once the way comes to an end: at once when
/// nothing opens, or when a feature that the hub opened has closed. The bag and the card have no way to end.
void OpenNextDialog(CUiScope& host, ClosedDlg closed, std::function<void()> ended = {});
