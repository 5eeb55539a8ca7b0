#include "state/common/StageInvitation.h"

#include <utility>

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

CAwaitedJoin::CAwaitedJoin(CUiScope& owner, CUiScope::Action gaveUp)
    : m_reply(owner, {.gaveUp =
                          [this] {
                              if (m_gaveUp) m_gaveUp();
                              SendWaiting();
                          }}),
      m_gaveUp(std::move(gaveUp)) {}

// The next screen may hear the answers to the joins still out, and not follow them.
CAwaitedJoin::~CAwaitedJoin() {
    if (CRoomData* room = CRoomData::TryGet()) room->OweEntries(m_reply.Unanswered());
}

void CAwaitedJoin::WhenFree(CUiScope::Action join) {
    m_waiting = std::move(join);
    // A join given up a moment ago, whose give-up has not been told yet, holds this one no longer; nor does the one
    // that it held go after this one, which the player chose later.
    if (!m_reply.IsAwaited()) SendWaiting();
}

std::optional<Awaited> CAwaitedJoin::Take(const IntoRoomAck& ack) {
    const Awaited awaited = m_reply.Take();
    if (m_bIn) {
        // Should the server have moved the player on, the room data holds that room, where the screen is going.
        if (ack.result == 0) CRoomData::Get().FollowEntry();
        return std::nullopt;
    }
    if (ack.result == 0) m_waiting = {};
    return awaited;
}

bool CAwaitedJoin::Follow(bool setOut) {
    m_bIn = FollowsEntry(setOut);
    return m_bIn;
}

bool CAwaitedJoin::SendWaiting() {
    if (!m_waiting) return false;
    std::exchange(m_waiting, {})();
    return true;
}

CStageInvitation::CStageInvitation(CUiScope& screen) : CUiComponent(screen) {
    OnMessage(this, &CStageInvitation::OnStageInviteNotify);
    OnMessage(this, &CStageInvitation::OnJoinStageAck);
}

void CStageInvitation::OnStageInviteNotify(const StageInviteNotice& notice) {
    if (m_busy()) return;
    AskStageInvite(*this, notice, [this](uint8_t number) {
        m_join.WhenFree([this, number] { m_join.Send({.number = number, .invited = true}); });
    });
}

void CStageInvitation::OnJoinStageAck(const IntoRoomAck& ack) {
    const std::optional<Awaited> awaited = m_join.Take(ack);
    if (!awaited) return;
    // The server has seated the player, however late it says so: the client follows.
    if (ack.result != 0) {
        if (awaited == Awaited::Late) return;
        ShowJoinRefusal(ack.reason);
        m_join.SendWaiting();
        return;
    }
    if (!m_join.Follow(m_bEntered)) return;
    m_bEntered = true;
    OnEntered.Invoke();
}
