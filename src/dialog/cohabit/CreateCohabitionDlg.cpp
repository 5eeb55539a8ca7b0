/*
 * Records which of two buttons was pressed, then closes; the flags outlast the closing for the
 * opener to read, and a plain close leaves both false.
 */
#include "dialog/cohabit/CreateCohabitionDlg.h"

CCreateCohabitionDlg::CCreateCohabitionDlg() : CDlgBase({.effects = DlgEffect::All, .closeOnEscape = true}) {}

void CCreateCohabitionDlg::Load() {
    LoadDlgLayout("CohabitDlg\\CohabitCreateDlg\\createcohabition.xml");
    OnClick("invition", [this] {
        m_bInvite = true;
        Close();
    });
    OnClick("collection", [this] {
        m_bSearch = true;
        Close();
    });
    OnClick("close", [this] { Close(); });
}
