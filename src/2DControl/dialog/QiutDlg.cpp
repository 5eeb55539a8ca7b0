/*
 * Quits the game on OK and merely closes the dialog on Cancel.
 */
#include "2DControl/dialog/QiutDlg.h"

#include "system/Screens.h"

void CQiutDlg::Load() {
    OnClick("Dialog-OK", [] { IScreens::Get().Quit(); });
    OnClick("Dialog-Cancel", [this] { SetClosed(); });
}
