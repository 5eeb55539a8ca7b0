#pragma once

#include "2DControl/controls/CtlReportList.h"
#include "2DControl/dialog/AwaitedReply.h"
#include "2DControl/dialog/UiScope.h"
#include "dialog/item/BagSession.h"
#include "net/msg/Mail.h"

/// Wedding invitations and birthday cards, sent as mail to the friends that the player marks; and the friend lists
/// that this window and the banner's share.
class CInvitationWindow final : public CUiComponent {
public:
    CInvitationWindow(CUiScope& owner, BagSession& session) : CUiComponent(owner), m_session(session) {}

    void Bind();
    /// For a card of that code.
    void Open(int32_t card);

private:
    void FillFriendLists();
    void OnPick(int row);
    void OnSend();
    void OnSent(const MailSendAck& ack);
    void ShowMarked();
    void CloseWindow();
    bool IsBirthday() const { return m_nCard == BagLists::kBirthdayCard; }

    BagSession& m_session;
    CtlHandle<Ctl2D::CCtlReportList> m_list;
    int32_t m_nCard = BagLists::kWeddingCard;
    int m_nMarked = 0;
    int m_nSent = 0, m_nAnswered = 0, m_nSucceeded = 0;
    /// The answers to the cards sent, each of which restarts the wait; the window comes back when they stop coming.
    CAwaitedReply m_answers{*this, {.gaveUp = [this] {
                                m_nSent = m_nAnswered = m_nSucceeded = 0;
                                EnableCtrl("WinInvitation");
                            }}};
};
