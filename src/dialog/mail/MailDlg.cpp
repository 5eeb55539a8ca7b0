/*
 * Runs the mailbox window as a chain of requests and answers: Load binds the controls, registers
 * the message handlers and asks for the mail list, and the later steps happen when answers arrive.
 * CMailList holds the records, while the list control shows a copy of them keyed by mail id. A
 * click on a row sets m_nOpenMail and leads to OnReadMail, either directly from kept details or
 * after a server round trip. The compose window is shared by new letters, replies and family mail,
 * and m_bFamilyMail decides at sending which request goes out. Deleted mails leave the control and
 * CMailList only once the server has answered.
 */
#include "dialog/mail/MailDlg.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/dialog/ResultTexts.h"
#include "avatar/AvatarPacks.h"
#include "avatar/view/CtlAvtShow.h"
#include "base/Format.h"
#include "data/chat/WordFilter.h"
#include "data/item/ItemBagMgr.h"
#include "data/mail/MailList.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/common/SpaceBought.h"
#include "dialog/mail/Letters.h"
#include "dialog/mail/MailRules.h"
#include "net/msg/Player.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

// Backgrounds are numbered from 0 to kLastBackground inclusive, hence the extra one.
constexpr int kBackgroundCount = MailKind::kLastBackground + 1;
// Plain paper 0 plus the 16 entries of kLetterPapers in MailRules.cpp; a paper added there needs
// this count raised as well.
constexpr int kPaperCount = 17;
constexpr int kMarkerCount = 6;
constexpr std::string_view kDecorationPack = "Datas.bin";
// Column 0 is not named here: it carries the read or unread icon and the mail id as text.
constexpr int kSenderColumn = 1, kListTextColumn = 2, kTitleColumn = 3;

}  // namespace

CMailDlg::CMailDlg() : CDlgBase({.layout = "MailDlg\\MailDlg.xml", .effects = DlgEffect::All}) {}

void CMailDlg::OpenFor(CUiScope& scope, std::string_view receiver) {
    scope.Open<CMailDlg>()->SetReceiver(receiver);
}

// The name has to be in place when Load runs, since that is where it is copied into the address
// field; Update then opens the compose window and clears it.
void CMailDlg::SetReceiver(std::string_view name) {
    if (!name.empty()) m_presetReceiver = name;
}

// While a letter is being written, Escape gives up only the letter and returns to the list;
// otherwise it closes the mailbox.
void CMailDlg::OnEscape() {
    if (Find("WinSendMail").IsVisible()) CloseCompose();
    else Close();
}

void CMailDlg::Load() {
    m_list = Find<CCtlReportList>("MailShowList");
    m_attachment = Find<CCtlAvtShow>("AttachRcv");
    m_address = Find<CCtlEdit>("EditMailAddress");
    m_title = Find<CCtlEdit>("EditMailTitle");
    m_text = Find<CCtlEdit>("EditMailText");
    m_petName = Find<CCtlEdit>("Petname");
    m_text.Call(&CCtlEdit::SetSingleLine, false);
    // BindButtons listens on m_list, so the handles above have to be found first.
    BindButtons();

    Find("namepet").SetActive(false);
    ShowCtrl("winForscroll");
    HideCtrlRange("MailBG", 0, kBackgroundCount - 1);
    HideCtrlRange("NewMailBG", 0, kPaperCount - 1);
    HideCtrlRange("MailMap", 1, kMarkerCount);
    for (const char* hidden : {"SetRcv", "Accept", "Refuse", "MutiSend"}) HideCtrl(hidden);
    for (const char* disabled : {"DelMail", "ReplyMail", "SaveAttachment"}) DisableCtrl(disabled);
    Find("WinSendMail").SetActive(false);
    EnableDeleting();

    const CPlayerInfo* own = OwnPlayer();
    // Without a player record the dialog behaves as for a player outside a family, and the figure
    // below is the woman's.
    const bool inFamily = own && !own->m_szFamilyName.empty();
    for (const char* button : {"NewMail", "Close1"}) ShowCtrl(button, inFamily);
    for (const char* button : {"NewMail2", "Close2"}) ShowCtrl(button, !inFamily);

    m_readIcon = CUIPicMgr::Get().GetPic("MailDlg\\MailDlg26.an");
    m_unreadIcon = CUIPicMgr::Get().GetPic("MailDlg\\MailDlg27.an");
    ShowDecorations();
    {
        // The block limits the player pack to the loading of the figure.
        const CPackScope pack(AvatarPack::kPlayers);
        const bool male = own && own->IsMale();
        m_attachment.Call(&CCtlAvtShow::LoadModel, male ? "mshop0001.hrc" : "wshop0001.hrc", male);
        m_attachment.Call(&CCtlAvtShow::SetLayoutMode, ShowLayout::Item);
    }
    m_friends.Bind();

    // The handlers are registered before the list is requested, so that its answer finds them in
    // place.
    OnMessage(this, &CMailDlg::OnMailList);
    OnMessage(this, &CMailDlg::OnReadMail);
    OnMessage<MailSendAck>([this](const MailSendAck& ack) { OnSendResult(ack.result); });
    OnMessage<FamilyMailAck>([this](const FamilyMailAck& ack) { OnSendResult(ack.result); });
    OnMessage(this, &CMailDlg::OnDeleteResult);
    OnMessage<MailDeleteAllAck>([this] { OnDeleteAllResult(); });
    OnMessage(this, &CMailDlg::OnSaveResult);
    OnMessage(this, &CMailDlg::OnBillResult);
    OnMessage<ExpandBagAck>(ApplySpaceBought);

    Send(MailListReq{std::nullopt});
    // The screen layer stays off while the list is awaited; OnMailList turns it on again.
    CQelUIMgr::Get().EnableScreenLayer(false);
    if (!m_presetReceiver.empty()) m_address.SetText(m_presetReceiver);
    // -1 means that no mail has been opened yet, which FindOpenMail reports as null.
    m_nOpenMail = -1;
    m_billAction = BillAction::None;
}

void CMailDlg::BindButtons() {
    Listen(m_list, &CCtlReportList::OnSelect, [this](CCtlBase*, int) { OnMailClicked(); });
    Listen(Find<CCtlStatic>("winForscroll"), &CCtlBase::OnGroupClick,
           [this](CCtlBase* clicked) { OnListScroll(clicked); });
    OnClick("DelAllMail", [this] { OnDeleteAll(); });
    OnClick("DelMail", [this] { OnDelete(); });
    OnClick("ReplyMail", [this] { OnReply(); });
    OnClick("MutiSend", [this] { OnFamilyMail(); });
    OnClick("SendMail", [this] { OnSend(); });
    for (const char* button : {"CloseSend", "CloseSend1"}) OnClick(button, [this] { CloseCompose(); });
    for (const char* button : {"NewMail", "NewMail2"}) {
        OnClick(button, [this] { OnNewMail(); });
    }
    for (const char* button : {"Close", "Close1", "Close2"}) OnClick(button, [this] { Close(); });
    for (const char* silent : {"Close", "NewMail", "Close1", "Close2"}) {
        Find<CCtlButton>(silent).Call(&CCtlButton::EnableClickSound, false);
    }
    OnClick("SaveAttachment", [this] { OnSaveAttachment(); });
    OnClick("Accept", [this] { OnAccept(); });
    OnClick("Refuse", [this] { OnRefuse(); });
    OnClick("nameok", [this] { OnNameOk(); });
    OnClick("namecansel", [this] { OnNameCancel(); });
}

// The wheel scrolls the area only after a click on the area itself; a click on another control of
// its group switches that off.
void CMailDlg::OnListScroll(CCtlBase* clicked) {
    const auto wheelArea = Find<CCtlStatic>("winForscroll");
    wheelArea.Call(&CCtlStatic::EnableWheelScroll, clicked == wheelArea.Get());
}

void CMailDlg::ShowDecorations() {
    const CPackScope pack(kDecorationPack);
    const auto play = [](CtlHandle<> control, std::string_view file) {
        PictureFrames frames;
        CUIPicMgr::Get().LoadAnimation(Format("Item2D\\%s", file), &frames);
        control.SetBackgroundFrames(std::move(frames));
    };
    // The loop stops before the last background, so that one gets no animation here. Each of the
    // others has two pieces: paper 3, piece 2 plays 32.an in bgMail32.
    for (int paper = 0; paper < kBackgroundCount - 1; ++paper) {
        for (int piece = 1; piece <= 2; ++piece) {
            play(Find(Format("bgMail%d%d", paper, piece)), Format("%d%d.an", paper, piece));
        }
    }
    // Starts at 1 because plain paper has no animation. The piece is always the last digit, so
    // names stay distinct with two-digit papers: paper 12, piece 3 is new123.an in bgnew123.
    for (int paper = 1; paper < kPaperCount; ++paper) {
        for (int piece = 1; piece <= 3; ++piece) {
            play(Find(Format("bgnew%d%d", paper, piece)), Format("new%d%d.an", paper, piece));
        }
    }
}

void CMailDlg::Update() {
    if (m_presetReceiver.empty()) return;
    Find("WinSendMail").SetActive(true);
    DisableCtrl("WinMailList");
    // Clearing the name makes this a one-time step; otherwise each update would open the compose
    // window again after the player closed it.
    m_presetReceiver.clear();
    m_bFamilyMail = false;
    // The paper index is still read, because OnSend passes it on, but no paper background is
    // shown.
    ChooseLetterPaper(false);
}

void CMailDlg::OnShow() {
    m_attachment.Show();
}

void CMailDlg::OnHide() {
    m_attachment.Hide();
}

// The list and the read view.

void CMailDlg::OnMailList(const MailListAck& ack) {
    if (ack.flag != 0) return;
    CQelUIMgr::Get().EnableScreenLayer(true);
    FillMailList();
}

// Rebuilds the control from CMailList, so it can be called again whenever a new list arrives.
void CMailDlg::FillMailList() {
    CCtlReportList* list = m_list.Get();
    if (!list) return;
    list->DeleteAllItems();
    for (const MailRecord& mail : CMailList::Get().GetMails()) {
        // The id is stored twice: as text in column 0, which OnDeleteResult searches, and as item
        // data, which OnMailClicked and MarkRead compare.
        const int row = list->AppendRow(Format("%d", mail.id));
        list->SetCellPicture(row, 0, mail.read ? m_readIcon : m_unreadIcon);
        list->SetItemText(row, kSenderColumn, mail.sender);
        list->SetItemText(row, kListTextColumn, mail.listText);
        list->SetItemText(row, kTitleColumn, mail.title);
        list->SetItemData(row, mail.id);
    }
    list->UpdateScrollBar();
    EnableDeleting();
}

// Both buttons follow CMailList, not the control. Load calls this before the list is requested, so
// mails already kept there enable them at once.
void CMailDlg::EnableDeleting() {
    const bool any = !CMailList::Get().GetMails().empty();
    EnableCtrl("DelAllMail", any);
    EnableCtrl("DelMail", any);
}

void CMailDlg::OnMailClicked() {
    CCtlReportList* list = m_list.Get();
    const int row = list ? list->GetSelectedItem() : CCtlReportList::kNoRow;
    if (row == CCtlReportList::kNoRow) return;
    for (const char* button : {"DelAllMail", "DelMail", "ReplyMail"}) EnableCtrl(button);
    const std::optional<int32_t> id = list->GetItemData(row);
    // The row can outlast its record, so the id is looked up again and a missing mail ends the
    // click without changing m_nOpenMail.
    const MailRecord* mail = id ? CMailList::Get().Find(*id) : nullptr;
    if (!mail) return;
    m_nOpenMail = mail->id;
    // Saving stays disabled until ShowRequestButtons knows whether the mail has an attachment; for
    // an unopened mail that takes the server's answer.
    DisableCtrl("SaveAttachment");
    // An opened mail is shown from what was kept of it.
    if (mail->details) OnReadMail({mail->id, 0, {}});
    else Send(MailReadReq{mail->id});
}

// Handles both the server's answer and the call from OnMailClicked, which passes result 0 and no
// details because the record already has them.
void CMailDlg::OnReadMail(const MailReadAck& ack) {
    if (ack.result != 0) return;
    MailRecord* mail = CMailList::Get().Find(ack.id);
    if (!mail) return;
    // Details are stored on the first reading only; later readings use the kept ones. The attached
    // item is copied to the record, where the buttons and the preview look for it.
    if (!mail->details) {
        if (!ack.details) return;
        mail->details = ack.details;
        mail->attachedItem = ack.details->attachedItem;
    }
    ShowRequestButtons(*mail);
    ShowMail(*mail);
    // PreviewAttachment returns false for pet head pieces, outfits and faces, and such a mail
    // keeps its unread icon.
    if (PreviewAttachment(mail->attachedItem)) MarkRead(*mail);
}

// The two button pairs exclude each other: a request offers Accept and Refuse, other mail offers
// Reply and Save. An answered bill still shows Accept and Refuse, but disabled.
void CMailDlg::ShowRequestButtons(const MailRecord& mail) {
    const MailRequest request = RequestOfKind(mail.Kind());
    const bool asks = request != MailRequest::None;
    for (const char* button : {"Accept", "Refuse"}) {
        Find(button).SetVisible(asks).SetEnabled(request != MailRequest::AnsweredBill);
    }
    Find("ReplyMail").SetVisible(!asks).SetEnabled(true);
    Find("SaveAttachment").SetVisible(!asks).SetEnabled(mail.attachedItem != kNoItem);
}

// Needs mail.details to be set, which OnReadMail ensures before calling.
void CMailDlg::ShowMail(const MailRecord& mail) {
    Find<CCtlLabel>("MailSenderLabel").SetText(mail.sender);
    Find<CCtlLabel>("MailTitleLabel").SetText(mail.title);
    Find<CCtlLabel>("MailTextLabel").SetText(mail.details->content);
    const bool attached = mail.attachedItem != kNoItem;
    Find<CCtlLabel>("AttachRcvName").SetText(attached ? mail.details->attachmentName : "");
    Find<CCtlLabel>("AttachRcvLevel")
        .SetText(attached ? Format("%s %d", "等级限制：", mail.details->attachmentLevel) : "");
    HideCtrlRange("MailBG", 0, kBackgroundCount - 1);
    // A kind beyond the last background shows none, since all of them have just been hidden.
    if (mail.Kind() < kBackgroundCount) ShowCtrl(Format("MailBG%d", mail.Kind()));
}

// The row is found by the mail's id: a list that arrived since may have moved it.
void CMailDlg::MarkRead(MailRecord& mail) {
    // The exchange sets the flag and returns its old value, so a mail that was already read skips
    // the search through the rows.
    if (std::exchange(mail.read, true)) return;
    CCtlReportList* list = m_list.Get();
    if (!list) return;
    for (int row = 0; row < list->GetRowCount(); ++row) {
        if (list->GetItemData(row) == mail.id) list->SetCellPicture(row, 0, m_readIcon);
    }
}

// The buttons hidden here come back through ShowRequestButtons when the next mail is read.
void CMailDlg::ClearReadView() {
    for (const char* label : {"MailSenderLabel", "MailTitleLabel", "MailTextLabel", "AttachRcvName", "AttachRcvLevel"})
        Find<CCtlLabel>(label).SetText("");
    EmptyAttachmentView();
    for (const char* button : {"Accept", "Refuse", "ReplyMail", "SaveAttachment"}) HideCtrl(button);
}

// The record is looked up on each call, not kept as a pointer. Deleting a mail does not reset
// m_nOpenMail, so the id can outlive its record and callers must expect null.
MailRecord* CMailDlg::FindOpenMail() const {
    return m_nOpenMail == -1 ? nullptr : CMailList::Get().Find(m_nOpenMail);
}

// Writing.

void CMailDlg::OnNewMail() {
    Find("WinSendMail").SetActive(true);
    DisableCtrl("WinMailList");
    // OnFamilyMail hides the friend picker and locks the address, and CloseCompose leaves them
    // that way, so both are restored here.
    ShowCtrl("Friend");
    m_address.Enable();
    m_bFamilyMail = false;
    ChooseLetterPaper(true);
}

// Reads the player's current paper each time a letter is begun. All backgrounds are hidden first,
// so that the one of an earlier letter does not remain under the new one.
void CMailDlg::ChooseLetterPaper(bool showBackground) {
    m_byPaper = OwnLetterPaper();
    HideCtrlRange("NewMailBG", 0, kPaperCount - 1);
    if (showBackground) ShowCtrl(Format("NewMailBG%d", m_byPaper));
}

void CMailDlg::OnReply() {
    CCtlReportList* list = m_list.Get();
    const int row = list ? list->GetSelectedItem() : CCtlReportList::kNoRow;
    if (row == CCtlReportList::kNoRow) return;
    Find("WinSendMail").SetActive(true);
    DisableCtrl("WinMailList");
    // The receiver comes from the sender cell of the selected row, so a reply needs a selection
    // but no loaded details.
    m_address.SetText(list->GetCellText(row, kSenderColumn).value_or(""));
    m_bFamilyMail = false;
    ChooseLetterPaper(true);
}

void CMailDlg::OnFamilyMail() {
    Find("WinSendMail").SetActive(true);
    DisableCtrl("WinMailList");
    HideCtrl("Friend");
    // This text only fills the field and goes through CheckLetter with the rest; the family
    // request carries no receiver.
    m_address.SetText("家族全体成员");
    m_address.Disable();
    m_bFamilyMail = true;
}

// Also called after a successful sending, so the next letter starts with empty fields.
void CMailDlg::CloseCompose() {
    Find("WinSendMail").SetActive(false);
    EnableCtrl("WinMailList");
    m_friends.CloseList();
    for (const auto& edit : {m_address, m_title, m_text}) edit.SetText("");
}

void CMailDlg::OnSend() {
    const std::string receiver = m_address.GetText();
    const CheckedLetter letter = CheckLetter(receiver, m_title.GetText(), m_text.GetText());
    // A refused letter leaves the window and its text as they are, so the player can correct it.
    if (!letter.refusal.empty()) return Notice(letter.refusal);
    m_friends.CloseList();
    // A letter to one player goes through SendLetter with its paper index; a family mail takes the
    // checked title and content but no paper.
    if (!m_bFamilyMail) return SendLetter(receiver, letter, m_byPaper);
    Send(FamilyMailReq{letter.title, letter.content});
    Send(OwnRecordReq{});
}

void CMailDlg::OnSendResult(int32_t result) {
    ShowLetterResult(result);
    // On failure the window stays open and the text is kept for another try.
    if (result == 0) CloseCompose();
}

// Deleting.

void CMailDlg::OnDelete() {
    if (!FindOpenMail()) return;
    Ask(MessageKind::OkCancel, "确定要删除邮件？", [this] { OnDeleteConfirmed(); });
}

void CMailDlg::OnDeleteConfirmed() {
    // The mail to be deleted still counts here, since it is removed only when the answer comes. A
    // size of 1 therefore means that none will be left.
    if (CMailList::Get().GetMails().size() <= 1) DisableCtrl("DelMail");
    Send(MailDeleteReq{m_nOpenMail});
}

// A failure changes neither the list nor CMailList.
void CMailDlg::OnDeleteResult(const MailDeleteAck& ack) {
    if (ack.result != 0) return Notice("邮件删除失败");
    if (CCtlReportList* list = m_list.Get()) {
        const int row = list->FindItem(Format("%d", ack.id));
        if (row != CCtlReportList::kNoRow) {
            // Taken before the row is deleted, so it is the place that the mail had on screen: row
            // 7 with top row 5 gives 2, which hides MailMap3.
            const int visibleRow = row - list->GetTopIndex();
            list->DeleteItem(row);
            list->UpdateScrollBar();
            HideMarker(visibleRow);
        }
    }
    CMailList::Get().Remove(ack.id);
    ClearReadView();
}

// Markers exist for the first six visible rows and are numbered from 1; a row scrolled out of view
// gives a number outside 0 to 5 and is skipped.
void CMailDlg::HideMarker(int visibleRow) {
    if (visibleRow >= 0 && visibleRow < kMarkerCount) HideCtrl(Format("MailMap%d", visibleRow + 1));
}

void CMailDlg::OnDeleteAll() {
    Ask(MessageKind::OkCancel, "确定要删除全部邮件？", [this] { OnDeleteAllConfirmed(); });
}

void CMailDlg::OnDeleteAllConfirmed() {
    Send(MailDeleteAllReq{});
    DisableCtrl("DelAllMail");
    // A fresh list is requested right after the deletion, with the screen layer off until it
    // arrives, as in Load.
    Send(MailListReq{std::nullopt});
    CQelUIMgr::Get().EnableScreenLayer(false);
}

// Empties the control and CMailList together; clearing just one would leave rows without records
// or records without rows.
void CMailDlg::OnDeleteAllResult() {
    m_list.Call(&CCtlReportList::DeleteAllItems);
    m_list.Call(&CCtlReportList::UpdateScrollBar);
    CMailList::Get().Clear();
    ClearReadView();
    HideCtrlRange("MailMap", 1, kMarkerCount);
}
