#include "state/common/PromoterExchange.h"

#include "data/player/PlayerInfoMgr.h"
#include "data/player/PromoterTexts.h"
#include "dialog/card/PlayerInformationDlg.h"
#include "system/InstanceMgr.h"

namespace {

void BecomeStudent() {
    if (CPlayerInfo* own = OwnPlayer()) own->m_byStudent = 1;
}

/// True if the two are now promoter and student. An answer that is neither acceptance nor refusal is told by
/// `otherAnswer`, or passes in silence when that is empty.
template <class Verdict>
bool Report(const Verdict& verdict, std::string_view acceptedFormat, std::string_view declinedFormat,
            std::string_view otherAnswer) {
    if (verdict.answer == Verdict::kDeclined) Notice(Format(declinedFormat, verdict.name));
    else if (verdict.answer != Verdict::kAccepted && !otherAnswer.empty()) Notice(otherAnswer);
    if (verdict.answer != Verdict::kAccepted) return false;
    if (verdict.error == 0) Notice(Format(acceptedFormat, verdict.name));
    else kPromoterErrors.Show(verdict.error);
    return verdict.error == 0;
}

}  // namespace

CPromoterExchange::CPromoterExchange(CUiScope& screen, CardStudents card) : CUiComponent(screen), m_card(card) {
    OnMessage(this, &CPromoterExchange::OnPromoterInviteNotify);
    OnMessage<PromoterInviteAnswerAck>([this] {
        if (std::exchange(m_bInvitationAccepted, false)) BecomeStudent();
        Notice("回复消息已经向推广员传递");
    });
    // The promoter's box is never left empty: an answer of another kind is told as unknown.
    OnMessage<InviteStudentResult>([this](const InviteStudentResult& verdict) {
        if (Report(verdict, "玩家%s已经接受您的请求，已经成为您的学员", "玩家%s已经拒绝您的请求", kUnknownResultText))
            RefreshCardStudents();
    });

    OnMessage(this, &CPromoterExchange::OnStudentApplyNotify);
    OnMessage<StudentApplyAnswerAck>([this] {
        Notice("回复消息已经向学员传递");
        RefreshCardStudents();
    });
    // The applicant is told nothing of an answer of another kind.
    OnMessage<ApplyStudentResult>([](const ApplyStudentResult& verdict) {
        if (Report(verdict, "推广员%s已经接受您的请求", "推广员%s已经拒绝您的请求", {})) BecomeStudent();
    });
}

void CPromoterExchange::RefreshCardStudents() {
    if (m_card == CardStudents::Refreshed && Dialogs().IsOpen<CPlayerInformationDlg>()) Send(StudentListReq{});
}

void CPromoterExchange::OnPromoterInviteNotify(const PromoterInviteNotice& notice) {
    ShowMsgBox(MessageKind::YesNo,
               Format("推广员%s邀请您成为其学员,是否同意\n(学员可以从推广员处获得学习点数以强化属性)", notice.promoter),
               [this, notice](Answer answer) {
                   m_bInvitationAccepted = answer == Answer::Yes;
                   Send(PromoterInviteAnswer{!m_bInvitationAccepted, notice.promoter, notice.token});
               });
}

void CPromoterExchange::OnStudentApplyNotify(const StudentApplyNotice& notice) {
    ShowMsgBox(MessageKind::YesNo, Format("学员%s想您成为您的学员", notice.name), [notice](Answer answer) {
        Send(StudentApplyAnswer{answer != Answer::Yes, notice.name});
    });
}
