#include "state/house/StateCohabitHouse.h"

#include "2DControl/QelUIMgr.h"
#include "base/Random.h"
#include "data/house/CohabitHouseData.h"
#include "scene/stage/SceneIds.h"
#include "scene/stage/StageScene.h"
#include "sound/SoundEffectMgr.h"
#include "sound/SoundTables.h"
#include "system/files/Pack.h"
#include "system/render/Camera.h"
#include "system/render/CameraMgr.h"
#include "system/render/Light.h"
#include "system/render/SceneMgr.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr std::array kPictureFolders = {"My3dHouse\\", "room\\",        "myhousedlg\\",         "arrow\\",
                                        "Plant\\",     "Bubble2\\",     "CohabitHouseSetDlg\\", "PlantExpr\\",
                                        "PlantTip\\",  "InterMotion\\", "SuperCallDlg\\",       "Baby\\"};
/// Kept loaded after the house for the screens that follow.
constexpr std::array kLastingFolders = {"arrow\\", "PlantExpr\\"};

constexpr Vec3 kCameraEye{0, 65, -240}, kCameraTarget{0, 20, 200};

}  // namespace

CStateCohabitHouse::CStateCohabitHouse() {
    {
        const CPackScope pack("Datas\\Loading.bin");
        AddLoadingPicture(Format("LoadingS_%d.png", Rand() % 4 + 1));
    }
    DrawLoadingPicture(0, HAlign::Right, VAlign::Bottom);
}

CStateCohabitHouse::~CStateCohabitHouse() = default;

void CStateCohabitHouse::PreLoad() {
    for (const char* folder : kPictureFolders) CUIPicMgr::Get().LoadPics(folder);
}

void CStateCohabitHouse::Initialize() {
    CQelUIMgr::Get().CloseMessageBox();
    CSceneMgr::Get().Clear();
    LoadLayout("My3dHouse\\MyCohabitHouseEx.xml");
    BindShortcut();
    m_toolbars.Bind();
    m_tuneName.Bind();
    m_playerMenu.m_isSeated = [this](uint8_t resident) { return m_invitations.IsSeated(resident); };
    BuildScene();
    CQelUIMgr::Get().FadeBack();
    m_toolbars.SlideIn();
}

void CStateCohabitHouse::BuildScene() {
    const uint8_t type = CCohabitHouseData::Get().m_decoration.type;
    if (type < 1 || type > 3) return;
    m_pScene = std::make_shared<CStageScene>(SceneId::kFirstLoveHouse + type - 1);
    CSceneNode& root = CSceneMgr::Get().GetRoot();
    root.AddChild(m_pScene->GetNode());
    m_pLight = std::make_unique<CLight>(Vec3{-1, -1, 1}, ColorF{1, 1, 1, 1});
    root.AddChild(*m_pLight);
    m_pCamera = std::make_unique<CCamera>(kCameraEye, kCameraTarget);
    CCameraMgr::Get().ChangeCamera(m_pCamera.get());
    m_residents.Build(*m_pScene);
    m_seats.Attach(*m_pScene);
    m_garden.Attach(*m_pScene);
    m_wallPhoto.Attach(*m_pScene);
}

void CStateCohabitHouse::BindShortcut() {
    const auto shortcut = Find("shortcut");
    Listen(shortcut, &CCtlBase::OnKeyDown, [this](int key, int, CCtlBase*) { m_seats.OnKey(key, true); });
    Listen(shortcut, &CCtlBase::OnKeyUp, [this](int key, int, CCtlBase*) { m_seats.OnKey(key, false); });
    Listen(shortcut, &CCtlBase::OnMouseMove, [this](CCtlBase*, int x, int y) { m_seats.OnScenePointer(x, y, false); });
    Listen(shortcut, &CCtlBase::OnMouseDown, [this](CCtlBase*, int x, int y) { m_seats.OnScenePointer(x, y, true); });
    // The arrows walk the own figure from the start, before anything has been clicked.
    shortcut.With([](CCtlBase& catcher) { catcher.SetFocus(); });
}

void CStateCohabitHouse::MainStep() {
    CSoundEffectMgr::Get().PlayScreenBgm(BgmKind::kLobby);
}

void CStateCohabitHouse::RenderScene() {
    if (m_pScene) m_pScene->Update();
}

void CStateCohabitHouse::OnEscape() {
    LeaveTo(StateId::CommunityHall, {.fadeMs = kLeaveFadeMs});
}

void CStateCohabitHouse::Leave() {
    CSceneNode& root = CSceneMgr::Get().GetRoot();
    if (m_pScene) root.RemoveChild(m_pScene->GetNode());
    if (m_pLight) root.RemoveChild(*m_pLight);
    CCameraMgr::Get().ClearCamera();
    m_pCamera.reset();
    Dialogs().DismissAll();
    CQelUIMgr::Get().CloseScreenLayout();
    for (const char* folder : kPictureFolders) {
        if (std::ranges::find(kLastingFolders, std::string_view(folder)) == kLastingFolders.end())
            CUIPicMgr::Get().UnloadPics(folder);
    }
}
