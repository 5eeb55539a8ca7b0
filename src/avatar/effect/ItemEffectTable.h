#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "avatar/AvatarSlots.h"
#include "base/Math.h"

// Which items have an effect, which kind it is and where on the body it sits. Fixed data; any thread.

struct ArrowKeys {
    bool up = false, left = false, right = false, down = false;
};

/// What an avatar remembers of the arrow keys, for the effects that turn with them.
struct EffectSteering {
    float arrowEffectYaw = 0;  ///< Degrees.
    Vec3 tailEffectOffset{-25, -26, 7};
};

struct EffectStart {
    size_t handle;
    std::optional<int> kind = {};      ///< None only stops the handle.
    std::optional<int> uiKind = {};    ///< In a UI view, if it differs.
    std::optional<size_t> guard = {};  ///< The effect slot that must hold a code.
};

struct BonePoint {
    std::string_view bone;
    Vec3 offset = {};
};

struct EffectSpot {
    size_t handle;
    BonePoint point;
    Vec3 scale;
    Vec3 rotation = {};  ///< Degrees, whichever way the bone points.
    /// Adapts a copy of the spot to this frame's keys.
    void (*steer)(EffectSpot&, EffectSteering&, ArrowKeys) = nullptr;
    std::optional<BonePoint> withProp = {};  ///< While the item is swung as a prop.
    std::optional<Vec3> uiScale = {};
    std::optional<size_t> guard = {};  ///< The effect slot that must hold a code.
    bool onWings = false;              ///< The bone is the wing model's.
};

struct ItemEffect {
    std::bitset<PartSlot::kCount> slots;  ///< Those in which wearing the item brings the effect.
    std::vector<EffectStart> starts;
    std::vector<EffectSpot> spots;
};

/// Null for an item without an effect.
const ItemEffect* FindItemEffect(int32_t code);
/// For the part slots whose items may have two effects.
std::optional<size_t> SecondEffectHandle(size_t slot);
