#pragma once

#include "platform/RenderState.h"
#include "system/render/SceneNode.h"

/// Lights the scene while it is in the tree. Its position is the node's local one, so it belongs under the root.
class CLight final : public CSceneNode {
public:
    CLight();
    /// A directional light.
    CLight(const Vec3& direction, const ColorF& diffuse);

    void SetDirection(float x, float y, float z) { m_light.direction = {x, y, z}; }
    void Submit() override;
    /// Hands the light to the renderer.
    void Apply(int index) const;

    DeviceLight m_light;  ///< The owner's to write, but for the position.
    bool m_bVisible = true;
};
