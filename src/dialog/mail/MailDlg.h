#pragma once

#include <optional>

#include "2DControl/controls/CtlEdit.h"
#include "2DControl/controls/CtlReportList.h"
#include "2DControl/dialog/DlgBase.h"
#include "dialog/common/FriendPicker.h"
#include "dialog/security/PendingSpend.h"
#include "net/msg/Mail.h"
#include "system/render/PictureRecord.h"

namespace Ctl2D {
class CCtlAvtShow;
}

/// The mailbox: the list of mails, one mail open with its letter paper and attachment, and a window to write one.
/// Mails also bring gifts to save, bills to pay and requests to answer. The screens keep the list (CMailList) fed.
class CMailDlg final : public CDlgBase {
public:
    CMailDlg();

    /// Opens a new one in the scope's host in place of any other; with a name, to write to that player.
    static void OpenFor(CUiScope& scope, std::string_view receiver = {});

    /// Before the first frame: the compose window opens at once, addressed to `name`. An empty name changes nothing.
    void SetReceiver(std::string_view name);
    /// A player card's mail request opened it; the love house tells this mail from its toolbar's.
    void SetOpenedByCard() { m_bOpenedByCard = true; }
    bool IsOpenedByCard() const { return m_bOpenedByCard; }
    void OnEscape() override;

private:
    enum class BillAction { None, Pay, Refuse };

    void Load() override;
    void Update() override;
    void OnShow() override;
    void OnHide() override;
    void BindButtons();
    void OnListScroll(Ctl2D::CCtlBase* clicked);
    void ShowDecorations();

    // The list and the read view.
    void OnMailList(const MailListAck& ack);
    void FillMailList();
    void EnableDeleting();
    void OnMailClicked();
    void OnReadMail(const MailReadAck& ack);
    void ShowMail(const MailRecord& mail);
    void ShowRequestButtons(const MailRecord& mail);
    void MarkRead(MailRecord& mail);
    void ClearReadView();
    MailRecord* FindOpenMail() const;

    // Writing.
    void OnNewMail();
    void CloseCompose();
    void ChooseLetterPaper(bool showBackground);
    void OnReply();
    void OnFamilyMail();
    void OnSend();
    void OnSendResult(int32_t result);

    // Deleting.
    void OnDelete();
    void OnDeleteConfirmed();
    void OnDeleteResult(const MailDeleteAck& ack);
    void OnDeleteAll();
    void OnDeleteAllConfirmed();
    void OnDeleteAllResult();
    void HideMarker(int row);

    // What a mail carries (MailBusiness.cpp).
    void OnSaveAttachment();
    void OnNameOk();
    void OnNameCancel();
    void RequestSave(std::optional<std::string> petName);
    void OnSaveResult(const MailSaveAck& ack);
    void OnAccept();
    void OnRefuse();
    void AskToSend(const CMsg& request, std::string_view question);
    void OnRequestConfirmed();
    void OnBillResult(const BillAnswerAck& ack);

    // The attachment view (MailPreview.cpp).
    void EmptyAttachmentView();
    /// False when the read view's handling ends with the preview.
    bool PreviewAttachment(int32_t code);

    int32_t m_nOpenMail = -1;
    std::string m_presetReceiver;
    bool m_bFamilyMail = false;
    bool m_bOpenedByCard = false;
    uint8_t m_byPaper = 0;
    std::optional<CMsg> m_pending;
    BillAction m_billAction = BillAction::None;
    /// The bill that the pending action answers: the list stays usable while it is paid, so the open mail may change.
    int32_t m_nBillMail = -1;
    /// A bill paid behind the security password; a cancelled password leaves no action pending.
    CPendingSpend m_billPayment{*this, [this] {
                                    m_billAction = BillAction::None;
                                    m_nBillMail = -1;
                                }};
    /// A bill refused, which locks the list until its answer comes or is given up.
    CAwaitedReply m_billRefusal{*this, {.gaveUp = [this] { EnableCtrl("WinMailList"); }}};
    PictureRecord m_readIcon, m_unreadIcon;

    CtlHandle<Ctl2D::CCtlReportList> m_list;
    CtlHandle<Ctl2D::CCtlAvtShow> m_attachment;
    CtlHandle<Ctl2D::CCtlEdit> m_address, m_title, m_text, m_petName;
    CFriendPicker m_friends{*this, {"Friend", "WinMap1", "FriendList", "EditMailAddress", 0xFF7A000E}};
};
