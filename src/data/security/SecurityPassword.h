#pragma once

#include <optional>

#include "2DControl/dialog/AwaitedReply.h"
#include "2DControl/dialog/MessageKind.h"
#include "base/Delegate.h"
#include "net/MessageTable.h"
#include "net/msg/Login.h"

/// The account's second password. While it is switched on, a request that spends M coins or gives rights away is held
/// back until the player has typed it. Main thread.
class CSecurityPassword {
public:
    /// Lives from its first use to the end of the process.
    static CSecurityPassword& Get();

    /// Back to how a login begins.
    void OnLoggedIn(bool hasPassword);

    /// The gate: the request goes out exactly once, now or after the right password, or never if the player cancels.
    /// True if it went out now.
    bool Send(const CMsg& request);
    void OnNetMsg(const CMsg& msg) { m_messages.Dispatch(msg); }
    /// For whoever lets the player switch the gate off, after the answer has been handled here.
    void OnStateAck(const SecurityPasswordAck& ack);
    void SendState() const;

    bool HasPassword() const { return m_bHasPassword; }
    bool IsEnabled() const { return m_bEnabled; }
    void SwitchOn() { m_bEnabled = true; }
    void OpenForSwitchOff();
    /// Once a login: asks whether the gate is to stay on.
    void AskSwitchIfPending();

    /// For an account without a password: both offer the web page on which to create one.
    void ShowCreateBeforeDelete();
    void ShowCreateHint();

    // For the password dialog.
    bool IsIdle() const { return m_bIdle; }
    /// The typed password goes to the server, whose answer is awaited as a waiting box waits for its own.
    void SendPassword(const std::string& digest);
    /// The server has not answered the typed password in time.
    bool HasCheckGivenUp() const { return m_check.HasGivenUp(); }
    /// Drops the held request, which never goes out; an answer to a password typed before comes too late to count.
    void Cancel();
    /// The link has dropped: the same as Cancel, and no answer of the old link is owed on the next.
    void CancelForLostLink();

    /// A held request will never go out: the password was cancelled, a newer request took its place, or a new login
    /// began.
    CDelegateList<> OnHeldDropped;
    /// The held request has gone out after the right password.
    CDelegateList<> OnHeldSent;

private:
    CSecurityPassword();

    void AskForPassword();
    void HoldRequest(const CMsg& request);
    void ResendHeld();
    void OnPasswordAck(const SecurityPasswordAck& ack);
    void ShowWrongPassword();
    void OnWrongPasswordBoxButton();
    void ShowSwitchPrompt();
    void OnSwitchPromptButton(Answer answer);
    static void OnCreateBoxButton(Answer answer);

    bool m_bHasPassword = false;
    bool m_bEnabled = true;
    bool m_bIdle = true;
    bool m_bAskPending = true;
    std::optional<CMsg> m_heldMsg;
    CAwaitedAnswer m_check;
    CMessageTable m_messages;
};
