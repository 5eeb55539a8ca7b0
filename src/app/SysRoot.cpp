/*
 * Creates the managers, starts them, runs the frames and takes everything down. Run does it all in
 * one call, while an embedding program can call Start, Tick, HasQuit and Shutdown itself, in that
 * order. Every manager in the root's own list is constructed before the first one is initialized,
 * so start-up steps can reach one another's managers. The overrides pass through the start-up by
 * reference and are moved out where they are used.
 */
#include "app/SysRoot.h"

#include "2DControl/QelUIMgr.h"
#include "app/Wiring.h"
#include "base/Random.h"
#include "data/UIPreloader.h"
#include "data/angel/AngelBadgeMgr.h"
#include "data/chat/ChatSysMgr.h"
#include "data/family/FamilyMgr.h"
#include "data/house/CohabitHouseData.h"
#include "data/house/GrowLog.h"
#include "data/house/RecruitPostList.h"
#include "data/hunt/MonsterHuntMgr.h"
#include "data/item/BabyMgr.h"
#include "data/item/ItemBagMgr.h"
#include "data/item/ProInfoTable.h"
#include "data/item/TaskItemTable.h"
#include "data/mail/MailList.h"
#include "data/notice/BannerMgr.h"
#include "data/notice/FriendAddedQueue.h"
#include "data/notice/Tickers.h"
#include "data/partner/PartnerTeamMgr.h"
#include "data/player/FriendNameList.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/player/RecommendMgr.h"
#include "data/room/RoomData.h"
#include "data/server/ServerListMgr.h"
#include "data/shop/ItemInfoMgr.h"
#include "data/star/SuperStarCompanyMgr.h"
#include "data/star/SuperStarData.h"
#include "data/timer/TimerMgr.h"
#include "dialog/chat/CallCardMgr.h"
#include "platform/FileSystem.h"
#include "platform/Machine.h"
#include "platform/PlatformIni.h"
#include "sound/SoundEffectMgr.h"
#include "sound/SysMusic.h"
#include "state/StateMgr.h"
#include "state/common/ScreenPicture.h"
#include "system/CursorMgr.h"
#include "system/InstanceMgr.h"
#include "system/WindowWnd.h"
#include "system/config/ServerConfig.h"
#include "system/effect/Effect3DMgr.h"
#include "system/files/Pack.h"
#include "system/input/InputMgrDInput.h"
#include "system/render/CameraMgr.h"
#include "system/render/FontMgr.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/ResourceMgr.h"
#include "system/render/UIPicMgr.h"

// The body frees the game and the interface while the managers still stand; the member list goes
// only afterwards. It also runs after a start that failed midway, when some managers may not
// exist, hence TryGet.
CSysRoot::~CSysRoot() {
    if (CUIPreloader* preloader = CUIPreloader::TryGet()) preloader->Reset();
    m_game.Release();
    if (CQelUIMgr* ui = CQelUIMgr::TryGet()) ui->Shutdown();
}

// An exception from any step skips Shutdown and leaves the cleaning up to the destructor. The quit
// test comes before each frame, so a quit raised during start-up runs none.
void CSysRoot::Run(RootOverrides overrides) {
    Start(std::move(overrides));
    while (!HasQuit()) Tick();
    Shutdown();
}

void CSysRoot::Start(RootOverrides overrides) {
    CreateManagers(overrides);
    Startup1(overrides);
    Startup2();
}

// A constructor may use the managers before it.
void CSysRoot::CreateManagers(RootOverrides& overrides) {
    // The logger comes first so that every later manager can log, and, as the list deletes newest
    // first, it is also the last to go.
    auto& logger = m_managers.Create<CLogger>();
    logger.AddTarget(std::make_unique<CLogXml>(*FileSystem::Resolve(kLogFileName), LogLevel::Easy, DescribeMachine()));
    if (overrides.logTarget) logger.AddTarget(std::move(overrides.logTarget));

    m_managers.Create<CWindowWnd>();
    m_managers.Create<CRenderSysD3D>();
    // A given connection is moved into the manager, which leaves `overrides.net` empty. Otherwise
    // the manager is built without one and makes its own arrangements.
    if (overrides.net) m_managers.Create<CInstanceMgr>(std::move(overrides.net));
    else m_managers.Create<CInstanceMgr>();
    m_managers.Create<CCameraMgr>();
    m_managers.Create<CInputMgrDInput>();
    m_managers.Create<CUIPicMgr>();
    m_managers.Create<CFontMgr>();
    m_managers.Create<CQelUIMgr>();
    m_managers.Create<CResourceMgr>();
    m_managers.Create<CProInfoTable>();
    m_managers.Create<CItemBagMgr>();
    m_managers.Create<CTaskItemTable>();
    m_managers.Create<CPlayerInfoMgr>();
    m_managers.Create<CSuperStarData>();
    m_managers.Create<CFriendNameList>();
    m_managers.Create<CChatSysMgr>();
    m_managers.Create<CItemInfoMgr>();
    m_managers.Create<CFamilyMgr>();
    m_managers.Create<CSysMusic>();
    m_managers.Create<CSoundEffectMgr>();
    m_managers.Create<CEffect3DMgr>();
    m_managers.Create<CRoomData>();
    m_managers.Create<CCohabitHouseData>();
    m_managers.Create<CChatInput>();
    m_managers.Create<CServerListMgr>();
    m_managers.Create<CFriendAddedQueue>();
    m_managers.Create<CMailList>();
    m_managers.Create<CRecruitPostList>();
    m_managers.Create<CGrowLog>();
    m_managers.Create<CNoticeTicker>();
    m_managers.Create<CLinkNoticeTicker>();
    m_managers.Create<CBannerMgr>();
    m_managers.Create<CCallCardMgr>();
    m_managers.Create<CServerConfig>();
    m_managers.Create<CBabyMgr>();
    m_managers.Create<CUIPreloader>();
    m_managers.Create<CRecommendMgr>();
    m_managers.Create<CPartnerTeamMgr>();
    m_managers.Create<CCursorMgr>();
    m_managers.Create<CMonsterHuntMgr>();
    m_managers.Create<CAngelBadgeMgr>();
    m_managers.Create<CTimerMgr>();
    m_managers.Create<CSuperStarCompanyMgr>();
}

// Window, renderer, input and fonts are ready before the game starts, and the game before the
// folders are connected.
void CSysRoot::Startup1(RootOverrides& overrides) {
    constexpr const char* kSite = "CSysRoot::Startup1";
    constexpr uint32_t kDefaultMaxFps = 100;

    NormalTimer().Reset();
    LogInfo(kSite, "窗口初始化");
    CWindowWnd::Get().Initialize();
    LogInfo(kSite, "渲染系统初始化");
    CRenderSysD3D::Get().Initialize();
    // The setting is a ceiling in frames per second. The default of 100 allows a frame every 10
    // ms.
    CDevice::Get().SetMaxFps(static_cast<int>(PlatformIni::Number("client.max_fps", kDefaultMaxFps)));
    LogInfo(kSite, "摄像机管理初始化");
    CCameraMgr::Get().ResetListFlags();
    LogInfo(kSite, "输入初始化");
    CInputMgrDInput::Get().Initialize();
    LogInfo(kSite, "字体管理初始化");
    CFontMgr::Get().CreateDefaultFont();
    LogInfo(kSite, "游戏管理初始化");
    m_game.Initialize(std::move(overrides.makeState));
    // Must follow the game's Initialize, because it uses the judge script at once, and that
    // manager is created there and not in CreateManagers.
    ConnectFolders();

    SelectPack("Datas.bin");
    // Shown here so that the logo is on the screen while the steps below load their data.
    CScreenPicture("logo.png").PresentFullScreen();

    LogInfo(kSite, "效果系统初始化");
    CEffect3DMgr::Get().LoadAll();
    LogInfo(kSite, "公告板初始化");
    CUIPreloader::Get().Start();
    CPartnerTeamMgr::Get().Initialize();
    CProInfoTable::Get().Load();
    CCursorMgr::Get().Initialize();
    CWordFilter::LoadWordList();
}

// Runs after the game is initialized and its callbacks are connected. Sound is optional: a failure
// is logged and the client goes on.
void CSysRoot::Startup2() {
    constexpr const char* kSite = "CSysRoot::Startup2";

    CSysMusic::Get().Initialize();
    LogInfo(kSite, "界面资源初始化");
    CUIPicMgr::Get().LoadStartupPics();
    LogInfo(kSite, "界面管理初始化");
    CQelUIMgr::Get().Initialize();
    LogInfo(kSite, "横幅初始化");
    LogInfo(kSite, "呼叫卡初识化");
    LogInfo(kSite, "声音模块初始化");
    if (!CSoundEffectMgr::Get().Initialize()) LogError(kSite, "create sound failed.");
    // Two separate generators are seeded, both from the clock, so that their sequences differ from
    // run to run.
    SeedRand(Clock::Now());
    SeedSharedRandom(Clock::Now());
    LogInfo(kSite, "歌曲管理初始化");
    CServerConfig::Get().Load();
}

// One pass of the main loop: window messages, network, input, then the frame. The frame runs even
// when the window is inactive, so timers, screens and the connection check carry on in the
// background.
void CSysRoot::Tick() {
    constexpr uint32_t kInactiveSleepMs = 100;

    CWindowWnd& window = CWindowWnd::Get();
    window.PumpMessages();
    // Messages wait in the connection, so that none reaches a half-built screen.
    if (!CStateMgr::Get().IsBusy()) CInstanceMgr::Get().GetNetHandler().Poll();
    if (window.IsActive()) {
        CInputMgrDInput::Get().ProcessInput();
    } else {
        // Input gathered while the window is inactive is dropped, so it is not played back on
        // return. The sleep of 100 ms holds such a window to fewer than ten frames a second.
        CInputMgrDInput::Get().ClearEvents();
        Clock::Sleep(kInactiveSleepMs);
    }
    m_game.Frame();
}

// Valid only between Start and Shutdown, as the state manager lives no longer than that.
bool CSysRoot::HasQuit() const {
    return CStateMgr::Get().ShouldQuit();
}

// For an orderly end only, since it uses Get throughout and expects every manager to exist. The
// preloader stops before the pictures are unloaded, and the screens leave before the interface and
// the shared resources they draw with.
void CSysRoot::Shutdown() {
    CUIPreloader::Get().Reset();
    CUIPicMgr::Get().UnloadShutdownPics();
    m_game.Shutdown();
    CQelUIMgr::Get().Shutdown();
    CEffect3DMgr::Get().ReleaseSharedResources();
    CResourceMgr::Get().ReleaseAll();
    CCameraMgr::Get().ReleaseBackupCamera();
    CPartnerTeamMgr::Get().Shutdown();
    // Comes last because every step above still looks up managers. The destructor runs later on an
    // emptied list.
    m_managers.Clear();
}
