#pragma once

#include "2DControl/dialog/DlgBase.h"

/// Founds a partner team: the player types its name, may have the server check it, and creates the team.
class CPartnerDlg final : public CDlgBase {
public:
    CPartnerDlg();

    /// Whether a name may be sent for a check: none of the characters that names may not hold, wherever they stand.
    static bool IsSoundTeamName(std::string_view name);

private:
    void Load() override;
    void OnCheckNameClick();
    void OnCreateClick();
    void OnCheckNameAck();
    void OnCreateAck();

    std::string m_strTeamName;
};
