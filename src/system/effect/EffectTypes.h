#pragma once

#include "base/Math.h"

#include <cstdint>

/// Which of the player's settings an effect obeys.
enum class EffectClass { Player = 0, Scene = 1, Always = 2 };

/// When in the frame an effect is drawn.
enum class EffectPass : uint8_t {
    AfterScene = 0,
    BeforeBlended = 1,  ///< Inside the scene, before its translucent objects.
    Overlay = 2,        ///< On top of the screen.
    ModelView = 3,      ///< In the interface's view of the model that is the effect's group.
    AfterBlended = 4,   ///< Inside the scene, after its translucent objects.
    AllModelViews = 5,  ///< In every such view, if the effect has a group at all.
};

/// For an effect that is not drawn with the camera of its pass.
struct EffectCamera {
    Matrix view;
    Matrix projection;
};

struct EffectPlacement {
    Vec3 position{0, 0, 0};
    Vec3 rotation{0, 0, 0};  ///< Degrees: pitch, yaw, roll.
    Vec3 scale{1, 1, 1};
};

inline constexpr int kEffectKindCount = 643;
