#include "state/common/PlayerMenu.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlPopMenu.h"
#include "2DControl/dialog/ResultTexts.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/player/PromoterTexts.h"
#include "dialog/baby/BabyInfoDlg.h"
#include "dialog/card/CardOpener.h"
#include "dialog/rights/RightsTexts.h"
#include "net/msg/Friend.h"
#include "net/msg/Promoter.h"
#include "state/common/PromoterExchange.h"
#include "system/InstanceMgr.h"
#include "system/Screens.h"
#include "system/files/Pack.h"

using namespace Ctl2D;

namespace {

constexpr int32_t kConfusedLimit = 7, kRescuedLimit = 4;

const CResultTexts kConfuseResults({{0, "恭喜你迷惑成功！"},
                                    {-1, "对方不是平民，无法迷惑"},
                                    {-2, "对方今天被迷惑了6次了，明天再试吧"},
                                    {-3, "你的迷惑药已经用完"},
                                    {-4, "侍从数量超过上限"},
                                    {-5, "对方不是平民，无法迷惑"},
                                    {-6, "今天迷惑次数用完，明天再试吧"},
                                    {-7, "对方使用金刚罩，迷魂失败"}});
const CResultTexts kRescueResults({{0, "恭喜你成功解救了他！"}}, RescueRefusals());

bool MayStudyUnder(const CPlayerInfo& student, const CPlayerInfo& promoter) {
    return promoter.m_byPromoter && student.m_byMayBecomeStudent && !student.m_byStudent;
}

}  // namespace

bool MayConfuse(const RightsSelfStatusAck& own, const RightsTargetStatusAck& target) {
    const bool hasRoom =
        own.role == RightsRole::Commoner || (own.role == RightsRole::Master && own.attendants < own.attendantCapacity);
    return hasRoom && own.confusionsLeft > 0 && own.confusionPotions > 0 && target.role == RightsRole::Commoner &&
           target.confusedToday < kConfusedLimit;
}

bool MayRescue(const RightsSelfStatusAck& own, const RightsTargetStatusAck& target) {
    const bool plays = own.role >= RightsRole::Commoner && own.role <= RightsRole::Slave;
    return plays && own.rescuesLeft > 0 && own.soberPotions > 0 && target.role == RightsRole::Slave &&
           target.rescuedToday < kRescuedLimit;
}

CPlayerMenu::CPlayerMenu(CUiScope& screen, const PlayerMenuStyle& style) : CUiComponent(screen), m_style(style) {
    OnMessage<RightsSelfStatusAck>([this](const RightsSelfStatusAck& ack) {
        if (ack.result == 0) m_ownRights = ack;
    });
    OnMessage<RightsTargetStatusAck>([this](const RightsTargetStatusAck& target) {
        if (target.result != 0) return;
        m_confuse.SetEnabled(MayConfuse(m_ownRights, target));
        m_rescue.SetEnabled(MayRescue(m_ownRights, target));
    });
    OnMessage<ConfuseAck>([](const ConfuseAck& ack) { kConfuseResults.Show(ack.result); });
    OnMessage<RescueAck>([](const RescueAck& ack) { kRescueResults.Show(ack.result); });
    OnMessage<InviteStudentAck>([this](const InviteStudentAck& ack) {
        OnPromoterRequestAck(ack.result == 0 ? "招募请求已发送，等待对方答复" : kPromoterErrors.TextFor(ack.result));
    });
    OnMessage<ApplyStudentAck>([this](const ApplyStudentAck& ack) {
        OnPromoterRequestAck(ack.result == 0 ? "学员申请已经发送，请等待推广员回应" : "学员申请失败");
    });
}

void CPlayerMenu::OpenPlayerPopMenu(const std::string& name, bool rightsGame) {
    if (rightsGame) {
        Send(RightsSelfStatusReq{});
        Send(RightsTargetStatusReq{name});
    }
    const CPackScope pack(kUiPack);
    CQelUIMgr::Get().CreatePopMenu(m_style.layout);
    m_bEverOpened = true;

    const bool isOther = !OwnPlayer() || name != OwnPlayer()->m_szName;
    AddEntry("PopBtn_Info", true, [this, name] {
        CardHandling handling{.whisper = [this](const std::string& to) { OnWhisper.Invoke(to); }, .mail = m_sendMail};
        if (IScreens::Get().GetCurrentId() == StateId::CommunityHall) handling = WithStudentCards(*this, handling);
        OpenPlayerCard(*this, name, KnownGenderOf(name), std::move(handling));
    });
    if (m_style.hallEntries) AddEntry("Pop_BabyInfo", !isOther, [this] { Open<CBabyInfoDlg>(); });
    AddEntry("PopBtn_PrivateChat", isOther, [this, name] { OnWhisper.Invoke(name); });
    AddEntry("PopBtn_SendMail", isOther, [this, name] { m_sendMail(name); });
    BindRelations(name, isOther);
    BindRightsGame(name, isOther && rightsGame);

    const auto menu = Find<CCtlPopMenu>("Pop_SPMenu");
    menu.Call(&CCtlPopMenu::MoveToMouse);
    m_menu = menu.SetActive(true);
}

void CPlayerMenu::BindRelations(const std::string& name, bool isOther) {
    const CPlayerInfo* own = OwnPlayer();
    const CPlayerInfo* other = isOther ? CPlayerInfoMgr::Get().FindPlayer(name) : nullptr;
    if (m_style.hallEntries) {
        const bool mayApply = own && other && MayStudyUnder(*own, *other) && !own->m_byPromoter;
        AddEntry("PopBtn_join", mayApply, [name] { Send(ApplyStudentReq{name}); });
        AddEntry("PopBtn_invite", own && other && MayStudyUnder(*other, *own),
                 [name] { Send(InviteStudentReq{name}); });
    }

    const bool isFriend = other && other->m_bFriend;
    AddEntry("PopBtn_AddFriend", other && !isFriend, [name] { Send(AddFriendReq{name}); });
    AddEntry("PopBtn_DelFriend", isFriend, [name] { Send(RemoveFriendReq{name}); });
    AddEntry("PopBtn_AddBlacklist", other && !other->m_bBlacklisted, [this, name, isFriend] {
        Ask(MessageKind::OkCancel, isFriend ? "确定要将该好友放入黑名单吗？" : "确定要将该玩家加入黑名单吗？",
            [name] { Send(AddToBlacklistReq{name}); });
    });
    AddEntry("PopBtn_DelBlacklist", other && other->m_bBlacklisted, [this, name] {
        Ask(MessageKind::OkCancel, "确定要将该玩家从黑名单中删除吗？", [name] { Send(RemoveFromBlacklistReq{name}); });
    });
}

void CPlayerMenu::BindRightsGame(const std::string& name, bool offered) {
    if (!m_style.hallEntries) return;
    m_confuse = OnClick("PopBtn_Confuse", [name] { Send(ConfuseReq{name}); }).SetVisible(offered).Disable();
    m_rescue = OnClick("PopBtn_Rescue", [name] { Send(RescueReq{name}); }).SetVisible(offered).Disable();
}

void CPlayerMenu::AddEntry(const char* control, bool shown, Action action) {
    OnClick(control, std::move(action)).SetVisible(shown);
}

void CPlayerMenu::OnPromoterRequestAck(std::string_view text) {
    if (!m_bEverOpened) return;
    if (!text.empty()) Notice(text);
    m_menu.Hide();
}
