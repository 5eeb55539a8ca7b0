#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "system/config/ClientConfig.h"
#include "system/effect/EffectHandle.h"

/// The effects that a match shows around the own player's show: a self item of the item battle, or the own ShowTime
/// dance. Four handles take turns for both; a fifth marks the ShowTime dance's start where the board stands upright.
namespace ShowEffect {
constexpr size_t kHandleCount = 4;
/// The effect kinds of a self item on the first two handles, or none for a kind that is no self item.
std::optional<std::array<int, 2>> SelfItemKinds(uint8_t item);
/// Where a self item's two effects stand from the own dancer: the body's at the chest, the other at the feet, or over
/// the head where the tilted board lies over the feet.
std::array<EffectPlacement, 2> SelfItemSpots(NoteDirection direction);
/// The ShowTime dance's effects are drawn over the screen, seen from these: one over an upright board, and one from
/// behind and below that sees its lights lie along a tilted board.
EffectCamera UprightCamera();
EffectCamera TiltedCamera();
}  // namespace ShowEffect

class CMatchShowEffects {
public:
    static constexpr int kShowTimeLight = 39, kShowTimeMark = 45;

    /// The four handles show the self item `item` around the own dancer, at `dancer`, until they are stopped.
    void PlaySelfItem(uint8_t item, NoteDirection direction, const Vec3& dancer);
    /// The own ShowTime dance has begun; only a board of the plain play mode has lights beneath it.
    void PlayShowTime(NoteDirection direction, bool plainPlayMode);
    /// A frame: a self item's effects keep with the own dancer.
    void Follow(const Vec3& dancer);
    /// The four handles.
    void Stop();
    /// The four and the fifth.
    void StopAll();

    const CEffectHandle& Handle(size_t index) const { return index < kHandles ? m_handles[index] : m_handles.back(); }
    /// The fifth.
    const CEffectHandle& Mark() const { return m_handles.back(); }

private:
    static constexpr size_t kHandles = ShowEffect::kHandleCount + 1;

    std::array<CEffectHandle, kHandles> m_handles;
    /// Of the self item that the handles show, while they follow the own dancer.
    std::optional<std::array<EffectPlacement, 2>> m_followed;
};
