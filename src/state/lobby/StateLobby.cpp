#include "state/lobby/StateLobby.h"

#include "2DControl/QelUIMgr.h"
#include "data/house/CohabitHouseData.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"
#include "dialog/options/OptionDlg.h"
#include "net/msg/Item.h"
#include "net/msg/ServerList.h"
#include "sound/PlaySE.h"
#include "sound/SoundEffectMgr.h"
#include "system/InstanceMgr.h"
#include "system/config/ClientConfig.h"
#include "system/config/ServerConfig.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr uint32_t kFadeMs = 400;
constexpr uint32_t kRoomFadeMs = 1000;
constexpr int kEnterRoomSound = 230;

}  // namespace

void CStateLobby::Load2DInterface() {
    // The hall shares these pictures, so they stay loaded.
    CUIPicMgr::Get().LoadPics("StateCommunityHall\\");
    LoadLayout("StateCommunityHall\\Lobby.xml");
}

void CStateLobby::Initialize() {
    EnterLobby();
    BindControls();
    RequestChannel();
}

void CStateLobby::MainStep() {
    CSoundEffectMgr::Get().PlayScreenBgm();
}

void CStateLobby::Leave() {
    CQelUIMgr::Get().CloseScreenLayout();
}

void CStateLobby::OnNetMsg(const CMsg& msg) {
    if (msg.Id() == ServerConfigDataAck::kId) CServerConfig::Get().OnServerConfigDataAck(msg);
    m_rooms.OnNetMsg(msg);
    CScreen::OnNetMsg(msg);
}

void CStateLobby::BindControls() {
    BindRooms();
    m_players.Bind();
    m_ownPanel.Bind();
    m_chat.Attach({.loudSpeakerButton = "LoudSpeaker"});
    Listen(m_players.OnMenu,
           [this](const std::string& name, PlayerTab tab) { m_menu.OpenPlayerPopMenu(name, tab == PlayerTab::All); });
    Listen(m_menu.OnWhisper, [this](const std::string& name) { Whisper(name); });
    Listen(m_cohabitation.OnEntered, [] {
        CCohabitHouseData::Get().m_bEntryRequested = false;
        NotBuiltYet("love house");
    });
    Listen(m_players.OnActivate, [this](const std::string& name) { Whisper(name); });

    Find<CCtlLabel>("server").SetText(CRoomData::Get().m_strAreaName);
    Find<CCtlLabel>("channel").SetText(CRoomData::Get().m_strServerName);
    OnClick("options", [this] { Open<COptionDlg>(); });
    OnClick("returnlubbysel", [this] { ReturnToSelection(); }).SetTipText("返回");
}

void CStateLobby::BindRooms() {
    m_page.Bind();
    Listen(m_page.OnJoin, [this](uint8_t room) { m_join.Join(room); });
    Listen(m_page.OnInformation, [this](uint8_t room) { m_join.ShowInformation(room); });
    Listen(m_join.OnWhisper, [this](const std::string& name) { Whisper(name); });
    Listen(m_join.OnEntered, [this] { EnterRoom(); });

    const bool open = CRoomData::Get().m_wAreaId != Area::kContest;
    OnClick("createroom", [this] { m_join.CreateRoom(); }).SetEnabled(open);
    OnClick("qiuckintoroom", [this] { m_join.QuickEnter(); }).SetEnabled(open);
    for (int slot = 0; slot < CRoomPage::kSlotCount; ++slot) EnableCtrl(Format("room%d", slot), open);
}

void CStateLobby::EnterRoom() {
    PlaySE(kEnterRoomSound);
    LeaveTo(StateId::Room, {.waitText = "进入舞台中……", .fadeMs = kRoomFadeMs});
}

void CStateLobby::RequestChannel() {
    ShowWaiting("与服务器连接中……");
    OnMessage<BagListAck>([this] {
        if (!std::exchange(m_bConnecting, false)) return;
        CQelUIMgr::Get().CloseMessageBox();
        if (std::exchange(CClientConfig::Get().Session().optionsRequested, false)) Open<COptionDlg>();
    });
    Send(OwnRecordReq{});
    Send(BagListReq{});
    Send(PlayerListReq{});
    Send(RoomListReq{});
    Send(FriendListReq{});
    Send(ServerConfigReq{CServerConfig::Get().GetTag(), CServerConfig::Get().GetVersion()});
    Send(BlacklistReq{});
}

void CStateLobby::Whisper(const std::string& name) {
    if (!OwnPlayer() || name != OwnPlayer()->m_szName) m_chat.StartLine("[" + name + "] ");
}

void CStateLobby::ReturnToSelection() {
    LeaveTo(StateId::LobbySel, {.fadeMs = kFadeMs, .lastStep = [] { Send(LeaveChannelReq{}); }});
}
