/*
 * Draws the textures of the effects from formulas, builds a turning gem as their one model, and
 * puts all of it into the effect pack with the two lists that number them. Each formula gives the
 * opacity at one point, and the table of textures pairs it with a name and a size. Effects refer
 * to textures and models by row, so the order of the rows matters.
 */
#include "sample/effects/EffectResources.h"

#include <algorithm>

#include "sample/Installation.h"
#include "sample/model/MeshBuilder.h"
#include "sample/model/MotionBuilder.h"
#include "sample/model/TextureWriter.h"
#include "system/effect/EffectFiles.h"

namespace {

// Each texture is an opacity over the square from -1 to 1, with y up.

float Ramp(float value, float from, float to) {
    // A smooth step that also runs downwards when `from` is the larger: Ramp(0.85, 1, 0.7) has t =
    // 0.5 and gives 0.5. The two ends must differ.
    const float t = std::clamp((value - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

float Bell(float distance, float width) {
    // 1 in the middle and about 0.37 at one width away.
    return std::exp(-distance * distance / (width * width));
}

float Angle(Vec2 p) {
    // With x first, the angle counts from straight up, so a star has a tip at the top.
    return std::atan2(p.x, p.y);
}

float Glow(Vec2 p) {
    // The ramp reaches 0 at radius 1, so the square's edge does not show.
    return Bell(Length(p), 0.42f) * Ramp(Length(p), 1, 0.7f);
}

float Sparkle(Vec2 p) {
    const float reach = Ramp(Length(p), 1, 0);
    const float width = 0.015f + 0.09f * reach;
    return (Bell(p.x, width) + Bell(p.y, width)) * std::sqrt(reach) + Bell(Length(p), 0.2f) + 0.3f * Glow(p);
}

float Star(Vec2 p) {
    // Folds the circle into one half of a point, 0 at the tip and 36 degrees at the notch. The
    // straight edge below then puts tips at radius 0.74 and notches at 0.37.
    const float angle = std::abs(std::remainder(Angle(p), 2 * kPi / 5));
    const float outside = Length(p) * std::sin(angle + 0.46f) - 0.33f;
    return Ramp(outside, 0.03f, -0.03f) + 0.5f * Glow(p);
}

float Heart(Vec2 p) {
    const float x = std::abs(p.x) * 1.45f;
    const float y = p.y * 1.55f + 0.3f - 0.62f * std::sqrt(x);
    return Ramp(Length(Vec2{x, y}), 1.05f, 0.93f) + 0.3f * Glow(p);
}

float Halo(Vec2 p) {
    const float off = Length(p) - 0.82f;
    return (0.8f * Bell(off, 0.03f) + 0.45f * Bell(off, off < 0 ? 0.25f : 0.08f)) * Ramp(Length(p), 1, 0.95f);
}

float Dial(Vec2 p) {
    const float radius = Length(p);
    // Whole multiples of the angle make the pattern meet itself where the angle jumps from pi to
    // -pi.
    const float dashes = Ramp(std::sin(Angle(p) * 8), -0.35f, -0.15f) * Ramp(std::abs(radius - 0.84f), 0.06f, 0.035f);
    const float petals = Bell(radius - 0.53f - 0.12f * std::cos(Angle(p) * 6), 0.022f);
    return dashes + 0.7f * petals + 0.6f * Bell(radius - 0.7f, 0.018f);
}

/// For one segment of a ring: bright at the foot, with a streak up the middle.
float Rays(Vec2 p) {
    const float height = (p.y + 1) / 2;
    return (0.55f * std::pow(1 - height, 3.0f) + 0.45f * Bell(p.x, 0.4f) * (1 - height)) * Ramp(height, 0.02f, 0.06f);
}

float Smoke(Vec2 p) {
    // The lumps shorten a radius by at most 12%, so the smoke ends by 0.88 / 0.88 = 1, inside the
    // square.
    const float lumps = 0.07f * std::sin(Angle(p) * 5) + 0.05f * std::sin(Angle(p) * 3 + 1);
    return Ramp(Length(p) * (1 + lumps), 0.88f, 0.25f) * (0.85f + 0.15f * std::sin(p.x * 7) * std::sin(p.y * 6 + 1));
}

float Note(Vec2 p) {
    const auto bar = [](float off, float half) { return Ramp(std::abs(off), half + 0.03f, half - 0.03f); };
    const float head = bar(Length(Vec2{(p.x + 0.2f) / 1.3f, p.y + 0.5f - 0.25f * p.x}), 0.25f);
    const float stem = bar(p.x - 0.07f, 0.055f) * bar(p.y - 0.15f, 0.63f);
    const float flag = bar(p.x - 0.3f, 0.25f) * bar(p.y - 0.72f + 0.75f * p.x, 0.12f);
    return head + stem + flag + 0.2f * Glow(p);
}

constexpr struct {
    const char* name;
    int size;
    float (*opacity)(Vec2);
} kTextures[] = {
    {"glow", 64, Glow},  {"sparkle", 64, Sparkle}, {"star", 64, Star},   {"heart", 64, Heart}, {"halo", 128, Halo},
    {"dial", 256, Dial}, {"rays", 32, Rays},       {"smoke", 64, Smoke}, {"note", 64, Note},
};
// Checks the number of rows only; their order has to follow the enum by hand.
static_assert(std::size(kTextures) == EffectTexture::kCount);

}  // namespace

void AddEffectResources(CInstallation& game) {
    const auto add = [&](std::string_view name, Bytes bytes) {
        game.AddToPack(std::string(kEffectPack), std::string(name), std::move(bytes));
    };
    std::string list;
    for (const auto& texture : kTextures) {
        list += Format("%d generic\\%s\r\n", &texture - kTextures, texture.name);
        add(Format("generic\\%s.tga", texture.name), WriteTexture(texture.size, texture.size, [&](Vec2 uv) {
                // Image v runs down and the formulas' y runs up: uv (0, 0) becomes (-1, 1).
                return ColorF{1, 1, 1, texture.opacity({2 * uv.x - 1, 1 - 2 * uv.y})}.Packed();
            }));
    }
    add(kEffectTextureList, ToBytes(list));

    const CSkeletonBuilder skeleton;
    // A phase of 1 is a full turn, the same pose as phase 0, so the motion can loop.
    const auto turn = [](float phase, auto bones) { bones[0].turn = Quat::RotationAxis({0, 1, 0}, 2 * kPi * phase); };
    // Six bands, one for each side of the gem, brighten from 0.35 to 0.95 and then jump back,
    // which makes the edges visible.
    const auto facets = [](Vec2 uv) { return (0.35f + 0.6f * std::fmod(uv.x * 6, 1.0f)) * (1 - 0.5f * uv.y); };
    add("xmesh\\facets.tga", WriteTexture(96, 16, [&](Vec2 uv) {
            return ColorF{facets(uv), facets(uv), facets(uv), 1}.Packed();
        }));
    add("xmesh\\gem.msh",
        CMeshBuilder().AddRigid(Shape::Lathe({{0, -0.6f}, {0.4f, 0}, {0, 0.6f}}, 6), {"facets.tga"}).Write());
    add("xmesh\\gem.hrc", skeleton.Write());
    add("xmesh\\gem.mot", CMotionBuilder::Bake(skeleton, 30, 4, turn).Write());
    // The row names only the stem that the .msh, .hrc and .mot files share.
    add(kEffectModelList, ToBytes("0 xmesh\\gem\r\n"));
}
