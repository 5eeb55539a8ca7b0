// Starts the effects of an avatar's items and keeps them on its bones.

#include "avatar/Avatar.h"
#include "avatar/BoneNames.h"
#include "avatar/HeldKeys.h"
#include "data/partner/TeamBadge.h"

// Takes the code only if the item has an effect in this very slot. Otherwise the slot keeps the
// code it had.
bool CAvatar::AssignEffectSlot(int32_t code, size_t slot) {
    const ItemEffect* effect = FindItemEffect(code);
    if (!effect || slot >= effect->slots.size() || !effect->slots[slot]) return false;
    m_effectCodes[slot] = code;
    return true;
}

void CAvatar::StartItemEffect(bool inUiView, size_t slot, bool propBone) {
    if (slot >= m_effectCodes.size()) return;
    m_bInUiView = inUiView;
    m_bPropBone = propBone;
    // The two view flags are stored before this return because PlaceEffect reads them later for
    // every slot.
    if (m_effectCodes[slot] == 0 && inUiView && !propBone) return;

    const IRenderable* group = inUiView ? this : nullptr;
    if (const ItemEffect* effect = FindItemEffect(m_effectCodes[slot])) {
        const EffectPass pass = inUiView ? EffectPass::ModelView : EffectPass::AfterBlended;
        for (const EffectStart& start : effect->starts) {
            // A start with a closed guard is skipped before Stop, so whatever its handle is
            // playing goes on.
            if (!IsGuardOpen(start.guard)) continue;
            CEffectHandle& handle = m_effectHandles[start.handle];
            handle.Stop();
            // With no kind to play, the handle has just been stopped and stays silent.
            const std::optional<int> kind = inUiView && start.uiKind ? start.uiKind : start.kind;
            if (kind) handle.Play(*kind, EffectClass::Always, pass, nullptr, group);
        }
    }
    // This does not depend on the slot asked for, so starting any slot that gets this far also
    // plays the badge again.
    if (const int32_t badge = m_effectCodes[EffectSlot::kBadge]) {
        PlayTeamBadge(m_effectHandles[EffectSlot::kBadgeHandle], badge, inUiView, group);
    }
}

void CAvatar::StartItemEffects(bool inUiView) {
    // A badge that is running would otherwise stay in the pass that it was started in.
    StopItemEffects();
    for (size_t slot = 0; slot < m_effectCodes.size(); ++slot) StartItemEffect(inUiView, slot);
}

// An item may run two effects from one slot. For the wings, this stops the handle with the slot's
// own number and handle 21.
void CAvatar::StopSlotEffect(size_t slot) {
    m_effectHandles[slot].Stop();
    if (const auto second = SecondEffectHandle(slot)) m_effectHandles[*second].Stop();
}

void CAvatar::StopItemEffects() {
    for (CEffectHandle& handle : m_effectHandles) handle.Stop();
}

void CAvatar::ResetItemEffects() {
    StopItemEffects();
    // With the codes gone, UpdateItemEffects has nothing left to place.
    m_effectCodes = {};
}

void CAvatar::UpdateItemEffects() {
    for (size_t slot = 0; slot < m_effectCodes.size(); ++slot) {
        const ItemEffect* effect = m_effectCodes[slot] ? FindItemEffect(m_effectCodes[slot]) : nullptr;
        if (!effect) continue;
        // The spot is copied on purpose: steer changes it, and the table behind it is shared by
        // all avatars. What must last until the next update goes into m_steering.
        for (EffectSpot spot : effect->spots) {
            if (spot.steer) {
                const ArrowKeys keys{IsKeyHeld(kKeyUp), IsKeyHeld(kKeyLeft), IsKeyHeld(kKeyRight), IsKeyHeld(kKeyDown)};
                spot.steer(spot, m_steering, keys);
            }
            PlaceEffect(spot);
        }
    }

    if (m_effectCodes[EffectSlot::kBadge] == 0) return;
    if (const Bone* spine = FindBone(BoneName::kSpine)) {
        PlaceTeamBadge(m_effectHandles[EffectSlot::kBadgeHandle], GetPosition(), spine->world.Position(), m_bInUiView);
    }
}

void CAvatar::PlaceEffect(const EffectSpot& spot) {
    CAvatar* carrier = spot.onWings ? m_pWingModel : this;
    if (!carrier || !IsGuardOpen(spot.guard)) return;
    // A spot without a prop point stays on its usual bone even while the item is swung.
    const BonePoint& point = m_bPropBone && spot.withProp ? *spot.withProp : spot.point;
    const Bone* bone = carrier->FindBone(point.bone);
    if (!bone) return;
    const Vec3 scale = m_bInUiView && spot.uiScale ? *spot.uiScale : spot.scale;
    // The offset is in the bone's own space, so the effect moves round with the bone, while the
    // rotation is handed on without the bone's.
    m_effectHandles[spot.handle].SetTransform(TransformCoord(point.offset, bone->world), spot.rotation, scale);
}
