/*
 * Ties an owner to the effects it starts, by an instance index and the handle's own address.
 * PlayAt stores the index, and later calls pass both, so that an index whose instance has gone to
 * another owner can be told apart. The kind bars a restart until Stop clears it. The placement is
 * kept here and sent on after each change, so it can be set before anything plays.
 */
#include "system/effect/EffectHandle.h"

#include "system/config/ClientConfig.h"
#include "system/effect/Effect3DMgr.h"

namespace {

bool IsSwitchedOn(EffectClass displayClass) {
    if (displayClass == EffectClass::Player) return CClientConfig::Get().GetPlayerEffect();
    if (displayClass == EffectClass::Scene) return CClientConfig::Get().GetSceneEffect();
    return true;
}

/// The effect system, if this handle can have anything running in it.
CEffect3DMgr* SystemOf(int instance) {
    return instance < 0 ? nullptr : CEffect3DMgr::TryGet();
}

}  // namespace

CEffectHandle::~CEffectHandle() {
    if (auto* effects = SystemOf(m_nInstance)) effects->OrphanInstances(*this);
}

void CEffectHandle::Play(int kind, EffectClass displayClass, EffectPass pass, const EffectCamera* camera,
                         const void* group) {
    PlayAt(kind, m_placement, displayClass, pass, camera, group);
}

void CEffectHandle::PlayAt(int kind, const EffectPlacement& placement, EffectClass displayClass, EffectPass pass,
                           const EffectCamera* camera, const void* group) {
    // A class that is switched off returns before any change, so an owner that calls each frame
    // gets its effect once the option is turned on.
    if (kind == m_nKind || !IsSwitchedOn(displayClass)) return;
    m_bStopped = false;
    if (kind < 0 || kind >= kEffectKindCount) return;
    m_nKind = kind;
    if (auto* effects = CEffect3DMgr::TryGet()) {
        m_nInstance = effects->CreateInstance(kind, placement, this, pass, camera, group);
    }
}

void CEffectHandle::Stop() {
    if (auto* effects = SystemOf(m_nInstance)) effects->ReleaseInstance(*this);
    m_placement = {};
    m_nKind = -1;
    m_bStopped = true;
}

bool CEffectHandle::IsFinished() const {
    const auto* effects = SystemOf(m_nInstance);
    return !effects || (!m_bStopped && effects->IsOwnerIdle(*this));
}

void CEffectHandle::SetTransform(const Vec3& position, const Vec3& rotation, const Vec3& scale) {
    const auto wrap = [](float degrees) { return degrees > 360 ? 0 : degrees; };
    // Taken from the old placement before the next line replaces it. A step of 20 from 350 gives
    // 370, which wraps to 0 and not to 10; exactly 360 stays.
    const Vec3 spun = m_placement.rotation + m_spinStep;
    m_placement = {position, m_bSpinning ? Vec3{wrap(spun.x), wrap(spun.y), wrap(spun.z)} : rotation, scale};
    PassOnPlacement();
}

void CEffectHandle::SetRotation(const Vec3& rotation) {
    m_placement.rotation = rotation;
    PassOnPlacement();
}

void CEffectHandle::SetSpin(const Vec3& step) {
    m_bSpinning = true;
    m_spinStep = step;
}

void CEffectHandle::SetViewportRect(const Rect& rect) {
    if (auto* effects = SystemOf(m_nInstance)) effects->SetInstanceViewport(m_nInstance, *this, rect);
}

// Reaches the latest instance alone, as PlayAt overwrites the index.
void CEffectHandle::PassOnPlacement() const {
    if (auto* effects = SystemOf(m_nInstance)) effects->SetInstanceTransform(m_nInstance, *this, m_placement);
}
