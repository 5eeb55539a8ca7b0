/*
 * Brings up the managers that depend on the open archive, runs every frame and takes it all down
 * again. Each frame updates first, then draws, then looks at the screenshot key. The screens
 * belong to the state manager, which is held apart from the manager list so that Release can
 * destroy it before the rest. CheckConnection runs inside the update and leads the player back to
 * the login through a message box whose answer arrives in a later call.
 */
#include "app/QelGameMgr.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/dialog/NoticeDlg.h"
#include "app/Dispatcher.h"
#include "app/StateTable.h"
#include "avatar/dress/DressTables.h"
#include "avatar/motion/MotionDb.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/activity/ActAddPrizeMgr.h"
#include "data/chat/ChatSysMgr.h"
#include "data/house/HouseStyles.h"
#include "data/notice/Tickers.h"
#include "data/partner/PartnerTeamMgr.h"
#include "data/security/SecurityPassword.h"
#include "data/timer/TimerMgr.h"
#include "dialog/chat/CallCardMgr.h"
#include "note/script/JudgeScript.h"
#include "platform/FileSystem.h"
#include "platform/PlatformIni.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "state/common/BGSceneMgr.h"
#include "system/CursorMgr.h"
#include "system/InstanceMgr.h"
#include "system/WebRadio.h"
#include "system/config/DomTable.h"
#include "system/config/ServerConfig.h"
#include "system/effect/Effect3DMgr.h"
#include "system/files/ArcFile.h"
#include "system/input/InputMgrDInput.h"
#include "system/render/CameraMgr.h"
#include "system/render/GlowEffect.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/ResourceMgr.h"
#include "system/render/SceneMgr.h"

namespace {

void UseCamera(const Matrix& view, const Matrix& projection) {
    CRenderSysD3D::Get().SetViewMatrix(view);
    CRenderSysD3D::Get().SetProjMatrix(projection);
}

// Called again before each group of scene drawing, so that none depends on the matrices an earlier
// layer left in the renderer.
void UseSceneCamera() {
    UseCamera(CCameraMgr::Get().GetViewMatrix(), CCameraMgr::Get().GetProjMatrix());
}

/// For the effects that are drawn over the interface.
void UseOverlayCamera() {
    CRenderSysD3D::Get().SetWorldMatrix({});
    UseCamera(Matrix::LookAt({-3, 46, -181}, {-2, 38, 21}, {0, 1, 0}),
              Matrix::PerspectiveFov(kPi / 4, 4.0f / 3, 5, 75'000));
}

// Sets blending and alpha test itself, because it runs at two quite different points of Draw and
// must not inherit the state of the layer before it.
void DrawEffects(EffectPass pass) {
    CRenderSysD3D::Get().SetBlendMode(kBlendAlpha);
    CRenderSysD3D::Get().SetAlphaTest(EngineCompareFunc::Always);
    CEffect3DMgr::Get().Render(pass);
}

}  // namespace

// Both are defaulted here and not in the header, where CStateMgr is only declared: the unique_ptr
// needs the complete type to delete it.
CQelGameMgr::CQelGameMgr() = default;
CQelGameMgr::~CQelGameMgr() = default;

// The archive is opened before anything is loaded. A failure to read the tables is logged and does
// not stop the start-up, whereas an exception leaves the object half built, for Release to free.
void CQelGameMgr::Initialize(std::function<std::unique_ptr<IState>(StateId)> makeState) {
    constexpr int kGlowTextureSize = 128;
    constexpr int kGlowTaps = 3;

    CArcFile::StartArc("Datas");
    LogInfo("CQelGameMgr::Initialize", "资源管理初始化");
    CResourceMgr::Get().LoadBaseSkeletons();
    m_managers.Create<CJudgeScript>();
    m_managers.Create<CBGSceneMgr>().ClearScene();

    // A test's own screens stand for every id.
    const bool overridden = static_cast<bool>(makeState);
    // `overridden` is taken before this statement, since the move empties the parameter that it
    // tests. With a `makeState` present, hasState answers true even for an id that the table
    // lacks.
    m_pStateMgr = std::make_unique<CStateMgr>(StateFactories{
        .makeState =
            [makeState = std::move(makeState)](StateId id) {
                // Two cases fall through to the table: no function at all, and a function that
                // returns null. A `makeState` that builds only Login, for instance, still gets the
                // Lobby from CreateState.
                auto state = makeState ? makeState(id) : nullptr;
                return state ? std::move(state) : CreateState(id);
            },
        .hasState = [overridden](StateId id) { return overridden || HasState(id); },
    });
    m_managers.Create<CDispatcher>();
    m_pStateMgr->Initialize(StateId(PlatformIni::Number("debug.start_state", static_cast<uint32_t>(StateId::Login))));

    m_managers.Create<CSceneMgr>().ReserveQueues();
    m_managers.Create<CMotionDb>().Load();
    m_managers.Create<CActAddPrizeMgr>().LoadDefaultCacheFile();
    m_managers.Create<CHouseStyles>();
    LoadCohabitHouseSet();
    m_managers.Create<CDressTables>().Load();
    if (!LoadDomTables()) LogError("CQelGameMgr::Initialize", "the key-sequence steps are damaged");
    // Without a music table, the server configuration keeps what it has.
    if (const CDomTable* music = GetDomTable(DomKind::Music))
        CServerConfig::Get().SetMusicTable(ReadMusicTable(*music));
    m_managers.Create<CGlowEffect>(kGlowTextureSize, kGlowTaps);
    m_managers.Create<CWebRadio>().Setup();
}

// Needs a completed Initialize and runs once: it uses the state manager unchecked, and Release
// then destroys that.
void CQelGameMgr::Shutdown() {
    m_pStateMgr->Shutdown();
    if (CWebRadio* radio = CWebRadio::TryGet()) radio->Close();
    Release();
}

// Runs after a failed start as well as after Shutdown, and the destructor of CSysRoot calls it
// once more in either case. Every step must therefore cope with something that was never made or
// is already gone, hence TryGet in place of Get.
void CQelGameMgr::Release() {
    // The security password's dialog, among others, unloads its pictures from the packs that are closed below.
    if (CQelUIMgr* ui = CQelUIMgr::TryGet()) ui->CloseOwnedDialogs();
    // Ends the link between the lost-connection box and this object, whose address the box's
    // callback holds.
    m_lifetime.Reset();
    if (CCallCardMgr* cards = CCallCardMgr::TryGet()) cards->DismissCard();
    m_pStateMgr.reset();
    m_managers.Clear();
    FreeDomTables();
    Ctl2D::CCtlAvtShow::ReleaseHierarchy();
    CArcFile::Shutdown();
}

void CQelGameMgr::Frame() {
    Update();
    Draw();
    CheckScreenshotKey();
}

// The screen is updated before the interface and the scene, so both see what it changed in this
// frame. The connection is checked after them.
void CQelGameMgr::Update() {
    CTimerMgr::Get().UpdateAll();
    CLinkNoticeTicker::Get().HandleClick();
    NormalTimer().Update();
    UpdateLocalTime();
    CCursorMgr::Get().Update();
    CCameraMgr::Get().Update();
    CBGSceneMgr::Get().Update();
    m_pStateMgr->Update();
    CQelUIMgr::Get().Update();
    CSceneMgr::Get().Update();
    CPartnerTeamMgr::Get().ProcessDeferred();
    CEffect3DMgr::Get().Update();
    CheckConnection();
    CCallCardMgr::Get().Update();
}

// While recording, local time ignores the real clock and moves 50 ms a frame, so 20 recorded
// frames make one second however long they take to draw. From 1000, the next frame reads 1050 with
// a step of 50.
void CQelGameMgr::UpdateLocalTime() const {
    constexpr uint32_t kRecordedFrameMs = 50;
    ILocalTime& time = LocalTime();
    if (!m_bRecording) return time.Update();
    time.SetTime(time.Now() + kRecordedFrameMs);
    time.SetStep(kRecordedFrameMs);
}

// Runs every frame, so the early returns are what keeps a single loss from raising a new box each
// time.
void CQelGameMgr::CheckConnection() {
    const StateId id = m_pStateMgr->GetCurrentId();
    // The registration page is opened from the login, before there is a link to lose.
    const bool beforeLogin = id == StateId::Web && m_pStateMgr->GetPreviousId() == StateId::Login;
    // Web reached from Login is exempt, while Web reached from any other screen is checked.
    // Nothing is raised during a change of screen or while the earlier box is still open.
    if (!IsOnlineState(id) || beforeLogin || m_pStateMgr->IsBusy() || !m_lostNotice.expired()) return;
    // Once Login has been requested, the loss is already being dealt with, and a second box would
    // appear in the frames before the change happens.
    if (CInstanceMgr::Get().GetNetHandler().IsConnected() || m_pStateMgr->GetRequestedId() == StateId::Login) return;

    CQelUIMgr& ui = CQelUIMgr::Get();
    ui.HideTooltip();
    ui.HidePopMenu();
    // Without a link the activity summary has nothing to show, and no answer can come to the security password, whose
    // layer would keep the notice from being answered. The play-time notice lies in a layer above the notice too, and
    // would take the click meant for it.
    m_pStateMgr->ActivityHost().DismissAll();
    CSecurityPassword::Get().CancelForLostLink();
    if (CDlgBase* notice = ui.GetOwnedDialog(OwnedDialog::PlayTimeNotice)) notice->Dismiss();
    CNoticeDlg& box = ui.ShowMessageBox(MessageKind::Close);
    box.SetText("与服务器连接中断!");
    box.OnAnswer.Add(m_lifetime, [this](Answer) { OnConnectionLostOk(); });
    // Only watches the box and does not own it. The watch expires with the box, after which a link
    // that is still lost can be reported again.
    m_lostNotice = box.Lifetime().Observe();
}

// Reached by whatever answer the box gives, since the callback ignores its argument.
void CQelGameMgr::OnConnectionLostOk() {
    CChatSysMgr::Get().ReleaseUI();
    // A pending detour through the hall would take the place of the login screen.
    m_pStateMgr->HandOver().hallRedirect = false;
    RequestScreen(StateId::Login);
}

// Paints from back to front: background, scene, screen, interface, glow, overlay effects, fade and
// top layer. Moving a call changes what covers what.
void CQelGameMgr::Draw() const {
    CRenderSysD3D& renderer = CRenderSysD3D::Get();
    CQelUIMgr& ui = CQelUIMgr::Get();

    renderer.SwapBuffers();
    renderer.BeginScene();
    if (m_bRecording) renderer.SetRecordRenderTarget();

    ui.RenderBackground();
    UseSceneCamera();
    CSceneMgr::Get().Render();
    DrawEffects(EffectPass::AfterScene);
    ui.RenderOverlay1();

    UseSceneCamera();
    m_pStateMgr->RenderScene();

    // Forgets the depth of the scene, so that near objects in it cannot hide the interface drawn
    // next. The two later clears do the same for the overlay effects and the fade.
    renderer.Clear(ClearFlags::Depth);
    ui.Render();
    m_pStateMgr->Render();
    // What is drawn after this point, from the overlay effects to the top layer, is not part of
    // the picture the glow works on.
    CGlowEffect::Get().Apply();

    renderer.Clear(ClearFlags::Depth);
    UseOverlayCamera();
    DrawEffects(EffectPass::Overlay);

    UseSceneCamera();
    renderer.Clear(ClearFlags::Depth);
    ui.RenderFade();
    ui.RenderTopLayer();

    if (m_bRecording) {
        // Layer 10 is drawn after the recorded frame is finished, which keeps it out of the
        // recording.
        renderer.FinishRecordFrame();
        ui.RenderLayer10();
    }
}

void CQelGameMgr::CheckScreenshotKey() {
    // The folder is made on demand, and no picture is written if that fails.
    if (CInputMgrDInput::Get().IsKeyDown(kKeyPrintScreen) && FileSystem::CreateFolder("screensave")) {
        SaveScreenshot("screensave\\", ".bmp");
    }
}

// `folder` is put in front of the name as it stands, so it must end with its separator. The time
// is padded to two digits a field: 14:07:09 gives "_140709".
void CQelGameMgr::SaveScreenshot(std::string_view folder, std::string_view extension) {
    const Clock::DateTime now = Clock::LocalDateTime();
    CRenderSysD3D::Get().WriteScreenToFile(Format("%s%04d%02d%02d_%02d%02d%02d%s", folder, now.year, now.month, now.day,
                                                  now.hour, now.minute, now.second, extension));
}
