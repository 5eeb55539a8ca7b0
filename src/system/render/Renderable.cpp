/*
 * Passes an object's own state fields to the renderer's setters before it draws; texture, filters
 * and addressing stay as they were.
 */
#include "system/render/Renderable.h"

#include "system/render/RenderSysD3D.h"

void IRenderable::ApplyRenderStates() const {
    CRenderSysD3D& renderer = CRenderSysD3D::Get();
    renderer.SetBlendMode(m_blend);
    renderer.SetDepthBias(m_fDepthBias);
    renderer.SetZState(m_bDepthTest, m_bDepthWrite);
    renderer.SetLighting(m_bLighting);
    renderer.SetAlphaTest(m_eAlphaFunc, m_byAlphaRef);
    renderer.SetCullMode(m_eCullMode);
}
