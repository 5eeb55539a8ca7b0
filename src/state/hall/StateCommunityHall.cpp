/*
 * Runs the community hall: a 3D square whose places are reached by camera flights, with panels,
 * dialogs and a room list over it. A click or the back button mostly just stores a trip code in
 * the shared hand-over state; the step loop then starts the flight, notices its end and carries
 * out the arrival, which opens a panel or leaves for another screen. Because the code lives
 * outside this class, another screen can have the hall open with a trip already chosen. The walk
 * flags and the stage's hall state have to change together with the code, or a flight is skipped
 * or arrives twice.
 */
#include "state/hall/StateCommunityHall.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/text/RichText.h"
#include "data/angel/AngelBadgeMgr.h"
#include "data/family/FamilyMgr.h"
#include "data/house/CohabitHouseData.h"
#include "data/mail/MailList.h"
#include "data/partner/PartnerTeamMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"
#include "data/shop/ItemInfoMgr.h"
#include "dialog/boss/TheBossDlg.h"
#include "dialog/rights/RightsGameDlg.h"
#include "dialog/task/DailyTaskDlg.h"
#include "dialog/task/TaskRewards.h"
#include "dialog/treasure/TreasureHouseDlg.h"
#include "net/msg/Baby.h"
#include "net/msg/Cohabit.h"
#include "net/msg/Family.h"
#include "net/msg/Hall.h"
#include "net/msg/Item.h"
#include "net/msg/LoveHouse.h"
#include "net/msg/ServerList.h"
#include "net/msg/Task.h"
#include "platform/Desktop.h"
#include "platform/PlatformIni.h"
#include "scene/stage/StageScene.h"
#include "sound/SoundEffectMgr.h"
#include "sound/SysMusic.h"
#include "state/StateMgr.h"
#include "state/common/RainbowTasks.h"
#include "state/hall/HallShared.h"
#include "state/web/WebPages.h"
#include "system/InstanceMgr.h"
#include "system/config/ClientConfig.h"
#include "system/config/ServerConfig.h"
#include "system/files/Pack.h"
#include "system/render/CameraMgr.h"
#include "system/render/Light.h"
#include "system/render/SceneMgr.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr float kHallFov = 0.7330383f;  // 42 degrees
// Three buttons for each of the five slots that TaskSlotOf knows. A sixth slot would number its
// buttons from 15 on, which HideTaskButtons does not reach.
constexpr int kTaskButtons = 15;
constexpr int kFirstPropId = 601;
constexpr int kFirstTaskFigure = 32, kLastTaskFigure = 42;

// Indexed by HallPlace, so the order here has to follow those constants.
constexpr std::array kPlaceTips = {"ranktips",  "playzonetips", "weddingtips", "shoptips",
                                   "dancetips", "familytips",   "housetips"};

// A range check only: a code inside it may still have no row in the trip table, which StartTrip
// handles by itself.
bool IsTripCode(int32_t code) {
    return code > HallCode::kNone && code <= HallCode::kLast;
}

/// The family screens show the hall's stage behind them.
bool IsFamilyScreen(StateId id) {
    return id == StateId::FamilyCenter || id == StateId::FamilyRoom || id == StateId::FamilyShop;
}

/// The web pages were showing the help on the room list.
bool FromRoomListPage() {
    return CClientConfig::Get().Session().webPageKind == WebPage::kGuide;
}

bool IsHallState(const CStageScene& scene, HallState state) {
    return scene.m_nHallState == state;
}

/// Which of the daily-task slots a task figure stands for.
std::optional<size_t> TaskSlotOf(int object) {
    // 39 and 40 lie between the first and last task figure but have no slot, so callers need the
    // optional as well as the range.
    switch (object) {
    case 32:
    case 33:
    case 34: return 0;
    case 35:
    case 36: return 1;
    case 37:
    case 38: return 2;
    case 41: return 3;
    case 42: return 4;
    default: return std::nullopt;
    }
}

}  // namespace

CStateCommunityHall::CStateCommunityHall() {
    // Back from a screen of its own, the hall shows a small picture in the corner while it loads.
    constexpr std::array kFarScreens = {StateId::Gameplay, StateId::GamePlayVQ, StateId::MyHouse, StateId::Web,
                                        StateId::CohabitHouse};
    const StateId previous = IScreens::Get().GetPreviousId();
    if (!IsItemMall(previous) && std::ranges::find(kFarScreens, previous) == kFarScreens.end()) return;
    ShowCornerLoadingPicture();
}

CStateCommunityHall::~CStateCommunityHall() {
    // Drawing is a switch on the shared scene manager, so it is put back on for the next screen,
    // whatever view the hall ended in.
    CSceneMgr::Get().SetDrawEnabled(true);
}

void CStateCommunityHall::PreLoad() {
    for (const char* folder : {"MoveUpHelp\\", "SuperCallDlg\\", "Baby\\"}) CUIPicMgr::Get().LoadPics(folder);
}

void CStateCommunityHall::Load2DInterface() {
    // The channel selection creates the hall's stage; a hall that is the first screen makes its own.
    std::shared_ptr<CStageScene>& stage = CStateMgr::Get().SharedStage();
    // The reference is to the state manager's own pointer, so a stage made here is kept there and
    // TakeScene finds it.
    if (!stage) stage = std::make_shared<CStageScene>(SceneId::kCommunityHall);
    CUIPicMgr::Get().LoadPics("StateCommunityHall\\");
}

void CStateCommunityHall::Initialize() {
    const StateId previous = IScreens::Get().GetPreviousId();
    // A game hands over no place to return from, so the ranking place is used: the camera is put
    // there and camera set 90 flies back.
    if (previous == StateId::Gameplay || previous == StateId::GamePlayVQ) HallDestination() = HallCode::kRankingBack;
    CQelUIMgr::Get().CloseMessageBox();
    LoadLayout("StateCommunityHall\\StateCommunityHall.xml");
    BindHallControls();
    BindPanels();
    Send(FamilyItemsReq{});
    // The owned props' answer gives the screen back.
    CQelUIMgr::Get().EnableScreenLayer(false);
    SelectDefaultPack();

    // Has to come before the code below, which writes the hall state through m_pScene.
    TakeScene();
    if (previous == StateId::LobbySel) SetView(HallView::Entered);
    if (IsFamilyScreen(previous)) SetView(HallView::Family);
    // Read before SetPlaceCamera, which may replace the code. With kShopToHouse, for example, the
    // camera is placed at the shop, StartTrip loads set 95 and the arrival is the house.
    const int32_t code = HallDestination();
    if (HallCode::IsReturn(code)) {
        m_pScene->m_nHallState = HallState::Waiting;
    } else if (code >= HallCode::kShopToHouse && code <= HallCode::kDanceToRanking) {
        m_bWalkStarted = false;
        m_nWalkPending = 1;
        m_pScene->m_nHallState = HallState::Travelling;
        ShowHalos(false);
        m_pScene->m_nHallSelected = -1;
    }
    SetPlaceCamera();
    // A trip's path must stop after one round, since UpdateTrip waits for its end. Leave switches
    // this off again.
    CCameraMgr::Get().SetStopAtEnd(true);
    LoadLobbyInterface();

    CItemInfoMgr::Get().SyncItemInfo();
    CPlayerInfoMgr& cache = CPlayerInfoMgr::Get();
    Send(OwnRecordReq{});
    Send(BagListReq{});
    Send(LoveHouseInfo{});
    if (!cache.m_bTasksLocked) {
        Send(DailyTasksReq{});
        Send(DailyTaskStatesReq{});
    }
    if (CCohabitHouseData::Get().m_nHouseId > 0) {
        Send(LoveTaskListReq{});
        Send(LoveTaskStatesReq{});
    }
    Send(BabyListReq{});
    Send(BabyItemsReq{});
    cache.ClearPlayers();
    Send(PlayerListReq{});
    Send(FriendListReq{});
    CServerConfig::Get().RequestUpdate();

    // The channel selection leaves through a fade too, so only the family screens' hall is not faded back.
    if (previous != StateId::FamilyCenter && previous != StateId::FamilyRoom) CQelUIMgr::Get().FadeBack();
    // No flight leads here: SetPlaceCamera has already cleared the code, and ArrivalHandled keeps
    // UpdateArrival from running an arrival on top of the opened room list.
    if (OpensAtRoomList(previous, FromRoomListPage())) {
        SetView(HallView::RoomList);
        m_pScene->m_nHallState = HallState::ArrivalHandled;
        EnterRoomListView();
    }
    if (previous == StateId::LobbySel) {
        Send(ItemListReq{});
        Send(BagListReq{});
        Send(PlantInfoRequest{});
    }
    // The trip table has no row for this code, so no flight would end in an arrival; the panel is
    // opened at once, over the shop camera that SetPlaceCamera chose.
    if (HallDestination() == HallCode::kShopDirect) {
        OpenShopPanel();
        m_pScene->m_nHallState = HallState::Waiting;
        ShowHalos(false);
    }
    Send(HallEventsReq{});
    cache.LoadTables();
    // A new account is offered the tutorial once the boss's notice, if any, has been read.
    const bool fromSelection = previous == StateId::LobbySel;
    // The flag is cleared as it is read, so the next hall does not show the same notice again.
    if (std::exchange(cache.m_bBossNoticePending, false)) {
        Open<CTheBossPopupDlg>().Then([this, fromSelection] {
            if (fromSelection) OfferTutorial();
        });
    } else if (fromSelection) {
        OfferTutorial();
    }
}

// Puts the shared stage under the scene root, unless the previous screen left it there. This
// mirrors Leave, which keeps the node in place for the channel selection and the family centre; if
// one side changes, the stage is missing or added twice.
void CStateCommunityHall::TakeScene() {
    m_pScene = CStateMgr::Get().SharedStage();
    CSceneNode& root = CSceneMgr::Get().GetRoot();
    const StateId previous = IScreens::Get().GetPreviousId();
    const bool shown = previous == StateId::LobbySel || IsFamilyScreen(previous);
    if (!shown) {
        CSceneMgr::Get().Clear();
        root.AddChild(m_pScene->GetNode());
    }
    // The light belongs to this screen, not to the shared stage, so it is added on each entry and
    // Leave takes it off the root whatever screen follows.
    m_pLight = std::make_unique<CLight>(Vec3{-1, -1, 1}, ColorF{1, 1, 1, 1});
    root.AddChild(*m_pLight);
}

// The trip calls depend on their order. StartTrip loads the flight, UpdateTrip marks it as started
// and from the next step on looks for its end, and UpdateArrival can act on an end found in the
// same step.
void CStateCommunityHall::MainStep() {
    CSoundEffectMgr::Get().PlayScreenBgm();
    if (m_view == HallView::RoomList) UpdateRoomList();
    ServeActivityRequests();
    UpdateHoverPanels();
    StartTrip();
    UpdateTrip();
    UpdateArrival();
    UpdateHalos();
    OpenMailForEvents();
}

void CStateCommunityHall::Leave() {
    if (m_bRoomListEntered) LeaveRoomListView();
    // Whatever the way out, the next screen's cameras loop again: a room reached by an invitation from the square
    // would otherwise stop its cameras after one round.
    CCameraMgr::Get().SetStopAtEnd(false);
    // A trip cut short by leaving must not be taken up by the next hall's Initialize.
    HallDestination() = HallCode::kNone;
    SetLeaveCamera();
    CMailList::Get().Clear();
    // By now the current screen is already the one that follows; SetLeaveCamera relies on the
    // same.
    const StateId next = IScreens::Get().GetCurrentId();
    CSceneNode& root = CSceneMgr::Get().GetRoot();
    if (m_pLight) root.RemoveChild(*m_pLight);
    // A hall replaced before it was set up holds no stage yet.
    if (m_pScene && next != StateId::LobbySel && next != StateId::FamilyCenter) root.RemoveChild(m_pScene->GetNode());
    CQelUIMgr::Get().CloseScreenLayout();
    for (const char* folder : {"SuperCallDlg\\", "Baby\\"}) CUIPicMgr::Get().UnloadPics(folder);
}

void CStateCommunityHall::RenderScene() {
    // Empty until TakeScene has run.
    if (m_pScene) m_pScene->Update();
}

void CStateCommunityHall::OnNetMsg(const CMsg& msg) {
    CServerConfig::Get().OnNetMsg(msg);
    m_roomList.Rooms().OnNetMsg(msg);
    CScreen::OnNetMsg(msg);
}

// The 3D view.

void CStateCommunityHall::BindHallControls() {
    // Hidden, the room-list view is disabled too, so that its chat line takes no keys.
    Find("lobby").SetActive(false);
    const auto shortcut = Find("shortcut");
    Listen(shortcut, &CCtlBase::OnMouseMove, [this](CCtlBase*, int x, int y) { OnSceneHover(x, y); });
    Listen(shortcut, &CCtlBase::OnMouseDown, [this](CCtlBase*, int x, int y) { OnHallObjectClick(x, y); });
    for (const char* tip : kPlaceTips) HideCtrl(tip);
    for (int place = 0; place < HallPlace::kCount; ++place) {
        // The two effects are chained: when the first has finished, it starts the second. The
        // reset below keeps the first from playing before a place is hovered.
        OnEffectFinish(Format("tranwin%d_0", place),
                       [this, place] { FindEffect(Format("tranwin%d_1", place)).Start(); });
        FindEffect(Format("tranwin%d_0", place)).Reset();
    }
    const int32_t code = HallDestination();
    const StateId previous = IScreens::Get().GetPreviousId();
    // Halos start hidden where the hall opens with a flight or at the rooms; UpdateTrip shows them
    // once a return has ended. OpensAtRoomList gets false because the web screen is ruled out
    // separately, whatever page it showed.
    const bool haloShown = !(code >= HallCode::kShopBack && code <= HallCode::kPlayZoneBack) &&
                           previous != StateId::LobbySel && !OpensAtRoomList(previous, false) &&
                           previous != StateId::Web;
    // The finish callbacks complete the halo's cycle: UpdateHalos sets FadingIn or FadingOut, and
    // only the end of the effect turns that into Shown or Hidden.
    for (int i = 0; i < kHaloCount; ++i) {
        OnEffectFinish(Format("AlphaGuangyun%dShow", i), [this, i] { m_halos[i] = Halo::Shown; });
        OnEffectFinish(Format("AlphaGuangyun%dHide", i), [this, i] { m_halos[i] = Halo::Hidden; });
        ShowCtrl(Format("guangyun%d", i), haloShown);
        FindEffect(Format("AlphaGuangyun%dShow", i)).Reset();
        m_halos[i] = Halo::Hidden;
    }
    HideTaskButtons();

    OnClick("hallhouse", [this] { OpenInfoMenu(); }).SetTipText("信息咨询");
    OnClick("hallrank", [this] { OpenVenueMenu(); }).SetTipText("娱乐场所");
    OnClick("hallset", [this] { OpenEventEnquiry(); }).SetTipText("赛事查询").SetVisible(false);
    OnClick("hallwedding", [this] { OpenInfoMenu(); }).SetTipText("消息盒子").SetEnabled(false);
    OnClick("hallRainbow", [] { Send(RainbowTasksReq{}); }).SetTipText("七彩任务").SetVisible(false);
    OnClick("lobbyrightsgame", [this] { Open<CRightsGameDlg>(); }).SetTipText("权利的游戏").SetVisible(false);
    OnClick("lobbyTHouse", [this] { Open<CTreasureHouseDlg>(); }).SetTipText("藏宝屋").SetVisible(false);
    OnClick("hallexit", [this] { GoBack(); }).SetTipText("返回");
    OnClick("BnBubble", [this] { ShowFamilyItems(); }).SetVisible(false);
    OnMessage(this, &CStateCommunityHall::OnFamilyItemsAck);
    OnMessage<DailyTaskStatesAck>([this] { ShowTaskButtons(); });
    OnMessage<RainbowTasksAck>([this](const RainbowTasksAck& ack) { OnRainbowTasks(*this, ack); });
    Listen(m_notices.OnTasks, [this] { ShowTaskButtons(); });
    ShowCtrl("hallwin0");
    Find<CCtlLabel>("CommunityName").SetTextColor(0xFF5CB1B9);
    OnEffectFinish("tranhallwin0_1", [this] { HideCtrl("hallwin0"); });
}

void CStateCommunityHall::BindPanels() {
    OnClick("shop1", [this] { LeaveTo(StateId::Shop, {.fadeMs = HallTiming::kFadeMs}); }).SetVisible(true);
    // The maker's merchandise page opens in the player's browser.
    OnClick("shop2", [page = PlatformIni::Text("web.merchandise_site")] { OpenLink(page); }).SetVisible(false);
    OnClick("wedding1", [this] { OpenWedding(HallView::WeddingMerry); });
    OnClick("wedding2", [this] {
        if (OwnPlayer() && OwnPlayer()->IsMale()) return ::Notice("男生不能使用");
        OpenWedding(HallView::WeddingIntimate);
    });
    OnClick("MyHouse", [this] { LeaveTo(StateId::MyHouse, {.fadeMs = HallTiming::kFadeMs}); });
    OnClick("Createhouse", [this] { OpenCreateCohabitation(); });
    OnClick("Intohouse", [this] { m_cohabitation.AskToEnter(); });
    // GoBack ignores the back button at the shop and the house until this is set, so a panel
    // cannot be closed while it is still opening.
    OnEffectFinish("transhop1", [this] { m_bPanelShown = true; });
    OnEffectFinish("tranhouse1", [this] { m_bPanelShown = true; });
    OnEffectFinish("transhop2", [this] { HideCtrl("shoppanel"); });
    OnEffectFinish("tranhouse2", [this] { HideCtrl("housepanel"); });
    for (const char* panel : {"shoppanel", "weddingpanel", "weddingsign", "housepanel"}) HideCtrl(panel);
    Listen(m_cohabitation.OnEntered, [this] { EnterLoveHouse(); });
    // The player may have moved on before this comes, so the hall goes back only if it still
    // stands at the house.
    Listen(m_cohabitation.OnPutOff, [this] {
        if (m_view == HallView::House) GoBack();
    });
}

void CStateCommunityHall::SetView(HallView view) {
    // Kept twice: here for the hall's own decisions, and as a number in IScreens, outside this
    // object.
    m_view = view;
    IScreens::Get().SetHallArea(static_cast<int32_t>(view));
    // The rooms are drawn over the square, whose own buttons would show through their panels and take their clicks.
    // An answer may have shown them during the flight there; the way back to the square shows them again.
    if (view == HallView::RoomList) {
        HideTaskButtons();
        HideCtrl("BnBubble");
    }
}

void CStateCommunityHall::PlaceCamera(const Vec3& eye, const Vec3& target) {
    CCameraMgr& cameras = CCameraMgr::Get();
    CCamera& camera = cameras.GetBackupCamera();
    camera.SetEye(eye);
    camera.SetTarget(target);
    cameras.ChangeCamera(&camera);
    cameras.SetFov(kHallFov);
}

// Places the entry camera and settles the trip code that goes with it. The placement is looked up
// first, because the branches below overwrite the code it depends on.
void CStateCommunityHall::SetPlaceCamera() {
    CCameraMgr::Get().ClearCameras();
    const StateId previous = IScreens::Get().GetPreviousId();
    const HallCameraPlacement placement = PlaceCameraFor(previous, FromRoomListPage(), HallDestination());
    if (OpensAtRoomList(previous, FromRoomListPage())) {
        HallDestination() = HallCode::kNone;
    } else if (previous == StateId::LobbySel) {
        // From the channel selection the hall opens with a flight of its own: the camera starts at
        // (-193, 508, -674) and the next StartTrip loads set 124.
        HallDestination() = HallCode::kFromFar;
        m_bWalkStarted = false;
        m_nWalkPending = 1;
    } else if (placement.view) {
        SetView(*placement.view);
    }
    PlaceCamera(placement.eye, placement.target);
}

void CStateCommunityHall::SetLeaveCamera() {
    const auto placement = LeaveCameraFor(IScreens::Get().GetCurrentId());
    if (!placement) return;
    CCameraMgr::Get().ClearCameras();
    CCameraMgr::Get().ClearCamera();
    PlaceCamera(placement->eye, placement->target);
}

// Begins the flight for the stored code. It is called each step, but does its work only until
// UpdateTrip sets m_bWalkStarted, so whoever stores a new code must make sure that flag is false.
void CStateCommunityHall::StartTrip() {
    const int32_t code = HallDestination();
    if (!IsTripCode(code) || m_bWalkStarted) return;
    CCameraMgr& cameras = CCameraMgr::Get();
    cameras.ClearCameras();
    const auto trip = TripOf(code);
    if (!trip) return;
    m_nWalkPending = 1;
    // The end mark of the last flight would otherwise make UpdateTrip take this one as finished on
    // the next step.
    cameras.SetStageEnded(0);
    cameras.LoadCameraSet(trip->cameraSet);
    cameras.StartStageCameras();
    SelectDefaultPack();
    // Trips without a walk state keep what was set before, such as Travelling from TravelTo.
    if (trip->walkState) m_pScene->m_nHallState = static_cast<HallState>(*trip->walkState);
    if (trip->fadeThenArrive || trip->fadeThenHideRoomList) CQelUIMgr::Get().FadeOut(HallTiming::kFadeMs);
    // Both flags are written for each trip, so a wish left over from an earlier one cannot act on
    // this flight.
    m_bFadeThenArrive = trip->fadeThenArrive;
    m_bFadeThenHideRoomList = trip->fadeThenHideRoomList;
}

// Watches the flight and reacts to its end. m_nWalkPending is 0 with no trip open, 1 while one is
// asked for or flying and 2 once the flight has ended; after a return it stays at 2, with the code
// back at kNone.
void CStateCommunityHall::UpdateTrip() {
    const int32_t code = HallDestination();
    if (m_nWalkPending == 0 || !IsTripCode(code)) return;
    if (m_bWalkStarted && CCameraMgr::Get().GetStageEnded() != 0) {
        CAngelBadgeMgr& angel = CAngelBadgeMgr::Get();
        // Both flags are needed, and both are cleared, so the notice comes once, at the end of the
        // first flight after they were set.
        if (angel.m_bCertified && angel.m_bSecondFlag) {
            Notice("恭喜获得天使大礼包，请去邮箱查看");
            angel.m_bCertified = angel.m_bSecondFlag = false;
        }
        CQelUIMgr::Get().EnableScreenLayer(true);
        m_nWalkPending = 2;
        if (HallCode::IsReturn(code)) {
            // The square's view first: its buttons show only there.
            SetView(HallView::Plain);
            ShowHallWindow();
            ShowTaskButtons();
            Find("BnBubble").SetVisible(!m_ownedProps.empty());
            m_pScene->m_nHallState = HallState::Restart;
            ShowHalos(true);
            // With the code gone, hovering and the back button work again.
            HallDestination() = HallCode::kNone;
        } else {
            // The code is kept here, because OnArrive still needs it. Waiting goes straight to
            // Arrived, so UpdateArrival handles it within this step.
            if (IsHallState(*m_pScene, HallState::Travelling)) m_pScene->m_nHallState = HallState::Arriving;
            if (IsHallState(*m_pScene, HallState::Waiting)) m_pScene->m_nHallState = HallState::Arrived;
        }
    }
    // Set at the end, so the step that loads a flight never tests for its end.
    m_bWalkStarted = true;
}

// Carries out what had to wait for a flight or a fade. The arrival runs once, in the Arrived
// state; the room list is put away as soon as its fade is done, whatever the hall state.
void CStateCommunityHall::UpdateArrival() {
    CQelUIMgr& ui = CQelUIMgr::Get();
    if (IsHallState(*m_pScene, HallState::Arrived)) {
        if (m_bFadeThenArrive) {
            // Only the fade is turned round here. The flag is then off, and the next step runs the
            // arrival itself.
            if (ui.IsFadeDone()) {
                ui.FadeBack();
                m_bFadeThenArrive = false;
            }
        } else {
            // Before the arrival, which may send the player straight back.
            m_nWalkPending = 0;
            m_bWalkStarted = false;
            m_pScene->m_nHallState = HallState::ArrivalHandled;
            OnArrive();
        }
    }
    if (m_bFadeThenHideRoomList && ui.IsFadeDone()) {
        // What was opened over the rooms goes with them.
        Dialogs().DismissAll();
        CSceneMgr::Get().SetDrawEnabled(true);
        Find("lobby").SetActive(false);
        CRichText::FocusSink();
        ui.FadeBack();
        m_bFadeThenHideRoomList = false;
    }
}

// Ends a trip: takes the code, sets the view for the square's own trips, then either follows a
// pending redirect or does what the arrival table says.
void CStateCommunityHall::OnArrive() {
    // Cleared before anything is opened, because GoBack refuses to act while a code is set.
    const int32_t code = std::exchange(HallDestination(), HallCode::kNone);
    // The codes for trips from the square are one above the views: kToShop is 4 and HallView::Shop
    // is 3. Other codes leave the view alone here.
    if (code >= HallCode::kToRanking && code <= HallCode::kToHouse) SetView(static_cast<HallView>(code - 1));
    CHandOverState& handOver = HallHandOver();
    // A trip that was to end in the hall itself arrives as any other; the hall never leaves for itself.
    if (handOver.hallRedirect && handOver.redirectedTarget == StateId::CommunityHall) {
        handOver.hallRedirect = false;
        handOver.redirectedTarget = StateId::None;
    }
    if (handOver.hallRedirect) return ArriveThroughHall(code);

    switch (ArrivalOf(code)) {
    case HallArrival::WebPages:
        CClientConfig::Get().Session().webPageKind = WebPage::kRankings;
        return LeaveTo(StateId::Web, {.fadeMs = HallTiming::kFadeMs});
    case HallArrival::Carnival: return OpenCarnival();
    // The panel does not wait for the answer; it opens right after the request is sent.
    case HallArrival::WeddingRecord: Send(OwnRecordReq{}); [[fallthrough]];
    case HallArrival::WeddingPanel: return OpenWeddingPanel();
    case HallArrival::ShopPanel: return OpenShopPanel();
    case HallArrival::RoomList: return EnterRoomListView();
    case HallArrival::FamilyCentre:
        // This way out has no fade to cover it, so the screen layer is switched off to keep clicks
        // from reaching the hall meanwhile.
        CQelUIMgr::Get().EnableScreenLayer(false);
        return LeaveTo(StateId::FamilyCenter, {.fadeMs = 0});
    case HallArrival::House: return OpenHousePanel(true);
    case HallArrival::HousePanel: return OpenHousePanel(false);
    case HallArrival::Selection:
        return LeaveTo(StateId::LobbySel, {.fadeMs = 0, .lastStep = [] { Send(LeaveChannelReq{}); }});
    case HallArrival::None: return;
    }
}

// Finishes a trip that only passes through the hall on its way to another screen. Trips to the
// house stay here and open its panel; the others leave at once for the redirect's target.
void CStateCommunityHall::ArriveThroughHall(int32_t code) {
    CHandOverState& handOver = HallHandOver();
    // The redirect and its target are used up together, so the next arrival is an ordinary one
    // again.
    handOver.hallRedirect = false;
    const StateId next = std::exchange(handOver.redirectedTarget, StateId::None);
    const bool toHouse =
        code == HallCode::kShopToHouse || code == HallCode::kRankingToHouse || code == HallCode::kFamilyToHouse;
    if (!toHouse) {
        // The family centre shows the same square, so the way there is not faded.
        constexpr std::array kUnfaded = {HallCode::kShopToFamily, HallCode::kHouseToFamily, HallCode::kRankingToFamily,
                                         HallCode::kWeddingToFamily, HallCode::kDanceToFamily};
        // kShopToFamily leaves with 0 ms, while kShopToRanking is not in the list and fades for
        // 1000 ms.
        const bool fades = std::ranges::find(kUnfaded, code) == kUnfaded.end();
        return LeaveTo(next, {.fadeMs = fades ? HallTiming::kFadeMs : 0});
    }
    // The flight from the shop is an ordinary trip to the house as well: its arrival sets up the panel afterwards,
    // even while the love house is being entered.
    const bool ordinary = code == HallCode::kShopToHouse;
    CCohabitHouseData& house = CCohabitHouseData::Get();
    // With an entry requested, kRankingToHouse makes this one call and returns. kShopToHouse goes
    // on to the second call below, but only if the first has really begun to leave.
    if (house.m_bEntryRequested) {
        OpenHousePanel(true);
        if (!ordinary || !IsLeaving()) return;
    }
    OpenHousePanel(false, ordinary);
}

// Handles the back button according to the view. From a place it stores the code of the flight
// back to the square; from the square it stores the flight out to the channel selection.
void CStateCommunityHall::GoBack() {
    // A trip asked for or in flight cannot be turned round.
    if (m_nWalkPending == 1) return;
    // Here the flight has ended but its arrival is still waiting, for a fade perhaps. The press is
    // dropped, and only the hover is cleared.
    if (HallDestination() != HallCode::kNone) {
        m_pScene->m_nHallSelected = -1;
        return;
    }
    CSoundEffectMgr& sound = CSoundEffectMgr::Get();
    switch (m_view) {
    case HallView::Wedding:
    case HallView::WeddingIntimate:
    case HallView::WeddingMerry:
        ClosePanel();
        sound.PlaySE(Se::kInterfaceOut);
        // m_nWalkPending is left to StartTrip, which sets it to 1. A second press before that is
        // stopped by the code stored here.
        HallDestination() = HallCode::kWeddingBack;
        return;
    case HallView::Shop:
    case HallView::House:
        if (!m_bPanelShown) return;
        ClosePanel();
        HideHallButtons();
        sound.PlaySE(Se::kInterfaceOut);
        HallDestination() = m_view == HallView::Shop ? HallCode::kShopBack : HallCode::kHouseBack;
        m_nWalkPending = 1;
        return;
    case HallView::RoomList:
        // The room-list dialogs and the chat's windows take the key first.
        if (!Dialogs().IsEmpty()) return;
        return ToPlainViewFromRoomList();
    default:
        if (!Dialogs().IsEmpty()) return;
        HideHallButtons();
        sound.PlaySE(Se::kInterfaceOut);
        HallDestination() = HallCode::kToFar;
        m_nWalkPending = 1;
        // A flight back to the square leaves this flag true, and StartTrip would then never load
        // the way out. The shop and house branches do without it, because the arrival there has
        // already cleared it.
        m_bWalkStarted = false;
        m_pScene->m_nHallState = HallState::Leaving;
        ShowHalos(false);
        // UpdateHalos starts only from Hidden or Shown, so a halo caught in mid-fade is put back
        // to a state it can start from.
        m_halos.fill(Halo::Hidden);
        m_pScene->m_nHallSelected = -1;
        return;
    }
}

// During a trip nothing counts as hovered, so halos and tips do not follow the mouse while the
// camera flies.
void CStateCommunityHall::OnSceneHover(int x, int y) {
    if (HallDestination() != HallCode::kNone) {
        m_pScene->m_nHallSelected = -1;
        return;
    }
    m_pScene->m_nHallSelected = m_pScene->PickObject(x, y);
}

// Turns a click in the scene into a trip, a daily task or the way out. Clicks count only while the
// hall stands still, which also keeps a second click from replacing a trip under way.
void CStateCommunityHall::OnHallObjectClick(int x, int y) {
    if (!IsHallState(*m_pScene, HallState::Standing)) return;
    const int object = m_pScene->PickObject(x, y);
    // In the contest area only the dance place answers. The return comes before the exit and the
    // task figures are looked at, so those are shut off too.
    if (CRoomData::Get().m_wAreaId == Area::kContest) {
        DisableCtrl("hallhouse");
        DisableCtrl("hallrank");
        if (object != HallPlace::kDance) return;
    }
    // TaskSlotOf is asked as well because of 39 and 40: they pass the range but have no slot, and
    // so fall out at the place check below.
    const bool isTaskFigure = object >= kFirstTaskFigure && object <= kLastTaskFigure && TaskSlotOf(object);
    if ((object >= 0 && object <= HallProp::kExit) || isTaskFigure) {
        if (CPartnerTeamMgr::Get().IsSignedUp()) return Notice("您正处于报名状态，请在大厅等候自动匹配对手。");
    }
    if (isTaskFigure) return OpenDailyTask(object);
    if (object == HallProp::kExit) return GoBack();
    if (object < 0 || object >= HallPlace::kCount) return;

    FindEffect("tranhallwin0_0").Reset();
    Find("ListShow").SetActive(true);
    HideCtrl("AvtShow");
    ShowCtrl("AvatarShow");
    if (object == HallPlace::kWedding) Send(ItemListReq{});
    // Places count from 0 and trip codes from 1: the shop is place 3, so code 4 is stored, camera
    // set 79 flies there and OnArrive turns 4 back into view 3.
    TravelTo(object + 1);
}

// The common start of a trip from a place or the square. It moves nothing itself: it resets the
// walk flags, hides what belongs to the square and stores the code, which StartTrip picks up in
// the next step.
void CStateCommunityHall::TravelTo(int32_t code, bool closePanel) {
    if (closePanel) ClosePanel();
    HideHallButtons();
    m_bWalkStarted = false;
    m_nWalkPending = 1;
    m_pScene->m_nHallState = HallState::Travelling;
    m_pScene->m_nHallSelected = -1;
    ShowHalos(false);
    HallDestination() = code;
}

// Moves each halo towards the hovered place, on the plain square only. A fade that has begun runs
// to its end first: if the mouse leaves during FadingIn, the halo becomes Shown and fades out
// after that.
void CStateCommunityHall::UpdateHalos() {
    if (m_view != HallView::Plain) return;
    const int hovered = m_pScene->m_nHallSelected;
    for (int i = 0; i < kHaloCount; ++i) {
        if (i == hovered && m_halos[i] == Halo::Hidden) {
            FindEffect(Format("AlphaGuangyun%dShow", i)).Restart();
            m_halos[i] = Halo::FadingIn;
        } else if (i != hovered && m_halos[i] == Halo::Shown) {
            FindEffect(Format("AlphaGuangyun%dHide", i)).Restart();
            m_halos[i] = Halo::FadingOut;
        }
    }
}

// Shows the tip of the hovered place and runs its panel effects. m_nHoverState is 0 for none, 1
// for a place noted in the last step and 2 once its effect runs.
void CStateCommunityHall::UpdateHoverPanels() {
    if (m_nHoverState == 1) {
        FindEffect(Format("tranwin%d_0", m_nHoverPlace)).Start();
        m_nHoverState = 2;
    }
    const int hovered = m_pScene->m_nHallSelected;
    for (int place = 0; place < HallPlace::kCount; ++place) {
        // The tip waits until the halo has fully faded in. m_halos is read for all seven places,
        // so kHaloCount must not fall below HallPlace::kCount.
        const bool shown = m_halos[place] == Halo::Shown && place == hovered;
        ShowCtrl(kPlaceTips[place], shown);
        if (shown && m_nHoverState == 0) {
            m_nHoverPlace = place;
            m_nHoverState = 1;
        }
    }
    // Also covers a mouse that left between the two steps: the effect started at the top is then
    // reset in the same call.
    if (m_nHoverState != 0 && m_nHoverPlace != hovered) {
        // The glow's reset leaves the panel lit, so the fade's goes last and hides it.
        FindEffect(Format("tranwin%d_1", m_nHoverPlace)).Reset();
        FindEffect(Format("tranwin%d_0", m_nHoverPlace)).Reset();
        m_nHoverState = 0;
    }
}

// The window's effects step only while it is seen, so a fade that is not wanted is stopped, not left to run on.
void CStateCommunityHall::ShowHallWindow() {
    // The end of this fade hides the window, so one still running from an earlier hide would take
    // away the window shown here.
    FindEffect("tranhallwin0_1").Reset();
    ShowCtrl("hallwin0");
    FindEffect("tranhallwin0_0").Restart();
}

void CStateCommunityHall::HideHallWindow() {
    // On a hidden window the restarted fade would stand still, then run when the window is next
    // seen and hide it again.
    if (Find("hallwin0").IsVisible()) FindEffect("tranhallwin0_1").Restart();
}

void CStateCommunityHall::HideHallButtons() {
    HideHallWindow();
    HideTaskButtons();
    HideCtrl("BnBubble");
}

// Switches the controls only. How far each halo has faded is kept in m_halos, which this leaves
// alone.
void CStateCommunityHall::ShowHalos(bool shown) {
    for (int i = 0; i < kHaloCount; ++i) ShowCtrl(Format("guangyun%d", i), shown);
}

void CStateCommunityHall::HideTaskButtons() {
    for (int i = 0; i < kTaskButtons; ++i) FindOptional(Format("task%d", i)).SetVisible(false);
}

// Rebuilds the row from the cached tasks. Hiding all buttons first matters because a task that
// changes state moves to another button, and the old one would stay.
void CStateCommunityHall::ShowTaskButtons() {
    HideTaskButtons();
    if (!OwnPlayer() || m_view == HallView::RoomList) return;
    const auto& tasks = CPlayerInfoMgr::Get().m_aDailyTask;
    for (size_t slot = 0; slot < tasks.size(); ++slot) {
        const DailyTask& task = tasks[slot];
        if (task.m_nId == -1) continue;
        // Each slot has three buttons in a row: not taken, accepted, and taken in another state.
        // Slot 2 thus shows task6, task7 or task8.
        const size_t button = 3 * slot + (!task.m_bTaken ? 0 : task.m_byState == DailyTask::kAccepted ? 1 : 2);
        FindOptional(Format("task%d", static_cast<int>(button))).SetVisible(true);
    }
}

void CStateCommunityHall::OpenDailyTask(int object) {
    const auto slot = TaskSlotOf(object);
    if (!slot) return;
    const DailyTask& task = CPlayerInfoMgr::Get().m_aDailyTask[*slot];
    // An empty slot, marked with -1, is turned away here along with other ids outside 1 to 499.
    if (task.m_nId < 1 || task.m_nId > 499) return;
    if (task.m_byState == DailyTask::kSubmitted) return Notice(kTaskHandedInText);
    Open<CDailyTaskDlg>(task.m_nId);
}

void CStateCommunityHall::OnFamilyItemsAck(const FamilyItemsAck& ack) {
    // Comes before the result is checked: Initialize switched the layer off, and a failed answer
    // has to give the screen back too.
    CQelUIMgr::Get().EnableScreenLayer(true);
    // Both lists are emptied before the check, so a failed answer leaves no props from an earlier
    // one.
    m_ownedProps.clear();
    CFamilyMgr::Get().m_shopItemCodes.clear();
    if (ack.result != 0) return;
    m_ownedProps = ack.codes;
    CFamilyMgr::Get().OnShopItemCodes(ack);
    // The rooms' panels would cover the bubble; there the way back to the square shows it.
    if (!m_ownedProps.empty() && m_view != HallView::RoomList) ShowCtrl("BnBubble");
}

void CStateCommunityHall::ShowFamilyItems() {
    std::string text = "你的家族已开启家族道具：\n\n";
    const auto& props = CFamilyMgr::Get().m_shop[static_cast<size_t>(FamilyShopSection::Props)];
    for (const int32_t id : m_ownedProps) {
        // Prop ids count from 601, so 601 is entry 0 and 603 is entry 2. The subtraction is done
        // in 64 bits so that a very low id cannot overflow.
        const int64_t index = int64_t{id} - kFirstPropId;
        if (index < 0 || index >= std::ssize(props)) break;
        text += "【" + props[static_cast<size_t>(index)].name + "】\n";
    }
    Notice(text);
}
