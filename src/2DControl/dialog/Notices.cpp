#include "2DControl/dialog/Notices.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/dialog/NoticeDlg.h"

void Notice(std::string_view text) {
    CQelUIMgr::Get().ShowMessageBox(MessageKind::Close).SetText(text);
}

CNoticeDlg& ShowWaiting(std::string_view text) {
    CNoticeDlg& box = CQelUIMgr::Get().ShowMessageBox(MessageKind::Wait, !text.empty());
    box.SetText(text);
    // No box may block the screen for ever: an answer that is lost or late must not strand the player behind it.
    box.WaitAtMost(kWaitingBoxMs);
    return box;
}
