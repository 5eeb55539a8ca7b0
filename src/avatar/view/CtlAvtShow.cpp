/*
 * Shows avatars, an effect preview and a flat picture in one control whose view can be turned,
 * tilted and zoomed by dragging. The model setters store layout, gender and companions first and
 * then run down to SetModelNode, where Present lays the models out, starts item effects and resets
 * the view. OnUpdate advances the motions; Render applies the automatic turn, places the root and
 * then draws models, effect, overlay and caption. Dragging and turning change m_orbit and leave
 * the models themselves alone.
 */
#include "avatar/view/CtlAvtShow.h"

#include <algorithm>

#include "2DControl/controls/ElementReading.h"
#include "2DControl/layout/LayoutReader.h"
#include "system/InstanceMgr.h"
#include "system/render/UIPicMgr.h"

namespace Ctl2D {
namespace {

constexpr Color kCaptionColor = 0x80000000;

constexpr float kTurnStep = 5;
constexpr float kDegreesPerPixel = 0.4f;
constexpr float kZoomPerPixel = 0.001f;
constexpr float kLeastPitch = -30, kMostPitch = 15;
constexpr float kLeastZoom = 0.8f, kMostZoom = 1.2f;

/// The largest rectangle of the picture's proportions in the middle of `area`.
Rect FitInto(Size area, Size picture) {
    // A picture without a size, such as the empty rectangle SetOverlayPicture uses for an unknown
    // one, fills the whole area. This also keeps the divisions below from dividing by zero.
    if (picture.width <= 0 || picture.height <= 0) return {0, 0, area.width, area.height};
    Size fitted = area;
    // Compares the proportions by cross-multiplying, in 64 bits so that the products cannot
    // overflow. For an area of 100 by 50 and a picture of 200 by 200, 20000 exceeds 10000, so the
    // width shrinks to 50 and the result is {25, 0, 75, 50}.
    if (int64_t{area.width} * picture.height > int64_t{picture.width} * area.height) {
        fitted.width = static_cast<int>(int64_t{picture.width} * area.height / picture.height);
    } else {
        fitted.height = static_cast<int>(int64_t{picture.height} * area.width / picture.width);
    }
    const int x = (area.width - fitted.width) / 2;
    const int y = (area.height - fitted.height) / 2;
    return {x, y, x + fitted.width, y + fitted.height};
}

ControlPtr CreateAvtShow(const ElementArgs& args) {
    return Created(std::make_unique<CCtlAvtShow>(), ReadText(args.element, "background"), args.rect);
}

}  // namespace

void RegisterAvatarElement(CXMLInterfacePharse& reader) {
    reader.RegisterElement("AvtShow", {"CreateAvtShow", CreateAvtShow});
}

CCtlAvtShow::CCtlAvtShow() {
    OnClick.Add(m_subscriptions, [this](int code, CCtlBase*, int point) { OnDrag(code, point); });
}

CCtlAvtShow::~CCtlAvtShow() {
    // The effect was started with the address of m_effectStage, which is destroyed before
    // m_effect, so it is ended here while the stage still exists.
    m_effect.Stop();
}

bool CCtlAvtShow::Create(std::string_view picture, const Rect& rect) {
    // Overlay and effect preview take their size from this rectangle, not from any later size of
    // the control.
    m_creationRect = rect;
    m_caption.Create("", rect);
    m_caption.SetTextColor(kCaptionColor);
    m_caption.SetVisible(false);
    return CCtlDragView::Create(picture, rect);
}

void CCtlAvtShow::Adopt(std::unique_ptr<CAvatar>& place, std::unique_ptr<CAvatar> model) {
    place = std::move(model);
    if (place) m_root.AddChild(*place);
}

void CCtlAvtShow::Present() {
    ApplyLayout();
    for (CAvatar* model : {m_pModel.get(), m_pSecondModel.get()}) {
        if (model) model->StartItemEffects(true);
    }
    m_orbit = {};
}

void CCtlAvtShow::LoadModel(std::string_view skeletonFile, bool male) {
    // Only loading by skeleton leaves the close-up; AttachModel and the setters built on it keep
    // m_bCloseUp as it is.
    m_bCloseUp = false;
    AttachModel(NewAvatar(skeletonFile), male);
}

void CCtlAvtShow::SetModel(const std::shared_ptr<CHierarchyRes>& skeleton, bool male) {
    m_bCloseUp = false;
    AttachModel(NewAvatar(skeleton), male);
}

void CCtlAvtShow::AttachModel(std::unique_ptr<CAvatar> model, bool male) {
    m_bMale = male;
    SetModelNode(std::move(model));
}

void CCtlAvtShow::SetModelNode(std::unique_ptr<CAvatar> model) {
    Adopt(m_pModel, std::move(model));
    Present();
}

void CCtlAvtShow::SetModelPair(std::unique_ptr<CAvatar> model, std::unique_ptr<CAvatar> partner, ShowLayout layout,
                               bool male, bool partnerMale) {
    m_bSecondMale = partnerMale;
    m_layout = layout;
    if (layout == ShowLayout::Partners || layout == ShowLayout::SideBySide) m_bPlayAction = true;
    // The partner has to be in place before AttachModel, because that ends in Present, which lays
    // out both models and starts their effects.
    Adopt(m_pSecondModel, std::move(partner));
    AttachModel(std::move(model), male);
}

void CCtlAvtShow::SetModelPairOneGender(std::unique_ptr<CAvatar> model, std::unique_ptr<CAvatar> partner,
                                        ShowLayout layout, bool male) {
    // The partner keeps the gender last given to SetModelPair, which is female until then.
    SetModelPair(std::move(model), std::move(partner), layout, male, m_bSecondMale);
}

void CCtlAvtShow::SetCouple(std::unique_ptr<CAvatar> model, std::unique_ptr<CAvatar> partner, bool male) {
    SetModelPairOneGender(std::move(model), std::move(partner), ShowLayout::Couple, male);
}

void CCtlAvtShow::SetPartnerPair(std::unique_ptr<CAvatar> model, std::unique_ptr<CAvatar> partner, bool male) {
    SetModelPairOneGender(std::move(model), std::move(partner), ShowLayout::SideBySide, male);
}

void CCtlAvtShow::SetModelWithCompanion(std::unique_ptr<CAvatar> model, bool male) {
    m_layout = ShowLayout::WithCompanion;
    AttachModel(std::move(model), male);
}

void CCtlAvtShow::SetModelWithPet(std::unique_ptr<CAvatar> model, std::unique_ptr<CAvatar> pet, bool male) {
    // Pet and baby exclude each other here, as DrawModels draws just one companion and prefers the
    // pet.
    m_pBaby.reset();
    Adopt(m_pPet, std::move(pet));
    SetModelWithCompanion(std::move(model), male);
}

void CCtlAvtShow::SetModelWithBaby(std::unique_ptr<CAvatar> model, std::unique_ptr<CAvatar> baby, bool male) {
    m_pPet.reset();
    Adopt(m_pBaby, std::move(baby));
    SetModelWithCompanion(std::move(model), male);
}

void CCtlAvtShow::Clear() {
    for (CAvatar* model : {m_pModel.get(), m_pSecondModel.get(), m_pPet.get(), m_pBaby.get()}) {
        if (model) model->ReleaseParts();
    }
    // The models stay owned, only without their parts. Back in Single, the second one is no longer
    // drawn; the other layouts survive.
    if (m_layout == ShowLayout::Partners || m_layout == ShowLayout::SideBySide) m_layout = ShowLayout::Single;
    m_bPlayAction = false;
    StopEffectPreview();
}

bool CCtlAvtShow::OnInput(const UIEvent& event) {
    // With rotation off, the base class never sees the event and it is reported as not handled.
    return m_bMouseRotation && CCtlDragView::OnInput(event);
}

void CCtlAvtShow::OnDrag(int code, int packedPoint) {
    if (!m_bMouseRotation) return;
    // The point arrives with x in the low 16 bits and y above them: 13107500 is 200 * 65536 + 300,
    // so x is 300 and y is 200.
    const Vec2 point = ScreenToLocal({static_cast<float>(packedPoint & 0xFFFF), static_cast<float>(packedPoint >> 16)});
    if (code == DragCode::kLeftMove) {
        const Vec2 drag = point - GetLeftStart();
        // Drags are measured from where the button went down, so only the growth since the last
        // event may count. Going from 10 to 25 pixels turns by 15 * 0.4 = 6 degrees. The end codes
        // clear the remembered drag, or the next one would start with a jump.
        const Vec2 turn = (drag - std::exchange(m_lastDrag, drag)) * kDegreesPerPixel;
        m_orbit.yaw -= turn.x;
        if (m_layout != ShowLayout::Companion)
            m_orbit.pitch = std::clamp(m_orbit.pitch - turn.y, kLeastPitch, kMostPitch);
    } else if (code == DragCode::kRightMove) {
        const float drag = point.y - GetRightStart().y;
        const float zoom = m_orbit.zoom - (drag - std::exchange(m_fLastZoomDrag, drag)) * kZoomPerPixel;
        m_orbit.zoom = std::clamp(zoom, kLeastZoom, kMostZoom);
    } else if (code == DragCode::kLeftEnd) {
        m_lastDrag = {};
    } else if (code == DragCode::kRightEnd) {
        m_fLastZoomDrag = 0;
    }
}

void CCtlAvtShow::StartAutoRotate(uint32_t periodMs) {
    m_autoRotateStamp = LocalTime().Now();
    m_nAutoRotatePeriod = periodMs;
}

void CCtlAvtShow::Turn(float degrees) {
    const float yaw = m_orbit.yaw + degrees;
    // Brings the angle into the range from 0 up to 360: five degrees left of 0 gives -5 + 360 =
    // 355.
    m_orbit.yaw = yaw - 360 * std::floor(yaw / 360);
}

void CCtlAvtShow::RotateRight() {
    Turn(kTurnStep);
}

void CCtlAvtShow::RotateLeft() {
    Turn(-kTurnStep);
}

void CCtlAvtShow::OnUpdate() {
    CCtlDragView::OnUpdate();
    if (m_pModel) UpdateMotions();
    if (m_pOverlay) m_pOverlay->Update();
    m_caption.Update();
}

Rect CCtlAvtShow::GetDrawnRect() const {
    const auto extent = [](float position, int size, float scale) {
        const auto length = static_cast<float>(size);
        return TruncToInt(length * scale + position) - TruncToInt(position - length * (scale - 1) / 2);
    };
    const Rect origin = LocalRectToScreen({});
    return {origin.left, origin.top, origin.left + extent(GetPosition().x, GetWidth(), GetScale().x),
            origin.top + extent(GetPosition().y, GetHeight(), GetScale().y)};
}

bool CCtlAvtShow::Render(const CSpriteWindow* parent) {
    if (!CCtlDragView::Render(parent)) return false;
    const Rect rect = GetDrawnRect();
    if (m_pModel) {
        // The automatic turn advances at most one step of five degrees per drawn frame, so it
        // rests while the control is not drawn. It comes before PlaceRoot so that this frame can
        // already use the new angle.
        if (m_autoRotateStamp && LocalTime().CheckElapsed(*m_autoRotateStamp, m_nAutoRotatePeriod, true)) RotateRight();
        PlaceRoot();
        DrawModels(rect);
    }
    if (m_effect.GetKind() >= 0) {
        m_effect.SetViewportRect(rect);
        // The stage draws nothing itself; passing it through the view is what gives the effect its
        // place to appear. A negative kind means there is no effect to show.
        Draw3DObject(m_effectStage, rect);
    }
    if (m_pOverlay) {
        m_pOverlay->SetDepth(GetDepth() + 1);
        m_pOverlay->Render(this);
    }
    m_caption.SetDepth(GetDepth() + 1);
    m_caption.Render(parent);
    return true;
}

void CCtlAvtShow::Draw3DObject(IRenderable& object, const Rect& rect) {
    IRenderable* const objects[] = {&object};
    Draw3DObjects(rect, objects, UICameraMode::Orthographic, m_light);
}

void CCtlAvtShow::DrawModels(const Rect& rect) {
    const auto drawAttachments = [&](const CAvatar& wearer) {
        for (const auto& model : wearer.GetAttachedModels()) Draw3DObject(*model, rect);
    };
    CAvatar* other = ShowsPair() ? m_pSecondModel.get() : nullptr;
    if (m_layout == ShowLayout::WithCompanion) other = m_pPet ? m_pPet.get() : m_pBaby.get();

    // Needs a main model, which Render has checked. Without one, partner and companion are not
    // drawn either.
    Draw3DObject(*m_pModel, rect);
    if (other) {
        Draw3DObject(*other, rect);
        drawAttachments(*other);
    }
    // Wings are translucent, so they come after all that may lie behind them.
    drawAttachments(*m_pModel);
}

bool CCtlAvtShow::ShowsPair() const {
    return m_layout == ShowLayout::Couple || m_layout == ShowLayout::Partners || m_layout == ShowLayout::SideBySide ||
           m_layout == ShowLayout::FemalePair;
}

void CCtlAvtShow::SetOverlayPicture(std::string_view picture, std::string_view folder) {
    m_pOverlay.reset();
    if (picture.empty()) return;
    const std::string path = Format("%s%s", folder, picture);
    const Rect source = CUIPicMgr::Get().GetPicRect(path).value_or(Rect{});

    m_pOverlay = std::make_unique<CCtlLabel>();
    m_pOverlay->Create("",
                       FitInto({m_creationRect.Width(), m_creationRect.Height()}, {source.Width(), source.Height()}));
    m_pOverlay->SetBackgroundPath(path);
    m_pOverlay->SetStretch(true);
}

void CCtlAvtShow::ShowEffectPreview(int kind, float size, bool showCaption) {
    const auto width = static_cast<float>(m_creationRect.Width());
    const auto height = static_cast<float>(m_creationRect.Height());
    const EffectCamera camera{Matrix::LookAt({0, 0, -1000}, {}, {0, 1, 0}),
                              Matrix::Perspective(width, height, 800, 1200)};
    const IRenderable* stage = &m_effectStage;
    m_effect.Stop();
    m_effect.Play(kind, EffectClass::Always, EffectPass::ModelView, &camera, stage);
    // The offset follows the control's size: 200 by 100 gives x = 10 - 4 = 6 and y = 4 - 5 = -1.
    m_effect.SetTransform({width * 0.05f - 4, 4 - height * 0.05f, 0}, {}, Vec3{10, 10, 10} * size);
    m_caption.SetVisible(showCaption);
}

void CCtlAvtShow::StopEffectPreview() {
    m_effect.Stop();
    m_caption.SetVisible(false);
}

}  // namespace Ctl2D
