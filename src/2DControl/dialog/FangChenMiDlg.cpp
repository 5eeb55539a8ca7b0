/*
 * Shows its text on more than one line if needed; OK uses SetClosed, so no closing sound follows.
 */
#include "2DControl/dialog/FangChenMiDlg.h"

#include "2DControl/controls/CtlButton.h"

using namespace Ctl2D;

void CFangChenMiDlg::Load() {
    Find<CCtlLabel>("FangChenMi-Label").SetText(m_strText).Call(&CCtlLabel::SetSingleLine, false);
    const auto ok = Find<CCtlButton>("FangChenMi-OK");
    ok.Call(&CCtlButton::EnableClickSound, false);
    OnClick(ok, [this] { SetClosed(); });
}
