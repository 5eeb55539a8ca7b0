#include "dialog/partner/PartnerDlg.h"

#include "2DControl/controls/CtlEdit.h"
#include "base/Gbk.h"
#include "data/chat/WordFilter.h"
#include "data/partner/PartnerTeamMgr.h"
#include "net/msg/Partner.h"

using namespace Ctl2D;

namespace {

constexpr std::string_view kForbidden = "*$#@%|~^";

}  // namespace

CPartnerDlg::CPartnerDlg()
    : CDlgBase({.layout = "Partner\\PartnerDlg\\dialog.xml", .effects = DlgEffect::All, .closeButton = "close"}) {}

bool CPartnerDlg::IsSoundTeamName(std::string_view name) {
    // Several of these are also the second byte of a Chinese character, which is no reason to refuse it.
    return std::ranges::none_of(kForbidden, [name](char ch) { return Gbk::Find(name, ch) != std::string_view::npos; });
}

void CPartnerDlg::Load() {
    OnClick("check_name", [this] { OnCheckNameClick(); });
    OnClick("create_group", [this] { OnCreateClick(); });
    OnMessage<PartnerCheckNameAck>([this] { OnCheckNameAck(); });
    OnMessage<PartnerCreateAck>([this] { OnCreateAck(); });
}

void CPartnerDlg::OnCheckNameClick() {
    // One filter for every check, so that its masks go on where the last check left them.
    static CWordFilter filter;
    std::string name = Find<CCtlEdit>("group_name").GetText();
    if (name.empty()) return Notice("队伍名称不能为空！");
    name = filter.Filter(name);
    if (!IsSoundTeamName(name)) return Notice("您所输入的队伍名称不合法，请重新输入！");
    CPartnerTeamMgr::RequestCheckTeamName(name);
}

void CPartnerDlg::OnCreateClick() {
    m_strTeamName = Find<CCtlEdit>("group_name").GetText();
    if (m_strTeamName.empty()) return Notice("队伍名称不能为空！");
    // Sent as typed: the filter and the characters are the check's business.
    Ask(MessageKind::OkCancel, Format("队伍名称：%s\n\n确定要创建吗？", m_strTeamName),
        [this] { CPartnerTeamMgr::RequestCreateTeam(m_strTeamName); });
}

void CPartnerDlg::OnCheckNameAck() {
    const CPartnerTeamMgr& partners = CPartnerTeamMgr::Get();
    Notice(partners.GetLastResult() == 0 ? std::string("您所输入的队伍名称可以使用！") : partners.GetNoticeText());
}

void CPartnerDlg::OnCreateAck() {
    const CPartnerTeamMgr& partners = CPartnerTeamMgr::Get();
    if (partners.GetLastResult() != 0) return Notice(partners.GetNoticeText());
    Notice("搭档队伍创建成功！");
    Close();
}
