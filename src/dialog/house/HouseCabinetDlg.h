#pragma once

#include "2DControl/dialog/DlgBase.h"

/// The house's wardrobe: the own clothes and items, nine to a page, worn, renewed, sold, split and given more room.
class CHouseCabinetDlg final : public CDlgBase {
public:
    CHouseCabinetDlg();
    /// Read by the screen once the dialog has closed: the player asked to split the selected piece.
    bool IsSplitRequested() const { return m_bSplitRequested; }

private:
    void Load() override;
    bool m_bSplitRequested = false;
};
