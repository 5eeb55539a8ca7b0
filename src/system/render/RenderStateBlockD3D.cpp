/*
 * Copies device settings out and writes them back later, either on request or at the end of a
 * scope. The block takes a full copy but gives back a chosen part, while the two scopes capture in
 * their constructors and restore in their destructors, so nested scopes unwind innermost first.
 */
#include "system/render/RenderStateBlockD3D.h"

#include "platform/Device.h"

void CRenderStateBlockD3D::Capture() {
    m_state = CDevice::Get().State();
}

// What is not assigned here keeps the device's current value, although Capture copied it too.
void CRenderStateBlockD3D::Apply() const {
    RenderState& state = CDevice::Get().State();
    state.blend = m_state.blend;
    state.srcBlend = m_state.srcBlend;
    state.destBlend = m_state.destBlend;
    state.depthTest = m_state.depthTest;
    state.depthWrite = m_state.depthWrite;
    state.depthBias = m_state.depthBias;
    state.lighting = m_state.lighting;
    state.specular = m_state.specular;
    state.normalizeNormals = m_state.normalizeNormals;
    state.alphaFunc = m_state.alphaFunc;
    state.alphaRef = m_state.alphaRef;
    state.cull = m_state.cull;
    state.colorOp = m_state.colorOp;
    state.alphaOp = m_state.alphaOp;
    state.address = m_state.address;
}

CRenderStateScope::CRenderStateScope() : m_saved(CDevice::Get().State()) {}

CRenderStateScope::~CRenderStateScope() {
    CDevice::Get().State() = m_saved;
}

CViewScope::CViewScope()
    : m_view(CDevice::Get().View()),
      m_projection(CDevice::Get().Projection()),
      m_viewport(CDevice::Get().GetViewport()) {}

CViewScope::~CViewScope() {
    CDevice& device = CDevice::Get();
    device.SetView(m_view);
    device.SetProjection(m_projection);
    device.SetViewport(m_viewport);
}
