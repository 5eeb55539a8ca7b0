#pragma once

#include "2DControl/dialog/UiScope.h"

/// Whether a mail of CMailList has not been opened.
bool HasUnreadMail();

/// A screen's two mail buttons, NotesButton and the flashing NotesButtonFlash: both open the mailbox. Whoever opened
/// it, once it has closed the flashing one stands while a mail is unread.
class CMailButtons final : public CUiComponent {
public:
    explicit CMailButtons(CUiScope& screen) : CUiComponent(screen) {}

    /// Once the layout is loaded.
    void Bind();
    void ShowUnread(bool unread);
    bool IsMailOpen();

    /// The mailbox has closed and the buttons show what is unread.
    CDelegateList<> OnClosed;

private:
    void Update() override;

    bool m_bWasOpen = false;
};
