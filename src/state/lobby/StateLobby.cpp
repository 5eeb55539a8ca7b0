/*
 * Connects the lobby's controls to the screens they lead to and passes server messages on to the
 * room view. Initialize enters the lobby, binds the controls and only then requests the lists, so
 * the handlers are in place when answers come. Joined rooms and the love house are entered from
 * server events, the other places straight from button clicks. The radio's two buttons are redrawn
 * from the radio's own state after each use.
 */
#include "state/lobby/StateLobby.h"

#include "2DControl/QelUIMgr.h"
#include "base/Format.h"
#include "data/house/CohabitHouseData.h"
#include "dialog/options/OptionDlg.h"
#include "net/msg/Item.h"
#include "net/msg/ServerList.h"
#include "sound/PlaySE.h"
#include "sound/SoundEffectMgr.h"
#include "state/web/WebPages.h"
#include "system/InstanceMgr.h"
#include "system/WebRadio.h"
#include "system/config/ClientConfig.h"
#include "system/config/ServerConfig.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr uint32_t kFadeMs = 400;
// Entering a room fades for a full second, against 0.4 seconds for the other ways out.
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
    // The options flag is only read here. It stays set until OnConnected takes it, so the request
    // and the later opening of the dialog see the same value.
    m_view.RequestLists(CClientConfig::Get().Session().optionsRequested);
}

void CStateLobby::MainStep() {
    CSoundEffectMgr::Get().PlayScreenBgm();
}

void CStateLobby::Leave() {
    CQelUIMgr::Get().CloseScreenLayout();
}

// The server configuration and the room list take each message before the base class does. An
// override that dropped the last call would cut the base class off from it.
void CStateLobby::OnNetMsg(const CMsg& msg) {
    CServerConfig::Get().OnNetMsg(msg);
    m_view.Rooms().OnNetMsg(msg);
    CScreen::OnNetMsg(msg);
}

void CStateLobby::BindControls() {
    m_view.Bind({.loudSpeakerButton = "LoudSpeaker"});
    Listen(m_view.OnEntered, [this] {
        PlaySE(kEnterRoomSound);
        EnterJoinedRoom({.waitText = "进入舞台中……", .fadeMs = kRoomFadeMs});
    });
    // Only the first bag list gives the screen back from its waiting box.
    Listen(m_view.OnConnected, [this] {
        CQelUIMgr::Get().CloseMessageBox();
        // Reads and clears the flag in one step: the first connection finds true and opens the
        // options, a repeated one finds false and does not.
        if (std::exchange(CClientConfig::Get().Session().optionsRequested, false)) Open<COptionDlg>();
    });
    Listen(m_cohabitation.OnEntered, [this] {
        // Cleared before leaving, so the request does not still count as pending once the house
        // has been entered.
        CCohabitHouseData::Get().m_bEntryRequested = false;
        LeaveTo(StateId::CohabitHouse, {.fadeMs = kFadeMs});
    });
    OnClick("options", [this] { Open<COptionDlg>(); });
    OnClick("returnlubbysel", [this] { ReturnToSelection(); }).SetTipText("返回");
    // The hall opens at its dance place, the same channel's rooms in the square.
    OnClick("communityhall", [this] {
        PlaySE(Se::kInterfaceOut);
        LeaveTo(StateId::CommunityHall, {.fadeMs = kFadeMs});
    }).SetTipText("社区大厅");
    OnClick("shop", [this] { LeaveTo(StateId::Shop, {.fadeMs = kFadeMs}); }).SetTipText("商城");
    OnClick("help", [this] { OpenWebPage(WebPage::kGuide, {}, {.fadeMs = kFadeMs}); }).SetTipText("帮助");
    OnClick("web1", [this] {
        // The name is escaped because it becomes part of a query: unescaped, "a&b" would end the
        // id at "a".
        OpenWebPage(WebPage::kMobile, "id=" + EscapeQueryValue(CClientConfig::Get().Session().accountName),
                    {.fadeMs = kFadeMs});
    });
    OnClick("BroadStation", [this] {
        if (!CWebRadio::Get().Start()) Notice("无法打开电台的网页");
        // Runs after a failed start too, so the buttons follow the radio's real state and not the
        // click.
        ShowRadioButtons();
    }).SetTipText("打开电台");
    OnClick("BroadStationClose", [this] {
        CWebRadio::Get().Close();
        ShowRadioButtons();
        // The browser is the desktop's, which the game cannot close.
        Notice("游戏音乐已恢复。电台在浏览器中继续播放，请在浏览器中关闭它");
    }).SetTipText("关闭电台");
    ShowRadioButtons();
}

// Exactly one of the two buttons is visible. Nothing here watches the radio, so whatever starts or
// closes it must call this afterwards.
void CStateLobby::ShowRadioButtons() const {
    const bool idle = CWebRadio::Get().IsIdle();
    ShowCtrl("BroadStation", idle);
    ShowCtrl("BroadStationClose", !idle);
}

void CStateLobby::ReturnToSelection() {
    // The request to leave the channel is handed to LeaveTo as its lastStep instead of being sent
    // on the click. The hall, shop and love house exits pass none, so they send no such request
    // from here.
    LeaveTo(StateId::LobbySel, {.fadeMs = kFadeMs, .lastStep = [] { Send(LeaveChannelReq{}); }});
}
