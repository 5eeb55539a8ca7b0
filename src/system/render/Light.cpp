/*
 * Holds the settings of one light; Submit offers it to the scene manager while it is visible, and
 * Apply sends it to the renderer under a given index.
 */
#include "system/render/Light.h"

#include "system/render/RenderSysD3D.h"
#include "system/render/SceneMgr.h"

namespace {

constexpr ColorF kNoLight{0, 0, 0, 1};
constexpr float kDefaultRange = 500;

}  // namespace

CLight::CLight() : CLight({}, kNoLight) {}

CLight::CLight(const Vec3& direction, const ColorF& diffuse) {
    m_light.direction = direction;
    m_light.diffuse = diffuse;
    m_light.specular = kNoLight;
    m_light.range = kDefaultRange;
}

void CLight::Submit() {
    if (m_bVisible) CSceneMgr::Get().AddLight(*this);
}

void CLight::Apply(int index) const {
    // Works on a copy, so the node's position replaces the one in m_light without changing the
    // owner's settings.
    DeviceLight light = m_light;
    light.position = GetPosition();
    CRenderSysD3D::Get().SetLight(index, &light);
}
