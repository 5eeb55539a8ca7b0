/*
 * Swaps the wedding panel for one of two dialogs; when the dialog ends, the hall travels on with
 * the code the dialog gives.
 */
#include "dialog/wedding/IntimateFriendDlg.h"
#include "dialog/wedding/MerryDlg.h"
#include "state/hall/StateCommunityHall.h"

void CStateCommunityHall::OpenWedding(HallView area) {
    HideHallButtons();
    HideCtrl("weddingpanel");
    HideCtrl("weddingsign");
    SetView(area);
    const auto leave = [this](const CWeddingDlg& dialog) { TravelTo(dialog.GetLeaveCode(), true); };
    if (area == HallView::WeddingIntimate) Open<CIntimateFriendDlg>().Then(leave);
    else Open<CMerryDlg>().Then(leave);
}
