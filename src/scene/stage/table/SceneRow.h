#pragma once

#include <string>
#include <vector>

#include "base/Format.h"
#include "scene/stage/table/LampPatterns.h"
#include "system/effect/EffectTypes.h"

// What a scene loads and how it moves, as plain data. The table is in headers so that the sample content can be made
// from it.

using TextureNames = std::vector<std::string>;

/// When a row of frames takes its first step.
enum class FlipStart { AtOnce, PeriodAfterLoad, PeriodAfterFirstFrame };

/// A prop's first material runs through these textures.
struct FlipRow {
    TextureNames frames = {};
    uint32_t periodMs = 0;
    FlipStart start = FlipStart::AtOnce;
    uint32_t delayMs = 0;   ///< Before the first period.
    std::string pack = {};  ///< If it is not the prop's.
};

enum class SlideKind {
    None,
    Steady,    ///< By `step` every `periodMs`, or every frame.
    Endless,   ///< The same, without starting again at 1.
    Sway,      ///< A sine whose angle grows by `step` every frame.
    Halves,    ///< Rests for `periodMs` before each half; moves two materials.
    Quarters,  ///< Backwards, resting for `periodMs` after each quarter.
    Bounce,
};
enum class SlideAxis { U, V };

/// A prop's texture slides over it.
struct SlideRow {
    SlideKind kind = SlideKind::None;
    SlideAxis axis = SlideAxis::V;
    float step = 0;
    uint32_t periodMs = 0;
    float gain = 1;  ///< What the offset is multiplied by.
};

enum class PropLink { Scene, Root, None, StageMatchOnly };
enum class PropBlend { None, AlphaAdd, Add, Skyline, Window };

struct PropRow {
    std::string pack;  ///< A whole path.
    std::string stem;  ///< Of its mesh, skeleton and motion.
    bool moves = false;
    Vec3 position = {};
    float scale = 1;
    float speed = 0;  ///< Of the motion; 0 leaves the usual one.
    bool lit = false;
    bool drifts = false;  ///< Passes by along x, in turn with its twin.
    PropLink link = PropLink::Scene;
    PropBlend blend = PropBlend::None;
    FlipRow flip = {};
    SlideRow slide = {};

    PropRow& Moving() { return moves = true, *this; }
    PropRow& At(const Vec3& to) { return position = to, *this; }
    PropRow& Linked(PropLink how) { return link = how, *this; }
    PropRow& Blended(PropBlend how) { return blend = how, *this; }
    PropRow& Flips(TextureNames frames, uint32_t periodMs, FlipStart start = FlipStart::AtOnce) {
        return flip = {std::move(frames), periodMs, start}, *this;
    }
    PropRow& Slides(SlideAxis axis, float step, uint32_t periodMs = 0, float gain = 1) {
        return slide = {SlideKind::Steady, axis, step, periodMs, gain}, *this;
    }
};

/// Props that together show a pattern, each with one of a few textures.
struct LampBoardRow {
    size_t firstProp;
    int lampCount;
    std::string pack;
    TextureNames textures;
    uint32_t periodMs;
    LampPattern pattern;
};

/// Additive billboards, whose picture is in the scene's own pack.
struct GlowRow {
    std::string picture = {};
    float size = 0;
    std::vector<Vec3> positions = {};
    FlipRow flip = {};
};

struct SceneEffectRow {
    int kind;
    EffectPlacement placement;
    EffectClass displayClass;
    EffectPass pass;
    uint32_t delayMs = 0;
};

enum class BackingKind { FirstMan, SecondMan, FirstWoman, SecondWoman, DiscJockey };

struct BackingDancerRow {
    BackingKind kind;
    Vec3 position;
    float yaw;
};

/// Which CMapObject a scene has.
enum class MapObjectKind { Plain, Light, Neon, Ballroom, Sequence, NodeFollow, SunFlare, Furniture };

struct SceneRow {
    std::string pack;
    bool hasWalkMask = false;
    bool blendsMotions = false;
    MapObjectKind controller = MapObjectKind::Light;
    std::string folder;  ///< Of the props that are added next.
    /// A pot's entry has no stem: the house data chooses its model.
    std::vector<PropRow> props;
    std::vector<LampBoardRow> lampBoards;
    GlowRow glow;
    std::vector<SceneEffectRow> effects;
    std::vector<BackingDancerRow> dancers;

    std::string PropPack(std::string_view name) const {
        return Format("Datas\\scene\\Mapobj\\%s%s%s.bin", folder, folder.empty() ? "" : "\\", name);
    }
    /// The result lasts until the next prop is added.
    PropRow& Prop(std::string_view packName, std::string_view stem) {
        return props.emplace_back(PropRow{PropPack(packName), std::string(stem)});
    }
    PropRow& Prop(std::string_view stem) { return Prop(stem, stem); }
    void StillProps(std::initializer_list<std::string_view> stems) {
        for (const std::string_view stem : stems) Prop(stem);
    }
    void MovingProps(std::initializer_list<std::string_view> stems) {
        for (const std::string_view stem : stems) Prop(stem).Moving();
    }
    /// Numbered from 1.
    void MovingProps(std::string_view pattern, int count) {
        for (int i = 1; i <= count; ++i) Prop(Format(pattern, i)).Moving();
    }
    void Pots(std::initializer_list<Vec3> positions) {
        for (const Vec3& position : positions) props.emplace_back().position = position;
    }

    /// One effect at each of the positions.
    void Effects(int kind, EffectClass displayClass, EffectPass pass, float scale,
                 std::initializer_list<Vec3> positions, const Vec3& rotation = {}) {
        for (const Vec3& at : positions) {
            effects.push_back({kind, {at, rotation, {scale, scale, scale}}, displayClass, pass});
        }
    }
    /// Those that the player can turn off.
    void SceneEffects(int kind, float scale, std::initializer_list<Vec3> positions, const Vec3& rotation = {}) {
        Effects(kind, EffectClass::Scene, EffectPass::BeforeBlended, scale, positions, rotation);
    }
    void FixedEffects(int kind, float scale, std::initializer_list<Vec3> positions, const Vec3& rotation = {}) {
        Effects(kind, EffectClass::Always, EffectPass::AfterScene, scale, positions, rotation);
    }
};

namespace SceneRows {

inline TextureNames Numbered(std::string_view pattern, int first, int last) {
    TextureNames names;
    for (int i = first; i <= last; ++i) names.push_back(Format(pattern, i));
    return names;
}

inline TextureNames Joined(std::initializer_list<TextureNames> lists) {
    TextureNames names;
    for (const TextureNames& list : lists) names.insert(names.end(), list.begin(), list.end());
    return names;
}

/// The last frame stays until `steps` have passed.
inline TextureNames Held(TextureNames names, size_t steps) {
    const std::string last = names.back();
    names.resize(steps, last);
    return names;
}

constexpr FlipStart kAfterLoad = FlipStart::PeriodAfterLoad;
constexpr FlipStart kAfterFirstFrame = FlipStart::PeriodAfterFirstFrame;

}  // namespace SceneRows
