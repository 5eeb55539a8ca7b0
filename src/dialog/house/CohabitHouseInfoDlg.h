#pragma once

#include <string>

#include "2DControl/dialog/DlgBase.h"

/// The facts of a player's love house: both residents, the level, the address and the date, and the garden. In the
/// own love house it also offers to disband the house or to take a disbanding back; the screen asks and sends.
class CCohabitHouseInfoDlg final : public CDlgBase {
public:
    /// The own house, from inside it.
    CCohabitHouseInfoDlg();
    /// The house of the named player.
    explicit CCohabitHouseInfoDlg(std::string owner);

    bool IsDissolveChosen() const { return m_bDissolveChosen; }
    bool IsRestoreChosen() const { return m_bRestoreChosen; }

private:
    bool m_bDissolveChosen = false;
    bool m_bRestoreChosen = false;
};
