/*
 * Carries each server message through the program in a fixed round: the dispatcher's own handlers,
 * the first managers, the room data, the other managers, then the current screen, the activities
 * and the rank reward dialog. The room data's answer decides whether the screen is told, and
 * OnMessageWhileBusy stands in for a busy screen. Later stages can use what earlier ones stored
 * from the same message. A CBadInput from a stage ends the round for that message alone.
 */
#include "app/Dispatcher.h"

#include <algorithm>

#include "2DControl/QelUIMgr.h"
#include "2DControl/dialog/DlgBase.h"
#include "data/activity/ActAddPrizeMgr.h"
#include "data/chat/ChatSysMgr.h"
#include "data/family/FamilyMgr.h"
#include "data/house/CohabitHouseData.h"
#include "data/hunt/MonsterHuntMgr.h"
#include "data/item/BabyMgr.h"
#include "data/item/ItemBagMgr.h"
#include "data/notice/BannerMgr.h"
#include "data/notice/FriendAddedQueue.h"
#include "data/notice/Tickers.h"
#include "data/partner/PartnerTeamMgr.h"
#include "data/player/FriendNameList.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"
#include "data/security/SecurityPassword.h"
#include "data/shop/ItemInfoMgr.h"
#include "data/star/SuperStarData.h"
#include "dialog/chat/CallCardMgr.h"
#include "net/msg/Link.h"
#include "net/msg/Partner.h"
#include "net/msg/ServerList.h"
#include "sound/PlaySE.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "state/common/BGSceneMgr.h"
#include "system/InstanceMgr.h"

namespace {

/// Every receiver is offered every message, and ignores the ids that are not in its own table.
using Receiver = void (*)(const CMsg&);

template <class Manager, auto Receive>
void To(const CMsg& msg) {
    // A manager that does not exist at the moment simply misses the message.
    if (Manager* manager = Manager::TryGet()) (manager->*Receive)(msg);
}

// clang-format off
/// Their order does not matter.
constexpr Receiver kBeforeRoomData[] = {
    To<CPlayerInfoMgr, &CPlayerInfoMgr::OnNetMessage>,
    [](const CMsg& msg) { CSecurityPassword::Get().OnNetMsg(msg); },
    To<CSuperStarData, &CSuperStarData::OnNetMessage>,
    To<CNoticeTicker, &CNoticeTicker::OnNetMsg>,
    To<CLinkNoticeTicker, &CLinkNoticeTicker::OnNetMsg>,
    To<CFriendAddedQueue, &CFriendAddedQueue::OnNetMsg>,
    To<CBannerMgr, &CBannerMgr::OnNetMsg>,
    To<CCallCardMgr, &CCallCardMgr::OnNetMsg>,
    To<CItemInfoMgr, &CItemInfoMgr::OnNetMessage>,
    To<CItemBagMgr, &CItemBagMgr::OnNetMessage>,
    To<CFamilyMgr, &CFamilyMgr::OnNetMsg>,
    To<CBabyMgr, &CBabyMgr::OnNetMessage>,
};

/// In this order.
constexpr Receiver kAfterRoomData[] = {
    To<CCohabitHouseData, &CCohabitHouseData::OnNetMessage>,
    To<CFriendNameList, &CFriendNameList::OnNetMsg>,
    To<CChatSysMgr, &CChatSysMgr::OnNetMessage>,
    To<CPartnerTeamMgr, &CPartnerTeamMgr::OnNetMsg>,
    To<CActAddPrizeMgr, &CActAddPrizeMgr::OnNetMessage>,
    To<CMonsterHuntMgr, &CMonsterHuntMgr::OnNetMsg>,
};
// clang-format on

bool IsIn(std::initializer_list<StateId> screens) {
    return std::find(screens.begin(), screens.end(), IScreens::Get().GetCurrentId()) != screens.end();
}

bool IsUndisturbedScreen() {
    using enum StateId;
    return IsIn({Teaching, Gameplay, GameplayMatch, GameplayMatchStage, GamePlayVQ, Web, Replay, ReplayVQ});
}

void OnPartnerChallenge(const PartnerChallengeCall& call) {
    using enum StateId;
    constexpr uint32_t kFadeMs = 1000;
    if (!IsIn({Room, Shop, MyHouse, CommunityHall, Web, Replay, ReplayVQ, FamilyCenter, FamilyRoom, FamilyShop,
               CohabitHouse})) {
        return;
    }
    // The target goes into the room data and the flag below into the hand-over before the screen
    // is requested, so both are in place when LobbySel takes over.
    CRoomData& room = CRoomData::Get();
    room.m_wSavedAreaId = call.areaId;
    room.m_wSavedServerId = call.serverId;
    room.m_strAreaName = "搭档挑战频道";
    room.m_strServerName.clear();

    ShowWaiting("进入搭档挑战舞台中……");
    PlaySE(Se::kInterfaceOut, true);
    CQelUIMgr::Get().FadeOut(kFadeMs);
    IScreens::Get().HandOver().partnerChallenge = true;
    RequestScreen(LobbySel);
}

/// A busy screen hears nothing, but the partner match's lobby must not miss being sent out of its channel.
void OnMessageWhileBusy(const CMsg& msg) {
    if (!IsIn({StateId::MatchLobby}) || CRoomData::Get().m_wAreaId != Area::kPartnerMatch) return;
    // The partner manager has been offered this message earlier in the round, so the result read
    // here can already be this message's own; only 0 counts as withdrawn.
    const bool withdrawn = msg.Id() == PartnerCancelSignUpAck::kId && CPartnerTeamMgr::Get().GetLastResult() == 0;
    if (withdrawn || msg.Id() == LeaveChannelAck::kId) RequestScreen(StateId::LobbySel);
}

}  // namespace

CDispatcher::CDispatcher() {
    m_own.On<ServerProbe>([] { Send(ServerProbeAck{}); });
    m_own.On<OnlineMinutes>([](const OnlineMinutes& online) { CStateMgr::Get().OnOnlineMinutes(online.minutes); });
    m_own.On<PartnerChallengeCall>(OnPartnerChallenge);

    // The handler captures this and so must not outlive the dispatcher; m_lifetime goes with its
    // registration.
    CInstanceMgr::Get().GetNetHandler().Handlers().Add(m_lifetime, [this](const CMsg& msg) {
        // Only CBadInput stops here: the stages after the one that threw miss the message, and
        // other exceptions go on to the caller.
        try {
            OnNetMessage(msg);
        } catch (const CBadInput& error) {
            // From a receiver that reads the message by hand.
            LogError("CDispatcher::OnNetMessage", "message %d dropped: %s", msg.Id(), error.what());
        }
    });
}

void CDispatcher::OnNetMessage(const CMsg& msg) const {
    // Returns before the round starts, so on these screens neither the state manager nor a
    // receiver hears of the minutes.
    if (msg.Id() == OnlineMinutes::kId && IsUndisturbedScreen()) return;

    // Needs a name to live until the end of the function and so span all the stages below.
    const CQelUIMgr::ServerMessageScope fromServer;
    m_own.Dispatch(msg);
    for (const Receiver receive : kBeforeRoomData) receive(msg);
    // Asked after the first managers and before the others; a false answer keeps the message from
    // the screen only.
    const bool forScreen = CRoomData::Get().OnNetMessage(msg);
    for (const Receiver receive : kAfterRoomData) receive(msg);

    CStateMgr& states = CStateMgr::Get();
    if (IState* screen = states.GetCurrentState(); screen && forScreen) {
        if (screen->IsBusy()) OnMessageWhileBusy(msg);
        else screen->OnNetMsg(msg);
    }
    // Told whether or not the screen was, even when there is no screen or it is busy.
    states.ActivityHost().OnNetMsg(msg);
    CRoomData::Get().LeaveUnfollowedEntry();
    // The screens' dialogs have their own; this one outlasts them.
    if (CDlgBase* reward = CQelUIMgr::Get().GetOwnedDialog(OwnedDialog::RankReward)) reward->OnNetMsg(msg);
}
