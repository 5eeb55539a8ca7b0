#pragma once

#include "platform/RenderState.h"

/// A set of states to come back to: blend factors, depth, lighting, specular, normals, alpha test, culling, the texture
/// stage and texture addressing. Filters, ambient light, the blend operation, clip planes, matrices, the viewport and
/// the texture are not among them. A new block holds the engine's defaults. Main thread.
class CRenderStateBlockD3D {
public:
    void Capture();
    void Apply() const;

private:
    RenderState m_state;
};

/// Brings back every switch of the device (all of RenderState) at the end of the scope. Main thread.
class CRenderStateScope {
public:
    CRenderStateScope();
    ~CRenderStateScope();
    CRenderStateScope(const CRenderStateScope&) = delete;
    CRenderStateScope& operator=(const CRenderStateScope&) = delete;

private:
    RenderState m_saved;
};

/// Brings back the view, the projection and the viewport at the end of the scope. Main thread.
class CViewScope {
public:
    CViewScope();
    ~CViewScope();
    CViewScope(const CViewScope&) = delete;
    CViewScope& operator=(const CViewScope&) = delete;

    /// What it puts back.
    const Matrix& View() const { return m_view; }
    const Matrix& Projection() const { return m_projection; }
    const Viewport& GetViewport() const { return m_viewport; }

private:
    Matrix m_view;
    Matrix m_projection;
    Viewport m_viewport;
};
