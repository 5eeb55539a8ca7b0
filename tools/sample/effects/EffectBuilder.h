#pragma once

#include "base/Bytes.h"
#include "base/Geometry.h"
#include "system/effect/EffectFormat.h"
#include "system/effect/EffectTypes.h"

/// Up to eight (life fraction, value) points, from fraction 0 to 1.
using LifeCurve = std::vector<Vec2>;

/// Fills in an emitter template. It starts as one white, additive quad of size 1 that holds still. Times are in steps
/// of 20 ms and angles in degrees; for what has no setter, write `record`.
struct EmitterBuilder {
    explicit EmitterBuilder(int life);
    /// Shows nothing; it only carries children.
    static EmitterBuilder Source(int life);

    EmitterBuilder& Loop();
    EmitterBuilder& Copies(int count);
    /// A row of the texture list.
    EmitterBuilder& Texture(int row);
    EmitterBuilder& Blend(EmitterBlend blend);

    EmitterBuilder& FaceCamera(float size, float variance = 0);
    /// A quad that lies on the floor.
    EmitterBuilder& Flat(float size);
    /// A wall round the y axis that stands on y = 0.
    EmitterBuilder& Ring(float bottomRadius, float topRadius, float height, int segments = 24);
    /// A row of the model list.
    EmitterBuilder& Model(int row, float size);

    EmitterBuilder& Tint(Color from, Color to);
    EmitterBuilder& Tint(Color color) { return Tint(color, color); }
    /// 0 to 1.
    EmitterBuilder& Alpha(const LifeCurve& curve);
    /// Factors above 0.
    EmitterBuilder& Grow(const LifeCurve& curve);
    EmitterBuilder& Speed(const LifeCurve& curve);
    /// Degrees a step, about x, y and z.
    EmitterBuilder& Spin(const Vec3& degrees);

    EmitterBuilder& At(const Vec3& position);
    /// Starts in any direction from its position, this far off.
    EmitterBuilder& Scatter(float nearest, float farthest);
    /// Units a step, within `spread` degrees.
    EmitterBuilder& Fly(const Vec3& velocity, int spread = 0, float speedVariance = 0);
    EmitterBuilder& Gravity(float acceleration);

    // As a child. Both start it where its parent is.
    EmitterBuilder& Every(int steps);
    EmitterBuilder& AtParentsDeath();

    EmitterTemplate record;
};

/// Makes an ".eft" file. Each Add gives the template's index.
class CEffectBuilder {
public:
    int AddRoot(const EmitterBuilder& emitter, int delay = 0);
    int AddChild(int parent, const EmitterBuilder& emitter);
    void Link(int parent, int child);
    void SetPreview(const EffectPlacement& preview) { m_preview = preview; }

    Bytes Write() const;

private:
    int Add(const EmitterBuilder& emitter);

    std::vector<EmitterTemplate> m_templates;
    EmitterLinkTable m_links;
    EffectPlacement m_preview;
};
