/*
 * Updates the scene tree and draws it through four queues. Render empties the queues, lets the
 * nodes refill them through AddRenderable and AddLight, sorts two of them and draws. Update,
 * Render and Hold share the tree's lock, and a counter makes the first two skip while a Hold
 * exists.
 */
#include "system/render/SceneMgr.h"

#include <algorithm>

#include "system/effect/Effect3DMgr.h"
#include "system/render/Light.h"
#include "system/render/RenderSysD3D.h"

namespace {

constexpr size_t kReservedEntries = 512;

int s_nHolds = 0;  // Under the tree's lock.

void DrawEffects(EffectPass pass) {
    if (auto* effects = CEffect3DMgr::TryGet()) effects->Render(pass);
}

void Draw(const std::vector<IRenderable*>& queue) {
    for (IRenderable* renderable : queue) renderable->Render();
}

}  // namespace

// Waits for an Update or Render in progress on another thread. Holds are counted, so they may
// overlap.
CSceneMgr::Hold::Hold() {
    const auto lock = CSceneNode::LockTree();
    ++s_nHolds;
}

CSceneMgr::Hold::~Hold() {
    const auto lock = CSceneNode::LockTree();
    --s_nHolds;
}

void CSceneMgr::ReserveQueues() {
    for (auto& queue : m_queues) queue.reserve(kReservedEntries);
}

void CSceneMgr::AddRenderable(IRenderable& renderable) {
    // A damaged model can yield a key that no sort can place.
    if (std::isnan(renderable.m_fSortKey)) renderable.m_fSortKey = 0;
    m_queues.at(static_cast<size_t>(renderable.m_eQueue)).push_back(&renderable);
}

void CSceneMgr::Update() {
    const auto lock = CSceneNode::LockTree();
    if (s_nHolds == 0) m_root.UpdateTransform();
}

void CSceneMgr::ApplyLights() const {
    // Unused slots are switched off, or last frame's lights would go on shining; lights beyond
    // kMaxLights are ignored.
    for (int i = 0; i < CDevice::kMaxLights; ++i) {
        if (static_cast<size_t>(i) < m_lights.size()) m_lights[i]->Apply(i);
        else CRenderSysD3D::Get().SetLight(i, nullptr);
    }
}

void CSceneMgr::Render() {
    // Kept to the end, so other threads cannot unlink nodes while the queues hold bare pointers.
    const auto lock = CSceneNode::LockTree();
    if (!m_bDrawEnabled || s_nHolds > 0) return;

    CRenderSysD3D& renderer = CRenderSysD3D::Get();
    renderer.SetTextureAddress(EngineTextureAddress::Wrap);
    m_lights.clear();
    for (auto& queue : m_queues) queue.clear();
    m_root.SubmitTree();
    ApplyLights();

    auto& [opaque, alphaTested, blended, last] = m_queues;
    const auto nearer = [](const IRenderable* a, const IRenderable* b) { return a->m_fSortKey < b->m_fSortKey; };
    std::sort(alphaTested.begin(), alphaTested.end(), nearer);
    // Sorting through reverse iterators puts the farthest first: keys 1, 9, 4 become 9, 4, 1.
    std::sort(blended.rbegin(), blended.rend(), nearer);

    Draw(opaque);
    Draw(alphaTested);
    renderer.SetBlendMode(kBlendAlpha);
    renderer.SetAlphaTest(EngineCompareFunc::Always);
    DrawEffects(EffectPass::BeforeBlended);
    // ApplyRenderStates does not set addressing, so Wrap is set again in case the effects changed
    // it.
    renderer.SetTextureAddress(EngineTextureAddress::Wrap);
    Draw(blended);
    DrawEffects(EffectPass::AfterBlended);
    Draw(last);
}
