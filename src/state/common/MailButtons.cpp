/*
 * Watches the mailbox frame by frame, so the buttons are put right after it closes, whoever opened
 * it.
 */
#include "state/common/MailButtons.h"

#include <algorithm>

#include "data/mail/MailList.h"
#include "dialog/mail/MailDlg.h"

bool HasUnreadMail() {
    return std::ranges::any_of(CMailList::Get().GetMails(), [](const MailRecord& mail) { return !mail.read; });
}

void CMailButtons::Bind() {
    for (const char* button : {"NotesButton", "NotesButtonFlash"}) {
        OnClick(button, [this] { CMailDlg::OpenFor(*this); });
    }
}

void CMailButtons::ShowUnread(bool unread) {
    Find("NotesButtonFlash").SetActive(unread);
    Find("NotesButton").SetActive(!unread);
}

bool CMailButtons::IsMailOpen() {
    return Dialogs().IsOpen<CMailDlg>();
}

void CMailButtons::Update() {
    const bool open = IsMailOpen();
    // Stores this frame's state while testing the last one, so a closing is reported once. The
    // buttons are set before OnClosed, whose listeners may then change them.
    if (std::exchange(m_bWasOpen, open) && !open) {
        ShowUnread(HasUnreadMail());
        OnClosed.Invoke();
    }
}
