/*
 * Drives a login through the steps in m_step: typing, connecting, awaiting the answer. BeginLogin
 * opens the link, MainStep polls it through WatchLink, which sends the credentials once the link
 * stands, and OnLoginAck ends the attempt. Fail and GiveUp both lead back to typing with the link
 * closed, so another attempt can start. Constructing the screen ends the previous session, and
 * Initialize empties what the last account left behind.
 */
#include "state/entry/StateLogin.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/dialog/QiutDlg.h"
#include "2DControl/dialog/ResultTexts.h"
#include "avatar/view/CtlAvtShow.h"
#include "base/Gbk.h"
#include "data/chat/ChatSysMgr.h"
#include "data/family/FamilyMgr.h"
#include "data/house/RecruitPostList.h"
#include "data/mail/MailList.h"
#include "data/notice/FriendAddedQueue.h"
#include "data/partner/PartnerTeamMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"
#include "data/security/SecurityPassword.h"
#include "data/shop/ItemInfoMgr.h"
#include "dialog/login/SecondFactorDlgs.h"
#include "dialog/virus/VirusDlg.h"
#include "platform/FileSystem.h"
#include "platform/PlatformIni.h"
#include "sound/SoundEffectMgr.h"
#include "state/StateMgr.h"
#include "state/web/WebPages.h"
#include "system/InstanceMgr.h"
#include "system/config/ClientConfig.h"
#include "system/render/UIPicMgr.h"

using Ctl2D::CCtlEdit;

namespace {

constexpr std::string_view kPictures = "Login\\";
constexpr uint32_t kAnswerTimeoutMs = 30'000;
constexpr std::string_view kNoAnswer = "服务器没有响应。";

const CResultTexts kRefusals({{static_cast<int32_t>(LoginResult::BadCredentials), "账号或密码错误。"},
                              {static_cast<int32_t>(LoginResult::AlreadyOnline), "该账号已经登录。"},
                              {static_cast<int32_t>(LoginResult::BadSecondFactor), "验证码不正确。"}},
                             "服务器拒绝了登录。");

INetHandler& Net() {
    return CInstanceMgr::Get().GetNetHandler();
}

/// Empty if the installation names none; nothing if it names one that cannot be read.
std::optional<std::string> ReadTrustedCertificate() {
    const std::string file = PlatformIni::Text("network.certificate");
    if (file.empty()) return "";
    const auto pem = FileSystem::Read(file);
    // An empty file counts as unreadable, because an empty result would mean that no certificate
    // was named.
    if (!pem || pem->empty()) return std::nullopt;
    return std::string(AsText(*pem));
}

// These stores are shared instances that outlive the screens, so without this the next account
// would find the last one's players, mail and chat. A new store that holds account data needs its
// reset here too.
void ForgetLastAccount() {
    CRoomData::Get().ResetRoom();
    CPlayerInfoMgr::Get().ClearPlayers();
    CFamilyMgr::Get().ResetOwnFamily();
    CPartnerTeamMgr::Get().ResetTeams();
    CItemInfoMgr::Get().Reset();
    CChatSysMgr::Get().ClearChatStores();
    CFriendAddedQueue::Get().Clear();
    CMailList::Get().Clear();
    CRecruitPostList::Get().Clear();
}

}  // namespace

CStateLogin::CStateLogin() {
    CStateMgr::Get().OnLoggedOut();
    // Drops pending hand-overs such as a partner challenge, which belong to the session that has
    // ended.
    CStateMgr::Get().HandOver() = {};
    Net().Disconnect();
}

void CStateLogin::Load2DInterface() {
    CUIPicMgr::Get().LoadPics(kPictures);
    LoadLayout("Login\\Login.xml");
}

void CStateLogin::Initialize() {
    ForgetLastAccount();
    Ctl2D::CCtlAvtShow::CreateHierarchy();
    CQelUIMgr::Get().CloseMessageBox();
    CQelUIMgr::Get().FadeBack();
    CSoundEffectMgr::Get().RequestNewTune();

    // Offers the name of the last accepted login, which OnLoginAck stores in the session.
    m_editAccount = Find<CCtlEdit>("account").SetText(CClientConfig::Get().Session().accountName);
    m_editPassword = Find<CCtlEdit>("password");
    Listen(m_editAccount, &CCtlEdit::OnEnter, [this] { m_editPassword.Call(&CCtlEdit::SetFocus); });
    Listen(m_editPassword, &CCtlEdit::OnEnter, [this] { BeginLogin(); });
    OnClick("login", [this] { BeginLogin(); });
    OnClick("Quit", [this] { Open<CQiutDlg>(); });
    OnClick("virus", [this] { Open<CVirusDlg>(); });
    OnClick("register", [this] {
        CClientConfig::Get().Session().webPageKind = WebPage::kRegistration;
        LeaveTo(StateId::Web, {.fadeMs = 0});
    });
    m_editAccount.Call(&CCtlEdit::SetFocus);

    // A second factor that is cancelled leaves no waiting box behind, and no answer will come.
    const auto afterSecondFactor = [this] {
        if (m_step == Step::AwaitingAnswer && !CQelUIMgr::Get().GetMessageBox()) GiveUp();
    };
    OnMessage<TokenChallenge>([=, this] { Open<CLingPaiDlg>().Then(afterSecondFactor); });
    OnMessage<MatrixCardChallenge>(
        [=, this](const MatrixCardChallenge& card) { Open<CJuZhenKaDlg>(card.cells).Then(afterSecondFactor); });
    OnMessage(this, &CStateLogin::OnLoginAck);
}

void CStateLogin::MainStep() {
    CSoundEffectMgr::Get().PlayScreenBgm();
    // While the player is typing, a closed link is normal and must not be reported as a failure.
    if (m_step != Step::Typing) WatchLink();
}

void CStateLogin::Leave() {
    CQelUIMgr::Get().CloseScreenLayout();
    CUIPicMgr::Get().UnloadPics(kPictures);
}

void CStateLogin::BeginLogin() {
    // Enter and the button both lead here, so a second press during an attempt is ignored.
    if (m_step != Step::Typing || IsLeaving()) return;
    if (Gbk::Trim(m_editAccount.GetText()).empty()) {
        return Notice("请输入账号。", [this] { m_editAccount.Call(&CCtlEdit::SetFocus); });
    }
    const auto trusted = ReadTrustedCertificate();
    // An unreadable certificate ends the attempt before connecting; it is not treated like a
    // missing setting.
    if (!trusted) return Fail("无法读取platform.ini指定的服务器证书。");

    const LaunchArguments& launch = CClientConfig::Get().Launch();
    // The link need not stand when this returns. WatchLink follows its state from the next step
    // on.
    Net().Connect(launch.host, static_cast<uint16_t>(launch.port), *trusted);
    m_step = Step::Connecting;
    WaitForServer(kLoggingInText, [this] { Fail(kNoAnswer); });
}

// A link that fails in either waiting step ends the attempt. Only a standing link gets past the
// switch.
void CStateLogin::WatchLink() {
    switch (Net().State()) {
    case LinkState::Connecting: return;
    case LinkState::Unreachable: return Fail("无法连接到服务器。");
    case LinkState::Untrusted: return Fail("服务器的证书不受信任。");
    case LinkState::Closed: return Fail("服务器断开了连接。");
    case LinkState::Connected: break;
    }

    if (m_step == Step::Connecting) {
        // Spaces around the account are cut, but the password is sent as typed. It is then wiped
        // from the edit, so a failed login needs it entered again.
        Send(LoginReq{std::string(Gbk::Trim(m_editAccount.GetText())), m_editPassword.GetText()});
        m_editPassword.SetText("");
        m_step = Step::AwaitingAnswer;
        m_nWaitStamp = LocalTime().Now();
    } else if (Dialogs().IsOpen<CLingPaiDlg, CJuZhenKaDlg>()) {
        m_nWaitStamp = LocalTime().Now();
    } else if (LocalTime().HasElapsed(m_nWaitStamp, kAnswerTimeoutMs)) {
        Fail(kNoAnswer);
    }
}

void CStateLogin::OnLoginAck(const LoginAck& ack) {
    // An answer that arrives after the attempt was given up is ignored.
    if (m_step != Step::AwaitingAnswer) return;
    if (ack.result != LoginResult::Ok) return Fail(kRefusals.TextFor(static_cast<int32_t>(ack.result)));

    // Back to typing, so that MainStep stops watching the link; IsLeaving then keeps BeginLogin
    // from starting a new attempt.
    m_step = Step::Typing;
    CClientConfig::Get().Session().accountName = ack.account;
    CSecurityPassword::Get().OnLoggedIn(ack.hasSecurityPassword);
    CStateMgr::Get().OnLoggedIn();
    // No fade: the connection could drop meanwhile, and only the screens after this one watch for that.
    LeaveTo(StateId::LobbySel, {.waitText = std::nullopt, .fadeMs = 0});
}

void CStateLogin::Fail(std::string_view text) {
    // The step returns to typing before the dialogs are dismissed, so afterSecondFactor finds
    // nothing left to give up. The notice comes last, or it would be exposed to the dismissal.
    GiveUp();
    Dialogs().DismissAll();
    Notice(text, [this] { m_editPassword.Call(&CCtlEdit::SetFocus); });
}

void CStateLogin::GiveUp() {
    m_step = Step::Typing;
    Net().Disconnect();
}
