/*
 * Sets up the screen of the shared love house and takes it down again. Initialize empties the
 * scene, loads the layout, binds its controls and builds the stage, and only then seats the
 * residents and fades back in. BuildScene hands one stage to the residents, seats, garden and wall
 * photo, while input from the layout's catcher control goes to the seats. The house's type,
 * district and name are read from the shared love-house data. Leave takes apart what PreLoad and
 * BuildScene put in place.
 */
#include "state/house/StateCohabitHouse.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlTextList.h"
#include "data/house/CohabitHouseData.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"
#include "dialog/cohabit/CohabitTaskDlg.h"
#include "net/msg/Baby.h"
#include "net/msg/Item.h"
#include "net/msg/Mail.h"
#include "net/msg/Pet.h"
#include "net/msg/Player.h"
#include "scene/actor/SceneActor.h"
#include "scene/stage/SceneIds.h"
#include "scene/stage/StageScene.h"
#include "sound/SoundEffectMgr.h"
#include "sound/SoundTables.h"
#include "system/InstanceMgr.h"
#include "system/config/ClientConfig.h"
#include "system/render/Camera.h"
#include "system/render/CameraMgr.h"
#include "system/render/Light.h"
#include "system/render/SceneMgr.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

/// The house's pictures and those of the dialogs that it opens. The pots' cues ("PlantExpr\\") are files of their
/// own, which the pots load as they need them.
constexpr std::array kPictureFolders = {
    "My3dHouse\\",          "room\\",     "myhousedlg\\",  "arrow\\",        "Plant\\", "Bubble2\\",
    "CohabitHouseSetDlg\\", "PlantTip\\", "InterMotion\\", "SuperCallDlg\\", "Baby\\"};
/// Kept loaded after the house for the screens that follow.
constexpr std::array kLastingFolders = {"arrow\\"};
/// The district labels, by the house's district 1 to 4.
constexpr std::array kDistrictLabels = {"LabMoonCity", "LabAngelCounty", "LabStarLight", "LabRainBow"};

// The eye looks along +z and slightly down: from height 65 to 20 over a depth of 440, from -240 to
// 200.
constexpr Vec3 kCameraEye{0, 65, -240}, kCameraTarget{0, 20, 200};
/// The chat's lines stand out from the room behind them.
constexpr TextOutline kChatLineShadow{OutlineKind::Shadow, 0xFF373737};

}  // namespace

CStateCohabitHouse::CStateCohabitHouse() {
    ShowCornerLoadingPicture();
}

CStateCohabitHouse::~CStateCohabitHouse() = default;

// Leave walks the same list to unload, so a folder added there is released as well unless it is
// also in kLastingFolders.
void CStateCohabitHouse::PreLoad() {
    for (const char* folder : kPictureFolders) CUIPicMgr::Get().LoadPics(folder);
}

void CStateCohabitHouse::Initialize() {
    // The garden tells the residents' own pots from a visited house's by the house's id.
    CRoomData::Get().m_house.id = CCohabitHouseData::Get().m_nHouseId;
    CQelUIMgr::Get().CloseMessageBox();
    // Must precede BuildScene, which hangs the new stage and light under the root of this same
    // manager.
    CSceneMgr::Get().Clear();
    LoadLayout("My3dHouse\\MyCohabitHouseEx.xml");
    BindControls();
    m_tuneName.Bind();
    // The seats are constructed after the invitations and take their pair motion from them, so the
    // way back to the seats is a callback set here rather than a constructor argument.
    m_invitations.m_isOnFurniture = [this](uint8_t resident) { return m_seats.IsSeated(resident); };
    Listen(m_seats.onBoothClick, [this] { m_invitations.InviteToPhoto(); });
    Listen(m_seats.onWardrobeClick, [this] { OpenWardrobe(); });
    // One who gets up from the furniture has their pet beside them again.
    Listen(m_seats.onStoodUp, [this](uint8_t resident) {
        // Both steps can yield null: the lookup for a number above 1, the record for a figure
        // without player data. The pet is refreshed only when the record has a current one.
        CHouseResident* figure = m_residents.Resident(resident);
        const CPlayerInfo* record = figure ? figure->Record() : nullptr;
        if (record && record->GetCurPet()) figure->RefreshPet(true);
    });
    BuildScene();
    // Needs BuildScene done, since that builds the figures and attaches the seats to the stage.
    m_seats.SeatResidentsAtEntry();
    CQelUIMgr::Get().FadeBack();
    m_toolbars.SlideIn();

    // Back from a replay, the player finds the television where they left it.
    if (StartHouseVisit()) OpenTelevision();
    // The Find keeps a second task dialog from opening over one that is already there.
    if (CPlayerInfoMgr::Get().m_bLoveTasksAsked && !Dialogs().Find<CCohabitTaskDlg>()) Open<CCohabitTaskDlg>();
    CSoundEffectMgr::Get().PreloadRoomEffects();
}

// A type outside 1 to 3 returns with m_pScene null and nothing attached, and RenderScene and Leave
// test for that. Type 2 gives kFirstLoveHouse + 1, so the scene ids of the three houses must stay
// consecutive.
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
    // The mark hangs under the root, not under the stage's node, so removing the stage does not
    // take it along; Leave detaches it separately.
    m_taskMarker.Attach(root, type);
    m_residents.Build(*m_pScene);
    m_seats.Attach(*m_pScene);
    m_garden.Attach(*m_pScene);
    m_wallPhoto.Attach(*m_pScene);
}

// One control catches all keys and pointer events for the scene. The last argument tells the seats
// a key going down from one coming up, and a press from a mere move.
void CStateCohabitHouse::BindShortcut() {
    const auto shortcut = Find("shortcut");
    Listen(shortcut, &CCtlBase::OnKeyDown, [this](int key, int, CCtlBase*) { m_seats.OnKey(key, true); });
    Listen(shortcut, &CCtlBase::OnKeyUp, [this](int key, int, CCtlBase*) { m_seats.OnKey(key, false); });
    Listen(shortcut, &CCtlBase::OnMouseMove, [this](CCtlBase*, int x, int y) { m_seats.OnScenePointer(x, y, false); });
    Listen(shortcut, &CCtlBase::OnMouseDown, [this](CCtlBase*, int x, int y) { m_seats.OnScenePointer(x, y, true); });
    // The arrows walk the own figure from the start, before anything has been clicked.
    shortcut.With([](CCtlBase& catcher) { catcher.SetFocus(); });
}

void CStateCohabitHouse::BindControls() {
    BindShortcut();
    BindToolbar();
    m_toolbars.Bind();
    BindReplies();
    ShowPlaceTexts();
    BindChat();

    // The two buttons differ: helpOk stores in the configuration that this page is not to be shown
    // again, while helpColse hides it for this visit only.
    ShowCtrl("Win_help", CClientConfig::Get().ShowsHelp(HelpPage::LoveHouse));
    OnClick("helpOk", [this] {
        CClientConfig& config = CClientConfig::Get();
        config.SetShowsHelp(HelpPage::LoveHouse, false);
        config.Save();
        HideCtrl("Win_help");
    });
    OnClick("helpColse", [this] { HideCtrl("Win_help"); });
}

void CStateCohabitHouse::ShowPlaceTexts() {
    const CCohabitHouseData& house = CCohabitHouseData::Get();
    // Districts count from 1 and the array from 0: district 3 shows entry 2, LabStarLight. A value
    // outside 1 to 4 hides all four labels.
    for (size_t i = 0; i < kDistrictLabels.size(); ++i) ShowCtrl(kDistrictLabels[i], house.m_byDistrict == i + 1);

    ShowHousePlace(*this);
    Find<CCtlLabel>("housename").SetText(house.m_strText);
}

void CStateCohabitHouse::BindChat() {
    m_chat.Attach({.modes = false,
                   .expressionButton = "expression1",
                   .frameWindow = "win3",
                   .loudSpeakerButton = "LoudSpeaker",
                   .actorAt = [this](size_t place) -> IChatActor* {
                       // The range is tested before the cast, because a place of 256 would shrink
                       // to 0 and pick the wrong resident.
                       return place < kResidentCount ? m_residents.Actor(static_cast<uint8_t>(place)) : nullptr;
                   }});
    Find<CCtlTextList>("AllChatList").With([](CCtlTextList& lines) { lines.SetTextOutline(kChatLineShadow); });
    Listen(m_chat.OnSpeakerClick, [this](const std::string& name) { m_chat.StartWhisper(name); });
}

void CStateCohabitHouse::MainStep() {
    CSoundEffectMgr::Get().PlayScreenBgm(BgmKind::kLobby);
}

void CStateCohabitHouse::RenderScene() {
    if (m_pScene) m_pScene->Update();
}

// The order matters. The camera manager was given a plain pointer, so it is cleared before
// m_pCamera is destroyed, and dialogs and layout are closed before the pictures they draw from are
// unloaded.
void CStateCohabitHouse::Leave() {
    m_taskMarker.Detach();
    CSceneNode& root = CSceneMgr::Get().GetRoot();
    if (m_pScene) root.RemoveChild(m_pScene->GetNode());
    if (m_pLight) root.RemoveChild(*m_pLight);
    CCameraMgr::Get().ClearCamera();
    m_pCamera.reset();
    Dialogs().DismissAll();
    CQelUIMgr::Get().CloseScreenLayout();
    for (const char* folder : kPictureFolders) {
        // Comparing as string_view matches the text; two plain char pointers would compare
        // addresses. "arrow\\" is found and stays, "room\\" is not and goes.
        if (std::ranges::find(kLastingFolders, std::string_view(folder)) == kLastingFolders.end())
            CUIPicMgr::Get().UnloadPics(folder);
    }
}
