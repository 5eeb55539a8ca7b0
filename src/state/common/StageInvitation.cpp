#include "state/common/StageInvitation.h"

#include "2DControl/dialog/ResultTexts.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "system/InstanceMgr.h"

namespace {

// Every screen that enters a stage shows nothing for a reason without a text.
const CResultTexts kJoinRefusals({{JoinRefusal::kNoSuchRoom, "该舞台不存在"},
                                  {JoinRefusal::kFull, "该舞台已满"},
                                  {JoinRefusal::kWrongPassword, "密码输入错误"},
                                  {JoinRefusal::kPlaying, "该舞台正在游戏中"},
                                  {JoinRefusal::kLevelTooLow, "至少需要10级才可进入该房间，请继续加油吧"}},
                                 kOtherResultsPassInSilence);

}  // namespace

void ShowJoinRefusal(int32_t reason) {
    kJoinRefusals.Show(reason);
}

bool FollowsEntry(bool setOut) {
    const IState* screen = CStateMgr::Get().GetCurrentState();
    if (screen && screen->IsLeaving() && !setOut) {
        CRoomData::Get().MissEntry();
        return false;
    }
    CRoomData::Get().FollowEntry();
    return true;
}

void AskStageInvite(CUiScope& scope, const StageInviteNotice& notice, std::function<void(uint8_t)> accepted) {
    const CPlayerInfo* inviter = CPlayerInfoMgr::Get().FindPlayer(notice.inviter);
    if (notice.number == kNoRoom || (inviter && inviter->m_bBlacklisted)) return;
    scope.Ask(MessageKind::OkCancel, Format("玩家%s邀请你进入舞台%d游戏，是否同意？", notice.inviter, notice.number),
              [accepted = std::move(accepted), number = notice.number] { accepted(number); });
}

CStageInvitation::CStageInvitation(CUiScope& screen) : CUiComponent(screen) {
    OnMessage(this, &CStageInvitation::OnStageInviteNotify);
    OnMessage(this, &CStageInvitation::OnJoinStageAck);
}

void CStageInvitation::OnStageInviteNotify(const StageInviteNotice& notice) {
    if (m_busy()) return;
    AskStageInvite(*this, notice, [](uint8_t number) { Send(IntoRoomReq{.number = number, .invited = true}); });
}

void CStageInvitation::OnJoinStageAck(const IntoRoomAck& ack) {
    if (ack.result != 0) return ShowJoinRefusal(ack.reason);
    if (!FollowsEntry(m_bEntered)) return;
    m_bEntered = true;
    OnEntered.Invoke();
}
