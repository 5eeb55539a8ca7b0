/*
 * Runs the screen of the player's single house, with one figure and one garden on a fixed stage.
 * PreLoad brings in the pictures and marks the grow log as being at home, Initialize loads the
 * layout, binds it, builds the stage and starts the garden, and Leave reverses this. Keys from the
 * layout's catcher control walk the resident, while its pointer events go to the garden. Server
 * replies are bound once, together with the controls.
 */
#include "state/house/StateMyHouse.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlLabel.h"
#include "data/house/GrowLog.h"
#include "data/mail/MailList.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"
#include "net/msg/Hall.h"
#include "net/msg/Item.h"
#include "net/msg/Mail.h"
#include "net/msg/Player.h"
#include "scene/stage/SceneIds.h"
#include "scene/stage/StageScene.h"
#include "sound/SoundEffectMgr.h"
#include "sound/SoundTables.h"
#include "state/common/RainbowTasks.h"
#include "system/InstanceMgr.h"
#include "system/render/Camera.h"
#include "system/render/CameraMgr.h"
#include "system/render/Light.h"
#include "system/render/SceneMgr.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

/// The house's pictures and those of the dialogs that it opens; the arrows and the wings' stay loaded after it. The
/// pot's cues ("PlantExpr\\") are files of their own, which the pots load as they need them.
constexpr std::array kPictureFolders = {"My3dHouse\\", "room\\",         "myhousedlg\\",
                                        "PlantTip\\",  "SuperCallDlg\\", "MyHousePlant\\"};
constexpr std::array kLastingFolders = {"arrow\\", "ChibangDlg\\"};

constexpr Vec3 kCameraEye{0, 65, -240}, kCameraTarget{0, 20, 200};

}  // namespace

CStateMyHouse::CStateMyHouse() {
    ShowCornerLoadingPicture();
}

CStateMyHouse::~CStateMyHouse() = default;

void CStateMyHouse::PreLoad() {
    for (const char* folder : kPictureFolders) CUIPicMgr::Get().LoadPics(folder);
    // Loaded here but absent from the loop in Leave, which is what keeps these two sets in memory
    // for later screens.
    for (const char* folder : kLastingFolders) CUIPicMgr::Get().LoadPics(folder);
    // The plant dialogs work on the own plant while the player is at home.
    CGrowLog::Get().m_bOwnHouse = true;
}

void CStateMyHouse::Initialize() {
    CQelUIMgr::Get().CloseMessageBox();
    CSceneMgr::Get().Clear();
    LoadLayout("My3dHouse\\MyHouseEx.xml");
    // The layout has to be loaded first, since the controls are looked up in it by name.
    BindControls();
    m_tuneName.Bind();
    BuildScene();
    // Dereferences m_pScene, so it must follow BuildScene. No test is needed because BuildScene
    // creates the stage unconditionally.
    m_resident.Build(*m_pScene);
    CQelUIMgr::Get().FadeBack();
    m_toolbars.SlideIn();

    // Back from a replay, the player finds the television where they left it.
    if (StartHouseVisit()) OpenTelevision();
    // Comes after BuildScene, where the garden was attached to the stage.
    m_garden.Start();
}

void CStateMyHouse::BuildScene() {
    m_pScene = std::make_shared<CStageScene>(SceneId::kSingleHouse);
    CSceneNode& root = CSceneMgr::Get().GetRoot();
    root.AddChild(m_pScene->GetNode());
    m_pLight = std::make_unique<CLight>(Vec3{-1, -1, 1}, ColorF{1, 1, 1, 1});
    root.AddChild(*m_pLight);
    m_pCamera = std::make_unique<CCamera>(kCameraEye, kCameraTarget);
    // The manager receives a plain pointer and m_pCamera keeps the ownership, so the camera must
    // outlive its use there.
    CCameraMgr::Get().ChangeCamera(m_pCamera.get());
    m_garden.Attach(*m_pScene);
}

void CStateMyHouse::BindControls() {
    BindShortcut();
    BindToolbar();
    m_toolbars.Bind();
    m_growPanel.Bind();
    BindReplies();

    ShowCtrl("Win_help");
    // Both buttons only hide the window and nothing is stored, so the help appears again on the
    // next entry.
    for (const char* button : {"helpOk", "helpColse"}) OnClick(button, [this] { HideCtrl("Win_help"); });

    ShowHousePlace(*this);
    const CPlayerInfo* own = OwnPlayer();
    // Without a player record the name is empty and the label shows just the fixed part of the
    // text.
    Find<CCtlLabel>("housename").SetText(Format("%s的小屋", own ? own->m_szName : std::string()));
}

void CStateMyHouse::BindShortcut() {
    const auto shortcut = Find("shortcut");
    Listen(shortcut, &CCtlBase::OnKeyDown, [this](int key, int, CCtlBase*) { m_resident.OnWalkKey(key, true); });
    Listen(shortcut, &CCtlBase::OnKeyUp, [this](int key, int, CCtlBase*) { m_resident.OnWalkKey(key, false); });
    // Here true stands for a move and false for a press. The love house's OnScenePointer takes its
    // flag the other way round, so calls must not be copied between the two screens unchanged.
    Listen(shortcut, &CCtlBase::OnMouseMove, [this](CCtlBase*, int x, int y) { m_garden.OnScenePick(x, y, true); });
    Listen(shortcut, &CCtlBase::OnMouseDown, [this](CCtlBase*, int x, int y) { m_garden.OnScenePick(x, y, false); });
    // The arrows walk the figure from the start, before anything has been clicked.
    shortcut.With([](CCtlBase& catcher) { catcher.SetFocus(); });
}

void CStateMyHouse::BindReplies() {
    Listen(m_stageInvitation.OnEntered, [this] { OnRoomEntered(); });
    // Passed as a function, so the mini-game flag can be read when an invitation arrives instead
    // of being fixed at binding.
    m_stageInvitation.IgnoreWhile([] { return IScreens::Get().HandOver().miniGame; });
    Listen(m_cohabitation.OnEntered, [this] { EnterLoveHouse(); });
    OnMessage<MailListAck>([](const MailListAck& ack) {
        for (const MailRecord& mail : ack.mails) CMailList::Get().Put(mail);
    });
    OnMessage<RainbowTasksAck>([this](const RainbowTasksAck& ack) { OnRainbowTasks(*this, ack); });
}

void CStateMyHouse::MainStep() {
    CSoundEffectMgr::Get().PlayScreenBgm(BgmKind::kLobby);
}

void CStateMyHouse::RenderScene() {
    if (m_pScene) m_pScene->Update();
}

// The tests for stage and light let this run even when they were never built. ClearCamera goes
// before the reset, or the manager would be left pointing at a destroyed camera. Resetting
// m_bOwnHouse at the end keeps the plant dialogs from treating a later house as the player's own.
void CStateMyHouse::Leave() {
    CSceneNode& root = CSceneMgr::Get().GetRoot();
    if (m_pScene) root.RemoveChild(m_pScene->GetNode());
    if (m_pLight) root.RemoveChild(*m_pLight);
    CCameraMgr::Get().ClearCamera();
    m_pCamera.reset();
    Dialogs().DismissAll();
    CQelUIMgr::Get().CloseScreenLayout();
    for (const char* folder : kPictureFolders) CUIPicMgr::Get().UnloadPics(folder);
    CGrowLog::Get().m_bOwnHouse = false;
}
