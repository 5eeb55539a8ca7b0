#include "data/security/SecurityPassword.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/dialog/NoticeDlg.h"
#include "2DControl/dialog/Notices.h"
#include "platform/Desktop.h"
#include "platform/PlatformIni.h"
#include "system/InstanceMgr.h"
#include "system/config/ClientConfig.h"

namespace {

void ShowBox(MessageKind kind, std::string_view text, std::function<void(Answer)> answered) {
    CQelUIMgr& ui = CQelUIMgr::Get();
    ui.ShowMessageBox(kind).OnAnswer.Add(std::move(answered));
    ui.SetMessageText(text);
}

}  // namespace

CSecurityPassword& CSecurityPassword::Get() {
    static CSecurityPassword s_instance;
    return s_instance;
}

CSecurityPassword::CSecurityPassword() {
    m_messages.On(this, &CSecurityPassword::OnPasswordAck);
}

void CSecurityPassword::OnLoggedIn(bool hasPassword) {
    Cancel();
    m_bHasPassword = hasPassword;
    m_bAskPending = true;
}

bool CSecurityPassword::Send(const CMsg& request) {
    if (!m_bHasPassword || !m_bEnabled) {
        ::Send(request);
        return true;
    }
    HoldRequest(request);
    AskForPassword();
    return false;
}

void CSecurityPassword::HoldRequest(const CMsg& request) {
    // Only the newer request can go out: whoever waits for the older one is told that it never will.
    if (std::exchange(m_heldMsg, request)) OnHeldDropped.Invoke();
}

void CSecurityPassword::OnStateAck(const SecurityPasswordAck& ack) {
    if (ack.result != SecurityPasswordAck::kRight) return;
    m_bEnabled = false;
    Notice("安全密码已关闭，你本次登录进行的各项操作不再需要输入安全密码。下次登录安全密码还会保障你的帐号安全。");
}

void CSecurityPassword::SendState() const {
    ::Send(SecurityStateReq{m_bEnabled});
}

void CSecurityPassword::OpenForSwitchOff() {
    m_heldMsg.reset();
    AskForPassword();
}

void CSecurityPassword::AskSwitchIfPending() {
    if (!m_bAskPending) return;
    m_bEnabled = m_bHasPassword;
    if (m_bHasPassword) ShowSwitchPrompt();
}

void CSecurityPassword::ShowCreateBeforeDelete() {
    ShowBox(MessageKind::CreateCancel, "请先创建相关密码才可删除服饰或道具", OnCreateBoxButton);
}

void CSecurityPassword::ShowCreateHint() {
    ShowBox(MessageKind::CreateCancel,
            "创建\"安全密码\"能够保障商城M币消费、家族转让权限以及可以删除多余YY和道具，请到官方主页进行创建",
            OnCreateBoxButton);
}

void CSecurityPassword::SendPassword(const std::string& digest) {
    m_check.Begin();
    ::Send(SecurityPasswordReq{CClientConfig::Get().Session().accountName, digest});
}

void CSecurityPassword::Cancel() {
    m_bIdle = true;
    // The password may still be answered: that answer must not count for the next password typed.
    m_check.Abandon();
    if (std::exchange(m_heldMsg, std::nullopt)) OnHeldDropped.Invoke();
}

void CSecurityPassword::CancelForLostLink() {
    Cancel();
    m_check = CAwaitedAnswer();
}

void CSecurityPassword::AskForPassword() {
    m_bIdle = false;
    CQelUIMgr::Get().OpenSecurityPasswordDlg();
}

// Taken out as it is sent, so that a repeated answer cannot buy twice.
void CSecurityPassword::ResendHeld() {
    const auto request = std::exchange(m_heldMsg, std::nullopt);
    if (!request) return;
    ::Send(*request);
    OnHeldSent.Invoke();
}

void CSecurityPassword::OnPasswordAck(const SecurityPasswordAck& ack) {
    // An answer to a password given up on finds the held request dropped: said right, it would tell the player of an
    // operation that never went out, and said wrong, it would ask for a password that nothing waits for.
    if (m_check.Take() != Awaited::Yes) return;
    if (ack.result == SecurityPasswordAck::kRight) {
        m_bIdle = true;
        Notice("密码正确,操作成功");
        ResendHeld();
    } else if (ack.result == SecurityPasswordAck::kWrong) {
        ShowWrongPassword();
    }
}

void CSecurityPassword::ShowWrongPassword() {
    ShowBox(MessageKind::Close, "密码错误，请重新输入", [this](Answer) { OnWrongPasswordBoxButton(); });
}

// The held request stays: the next right password still sends it.
void CSecurityPassword::OnWrongPasswordBoxButton() {
    AskForPassword();
}

void CSecurityPassword::ShowSwitchPrompt() {
    ShowBox(MessageKind::OpenClose,
            "亲爱的玩家，您已经设置了安全密码，是否需要开启？开启后，进行MB相关操作及删除服饰道具都需要输入该密码。你也"
            "可以在游戏的选项设置中开启或关闭安全密码。",
            [this](Answer answer) { OnSwitchPromptButton(answer); });
}

void CSecurityPassword::OnSwitchPromptButton(Answer answer) {
    m_bAskPending = false;
    if (answer == Answer::No) OpenForSwitchOff();
}

void CSecurityPassword::OnCreateBoxButton(Answer answer) {
    const std::string page = PlatformIni::Text("web.security_password_page");
    if (answer == Answer::Yes && !page.empty()) OpenLink(page);
}
