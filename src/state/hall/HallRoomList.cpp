/*
 * Runs the hall's room list view: its controls, its arrival and departure, and its regular
 * requests. LoadLobbyInterface binds the controls once; EnterRoomListView then prepares each
 * arrival, and the next UpdateRoomList starts the panels moving in. A departure starts the
 * outgoing panel effects and stores a destination code, and OnRoomListClosed finishes it when the
 * effect tranwin12 ends. Bag lists are passed on to the notices, and requests from the activity
 * box are mapped to the same methods that the buttons use.
 */
#include "state/hall/StateCommunityHall.h"

#include "2DControl/QelUIMgr.h"
#include "data/mail/MailList.h"
#include "data/partner/PartnerTeamMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"
#include "dialog/activity/ActDlg.h"
#include "dialog/angel/AngelNavigation.h"
#include "dialog/card/CardOpener.h"
#include "dialog/item/ItemDlg.h"
#include "dialog/options/OptionDlg.h"
#include "dialog/partner/PartnerDlg.h"
#include "dialog/partner/PartnerInfoDlg.h"
#include "dialog/pet/PetInfoDlg.h"
#include "dialog/pieces/PiecesDlg.h"
#include "dialog/refine/RefineDlg.h"
#include "net/msg/Hall.h"
#include "net/msg/Item.h"
#include "net/msg/Mail.h"
#include "net/msg/ServerList.h"
#include "scene/stage/StageScene.h"
#include "sound/SoundEffectMgr.h"
#include "sound/SysMusic.h"
#include "state/common/ActivityBox.h"
#include "state/hall/HallShared.h"
#include "state/web/WebPages.h"
#include "system/InstanceMgr.h"
#include "system/config/ClientConfig.h"
#include "system/render/CameraMgr.h"
#include "system/render/SceneMgr.h"

using namespace Ctl2D;

namespace {

// Five minutes between two requests for the mail list.
constexpr uint32_t kMailPeriodMs = 300'000;

}  // namespace

void CStateCommunityHall::LoadLobbyInterface() {
    HideCtrl("normal");
    m_roomList.Bind({.recordList = "RecordChatList", .loudSpeakerButton = "LoudSpeaker"});
    Listen(m_roomList.OnEntered, [this] { OnRoomEntered(); });
    m_roomList.Join().ShowsRoomsWhen([this] { return m_view == HallView::RoomList; });
    // What a bag list shows is read from the own record: one that comes before the record shows nothing.
    Listen(m_roomList.OnBagList, [this](const BagListAck&) {
        if (!OwnPlayer()) return;
        m_roomList.Chat().ShowHornCount();
        m_notices.OnBagList();
        m_roomList.Players().RefreshOwnStatus();
        m_notices.ShowWaitingNotice();
    });
    Listen(m_notices.OnOwnFigure, [this] { m_roomList.RefreshOwnFigure(); });

    // The wheel scrolls the one of the three panels that was clicked last.
    const std::array panels = {Find<CCtlStatic>("win1"), Find<CCtlStatic>("win3"), Find<CCtlStatic>("win4")};
    for (const auto& panel : panels) {
        // The handler keeps its own copy of the three handles, because the local array is gone by
        // the time of a click. Comparing each panel with the clicked one turns the wheel on for
        // that panel and off for the other two.
        Listen(panel, &CCtlBase::OnGroupClick, [panels](CCtlBase* clicked) {
            for (const auto& other : panels) other.Call(&CCtlStatic::EnableWheelScroll, other.Get() == clicked);
        });
    }
    OnClick("ListShow", [this] { OpenListPanel(); });
    OnClick("AvtShow", [this] { OpenAvatarPanel(); });
    // Each of the two buttons is shown disabled when its panel change starts and enabled when the
    // effect ends, so the opposite change cannot be clicked halfway through.
    OnEffectFinish("AvtToUI1", [this] { Find("AvtShow").SetEnabled(true); });
    OnEffectFinish("AvtToUI2", [this] {
        // The list panel is hidden only now, so that it stays visible while the effect runs.
        HideCtrl("win3");
        EnableCtrl("ListShow");
        ShowCtrl("AvatarShow");
    });
    OnClick("Pet", [this] { OpenPetInfo(); }).SetTipText("伙伴");
    OnClick("ItemsButton", [this] { OpenItemBag(); });
    OnClick("DetailButton", [this] {
        OpenOwnCard(*this, WithStudentCards(*this, {.whisper = [this](const std::string& to) {
            m_roomList.Chat().StartWhisper(to);
        }}));
    });
    m_mail.Bind();
    HideCtrl("NotesButtonFlash");
    DisableCtrl("NotesButtonFlash");
    OnClick("LoudSpeaker", [] {});
    OnClick("returnlubbysel", [this] { ToPlainViewFromRoomList(); }).SetTipText("返回");
    // The channel's lobby shows the same rooms, players and chat without the square around them.
    OnClick("dancelobby", [this] {
        CSoundEffectMgr::Get().PlaySE(Se::kInterfaceOut);
        LeaveTo(StateId::Lobby, {.fadeMs = HallTiming::kFadeMs});
    }).SetTipText("舞蹈大厅");
    OnClick("actandprize", [this] { OpenActivity(); });
    OnClick("setting", [this] { OpenEventEnquiry(); }).SetTipText("赛事查询");
    OnClick("lobbyBoss", [this] { RequestBossInfo(); }).SetTipText("世界boss").SetVisible(false);
    // False on the contest's line, where the buttons that use it stay disabled.
    const bool open = CRoomData::Get().m_wAreaId != Area::kContest;
    OnClick("lobbywedding", [] { OpenActivityBox(); }).SetTipText("消息盒子").SetEnabled(open);
    OnClick("lobbypieces", [this] { Open<CPiecesDlg>(); }).SetTipText("碎片系统").SetVisible(false).SetEnabled(open);
    // The only way to found a team, so it is shown.
    OnClick("partner", [this] { OpenPartnerTeam(); }).SetEnabled(open);
    OnClick("help", [this] {
        CClientConfig::Get().Session().webPageKind = WebPage::kGuide;
        CSoundEffectMgr::Get().PlaySE(Se::kInterfaceOut);
        LeaveTo(StateId::Web, {.fadeMs = HallTiming::kFadeMs});
    }).SetTipText("帮助");
    OnClick("3dentermyhouse", [this] {
        for (const char* effect : kRoomListPanelsOut) FindEffect(effect).Restart();
        CSoundEffectMgr::Get().PlaySE(3);
        LeaveTo(StateId::MyHouse, {.fadeMs = HallTiming::kFadeMs});
    });
    OnClick("lobbyrank", [this] { OpenVenueMenu(); }).SetTipText("娱乐场所").SetEnabled(open);
    OnClick("lobbyhouse", [this] { OpenInfoMenu(); }).SetTipText("信息咨询").SetEnabled(open);
    OnClick("recordchatmode", [this] {
        ShowCtrl("RecordChatListBG");
        ShowCtrl("RecordChatList");
        HideCtrl("recordchatmode");
        ShowCtrl("closerecordchatmode");
    });
    OnClick("closerecordchatmode", [this] {
        HideCtrl("RecordChatListBG");
        HideCtrl("RecordChatList");
        HideCtrl("closerecordchatmode");
        ShowCtrl("recordchatmode");
    });
    for (const char* control : {"RecordChatListBG", "RecordChatList", "closerecordchatmode"}) HideCtrl(control);
    HideCtrl("qingMiDu");
    // This effect stands for the whole group of outgoing panels: its end completes a departure
    // from the room list.
    OnEffectFinish("tranwin12", [this] { OnRoomListClosed(); });
    m_tuneName.Bind();
    // Starting both stamps at the present makes the first mail request wait a full period instead
    // of going out in the first frame.
    m_nMailStamp = LocalTime().Now();
    CPlayerInfoMgr::Get().m_dwStamp = LocalTime().Now();
    // Takes the request out of the session so that it counts for one visit. The member keeps the
    // answer, because EnterRoomListView hands it to RequestLists later.
    m_bOptionsRequested = std::exchange(CClientConfig::Get().Session().optionsRequested, false);
    if (m_bOptionsRequested) OpenOptions();
}

void CStateCommunityHall::EnterRoomListView() {
    // The room list's bar is see-through, and the square's buttons have no place in it.
    HideCtrl("hallwin0");
    Find("ListShow").SetActive(true);
    HideCtrl("AvtShow");
    HideCtrl("win3");
    ShowCtrl("AvatarShow");
    SetView(HallView::RoomList);
    // Makes the next UpdateRoomList treat its frame as the first one of this arrival.
    m_bRoomListFirstFrame = false;
    // Clearing the room and the players and asking for the lists happens once for this screen; a
    // return from the shop or the wedding keeps what is there.
    if (!std::exchange(m_bRoomListEntered, true)) {
        CRoomData::Get().ResetRoom();
        CPlayerInfoMgr::Get().ClearPlayers();
        m_roomList.RequestLists(m_bOptionsRequested);
        CSoundEffectMgr::Get().PlaySE(3);
        // A player who comes from a room, a game or the item mall gets a new tune; from elsewhere
        // the present one goes on.
        const StateId previous = IScreens::Get().GetPreviousId();
        if (previous == StateId::Room || previous == StateId::Gameplay || IsItemMall(previous)) {
            CSoundEffectMgr::Get().RequestNewTune();
        }
    }
    // The summary greets every arrival at the room list, except on the contest's line.
    if (CRoomData::Get().m_wAreaId != Area::kContest) OpenActivityBox();
}

void CStateCommunityHall::LeaveRoomListView() {
    // Empties the store only. The notices' new mail flag keeps its value until the next mail list
    // reply.
    CMailList::Get().Clear();
    CloseActivityBox();
}

// Locks the screen, starts the panels moving out and puts the scene into its travelling state. The
// code is only stored here; OnRoomListClosed reads it once the panels have gone, so no other
// destination may be written in between.
void CStateCommunityHall::LeaveRoomList(int32_t code) {
    CQelUIMgr::Get().EnableScreenLayer(false);
    for (const char* effect : kRoomListPanelsOut) FindEffect(effect).Start();
    CSoundEffectMgr::Get().PlaySE(Se::kInterfaceOut);
    HallDestination() = code;
    m_bWalkStarted = false;
    m_nWalkPending = 1;
    m_pScene->m_nHallState = HallState::Travelling;
    // Drops the place selected in the scene, so that none stays marked during the trip.
    m_pScene->m_nHallSelected = -1;
}

// Goes back to the square without the screen lock and walk state that LeaveRoomList sets. Without
// a redirect, kDanceBack makes OnRoomListClosed put the scene into its leaving state.
void CStateCommunityHall::ToPlainViewFromRoomList() {
    for (const char* effect : kRoomListPanelsOut) FindEffect(effect).Start();
    CCameraMgr::Get().ClearCamera();
    CSoundEffectMgr::Get().PlaySE(Se::kInterfaceOut);
    HallDestination() = HallCode::kDanceBack;
}

void CStateCommunityHall::OnRoomListClosed() {
    // Both groups go back to their start, so the next arrival and departure can play them from the
    // beginning.
    for (const char* effect : kRoomListPanelsOut) FindEffect(effect).Reset();
    for (const char* effect : kRoomListPanelsIn) FindEffect(effect).Reset();
    const int32_t code = HallDestination();
    // A redirect, the wedding and the shop leave the scene's state alone. kDanceToHouse without a
    // redirect, for example, sets Leaving, while the same code from EnterLoveHouse does not.
    if (!HallHandOver().hallRedirect && code != HallCode::kDanceToWedding && code != HallCode::kDanceToShop) {
        m_pScene->m_nHallState = HallState::Leaving;
    }
}

void CStateCommunityHall::UpdateRoomList() {
    const uint32_t now = LocalTime().Now();
    if (CPlayerInfoMgr::Get().TakePetStatusTurn(now)) Send(PetStatusReq{});
    // With a stamp of 10,000 the next request goes out once the clock has passed 310,000. An open
    // mail window puts it off, so the list is not emptied while the player is reading.
    if (!m_mail.IsMailOpen() && now - m_nMailStamp > kMailPeriodMs) {
        Send(MailListReq{});
        m_nMailStamp = now;
        // Emptied after the request, so that the reply fills a fresh list and mails the server no
        // longer has do not linger.
        CMailList::Get().Clear();
    }
    // Runs once for each arrival, as EnterRoomListView resets the flag. The scene's drawing is
    // switched off here and not on entry, in the same frame in which the panels start to move in.
    if (!std::exchange(m_bRoomListFirstFrame, true)) {
        for (const char* effect : kRoomListPanelsIn) FindEffect(effect).Start();
        CSysMusic::Get().GetNowPlaying().Announce(now);
        Find("lobby").SetActive(true);
        CSceneMgr::Get().SetDrawEnabled(false);
    }
}

void CStateCommunityHall::OpenPetInfo() {
    Open<CPetInfoDlg>().Then([this] { OpenNextDialog(*this, ClosedDlg::Other); });
}

void CStateCommunityHall::OpenPartnerTeam() {
    if (CPartnerTeamMgr::Get().HasTeam()) Open<CPartnerInfoDlg>();
    else Open<CPartnerDlg>();
}

// While the bag is open, the notices leave the message box alone and hold back their own messages.
void CStateCommunityHall::OpenItemBag() {
    Open<CItemDlg>().Then([this] { OpenNextDialog(*this, ClosedDlg::Other); });
}

void CStateCommunityHall::OpenActivity() {
    Send(ActivityListReq{});
    Send(ActivityCounterReq{});
    Open<CActDlg>();
}

// Requests are served with the view's own methods, so they behave like a click. PartnerInfo opens
// the pet's window and not the partner team's, and Community leads back to the square.
void CStateCommunityHall::ServeActivityRequests() {
    using enum ActivityRequest;
    const ActivityAction actions[] = {
        {PlayerList, [this] { OpenListPanel(); }},          {ItemBag, [this] { OpenItemBag(); }},
        {PartnerInfo, [this] { OpenPetInfo(); }},           {Alchemy, [this] { Open<CRefineDlg>(); }},
        {Community, [this] { ToPlainViewFromRoomList(); }}, {ActivityScreen, [this] { OpenActivity(); }},
        {Shopping, [this] { GoToShopFromRoomList(); }},
    };
    ServeActivityBox(Dialogs(), actions);
}

void CStateCommunityHall::OpenOptions() {
    Open<COptionDlg>();
}

// Opens nothing itself: the reply is handled in CHallNotices, which stores the play time and opens
// the boss dialog.
void CStateCommunityHall::RequestBossInfo() {
    Send(WorldBossReq{});
}

void CStateCommunityHall::OpenListPanel() {
    ShowCtrl("win3");
    Find("AvtShow").SetVisible(true).SetEnabled(false);
    HideCtrl("ListShow");
    HideCtrl("AvatarShow");
    // Undoes the opposite effect first, so that its end handler does not hide the panel that has
    // just been shown.
    FindEffect("AvtToUI2").Reset();
    FindEffect("AvtToUI1").Restart();
    CSoundEffectMgr::Get().PlaySE(Se::kInterfaceIn);
}

void CStateCommunityHall::OpenAvatarPanel() {
    FindEffect("AvtToUI2").Restart();
    CSoundEffectMgr::Get().PlaySE(Se::kInterfaceOut);
    Find("ListShow").SetVisible(true).SetEnabled(false);
    HideCtrl("AvtShow");
}

void CStateCommunityHall::OnRoomEntered() {
    // Outside the room list there are no panels to move out, so the player goes straight into the
    // room, without the waiting text.
    if (m_view != HallView::RoomList) return EnterJoinedRoom({.fadeMs = HallTiming::kFadeMs});
    for (const char* effect : kRoomListPanelsOut) FindEffect(effect).Start();
    CSoundEffectMgr::Get().PlaySE(Se::kInterfaceOut);
    EnterJoinedRoom({.waitText = "进入舞台中……", .fadeMs = HallTiming::kFadeMs});
}
