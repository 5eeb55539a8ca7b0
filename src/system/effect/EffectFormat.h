#pragma once

#include <array>
#include <cstdint>

#include "base/Math.h"

// The records of an ".eft" file. All of it is inline, so that tools can write the format without the engine.
// Times are in steps of 20 ms.

namespace Eft {
constexpr size_t kEditorDataSize = 32768;
constexpr size_t kTemplateCount = 32;
constexpr size_t kTemplateSize = 2248;
constexpr size_t kLinkTablePadding = 144;
constexpr size_t kTextureNameSize = 260;
constexpr int kFirstVersionWithPreview = 3;
}  // namespace Eft

/// A value over an emitter's life, as it was drawn in a graph: x runs across the life, y from 1 at the top to 0.
struct EmitterTrack {
    static constexpr float kWidth = 480;
    static constexpr float kHeight = 462;

    int32_t pointCount = 0;
    std::array<Vec2, 8> points{};
    float minimum = 0;
    float maximum = 0;
};

namespace EmitterFlag {
constexpr uint32_t kCurve = 1 << 0;         ///< Tracks follow all their points.
constexpr uint32_t kStraightLine = 1 << 1;  ///< Tracks but the alpha run from their first point to their second.
constexpr uint32_t kSimple = 1 << 2;        ///< The same, with no turning, attachment or children.
constexpr uint32_t kRing = 1 << 3;
constexpr uint32_t kFaceCamera = 1 << 16;
constexpr uint32_t kModel = 1 << 17;
constexpr uint32_t kInvisible = 1 << 18;
constexpr uint32_t kLoop = 1 << 19;
}  // namespace EmitterFlag

enum class EmitterBlend : int32_t { Additive, Alpha, OpaqueLit };
enum class SpawnMode : int32_t { AtStart, AtDeath, AtStep, Periodic };
enum class AttachMode : int32_t { Instance, ParentMatrix, ParentPosition, ParentRotation };
enum class HomingMode : int32_t { Off, Turn, Move, Blend };

struct TextureRect {
    float left = 0, top = 0, right = 1, bottom = 1;
};

/// What live emitters are made from. Switches are 32 bits wide, as in the file.
struct EmitterTemplate {
    static constexpr int kMaxFrames = 16;
    static constexpr int32_t kDeflectNever = -1;
    static constexpr int32_t kDeflectOnce = 1;

    uint32_t flags = 0;
    EmitterBlend blend = EmitterBlend::Additive;
    int32_t spawnCount = 0;
    int32_t life = 0;  ///< Negative: loops, and lasts 1 - life.
    int32_t lifeVariance = 0;
    int32_t randomDelay = 0;

    Vec3 position;
    Vec3 velocity;
    Vec3 rotation;  ///< Radians; every other angle is in degrees.
    Vec3 size{1, 1, 1};
    int32_t spreadX = 0;
    int32_t spreadY = 0;
    float speedVariance = 0;
    Vec3 rotationVariance;
    Vec3 sizeVariance;  ///< A negative y or z takes the factor of x.
    float depthOffset = 0;
    float fallSpeed = 0;
    float fallAcceleration = 0;
    float timeScale = 0;
    int32_t timeScaleOn = 0;
    int32_t alphaFade = 0;

    struct Tracks {
        EmitterTrack speed, alpha;
        std::array<EmitterTrack, 3> color1, color2, turn, spin, scale;
    } tracks;
    struct Cone {
        Vec3 spread;
        float minimum = 0, maximum = 0;
    } cone;
    struct Deflection {
        int32_t chance = 0, mode = 0, stepMask = 0;
        Vec3 minimum, maximum, limit;
    } deflection;
    struct Homing {
        HomingMode mode = HomingMode::Off;
        int32_t period = 0, chance = 0, startStep = 0;
        float extraSpeed = 0;
    } homing;
    struct Ring {
        int32_t segments = 0;
        float bottomRadius = 0, topRadius = 0, height = 0;
    } ring;
    struct Model {
        float time = 0;
        int32_t row = 0, firstFrame = 0, lastFrame = 0, rate = 0, loops = 0;
    } model;
    struct Frames {
        int32_t loop = 0, stepsPerFrame = 0, counter = 0, count = 0, current = 0;
        std::array<int32_t, kMaxFrames> textures{};
        std::array<TextureRect, kMaxFrames> rects{};
        Vec2 scroll;
    } frames;
    /// How the template behaves when another emitter spawns it.
    struct AsChild {
        SpawnMode spawn = SpawnMode::AtStart;
        AttachMode attach = AttachMode::Instance;
        int32_t inheritPosition = 0, inheritVelocity = 0, takeAlpha = 0;
        float step = 0;  ///< Or the period.
        Vec3 velocityTurn;
        int32_t useParentRotation = 0, atParentWorldPosition = 0;
    } child;

    bool Loops() const { return life < 0 || (flags & EmitterFlag::kLoop); }

    /// Calls `at(offset, field)` for every field of the record that is read.
    template <class Self, class Visit>
    static void Fields(Self& t, Visit at) {
        at(4, t.flags), at(8, t.blend), at(20, t.model), at(48, t.spawnCount), at(56, t.life), at(64, t.randomDelay);
        at(68, t.spreadX), at(72, t.spreadY), at(76, t.depthOffset);
        at(80, t.velocity), at(92, t.position), at(104, t.rotation), at(128, t.size);
        at(216, t.child.spawn), at(220, t.child.attach), at(224, t.child.inheritPosition);
        at(228, t.child.inheritVelocity), at(232, t.child.takeAlpha), at(236, t.child.step);
        at(240, t.child.velocityTurn), at(256, t.child.useParentRotation), at(260, t.child.atParentWorldPosition);
        at(264, t.frames), at(684, t.tracks), at(1976, t.lifeVariance), at(1980, t.cone), at(2000, t.speedVariance);
        at(2004, t.rotationVariance), at(2016, t.sizeVariance), at(2028, t.deflection);
        at(2108, t.homing.mode), at(2112, t.homing.period), at(2116, t.homing.chance), at(2124, t.homing.extraSpeed);
        at(2156, t.fallSpeed), at(2160, t.fallAcceleration);
        at(2172, t.ring.segments), at(2176, t.ring.bottomRadius), at(2180, t.ring.topRadius);
        at(2184, t.homing.startStep), at(2188, t.ring.height);
        at(2224, t.alphaFade), at(2228, t.timeScale), at(2232, t.timeScaleOn);
    }
};

/// Which templates start the effect, and which spawn which.
struct EmitterLinkTable {
    using Column = std::array<int32_t, Eft::kTemplateCount>;

    int32_t rootCount = 0;
    Column roots{};
    Column rootDelays{};
    int32_t linkCount = 0;
    Column parents{};
    Column children{};
};

// These are copied to and from the file whole.
static_assert(sizeof(EmitterTemplate::Model) == 24 && sizeof(EmitterTemplate::Frames) == 348);
static_assert(sizeof(EmitterTemplate::Tracks) == 1292 && sizeof(EmitterTemplate::Cone) == 20);
static_assert(sizeof(EmitterTemplate::Deflection) == 48 && sizeof(EmitterLinkTable) == 520);
