#pragma once

#include "2DControl/dialog/DlgBase.h"

class CUiScope;

/// Lets a permanent piece of clothing go for alchemy materials.
class CAvtDepartDlg final : public CDlgBase {
public:
    CAvtDepartDlg();
};

/// Opens the wardrobe unless it is open. When the player splits a piece in it, the parting dialog takes its place,
/// and a new wardrobe opens once that has closed. The houses and the game room open their wardrobe so.
void OpenHouseWardrobe(CUiScope& screen);
