/*
 * Runs the particle effects behind one mutex. LoadAll fills a table of kinds, CreateInstance
 * starts a kind in the pool, Update steps the pool by the clock and Render draws the emitters of
 * one pass. Loading builds its new painter and table aside and swaps them in under the lock, so a
 * frame sees either the old set or the new one.
 */
#include "system/effect/Effect3DMgr.h"

#include <algorithm>
#include <map>

#include "platform/Desktop.h"
#include "system/InstanceMgr.h"
#include "system/effect/EffectFiles.h"
#include "system/effect/EffectPainter.h"
#include "system/effect/EffectPool.h"
#include "system/files/Pack.h"
#include "system/render/RenderSysD3D.h"

namespace {

constexpr uint32_t kStepMs = 20;
// Catching up on more than half a second would only cause the next stall.
constexpr uint32_t kMaxStepsPerFrame = 25;
constexpr int kPreviewKind = 1;

// Null for a missing or malformed file. LoadAll keeps the null as well, so a bad file is not tried
// again for the other kinds that name it.
std::shared_ptr<const EffectKind> LoadEftFile(const std::string& name) {
    const auto bytes = ReadPackFile(name);
    if (!bytes) {
        ShowSystemMessage("error", "Load Eft File Failed!");
        return nullptr;
    }
    try {
        return std::make_shared<EffectKind>(*bytes);
    } catch (const CBadInput& error) {
        LogError("CEffect3DMgr::LoadEftFile", "%s: %s", name, error.what());
        return nullptr;
    }
}

// In ModelView a null `group` picks the instances that were created without one.
bool IsDrawnIn(const EffectInstance& instance, EffectPass pass, const void* group) {
    if (instance.pass != pass) return false;
    if (pass == EffectPass::ModelView) return instance.group == group;
    return pass != EffectPass::AllModelViews || instance.group != nullptr;
}

}  // namespace

CEffect3DMgr::CEffect3DMgr()
    : m_pPool(std::make_unique<CEffectPool>()), m_pPainter(std::make_unique<CEffectPainter>()) {}

CEffect3DMgr::~CEffect3DMgr() = default;

// Files are read, and old models deleted, outside the lock: a frame must not wait for the one, and the other takes the
// scene's lock, under which this one is taken.
void CEffect3DMgr::LoadAll() {
    SelectPack(kEffectPack);
    auto painter = std::make_unique<CEffectPainter>();
    decltype(m_kinds) kinds;
    EffectPlacement preview;
    // If this fails no file is read, but the swaps below still take place, so the old kinds are
    // dropped too.
    if (painter->LoadSharedResources()) {
        std::map<std::string, std::shared_ptr<const EffectKind>> files;
        for (int kind = 0; kind < kEffectKindCount; ++kind) {
            const std::string name = EffectFileName(kind);
            if (name.empty()) continue;
            // Kinds 60 to 64 all name burst.eft, for example; it is parsed once and they share the
            // result.
            if (!files.contains(name)) files[name] = LoadEftFile(name);
            kinds[kind] = files[name];
            // The highest kind that loaded wins, even if its file was read for a lower one.
            if (kinds[kind]) preview = kinds[kind]->preview;
        }
    }

    const std::lock_guard lock(m_mutex);
    // Emitters point into the kinds, so they go before the table is swapped. The old painter and
    // kinds end up in the locals, which are destroyed after the lock.
    m_pPool->ReleaseAll();
    m_pPainter.swap(painter);
    m_kinds.swap(kinds);
    m_preview = preview;
    // The time spent loading must not be caught up on as steps.
    m_nLastStep = LocalTime().Now();
}

void CEffect3DMgr::ReleaseSharedResources() {
    // A fresh painter takes the old one's place, so Render never finds a null pointer.
    auto painter = std::make_unique<CEffectPainter>();
    const std::lock_guard lock(m_mutex);
    m_pPainter.swap(painter);
}

// What is left over from the steps is dropped, so effects run slow at frame rates that do not divide them.
void CEffect3DMgr::Update() {
    const std::lock_guard lock(m_mutex);
    const uint32_t now = LocalTime().Now();
    // After 47 ms this gives 2 steps, after 3000 ms 25 instead of 150. The unsigned difference
    // also holds when the clock wraps around.
    const uint32_t steps = std::min((now - m_nLastStep) / kStepMs, kMaxStepsPerFrame);
    // The time of the last step stays as it is, so short frames add up: at 16 ms a frame, every
    // second one steps.
    if (steps == 0) return;
    for (uint32_t i = 0; i < steps; ++i) m_pPool->Step();
    m_nLastStep = now;
}

void CEffect3DMgr::Render(EffectPass pass, const void* group) {
    const std::lock_guard lock(m_mutex);
    CRenderSysD3D& renderer = CRenderSysD3D::Get();
    const Matrix world = renderer.GetDevice().World();
    renderer.SetTextureAddress(m_eAddress);
    renderer.SetZState(true, true);
    const CViewScope scene;
    for (const EffectEmitter* emitter : m_pPool->GetEmitters()) {
        if (IsDrawnIn(emitter->GetInstance(), pass, group)) m_pPainter->Draw(*emitter, scene);
    }
    renderer.SetWorldMatrix(world);
    renderer.GetDefaultBlock().Apply();
}

int CEffect3DMgr::CreateInstance(int kind, const EffectPlacement& placement, const CEffectHandle* owner,
                                 EffectPass pass, const EffectCamera* camera, const void* group) {
    EffectInstance instance;
    instance.SetTransform(placement);
    instance.owner = owner;
    instance.pass = pass;
    instance.group = group;
    if (camera) instance.camera = *camera;

    const std::lock_guard lock(m_mutex);
    // A number outside the table throws std::out_of_range; a kind without a loaded file is passed
    // on as null.
    return m_pPool->Create(m_kinds.at(kind).get(), instance);
}

void CEffect3DMgr::PlayPreview() {
    CreateInstance(kPreviewKind, m_preview, nullptr, EffectPass::AfterScene, nullptr, nullptr);
}

void CEffect3DMgr::ReleaseInstance(const CEffectHandle& owner) {
    const std::lock_guard lock(m_mutex);
    m_pPool->Release(owner);
}

void CEffect3DMgr::OrphanInstances(const CEffectHandle& owner) {
    const std::lock_guard lock(m_mutex);
    m_pPool->Orphan(owner);
}

void CEffect3DMgr::ReleaseAllInstances() {
    const std::lock_guard lock(m_mutex);
    m_pPool->ReleaseAll();
}

void CEffect3DMgr::SetInstanceTransform(int index, const CEffectHandle& owner, const EffectPlacement& placement) {
    const std::lock_guard lock(m_mutex);
    // Handles are not told when their instance goes, so a null here just makes the call do
    // nothing.
    if (EffectInstance* instance = m_pPool->Find(index, owner)) instance->SetTransform(placement);
}

void CEffect3DMgr::SetInstanceViewport(int index, const CEffectHandle& owner, const Rect& rect) {
    const std::lock_guard lock(m_mutex);
    if (EffectInstance* instance = m_pPool->Find(index, owner)) instance->viewport = rect;
}

bool CEffect3DMgr::IsOwnerIdle(const CEffectHandle& owner) const {
    const std::lock_guard lock(m_mutex);
    return m_pPool->IsOwnerIdle(owner);
}
