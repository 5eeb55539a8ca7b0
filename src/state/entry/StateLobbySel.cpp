/*
 * Requests options, judge script, area names and server list, then turns the list into two paged
 * choices, area and channel, and enters the chosen one. Choices travel as indices: a slot leads
 * through its pager to m_areas or m_servers, and from there to an entry in the server list
 * manager. Clicks and partner challenges both end in Enter, whose m_bEntering flag lets one
 * request run at a time. The answer then decides between the match lobby and the community hall.
 */
#include "state/entry/StateLobbySel.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/Ctl3StateButton.h"
#include "2DControl/controls/CtlProgressBar.h"
#include "2DControl/dialog/QiutDlg.h"
#include "2DControl/dialog/ResultTexts.h"
#include "data/family/FamilyMgr.h"
#include "data/room/RoomData.h"
#include "data/security/SecurityPassword.h"
#include "data/server/ServerListMgr.h"
#include "scene/stage/StageScene.h"
#include "sound/SoundEffectMgr.h"
#include "state/StateMgr.h"
#include "state/common/ChannelRefusals.h"
#include "state/hall/HallTrips.h"
#include "system/InstanceMgr.h"
#include "system/config/ClientConfig.h"
#include "system/config/ServerConfig.h"
#include "system/render/SceneMgr.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr std::string_view kPictures = "LobbySel\\";
constexpr int32_t kMarkedStatus = 2;
constexpr uint32_t kFadeMs = 400;

const CResultTexts kRefusals({}, kChannelRefusalRows, "无法进入该频道。");

// Relies on the match areas having consecutive ids; both ends of the range count.
bool IsMatchArea(uint16_t areaId) {
    return areaId >= Area::kMatch && areaId <= Area::kPartnerMatch;
}

// A server with 150 players and room for 200 gives 75, and 230 players are clamped to 100. A
// capacity of zero or less is shown as full, which also avoids dividing by zero. The product is
// formed in 64 bits so that it cannot overflow.
int LoadPercent(const ServerEntry& server) {
    return server.capacity > 0
               ? static_cast<int>(std::clamp<int64_t>(int64_t{100} * server.players / server.capacity, 0, 100))
               : 100;
}

}  // namespace

void CStateLobbySel::Load2DInterface() {
    // The community hall's stage is built here, behind the selection, so that the hall opens at once.
    std::shared_ptr<CStageScene>& stage = CStateMgr::Get().SharedStage();
    // A stage that is already shared is kept, so returning to this screen does not build it again.
    if (!stage) stage = std::make_shared<CStageScene>(SceneId::kCommunityHall);
    CUIPicMgr::Get().LoadPics(kPictures);
    LoadLayout("LobbySel\\LobbySel.xml");
    CServerConfig::Get().Load();
}

void CStateLobbySel::Initialize() {
    CServerListMgr::Get().ClearServers();
    CServerConfig::Get().AbandonTransfers();
    CRoomData::Get().ResetRoom();
    CSceneNode& root = CSceneMgr::Get().GetRoot();
    // The stage may still hang in the scene, so it is added only when its node has no parent.
    if (const auto& stage = CStateMgr::Get().SharedStage(); stage && !stage->GetNode().GetParent()) {
        root.AddChild(stage->GetNode());
    }
    CQelUIMgr::Get().FadeBack();
    // Controls and handlers are bound before the first request is sent, so each answer finds its
    // handler in place.
    BindControls();
    BindMessages();

    // The server list comes last and lifts the waiting box, so no channel is entered without the rest.
    ShowWaiting();
    Send(OptionsReq{});
    Send(JudgeScriptReq{});
    Send(AreaNamesReq{});
    Send(ServerListReq{});
}

void CStateLobbySel::MainStep() {
    CSoundEffectMgr::Get().PlayScreenBgm();
}

void CStateLobbySel::Leave() {
    CQelUIMgr::Get().CloseScreenLayout();
    const auto& stage = CStateMgr::Get().SharedStage();
    // Only the hall goes on using the node. For other screens it is detached, but the stage itself
    // stays shared and can be attached again by Initialize.
    if (stage && IScreens::Get().GetCurrentId() != StateId::CommunityHall) {
        CSceneMgr::Get().GetRoot().RemoveChild(stage->GetNode());
    }
    CUIPicMgr::Get().UnloadPics(kPictures);
}

void CStateLobbySel::BindControls() {
    m_areaTabs.Bind("area%d", kAreasPerPage, [this](int slot) {
        // A slot beyond the end of a short page has no item, and a click on it does nothing.
        if (const auto item = m_areaPager.ItemAt(slot)) SelectArea(m_areas[*item]);
    });
    OnClickEach("server%d", kServersPerPage, [this](int slot) {
        if (const auto item = m_serverPager.ItemAt(slot)) EnterServer(m_servers[*item]);
    });
    m_areaPager.Bind({.previous = "areaPrevious", .next = "areaNext"}, [this] { ShowAreas(); });
    m_serverPager.Bind({.previous = "serverPrevious", .next = "serverNext"}, [this] { ShowServers(); });

    CRoomData& room = CRoomData::Get();
    m_device.Bind({"keyboard", "danceMat"},
                  [&room](int mat) { room.m_byDevice = mat ? InputDeviceMode::DanceMat : InputDeviceMode::Keyboard; });
    m_device.Select(room.m_byDevice == InputDeviceMode::DanceMat);
    OnClick("Quit", [this] { Open<CQiutDlg>(); });
}

void CStateLobbySel::BindMessages() {
    OnMessage(&CClientConfig::Get(), &CClientConfig::OnOptionsAck);
    OnMessage(&CSecurityPassword::Get(), &CSecurityPassword::OnStateAck);
    OnMessage<AreaNamesAck>([this](const AreaNamesAck& ack) {
        // A name's position in the message is the index of its area. The tabs are redrawn
        // afterwards because they take their text from the server list manager.
        for (size_t area = 0; area < ack.names.size(); ++area) CServerListMgr::Get().SetAreaName(area, ack.names[area]);
        ShowAreas();
    });
    OnMessage(this, &CStateLobbySel::OnServerList);
    OnMessage(this, &CStateLobbySel::OnEnterAck);
}

void CStateLobbySel::OnNetMsg(const CMsg& msg) {
    // The piece is stored first and then still passed on, since the base class gets every message.
    if (msg.Id() == JudgeScriptPiece::kId) CServerConfig::Get().OnJudgeScriptPiece(msg);
    CScreen::OnNetMsg(msg);
}

void CStateLobbySel::OnServerList(const ServerListAck& ack) {
    CServerListMgr& list = CServerListMgr::Get();
    list.OnServerList(ack);
    // The list may come in several parts. Nothing is built from it until the part that announces
    // no more.
    if (ack.more) return;

    m_areas.clear();
    for (size_t area = 0; area < list.GetAreaCount(); ++area) {
        // Areas without channels get no tab. With 4, 0, 0 and 2 channels, m_areas becomes {0, 3},
        // so the second tab leads to area 3.
        if (list.GetServerCount(area) > 0) m_areas.push_back(area);
    }
    Find<CCtlLabel>("region").SetText(list.GetRegionName());
    m_areaPager.SetItemCount(m_areas.size());
    if (!m_areas.empty()) SelectArea(m_areas.front());

    const CRoomData& room = CRoomData::Get();
    // A partner challenge goes straight to the saved channel without waiting for a choice. The
    // security password question is raised only when no challenge is pending.
    if (IScreens::Get().HandOver().partnerChallenge) Enter(room.m_wSavedAreaId, room.m_wSavedServerId);
    else CSecurityPassword::Get().AskSwitchIfPending();
}

void CStateLobbySel::OnEnterAck(const EnterChannelAck& ack) {
    // Clearing the flag here lets the player choose again after a refusal. An answer that comes
    // when no entry is pending is dropped.
    if (!std::exchange(m_bEntering, false)) return;
    CHandOverState& handOver = IScreens::Get().HandOver();
    // The challenge is used up by the answer, admitted or refused, so a later list cannot start it
    // again.
    const bool challenged = std::exchange(handOver.partnerChallenge, false);
    if (ack.result != EnterChannelAck::kAdmitted) return Notice(kRefusals.TextFor(ack.reason));

    CRoomData::Get().m_byMatchMode = ack.MatchMode();
    CSecurityPassword::Get().SendState();
    // The area id was recorded by Enter before the request went out, so it belongs to the channel
    // that was just admitted.
    if (challenged || IsMatchArea(CRoomData::Get().m_wAreaId)) return LeaveTo(StateId::MatchLobby, {.fadeMs = kFadeMs});
    handOver.hallDestination = HallCode::kFromFar;
    LeaveTo(StateId::CommunityHall, {.fadeMs = kFadeMs});
}

void CStateLobbySel::ShowAreas() {
    // The mark is removed first: when the chosen area lies on another page, no tab may stay
    // selected.
    m_areaTabs.Select(CRadioGroup::kNone);
    for (int slot = 0; slot < kAreasPerPage; ++slot) {
        const auto item = m_areaPager.ItemAt(slot);
        const auto tab = Find<CCtl3StateButton>(Format("area%d", slot)).SetActive(item.has_value());
        if (!item) continue;
        tab.SetText(CServerListMgr::Get().GetAreaName(m_areas[*item]));
        if (m_areas[*item] == m_nArea) m_areaTabs.Select(slot);
    }
}

void CStateLobbySel::ShowServers() {
    for (int slot = 0; slot < kServersPerPage; ++slot) {
        const auto item = m_serverPager.ItemAt(slot);
        Find(Format("serverCard%d", slot)).SetActive(item.has_value());
        if (!item) continue;
        const ServerEntry& server = CServerListMgr::Get().GetServer(m_nArea, m_servers[*item]);
        Find<CCtlButton>(Format("server%d", slot)).SetText(server.name);
        Find<CCtlProgressBar>(Format("serverLoad%d", slot)).Call(&CCtlProgressBar::SetPos, LoadPercent(server));
        ShowCtrl(Format("serverMark%d", slot), server.status >= kMarkedStatus);
    }
}

// Keeps original positions, because the manager is asked by position. If channels 0 and 2 are open
// and 1 is closed, m_servers is {0, 2}. ShowServers is reached only through the server pager's
// callback, so m_servers must be complete before the pager is touched.
void CStateLobbySel::SelectArea(size_t area) {
    const CServerListMgr& list = CServerListMgr::Get();
    m_nArea = area;
    m_servers.clear();
    for (size_t position = 0; position < list.GetServerCount(area); ++position) {
        if (list.GetServer(area, position).open) m_servers.push_back(position);
    }
    m_serverPager.SetItemCount(m_servers.size());
    m_serverPager.SetPage(0);
    ShowAreas();
}

void CStateLobbySel::EnterServer(size_t position) {
    const CServerListMgr& list = CServerListMgr::Get();
    CRoomData::Get().m_strAreaName = list.GetAreaName(m_nArea);
    CRoomData::Get().m_strServerName = list.GetServerName(m_nArea, position);
    Enter(list.GetAreaId(m_nArea), list.GetServerIndex(m_nArea, position));
}

void CStateLobbySel::Enter(uint16_t areaId, uint16_t serverIndex) {
    // IsLeaving covers the fade after an admission, when OnEnterAck has already cleared the flag.
    // It is tested first so that the flag is not set on a screen that is going away.
    if (IsLeaving() || std::exchange(m_bEntering, true)) return;
    CRoomData::Get().m_wAreaId = areaId;
    CRoomData::Get().m_wServerId = serverIndex;
    CFamilyMgr::Get().NoteChannel(areaId, serverIndex);
    // Given up, the channels may be chosen again, and a late answer is not taken.
    WaitForServer({}, [this] { m_bEntering = false; });
    Send(EnterChannelReq{areaId, serverIndex});
}
