// What a mail carries: attachments to save, pets to name, bills to pay and requests to answer.

#include <algorithm>

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/dialog/ResultTexts.h"
#include "avatar/CodeList.h"
#include "data/chat/WordFilter.h"
#include "data/mail/MailList.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/mail/MailDlg.h"
#include "dialog/mail/MailRules.h"
#include "net/msg/Item.h"
#include "net/msg/Player.h"
#include "sound/PlaySE.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

constexpr int kSaveSound = 232;
constexpr int32_t kRefreshingItem = 100789;
constexpr CodeRun kHuntItems{101032, 101034};

// These two results bring up message boxes of their own, so OnSaveResult tests for them before it
// turns to the table.
constexpr int32_t kBagFull = -2, kWardrobeFull = -10;
// A save refused for a reason that no row names leaves the attachment where it is, and says nothing.
const CResultTexts kSaveRefusals({{-1, "礼物保存失败"},
                                  {-3, "礼物保存失败"},
                                  {-5, "没有这封信"},
                                  {-6, "没有附件"},
                                  {-7, "伙伴名不合法"},
                                  {-8, "伙伴重名"},
                                  {-9, "伙伴数已满"},
                                  {-11, "对不起，您的对应炼金石数量已达上限，保存失败！"},
                                  {-12, "对不起，您要保存的物品数量已超过上限，请稍后保存！"}},
                                 kOtherResultsPassInSilence);

constexpr int32_t kMailboxFull = 3, kTooFewCoins = 4;
const CResultTexts kPayRefusals({{kMailboxFull, "对方邮箱已满，支付失败"},
                                 {kTooFewCoins, "M币不足支付失败，请去Ferrox商城进行充值"}},
                                "数据库错误");
// Listing a code with an empty text keeps it from getting the database error meant for the codes
// that are not listed.
const CResultTexts kRefuseRefusals({{kMailboxFull, "对方邮箱已满，拒付失败"}, {kTooFewCoins, ""}}, "数据库错误");
const CResultTexts kStrayRefusals({{kMailboxFull, ""}, {kTooFewCoins, ""}}, "数据库错误");

}  // namespace

// An ordinary attachment is requested at once, without a name. A pet needs a name first, so the
// naming panel opens and the mail list is locked: RequestSave reads m_nOpenMail only when the name
// is confirmed, and the open mail must still be the same one by then.
void CMailDlg::OnSaveAttachment() {
    PlaySE(kSaveSound);
    const MailRecord* mail = FindOpenMail();
    if (!mail) return;
    if (!ItemRun::kPets.Has(mail->attachedItem)) return RequestSave(std::nullopt);
    Find("namepet").SetActive(true);
    DisableCtrl("WinMailList");
}

void CMailDlg::OnNameOk() {
    const std::string name = m_petName.GetText();
    if (const std::string_view refusal = PetNameRefusal(name, CWordFilter().Filter(name)); !refusal.empty()) {
        return Notice(refusal);
    }
    // Serves both ways out of the panel, hiding it and unlocking the list. It comes after the
    // check, so a refused name leaves the panel open for another try.
    OnNameCancel();
    // The name goes as it was typed; the server judges it.
    RequestSave(name);
}

void CMailDlg::OnNameCancel() {
    Find("namepet").SetActive(false);
    EnableCtrl("WinMailList");
}

void CMailDlg::RequestSave(std::optional<std::string> petName) {
    Send(MailSaveReq{m_nOpenMail, std::move(petName)});
    ShowWaiting("请稍候……");
}

void CMailDlg::OnSaveResult(const MailSaveAck& ack) {
    if (ack.result == kBagFull) return void(ShowMsgBox(MessageKind::ItemBagFull));
    if (ack.result == kWardrobeFull) return void(ShowMsgBox(MessageKind::WardrobeFull));
    if (ack.result != 0) {
        // A refusal without a text must still take the waiting box away.
        if (!kSaveRefusals.Show(ack.result)) CQelUIMgr::Get().CloseMessageBox();
        return;
    }
    // The mail is looked up by the id in the answer and may have left the list by now; the player
    // is told of the success either way.
    if (MailRecord* mail = CMailList::Get().Find(ack.id)) {
        // This must run before attachedItem is cleared below, as the item decides what to fetch
        // again: the own record for a pet or the refreshing item, the bag for a hunt item, and
        // nothing for the rest.
        if (mail->attachedItem == kRefreshingItem || ItemRun::kPets.Has(mail->attachedItem)) Send(OwnRecordReq{});
        else if (kHuntItems.Has(mail->attachedItem)) Send(BagListReq{});
        mail->attachedItem = kNoItem;
        DisableCtrl("SaveAttachment");
        EmptyAttachmentView();
        Find<CCtlLabel>("AttachRcvName").SetText("");
        Find<CCtlLabel>("AttachRcvLevel").SetText("");
    }
    Notice("礼物保存成功");
}

void CMailDlg::OnAccept() {
    const MailRecord* mail = FindOpenMail();
    if (!mail) return;
    const CPlayerInfo* own = OwnPlayer();
    const uint8_t intimateRing = own ? own->m_byLoverState : 0;
    // A break-up has no case here, so accepting one does nothing; OnRefuse does answer it.
    switch (RequestOfKind(mail->Kind())) {
    case MailRequest::Bill:
        // Paying asks nothing: the gate asks for the second password if it is on. A second click before the answer
        // would pay again.
        if (m_billPayment.IsPending()) break;
        // OnBillResult takes the action and the mail from these two members, not from the answer,
        // so they are set before the request goes out.
        m_billAction = BillAction::Pay;
        m_nBillMail = mail->id;
        m_billPayment.Send(BillAnswerReq{mail->id, true});
        break;
    case MailRequest::Couple: {
        const std::string requester = RequesterOf(mail->title, MailRequest::Couple);
        AskToSend(MailBondAnswerReq{.form = MailBondAnswerReq::kCouple,
                                    .accepted = true,
                                    .requester = requester,
                                    .mailId = mail->id,
                                    .kind = mail->Kind(),
                                    .intimateRing = intimateRing},
                  Format("确定要接受%s的请求吗？", requester));
        break;
    }
    case MailRequest::RingChange:
        // The ring is sent as the mail's kind less the offset: were the offset 100, kind 103 would
        // mean ring 3.
        AskToSend(MailRingAnswerReq{MailRingAnswerReq::kAccept, mail->Kind() - MailKind::kRingOffset, mail->id},
                  "确定要更换戒指吗？");
        break;
    default: break;
    }
}

void CMailDlg::OnRefuse() {
    const MailRecord* mail = FindOpenMail();
    if (!mail) return;
    const CPlayerInfo* own = OwnPlayer();
    const uint8_t intimateRing = own ? own->m_byLoverState : 0;
    const MailRequest request = RequestOfKind(mail->Kind());
    switch (request) {
    case MailRequest::Bill:
        // Set before the player has confirmed; the cancel callback in AskToSend puts it back to
        // None.
        m_billAction = BillAction::Refuse;
        m_nBillMail = mail->id;
        AskToSend(BillAnswerReq{mail->id, false}, "确定拒绝支付帐单吗？");
        break;
    case MailRequest::Couple:
    case MailRequest::BreakUp: {
        const std::string requester = RequesterOf(mail->title, request);
        // Both requests share these fields. A couple request adds the mail's id and kind, while a
        // break-up sets its own form and the couple ring instead.
        MailBondAnswerReq answer{.requester = requester, .intimateRing = intimateRing};
        if (request == MailRequest::Couple) {
            answer.mailId = mail->id;
            answer.kind = mail->Kind();
        } else {
            answer.form = MailBondAnswerReq::kBreakUp;
            answer.coupleRing = own ? own->m_byRing : 0;
        }
        AskToSend(answer, Format("确定要拒绝%s的请求吗？", requester));
        break;
    }
    case MailRequest::RingChange:
        AskToSend(MailRingAnswerReq{MailRingAnswerReq::kRefuse, mail->Kind() - MailKind::kRingOffset, mail->id},
                  "拒绝更换戒指吗？");
        break;
    default: break;
    }
}

// The request waits in m_pending while the question is up, and OnRequestConfirmed sends it from
// there. Cancelling sends nothing, and the next question overwrites what was left.
void CMailDlg::AskToSend(const CMsg& request, std::string_view question) {
    m_pending = request;
    Ask(
        MessageKind::OkCancel, question, [this] { OnRequestConfirmed(); }, [this] { m_billAction = BillAction::None; });
}

void CMailDlg::OnRequestConfirmed() {
    if (!m_pending) return;
    // Until a bill's answer, or until the mailbox is opened again: the screens show what becomes of other requests.
    // A bill's answer that never comes gives the list back, as a waiting box would.
    if (m_pending->Id() == BillAnswerReq::kId) m_billRefusal.Send(*m_pending);
    else Send(*m_pending);
    DisableCtrl("WinMailList");
}

void CMailDlg::OnBillResult(const BillAnswerAck& ack) {
    // Late or not, what the server did with the bill is shown on it.
    m_billPayment.TakeAnswer();
    m_billRefusal.Take();
    EnableCtrl("WinMailList");
    // Reading and resetting the action in one step means that each action is used for one answer.
    // An answer that finds None is a stray: with result 0 it shows nothing, and a failure goes to
    // kStrayRefusals.
    const BillAction action = std::exchange(m_billAction, BillAction::None);
    if (ack.result == 0 && action != BillAction::None) {
        Notice(action == BillAction::Pay ? BillPaidText(ack.value) : "已拒绝该帐单");
        MailRecord* bill = CMailList::Get().Find(m_nBillMail);
        // The bill may have left the list, or have no details, by the time the answer comes.
        // Changing the kind here brings the local record in line without fetching the mail again.
        if (bill && bill->details) {
            bill->details->kind = action == BillAction::Pay ? MailKind::kPaidBill : MailKind::kRefusedBill;
        }
        // The player may have opened another mail since, whose buttons must stay as they are.
        if (bill && bill->id == m_nOpenMail) {
            DisableCtrl("Accept");
            DisableCtrl("Refuse");
        }
    } else if (ack.result != 0) {
        const CResultTexts& texts = action == BillAction::Pay      ? kPayRefusals
                                    : action == BillAction::Refuse ? kRefuseRefusals
                                                                   : kStrayRefusals;
        texts.Show(ack.result);
    }
    m_nBillMail = -1;
    // Requested after every answer, failed and stray ones included, so that the own record follows
    // the server's.
    Send(OwnRecordReq{});
}
