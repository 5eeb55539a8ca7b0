/*
 * Polls the single activity box held in the state manager's slot. The box keeps its requests until
 * the current screen's frame takes them and runs its own actions, so the box need not know the
 * screen.
 */
#include "state/common/ActivityBox.h"

#include "dialog/event/EventEnquiry.h"
#include "state/StateMgr.h"

namespace {

CActiveDegreeDlg* HeldBox() {
    CActiveDegreeDlg* box = CStateMgr::Get().ActivityHost().Find<CActiveDegreeDlg>();
    // A closing box may still be in the host, and counting it as none keeps its requests from
    // being served again.
    return box && !box->IsClosing() ? box : nullptr;
}

}  // namespace

void OpenActivityBox() {
    CDlgHost& host = CStateMgr::Get().ActivityHost();
    host.DismissAll();
    host.Open<CActiveDegreeDlg>();
}

void CloseActivityBox() {
    CStateMgr::Get().ActivityHost().DismissAll();
}

bool ServeActivityBox(CDlgHost& dialogs, std::span<const ActivityAction> actions) {
    CActiveDegreeDlg* box = HeldBox();
    if (!box) return false;

    bool served = false, servedMain = false;
    for (const ActivityAction& action : actions) {
        // Tested before TakeRequest, so a second main request is left untaken: with A, B and an
        // alongside C all set, A and C run and B does not.
        if (servedMain && !action.alongside) continue;
        if (!box->TakeRequest(action.request)) continue;
        served = true;
        servedMain = servedMain || !action.alongside;
        action.act();
    }
    if (!servedMain && box->TakeRequest(ActivityRequest::Event)) {
        served = true;
        OpenEventEnquiry(dialogs);
    }
    if (served) box->SetClosed();
    return served;
}
