#pragma once

#include "system/render/Renderable.h"
#include "system/render/SceneNode.h"
#include "system/render/TextureMgr.h"

/// The glare of a sun at the node's local position, for its first ten seconds. Its owner calls Render.
class CLensFlare final : public CSceneNode, public IRenderable {
public:
    /// Loads "lensflare.bmp" from the calling thread's pack.
    CLensFlare();

    /// Leaves additive blending on.
    void Render() override;

private:
    bool IsInSight() const;

    CTextureRef m_texture;
    uint32_t m_nStartTime;
};
