/*
 * Renders one 3D object and its effects inside a rectangle of the 2D screen. Render3DObject opens
 * scopes that keep the pass's states and view, fits the shared cameras to the rectangle, sets
 * viewport, matrices and light, and then draws. The scopes end in reverse order, so the cameras
 * are put back before the view and the states.
 */
#include "system/render/SpriteObjectView.h"

#include "system/effect/Effect3DMgr.h"
#include "system/render/CameraMgr.h"
#include "system/render/RenderSysD3D.h"

namespace {

/// The camera manager's UI cameras show this many units across, whatever the rectangle's size.
constexpr int kViewWidth = 128;

constexpr uint32_t kMiddleBandDepth = 4000;
constexpr uint32_t kFrontBandDepth = 5000;

DeviceLight LightFor(SpriteLight choice) {
    DeviceLight light;
    light.direction = choice == SpriteLight::Key ? Vec3{0, 0, 1} : Vec3{0.45f, -0.2f, 1};
    light.diffuse = choice == SpriteLight::Key ? ColorF{0.36f, 0.38f, 0.39f, 1} : ColorF{0.40f, 0.42f, 0.43f, 1};
    return light;
}

/// The layers of the interface share one depth buffer, so each band of them gets its own part of it.
Viewport ViewportFor(const Rect& rect, uint32_t depth) {
    const auto between = [&](float minZ, float maxZ) {
        return Viewport{rect.left, rect.top, rect.Width(), rect.Height(), minZ, maxZ};
    };
    // A smaller z is nearer, so a higher band covers a lower one even if its object lies deeper in
    // its own scene. Depth 3999 gets 0.7 to 1, 4000 gets 0.4 to 0.7, and 5000 gets 0 to 0.4.
    if (depth < kMiddleBandDepth) return between(0.7f, 1);
    return depth < kFrontBandDepth ? between(0.4f, 0.7f) : between(0, 0.4f);
}

/// Fits the camera manager to a rectangle until the end of the scope.
class CCameraFit {
public:
    explicit CCameraFit(const Rect& rect) {
        m_cameras.SetFov(CCameraMgr::kDefaultFov);
        m_cameras.SetAspect(static_cast<float>(rect.Width()) / static_cast<float>(rect.Height()));
        // Keeps the rectangle's proportions in units: 200 x 150 pixels become 128 x 96. The
        // product is 64 bits wide so that it cannot overflow, and the division drops the fraction.
        m_cameras.SetUIScreenSize(kViewWidth, static_cast<float>(int64_t{rect.Height()} * kViewWidth / rect.Width()));
    }
    // Aspect and UI size return to those of the full screen, not to earlier values; the field of
    // view alone is saved.
    ~CCameraFit() {
        m_cameras.SetFov(m_fFov);
        m_cameras.SetAspect(static_cast<float>(kScreenWidth) / kScreenHeight);
        m_cameras.SetUIScreenSize(kScreenWidth, kScreenHeight);
    }

    EffectCamera GetCamera(UICameraMode mode) const {
        switch (mode) {
        case UICameraMode::Normal: return {m_cameras.GetUICamera(), m_cameras.GetUIProjMatrix()};
        case UICameraMode::Near: return {m_cameras.GetUICameraNear(), m_cameras.GetUIProjMatrixNear()};
        default: return {m_cameras.GetUIOrthoCamera(), m_cameras.GetUIOrthoMatrix()};
        }
    }

private:
    CCameraMgr& m_cameras = CCameraMgr::Get();
    // Read before the constructor's body changes it.
    float m_fFov = m_cameras.GetFov();
};

void RenderEffects(CRenderSysD3D& renderer, const IRenderable& object) {
    CEffect3DMgr* effects = CEffect3DMgr::TryGet();
    if (!effects) return;
    renderer.SetBlendMode(kBlendAlpha);
    renderer.SetAlphaTest(EngineCompareFunc::Always);
    effects->Render(EffectPass::ModelView, &object);
    effects->Render(EffectPass::AllModelViews, nullptr);
}

}  // namespace

void Render3DObject(const Rect& rect, uint32_t depth, IRenderable& object, SpriteLight light) {
    // Must come first, because the camera fit divides by the rectangle's width and height.
    if (rect.IsEmpty()) return;
    const CRenderStateScope states;
    const CViewScope view;
    const CCameraFit fit(rect);

    CRenderSysD3D& renderer = CRenderSysD3D::Get();
    const EffectCamera camera = fit.GetCamera(object.m_eCameraMode);
    const DeviceLight lamp = LightFor(light);
    renderer.SetViewport(ViewportFor(rect, depth));
    renderer.SetViewMatrix(camera.view);
    renderer.SetProjMatrix(camera.projection);
    renderer.SetLight(0, &lamp);
    renderer.SetTextureAddress(EngineTextureAddress::Wrap);
    renderer.SetNormalizeNormals(true);

    object.Render();
    RenderEffects(renderer, object);
    renderer.SetLight(0, nullptr);
}
