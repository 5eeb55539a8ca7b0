#include "state/play/MatchShowEffects.h"

#include "base/Geometry.h"
#include "state/play/MatchItems.h"

namespace {

/// The self items' effects stand with the dancers' own item effects, at the scale of the stage.
constexpr float kSelfItemScale = 20;
constexpr Vec3 kChest{0, 35, 0}, kFeet{0, 1, 0}, kOverHead{0, 78, 0};

constexpr EffectPlacement kMarkSpot{{-90, 333, 0}, {90, 0, 0}, {50, 50, 50}};
constexpr std::array<EffectPlacement, 2> kUprightLights{{
    {{-490, -400, 0}, {0, 0, 0}, {70, 70, 70}},
    {{-130, -400, 0}, {0, 0, 0}, {70, 70, 70}},
}};
constexpr std::array<EffectPlacement, 2> kTiltedLights{{
    {{220, -500, 0}, {90, 0, 0}, {100, 210, 150}},
    {{-250, -500, 0}, {90, 0, -1.2f}, {100, 210, 150}},
}};

}  // namespace

EffectCamera ShowEffect::UprightCamera() {
    // The effects are placed in the plane of depth 0, which the eye stands back from as the other overlays' do: seen
    // from within that plane, nothing would lie between the near and far planes.
    return {Matrix::LookAt({0, 0, -1000}, {0, 0, 0}, {0, 1, 0}),
            Matrix::Perspective(kScreenWidth, kScreenHeight, 800, 1200)};
}

EffectCamera ShowEffect::TiltedCamera() {
    return {Matrix::LookAt({-25, -300, 1700}, {-25, 0, -1000}, {0, 1, 0}),
            Matrix::Perspective(kScreenWidth, kScreenHeight, 1056, 3300)};
}

std::optional<std::array<int, 2>> ShowEffect::SelfItemKinds(uint8_t item) {
    switch (item) {
    case MatchItem::kShield: return std::array{47, 50};
    case MatchItem::kPassOn: return std::array{48, 48};
    case MatchItem::kSendBack: return std::array{49, 49};
    case MatchItem::kOwnBoard: return std::array{46, 46};
    default: return std::nullopt;
    }
}

std::array<EffectPlacement, 2> ShowEffect::SelfItemSpots(NoteDirection direction) {
    const Vec3 scale{kSelfItemScale, kSelfItemScale, kSelfItemScale};
    const EffectPlacement body{kChest, {}, scale};
    return {body, {direction == NoteDirection::Tilted ? kOverHead : kFeet, {}, scale}};
}

void CMatchShowEffects::PlaySelfItem(uint8_t item, NoteDirection direction, const Vec3& dancer) {
    Stop();
    const std::optional<std::array<int, 2>> kinds = ShowEffect::SelfItemKinds(item);
    if (!kinds) return;
    m_followed = ShowEffect::SelfItemSpots(direction);
    for (size_t i = 0; i < kinds->size(); ++i) m_handles[i].Play((*kinds)[i]);
    Follow(dancer);
}

void CMatchShowEffects::Follow(const Vec3& dancer) {
    if (!m_followed) return;
    for (size_t i = 0; i < m_followed->size(); ++i) {
        const EffectPlacement& spot = (*m_followed)[i];
        m_handles[i].SetTransform(dancer + spot.position, spot.rotation, spot.scale);
    }
}

void CMatchShowEffects::PlayShowTime(NoteDirection direction, bool plainPlayMode) {
    const bool tilted = direction == NoteDirection::Tilted;
    const EffectCamera upright = ShowEffect::UprightCamera();
    CEffectHandle& mark = m_handles.back();
    if (!tilted) {
        mark.Stop();
        mark.Play(kShowTimeMark, EffectClass::Always, EffectPass::Overlay, &upright);
        mark.SetTransform(kMarkSpot.position, kMarkSpot.rotation, kMarkSpot.scale);
    }
    Stop();
    if (!plainPlayMode) return;
    const EffectCamera camera = tilted ? ShowEffect::TiltedCamera() : upright;
    const std::array<EffectPlacement, 2>& lights = tilted ? kTiltedLights : kUprightLights;
    for (size_t i = 0; i < lights.size(); ++i) {
        m_handles[i].Play(kShowTimeLight, EffectClass::Always, EffectPass::Overlay, &camera);
        m_handles[i].SetTransform(lights[i].position, lights[i].rotation, lights[i].scale);
    }
}

namespace {

/// A handle that has nothing to stop is left alone, so that the results may stop the handles every frame.
void StopIfPlayed(CEffectHandle& handle) {
    if (handle.GetKind() >= 0) handle.Stop();
}

}  // namespace

void CMatchShowEffects::Stop() {
    m_followed.reset();
    for (size_t i = 0; i < ShowEffect::kHandleCount; ++i) StopIfPlayed(m_handles[i]);
}

void CMatchShowEffects::StopAll() {
    Stop();
    StopIfPlayed(m_handles.back());
}
