#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <mutex>

#include "base/Singleton.h"
#include "platform/RenderState.h"
#include "system/effect/EffectTypes.h"

class CEffectHandle;
class CEffectPainter;
class CEffectPool;
struct EffectKind;

/// The particle effects: it loads every kind at start-up, steps the running ones every 20 ms and draws them pass by
/// pass. Owners go through a CEffectHandle. Any thread may load, start, move and release effects; the rest is the main
/// thread's.
class CEffect3DMgr : public CSingleton<CEffect3DMgr> {
public:
    CEffect3DMgr();
    ~CEffect3DMgr();

    /// Also reloads, which drops whatever is running. Leaves the effect pack selected.
    void LoadAll();
    /// Before the renderer goes.
    void ReleaseSharedResources();

    void Update();
    /// Leaves the renderer in its default states. `group` counts only in EffectPass::ModelView.
    void Render(EffectPass pass, const void* group = nullptr);
    /// How the effects' textures are addressed: Wrap unless a screen says otherwise.
    void SetTextureAddress(EngineTextureAddress address) { m_eAddress = address; }

    /// Handles are not told: each keeps its kind until it is stopped.
    void ReleaseAllInstances();
    /// Kind 1, placed as the last file read says.
    void PlayPreview();

private:
    friend class CEffectHandle;

    int CreateInstance(int kind, const EffectPlacement& placement, const CEffectHandle* owner, EffectPass pass,
                       const EffectCamera* camera, const void* group);
    void ReleaseInstance(const CEffectHandle& owner);
    void OrphanInstances(const CEffectHandle& owner);
    void SetInstanceTransform(int index, const CEffectHandle& owner, const EffectPlacement& placement);
    void SetInstanceViewport(int index, const CEffectHandle& owner, const Rect& rect);
    bool IsOwnerIdle(const CEffectHandle& owner) const;

    mutable std::mutex m_mutex;
    std::array<std::shared_ptr<const EffectKind>, kEffectKindCount> m_kinds;
    std::unique_ptr<CEffectPool> m_pPool;
    std::unique_ptr<CEffectPainter> m_pPainter;
    EffectPlacement m_preview;
    uint32_t m_nLastStep = 0;
    std::atomic<EngineTextureAddress> m_eAddress = EngineTextureAddress::Wrap;
};
