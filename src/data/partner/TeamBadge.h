#pragma once

#include <cstdint>

#include "base/Math.h"

class CEffectHandle;

// The effect that a partner card shows on its wearer. `inView` is for an avatar in a control rather than in a scene.

/// `card` is the item's code less 100984; anything but 2 to 14 plays nothing. In a view, the effect joins `group`.
void PlayTeamBadge(CEffectHandle& effect, int32_t card, bool inView, const void* group);
/// Each frame. `spine` is where the bone "Bip01_Spine" is.
void PlaceTeamBadge(CEffectHandle& effect, const Vec3& avatarPosition, const Vec3& spine, bool inView);
