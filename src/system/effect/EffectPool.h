#pragma once

#include <span>
#include <vector>

#include "system/effect/EffectEmitter.h"

/// The running effects and their emitters, in pools of fixed size. It neither draws nor locks nor knows the time.
class CEffectPool final : private IEmitterSpawner {
public:
    static constexpr size_t kInstanceCount = 256;
    static constexpr size_t kEmitterCount = 2048;

    CEffectPool();

    /// Gives the instance's index; with none free nothing starts, and the index is 0. `kind` outlives the instance.
    int Create(const EffectKind* kind, const EffectInstance& instance);
    /// Null unless that instance is running for that owner.
    EffectInstance* Find(int index, const CEffectHandle& owner);
    bool IsOwnerIdle(const CEffectHandle& owner) const;
    void Release(const CEffectHandle& owner);
    /// Ends the owner's looping emitters and leaves the others to themselves.
    void Orphan(const CEffectHandle& owner);
    void ReleaseAll();

    void Step();
    /// Oldest first.
    std::span<EffectEmitter* const> GetEmitters() const { return m_live; }

private:
    void SpawnEmitters(EffectInstance& instance, const EffectKind::Node& node, int delay, const EffectEmitter* parent);
    void SpawnChildEmitters(const EffectKind::Node& child, const EffectEmitter& parent) override;
    void Free(EffectEmitter*& entry);
    template <class Doomed>
    void FreeIf(Doomed doomed);
    void ReclaimInstances();

    std::vector<EffectInstance> m_instances;
    std::vector<EffectInstance*> m_freeInstances;
    std::vector<EffectInstance*> m_usedInstances;
    std::vector<EffectEmitter> m_emitters;
    std::vector<EffectEmitter*> m_freeEmitters;
    std::vector<EffectEmitter*> m_live;  ///< Holds nulls for the dead only during a walk.
};
