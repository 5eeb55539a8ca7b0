#include "state/common/RoomListView.h"

#include "2DControl/QelUIMgr.h"
#include "data/activity/ActAddPrizeMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"
#include "net/msg/Channel.h"
#include "net/msg/Hall.h"
#include "net/msg/Item.h"
#include "net/msg/Mail.h"
#include "system/InstanceMgr.h"
#include "system/config/ServerConfig.h"

using namespace Ctl2D;

void CRoomListView::Bind(ChatControls chat) {
    BindRooms();
    m_players.Bind();
    m_ownPanel.Bind();
    m_chat.Attach(std::move(chat));
    Listen(m_players.OnMenu,
           [this](const std::string& name, PlayerTab tab) { m_menu.OpenPlayerPopMenu(name, tab == PlayerTab::All); });
    Listen(m_players.OnArrival, [this](const CPlayerInfo& player) { m_ownPanel.AnnounceArrival(player, false); });
    // The player menu, a double click on a player and a click on their line of chat start a whisper to them.
    for (auto* whisper : {&m_menu.OnWhisper, &m_players.OnActivate, &m_chat.OnSpeakerClick}) {
        Listen(*whisper, [this](const std::string& name) { m_chat.StartWhisper(name); });
    }
    OnMessage<BagListAck>([this](const BagListAck& ack) { OnBagList.Invoke(ack); });
    Find<CCtlLabel>("server").SetText(CRoomData::Get().m_strAreaName);
    Find<CCtlLabel>("channel").SetText(CRoomData::Get().m_strServerName).SetTextColor(0xFF1263A1);
}

void CRoomListView::BindRooms() {
    m_page.Bind();
    Listen(m_page.OnJoin, [this](uint8_t room) { m_join.Join(room); });
    Listen(m_page.OnInformation, [this](uint8_t room) { m_join.ShowInformation(room); });
    Listen(m_join.OnWhisper, [this](const std::string& name) { m_chat.StartWhisper(name); });
    Listen(m_join.OnEntered, [this] { OnEntered.Invoke(); });

    const bool open = CRoomData::Get().m_wAreaId != Area::kContest;
    OnClick("createroom", [this] { m_join.CreateRoom(); }).SetEnabled(open);
    OnClick("qiuckintoroom", [this] { m_join.QuickEnter(); }).SetEnabled(open);
    for (int slot = 0; slot < CRoomPage::kSlotCount; ++slot) EnableCtrl(Format("room%d", slot), open);
}

void CRoomListView::RequestLists(bool optionsOpened) {
    m_bConnecting = true;
    // Given up, the place is usable without its lists, and a late answer no longer frees it.
    WaitForServer("与服务器连接中……", [this] { m_bConnecting = false; });
    OnMessage<BagListAck>([this] {
        if (std::exchange(m_bConnecting, false)) OnConnected.Invoke();
    });
    Send(OwnRecordReq{});
    Send(BagListReq{});
    // In a channel this asks for the level reward; while the options are to open, that notice waits.
    if (!optionsOpened) Send(JudgeScriptReq{});
    Send(PlayerListReq{});
    Send(RoomListReq{});
    Send(FriendListReq{});
    CServerConfig::Get().RequestUpdate();
    CActAddPrizeMgr::Get().RequestUpdate();
    Send(RankingPrizeReq{});
    Send(ActivityListReq{});
    Send(ActivityCounterReq{});
    Send(BlacklistReq{});
    Send(MailListReq{});
}

void CRoomListView::RefreshOwnFigure() {
    if (CPlayerInfo* own = OwnPlayer()) m_ownPanel.ShowFigure(*own);
}
