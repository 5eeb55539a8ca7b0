/*
 * Renders two posed figures over a background picture into an off-screen texture and hands that
 * texture to the stage scene. Attach, a house information reply and the closing of the booth each
 * raise a pending flag, which Update consumes on a later frame. If the stored photo is present,
 * Hang then poses the views, renders them and hides them, in that order, because rendering uses
 * the models that the posing step put into the views.
 */
#include "state/house/HouseWallPhoto.h"

#include "2DControl/UiLayer.h"
#include "avatar/AvatarBuilder.h"
#include "avatar/AvatarPacks.h"
#include "avatar/motion/MotionDb.h"
#include "avatar/motion/MotionLists.h"
#include "avatar/view/CtlAvtShow.h"
#include "base/Format.h"
#include "data/house/CohabitHouseData.h"
#include "data/player/PlayerInfo.h"
#include "dialog/house/PhotoSticker.h"
#include "scene/stage/StageScene.h"
#include "system/files/Pack.h"
#include "system/render/RenderSysD3D.h"

using namespace Ctl2D;

namespace {

constexpr std::string_view kPhotoTexture = "cohabitphoto";
// The quad's depth has to lie between the near and far planes, here 5 < 5000 < 70000, or it would
// be clipped away.
constexpr float kBackgroundDepth = 5000, kBackgroundNear = 5, kBackgroundFar = 70000;
constexpr Vec3 kEye{0, 0, -120}, kLookAt{0, 3, 0};
// Close to the texture's proportions: 128 / 87 is about 1.471 and 408 / 280 about 1.457, so the
// figures come out about one percent narrower.
constexpr float kViewWidth = 128, kViewHeight = 87, kViewNear = 5, kViewFar = 75000;

struct PhotoView {
    const char* name;
    // Only a reference, so the photo must outlive the pair; BuildWallPhoto makes the pairs from
    // its own argument and drops them with its loop.
    const HousePhoto::Figure& figure;
};

/// A record that only dresses a figure of the photo.
CPlayerInfo RecordOf(const HousePhoto::Figure& figure) {
    CPlayerInfo record;
    record.m_bySex = figure.sex;
    record.m_byBodySize = figure.bodySize;
    record.m_bySkinTone = figure.skinTone;
    record.m_anEquip = figure.items;
    record.FillDefaultAvatar();
    return record;
}

}  // namespace

void DrawPhotoBackground(const PictureRecord& background) {
    CRenderSysD3D& renderer = CRenderSysD3D::Get();
    const CTextureMgr::Sizes sizes = CTextureMgr::Get().GetSizes(background.texture);
    // Both sizes are divisors below, so a texture without a size draws nothing.
    if (sizes.texture.width <= 0 || sizes.texture.height <= 0) return;
    // The rectangle is in picture pixels, but the coordinates divide by the texture's size, which
    // may be larger: a picture 408 wide in a texture 512 wide ends at u = 408 / 512, about 0.797,
    // not at 1.
    const Rect used = background.hasRect ? background.rect : Rect{0, 0, sizes.picture.width, sizes.picture.height};
    const auto u = [&](int x) { return static_cast<float>(x) / static_cast<float>(sizes.texture.width); };
    const auto v = [&](int y) { return static_cast<float>(y) / static_cast<float>(sizes.texture.height); };
    const auto w = static_cast<float>(CHouseWallPhoto::kWidth), h = static_cast<float>(CHouseWallPhoto::kHeight);
    // The corners run top left, top right, bottom left, bottom right, the order in which a
    // triangle strip covers the rectangle with two triangles.
    const VertexPCT quad[] = {{0, 0, kBackgroundDepth, kWhite, u(used.left), v(used.top)},
                              {w, 0, kBackgroundDepth, kWhite, u(used.right), v(used.top)},
                              {0, h, kBackgroundDepth, kWhite, u(used.left), v(used.bottom)},
                              {w, h, kBackgroundDepth, kWhite, u(used.right), v(used.bottom)}};
    const CRenderStateScope states;
    renderer.SetWorldMatrix({});
    renderer.SetViewMatrix({});
    // Zero is the top and h the bottom, so y grows downwards and the quad's corners can be given
    // in target pixels.
    renderer.SetProjMatrix(Matrix::OrthoOffCenter(0, w, h, 0, kBackgroundNear, kBackgroundFar));
    renderer.SetLighting(false);
    renderer.SetZState(false, false);
    renderer.SetCullMode(EngineCullMode::None);
    renderer.SetTextureAddress(EngineTextureAddress::Clamp);
    renderer.SetTexture(background.texture);
    renderer.GetDevice().Draw(Primitive::TriangleStrip, quad);
}

CHouseWallPhoto::CHouseWallPhoto(CUiScope& screen) : CUiComponent(screen) {
    // The booth asks for the house's photo again once it has taken one.
    OnMessage<LoveHouseInfoReply>([this] { m_bPending = true; });
}

void CHouseWallPhoto::Attach(CStageScene& scene) {
    m_pScene = &scene;
    m_bPending = true;
}

void CHouseWallPhoto::Update() {
    // The booth poses the figures in views of its own, and its photo is not the house's until it has gone.
    if (Dialogs().Find<CPhotoSticker>()) {
        m_bBoothOpen = true;
        return;
    }
    // The flag still stands only on the first update after the booth has gone, so each closing
    // asks for one new drawing.
    if (std::exchange(m_bBoothOpen, false)) m_bPending = true;
    // The scene is tested first, so without one the pending flag is not consumed. With a scene it
    // is spent even when no photo is present, and a later reply has to raise it again.
    if (!m_pScene || !std::exchange(m_bPending, false)) return;
    const HousePhoto& photo = CCohabitHouseData::Get().m_photo;
    if (photo.present == 1) Hang(photo);
}

void CHouseWallPhoto::Hang(const HousePhoto& photo) {
    // Made once and kept, so later photos are drawn into the same texture.
    if (!m_photo.Get()) m_photo = CTextureRef(CTextureMgr::Get().CreateTexture(kPhotoTexture, kWidth, kHeight, true));
    if (!BuildWallPhoto(photo)) return;
    RenderWallPhoto(photo);
    ClearPhotoViews();
}

bool CHouseWallPhoto::BuildWallPhoto(const HousePhoto& photo) {
    bool built = true;
    for (const PhotoView& side : {PhotoView{"Avt_Host", photo.host}, PhotoView{"Avt_Partner", photo.partner}}) {
        CCtlAvtShow* view = Find<CCtlAvtShow>(side.name).Get();
        if (!view) {
            built = false;
            // The other view is still posed, but one missing view is enough to make the result
            // false, and Hang then renders nothing.
            continue;
        }
        const HousePhoto::Figure& figure = side.figure;
        const bool male = figure.sex == kMale;
        view->SetLayoutMode(ShowLayout::Still);
        {
            const CPackScope pack(AvatarPack::kPlayers);
            view->AttachModel(CreateAvatar(RecordOf(figure)), male);
        }
        view->SetViewOffset(figure.position.x, figure.position.y, figure.position.z);
        // The third component of the turn is a zoom, not a roll.
        view->SetOrbit({.pitch = figure.turn.x, .yaw = figure.turn.y, .zoom = figure.turn.z});
        if (CAvatar* model = view->GetModel()) {
            if (auto pose = CMotionDb::Get().GetMotion(MotionList::kPhotoPose, static_cast<size_t>(figure.pose), male))
                model->PlayMotion(std::move(pose), false, true);
        }
        view->SetMirrorMotion(figure.mirrored);
        view->SetViewScale(1.0f);
    }
    return built;
}

void CHouseWallPhoto::RenderWallPhoto(const HousePhoto& photo) {
    CRenderSysD3D& renderer = CRenderSysD3D::Get();
    {
        const CPackScope pack(kUiPack);
        const PictureRecord background =
            CTextureMgr::Get().LoadPicture(Format("Datas\\UI\\PhotoSticker\\PS_BG_%d.png", photo.background));
        m_background = CTextureRef(background.texture);
        const CRenderStateScope states;
        const CRenderTargetScope target(m_photo);
        // This leaves the whole method, so the scene keeps the screen it had and m_bHung does not
        // change.
        if (!target) return;
        renderer.GetDefaultBlock().Apply();
        const DeviceLight light{.diffuse = {1, 1, 1, 1}, .specular = {0, 0, 0, 0}, .direction = {-1, -1, 1}};
        renderer.SetLight(0, &light);
        renderer.Clear(ClearFlags::All, 0, 1.0f);
        DrawPhotoBackground(background);
        // The camera is set only now because DrawPhotoBackground sets view and projection matrices
        // of its own.
        renderer.SetViewMatrix(Matrix::LookAt(kEye, kLookAt, {0, 1, 0}));
        renderer.SetProjMatrix(Matrix::Ortho(kViewWidth, kViewHeight, kViewNear, kViewFar));
        for (const char* side : {"Avt_Partner", "Avt_Host"}) {
            CCtlAvtShow* view = Find<CCtlAvtShow>(side).Get();
            // A view without a model is passed over, so the photo still hangs with the other
            // figure alone.
            if (!view || !view->GetModel()) continue;
            view->PlaceModels();
            view->GetModel()->RenderParts();
        }
        renderer.SetLight(0, nullptr);
    }
    // Stands outside the block so that the target scope has ended before the scene is given the
    // texture.
    m_pScene->SetScreenTexture(m_photo);
    m_bHung = true;
}

void CHouseWallPhoto::ClearPhotoViews() {
    for (const char* side : {"Avt_Host", "Avt_Partner"}) {
        // The views only pose the figures for the photo; the screen never shows them.
        Find<CCtlAvtShow>(side).Hide().With([](CCtlAvtShow& view) {
            view.SetOverlayPicture({});
            view.SetHighlightPart(CCtlAvtShow::kNoHighlight);
            view.SetLayoutMode(ShowLayout::Item);
        });
    }
}
