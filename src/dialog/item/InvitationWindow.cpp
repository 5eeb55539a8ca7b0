/*
 * Lets the player mark friends in a list and mails each of them a wedding or birthday card, one
 * request per friend. Open chooses the kind of card, OnPick and the button for all friends keep
 * m_nMarked in step with the list, and OnSend sends the mails and disables the window. OnSent then
 * counts the answers until as many have come as were sent, reports the successes, closes the
 * window and asks for the bag list again.
 */
#include "dialog/item/InvitationWindow.h"

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlEdit.h"
#include "base/Format.h"
#include "data/player/FriendNameList.h"
#include "net/msg/Friend.h"
#include "system/InstanceMgr.h"

namespace {

constexpr int kNameColumn = 2;
constexpr const char* kLabels[] = {"InvitationNumRest", "InvitationReceiver"};
constexpr const char* kEdits[] = {"InvitationTitle", "InvitationText"};

}  // namespace

void CInvitationWindow::Bind() {
    m_list = Find<Ctl2D::CCtlReportList>("InviteFriendList");
    m_list.Call(&Ctl2D::CCtlReportList::SetMultiSelect, true);
    Listen(m_list, &Ctl2D::CCtlReportList::OnSelect, [this](Ctl2D::CCtlBase*, int row) { OnPick(row); });
    OnClick("InviteAll", [this] {
        Ctl2D::CCtlReportList* list = m_list.Get();
        if (!list) return;
        list->ClearSelection();
        const bool all = Find<Ctl2D::CCtlButton>("InviteAll").IsChecked();
        for (int row = 0; all && row < list->GetRowCount(); ++row) list->SelectItem(row);
        // Set after the loop, so the count comes out right whether or not SelectItem raises
        // OnSelect and runs OnPick.
        m_nMarked = all ? list->GetRowCount() : 0;
        ShowMarked();
    });
    OnClick("SendInvitation", [this] { OnSend(); });
    OnClick("CloseInvitation", [this] { CloseWindow(); });
    OnClick("CloseInvitation1", [this] { CloseWindow(); });
    OnMessage(this, &CInvitationWindow::OnSent);
    OnMessage<FriendListAck>([this] { FillFriendLists(); });
    FillFriendLists();
    Find<Ctl2D::CCtlLabel>("InvitationReceiver").SetText("0 位好友");
}

void CInvitationWindow::FillFriendLists() {
    // Both lists afresh: a friend listed twice would get two cards.
    auto* invitations = m_list.Get();
    auto* banners = Find<Ctl2D::CCtlReportList>("BannerObjList").Get();
    for (auto* list : {invitations, banners}) {
        if (list) list->DeleteAllItems();
    }
    for (const std::string& name : CFriendNameList::Get().GetNames()) {
        // The name goes in the column that OnSend reads the receiver from; the two must stay the
        // same.
        if (invitations) invitations->SetItemText(invitations->InsertItem(""), kNameColumn, name);
        if (banners) banners->InsertItem(name);
    }
    for (auto* list : {invitations, banners}) {
        if (list) list->UpdateScrollBar();
    }
    m_nMarked = 0;
}

void CInvitationWindow::Open(int32_t card) {
    // Has to be set first, since IsBirthday reads it. Any code but the birthday card's is treated
    // as a wedding card.
    m_nCard = card;
    Find<Ctl2D::CCtlLabel>("InvitationNumRest")
        .SetNumber(IsBirthday() ? m_session.lists.birthdayCards : m_session.lists.weddingCards);
    OpenOverBag(*this, "WinInvitation");
    ShowCtrl("BirthDayCard", IsBirthday());
    ShowCtrl("BirthDayCard2", !IsBirthday());
}

void CInvitationWindow::OnPick(int row) {
    Ctl2D::CCtlReportList* list = m_list.Get();
    if (!list) return;
    const bool marked = list->IsItemSelected(row);
    m_nMarked = std::clamp(m_nMarked + (marked ? 1 : -1), 0, list->GetRowCount());
    // The button follows the marks: with five friends, marking the fifth checks it, and unmarking
    // any one unchecks it.
    Find<Ctl2D::CCtlButton>("InviteAll").SetChecked(marked && m_nMarked == list->GetRowCount());
    ShowMarked();
}

void CInvitationWindow::ShowMarked() {
    Find<Ctl2D::CCtlLabel>("InvitationReceiver").SetText(Format("%d 位好友", m_nMarked));
}

void CInvitationWindow::OnSend() {
    Ctl2D::CCtlReportList* list = m_list.Get();
    if (!list) return;
    const int cards = IsBirthday() ? m_session.lists.birthdayCards : m_session.lists.weddingCards;
    if (list->GetSelectedItem() < 0) return Notice("请选择要邀请的好友");
    // Each friend costs one card, so marking exactly as many friends as there are cards still
    // passes.
    if (list->GetSelectedCount() > cards) return Notice(IsBirthday() ? "生日卡数量不足" : "喜帖数量不足,请去商城购买");
    const std::string title =
        (IsBirthday() ? "[生日卡]" : "[喜事贴]") + Find<Ctl2D::CCtlEdit>("InvitationTitle").GetText();
    const std::string text = Find<Ctl2D::CCtlEdit>("InvitationText").GetText();
    const uint8_t kind = IsBirthday() ? CardMailReq::kBirthday : CardMailReq::kWedding;
    m_nSent = 0;
    for (int row = list->GetSelectedItem(); row >= 0; row = list->GetNextSelectedItem(row)) {
        Send(CardMailReq{list->GetCellText(row, kNameColumn).value_or(""), title, text, kind});
        ++m_nSent;
    }
    m_nAnswered = m_nSucceeded = 0;
    m_answers.Begin();
    // Disabled but still visible, which OnSent requires; it also keeps the player from sending the
    // same cards twice while answers are due.
    DisableCtrl("WinInvitation");
}

void CInvitationWindow::OnSent(const MailSendAck& ack) {
    // Answers to mail sent from elsewhere are passed over while nothing is outstanding here. The
    // same holds for late answers after the wait was given up, since that sets m_nSent to 0.
    if (!Find("WinInvitation").IsVisible() || m_nSent == 0) return;
    ++m_nAnswered;
    if (ack.result == 0) ++m_nSucceeded;
    m_answers.Heard();
    // Failures count as answers too. With three sent and results 0, 1 and 0, the third answer gets
    // past this line and the notice says 3 sent, 2 succeeded.
    if (m_nAnswered < m_nSent) return;
    m_answers.Take();
    Notice(Format("共发送%d%s%d份发送成功", m_nSent,
                  m_nCard == BagLists::kWeddingCard ? "份喜事贴，其中" : "份生日帖，其中", m_nSucceeded));
    m_nSent = m_nAnswered = m_nSucceeded = 0;
    CloseWindow();
    Send(BagListReq{});
}

// Clears the entries and marks, so the next Open starts with none of them left over.
void CInvitationWindow::CloseWindow() {
    CloseOverBag(*this, "WinInvitation");
    for (const char* label : kLabels) Find<Ctl2D::CCtlLabel>(label).SetText("");
    for (const char* edit : kEdits) Find<Ctl2D::CCtlEdit>(edit).SetText("");
    if (Ctl2D::CCtlReportList* list = m_list.Get()) list->ClearSelection();
    m_nMarked = 0;
    Find<Ctl2D::CCtlButton>("InviteAll").SetChecked(false);
}
