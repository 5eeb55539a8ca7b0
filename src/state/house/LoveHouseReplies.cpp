#include "state/house/StateCohabitHouse.h"

#include "2DControl/dialog/ResultTexts.h"
#include "data/house/CohabitHouseData.h"
#include "data/mail/MailList.h"
#include "data/security/SecurityPassword.h"
#include "net/msg/Hall.h"
#include "net/msg/LoveHouse.h"
#include "net/msg/Mail.h"
#include "net/msg/Player.h"
#include "scene/stage/StageScene.h"
#include "state/common/RainbowTasks.h"
#include "system/InstanceMgr.h"

// The server's short answers to the love house: its leave, the disbanding and its taking back, a new decoration, the
// mail list, the rainbow tasks and a room that the player has been let into.

namespace {

const CResultTexts kDissolveResults(
    {{0, "申请解散爱的小屋成功"}, {-1, "没有爱的小屋"}, {-2, "对不起，您的资金不足"}, {-3, "已经申请解散"}},
    "未知错误");
const CResultTexts kRestoreResults(
    {{0, "取消解散爱的小屋成功"}, {-1, "没有爱的小屋"}, {-2, "没有申请解散"}, {-3, "申请人错误"}}, "未知错误");

}  // namespace

void CStateCohabitHouse::BindReplies() {
    OnMessage(this, &CStateCohabitHouse::OnLeaveReply);
    OnMessage<LoveHouseDissolveReply>([](const LoveHouseDissolveReply& reply) { kDissolveResults.Show(reply.result); });
    OnMessage<LoveHouseCancelDissolveReply>(
        [](const LoveHouseCancelDissolveReply& reply) { kRestoreResults.Show(reply.result); });
    // The love-house data has taken the new decoration in already.
    OnMessage<LoveHouseDecorateReply>([this](const LoveHouseDecorateReply& reply) {
        if (reply.result == 0) ShowDecoration();
    });
    OnMessage<LoveHouseDecorateNotice>([this] { ShowDecoration(); });
    OnMessage<MailListAck>([this](const MailListAck& ack) {
        for (const MailRecord& mail : ack.mails) CMailList::Get().Put(mail);
        ShowMailMark();
    });
    // Reading in the card's mail may have left no mail unread.
    Listen(m_playerMenu.OnCardMailClosed, [this] { ShowMailMark(); });
    OnMessage<RainbowTasksAck>([this](const RainbowTasksAck& ack) { OnRainbowTasks(*this, ack); });

    Listen(m_stageInvitation.OnEntered, [this] { EnterJoinedRoom({.fadeMs = kLeaveFadeMs}); });
    m_stageInvitation.IgnoreWhile([] { return IScreens::Get().HandOver().miniGame; });
}

void CStateCohabitHouse::ConfirmDissolve() {
    Ask(MessageKind::OkCancel,
        "解除爱的小屋需要花费1000M币，而且爱的小屋中的物品将全部消失，不过您可以在1天之内恢复爱的小屋，是否真的解散",
        // It costs money, so the security password is asked for first.
        [] { CSecurityPassword::Get().Send(LoveHouseDissolve{}); });
}

void CStateCohabitHouse::ConfirmRestore() {
    Ask(MessageKind::OkCancel, "确定取消解散", [] { Send(LoveHouseCancelDissolve{}); });
}

void CStateCohabitHouse::ShowDecoration() {
    if (!m_pScene) return;
    const HouseDecoration& decoration = CCohabitHouseData::Get().m_decoration;
    m_pScene->SetWallpaper(decoration.wallpaper);
    m_pScene->SetFurnitureEffect(decoration.effectItem);
}

void CStateCohabitHouse::ShowMailMark() {
    const auto& mails = CMailList::Get().GetMails();
    ShowCtrl("mailnew", std::ranges::any_of(mails, [](const MailRecord& mail) { return !mail.read; }));
}
