/*
 * Binds the panel's controls before requesting the status, so the reply finds them ready.
 */
#include "dialog/rights/RightsGameDlg.h"

#include "system/InstanceMgr.h"

CRightsGameDlg::CRightsGameDlg() : CDlgBase({.layout = "RightsGame\\RightsGame.xml", .closeOnEscape = true}) {}

void CRightsGameDlg::Load() {
    m_panel.Bind([this] { Close(); });
    Send(RightsSelfStatusReq{});
}
