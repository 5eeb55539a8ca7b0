/*
 * Runs effects out of two arrays that are never resized, so pointers into them stay good. Create
 * copies an instance and spawns its root emitters; Step walks the live emitters, which spawn
 * children through SpawnChildEmitters, and frees the dead. Each instance counts its live emitters
 * and is reclaimed once it has none. Freed entries stay as nulls until the walk ends, which keeps
 * its indices and the order of age intact.
 */
#include "system/effect/EffectPool.h"

#include <algorithm>

namespace {

// Children are stepped in the walk that spawns them, so without a limit a template that spawns itself and dies at once
// would never let a step end.
constexpr size_t kLongestWalk = 2 * CEffectPool::kEmitterCount;

}  // namespace

CEffectPool::CEffectPool() : m_instances(kInstanceCount), m_emitters(kEmitterCount) {
    m_usedInstances.reserve(kInstanceCount);
    // SpawnEmitters stops at this size, so the list is not reallocated during a walk.
    m_live.reserve(kLongestWalk);
    for (EffectEmitter& emitter : m_emitters) m_freeEmitters.push_back(&emitter);
    // Filled from the end, since instances are taken from the back: index 0 goes out first.
    for (size_t i = kInstanceCount; i-- > 0;) m_freeInstances.push_back(&m_instances[i]);
}

int CEffectPool::Create(const EffectKind* kind, const EffectInstance& instance) {
    if (m_freeInstances.empty()) return 0;
    EffectInstance& record = *m_freeInstances.back();
    m_freeInstances.pop_back();
    m_usedInstances.push_back(&record);
    // Copied before spawning, as the emitters are tied to this record and counted in it. The count
    // must come in as 0. If nothing spawns, the next reclaim takes the record back.
    record = instance;
    if (kind) {
        for (const EffectKind::Root& root : kind->roots) SpawnEmitters(record, *root.node, root.delay, nullptr);
    }
    return static_cast<int>(&record - m_instances.data());
}

void CEffectPool::SpawnEmitters(EffectInstance& instance, const EffectKind::Node& node, int delay,
                                const EffectEmitter* parent) {
    const EmitterTemplate& t = node.emitter;
    if (t.blend < EmitterBlend::Additive || t.blend > EmitterBlend::OpaqueLit) return;
    // An emitter that does not loop may have children that do, and an orphaned instance has no
    // handle left to end them.
    if (instance.orphaned && t.Loops()) return;

    for (int i = 0; i < t.spawnCount && !m_freeEmitters.empty() && m_live.size() < kLongestWalk; ++i) {
        EffectEmitter& emitter = *m_freeEmitters.back();
        m_freeEmitters.pop_back();
        m_live.push_back(&emitter);
        ++instance.liveEmitters;
        emitter.InitFromTemplate(node, instance, delay);
        if (parent) emitter.InheritFromParent(*parent);
    }
}

void CEffectPool::SpawnChildEmitters(const EffectKind::Node& child, const EffectEmitter& parent) {
    // Step frees a parent only after the parent's own step returns, so the instance cannot have
    // been reclaimed yet.
    SpawnEmitters(parent.GetInstance(), child, 0, &parent);
}

EffectInstance* CEffectPool::Find(int index, const CEffectHandle& owner) {
    if (index < 0 || static_cast<size_t>(index) >= kInstanceCount) return nullptr;
    return m_instances[index].owner == &owner ? &m_instances[index] : nullptr;
}

bool CEffectPool::IsOwnerIdle(const CEffectHandle& owner) const {
    // An owner may have several instances, as playing another kind leaves the earlier one running.
    return std::none_of(m_usedInstances.begin(), m_usedInstances.end(), [&](const EffectInstance* instance) {
        return instance->owner == &owner && instance->liveEmitters > 0;
    });
}

void CEffectPool::Free(EffectEmitter*& entry) {
    entry->Kill();
    --entry->GetInstance().liveEmitters;
    m_freeEmitters.push_back(std::exchange(entry, nullptr));
}

// Not to be called during Step's walk: it reads each entry, and some may be null there.
template <class Doomed>
void CEffectPool::FreeIf(Doomed doomed) {
    for (EffectEmitter*& entry : m_live) {
        if (doomed(*entry)) Free(entry);
    }
    std::erase(m_live, nullptr);
    ReclaimInstances();
}

void CEffectPool::ReclaimInstances() {
    // This also fills the free list, which works because erase_if calls it just once for each
    // element. Clearing the owner makes an old index fail in Find.
    std::erase_if(m_usedInstances, [this](EffectInstance* instance) {
        if (instance->liveEmitters > 0) return false;
        instance->owner = nullptr;
        m_freeInstances.push_back(instance);
        return true;
    });
}

void CEffectPool::Release(const CEffectHandle& owner) {
    if (IsOwnerIdle(owner)) return;
    FreeIf([&](const EffectEmitter& emitter) { return emitter.GetInstance().owner == &owner; });
}

void CEffectPool::Orphan(const CEffectHandle& owner) {
    bool found = false;
    for (EffectInstance* instance : m_usedInstances) {
        if (instance->owner != &owner) continue;
        // Cleared because the address may later belong to a new handle, which must not find this
        // instance.
        instance->owner = nullptr;
        found = instance->orphaned = true;
    }
    if (!found) return;
    FreeIf(
        [](const EffectEmitter& emitter) { return emitter.GetInstance().orphaned && emitter.GetTemplate().Loops(); });
}

void CEffectPool::ReleaseAll() {
    FreeIf([](const EffectEmitter&) { return true; });
    // Puts index 0 at the back again, as the constructor does.
    std::sort(m_freeInstances.begin(), m_freeInstances.end(), std::greater());
}

void CEffectPool::Step() {
    // The size must be read again each time round, because the list grows as emitters spawn.
    for (size_t i = 0; i < m_live.size(); ++i) {
        m_live[i]->Step(*this);
        if (m_live[i]->IsDead()) Free(m_live[i]);
    }
    std::erase(m_live, nullptr);
    ReclaimInstances();
}
