// The sample's effects. Most are played at a scale of about 20, at which a figure is a little over 3 units tall.

#include <map>

#include "sample/Installation.h"
#include "sample/Modules.h"
#include "sample/effects/EffectBuilder.h"
#include "sample/effects/EffectResources.h"
#include "system/effect/EffectFiles.h"

namespace {

using namespace EffectTexture;
using Emitter = EmitterBuilder;

// The bytes are alpha, red, green and blue, from the highest down.
constexpr Color kGold = 0xFFFFD060;
constexpr Color kRed = 0xFFFF4850;
constexpr Color kGreen = 0xFF50FF80;
constexpr Color kBlue = 0xFF48A0FF;
constexpr Color kPink = 0xFFFF70C0;
constexpr Color kViolet = 0xFFB070FF;
constexpr Color kIce = 0xFFA0F0FF;
// The combo levels and the angels index this by 0 to 4, so it needs at least five colours.
constexpr Color kRainbow[] = {kBlue, kGreen, kGold, kPink, kViolet};
// A small lift keeps flat quads from lying in the same plane as the floor and flickering against
// it.
constexpr Vec3 kAboveFloor{0, 0.02f, 0};

const LifeCurve kFadeOut{{0, 1}, {0.55f, 0.9f}, {1, 0}};
const LifeCurve kFadeInOut{{0, 0}, {0.2f, 1}, {0.6f, 0.9f}, {1, 0}};
// Used as a growth curve, so it stays above 0, as Grow requires.
const LifeCurve kTwinkle{{0, 0.4f}, {0.3f, 1}, {1, 0.4f}};
// Particles leave at 2.5 times their speed and end at 0.3 of it.
const LifeCurve kSlowDown{{0, 2.5f}, {0.35f, 0.8f}, {1, 0.3f}};

/// Lets `particle` stream out for as long as the effect plays.
void AddStream(CEffectBuilder& effect, int period, Emitter particle) {
    // The stream hangs on an invisible root that loops, and takes two templates. At period 6 the
    // root lives 300 steps, or 6 seconds, room for 50 particles before it starts over. `particle`
    // is a copy, so Every does not touch the caller's emitter.
    effect.AddChild(effect.AddRoot(Emitter::Source(period * 50).Loop()), particle.Every(period));
}

Emitter Pulse(int texture, Color color, float low, float high) {
    // The curve ends at the value it starts from, so the loop of 80 steps, 1.6 seconds, shows no
    // jump.
    return Emitter(80).Loop().Texture(texture).Tint(color).Alpha({{0, low}, {0.5f, high}, {1, low}});
}

Emitter Sparks(int texture, Color color, int count, float speed, float size) {
    Emitter sparks(45);
    // The variances of life and rotation have no setter, so they go into the record directly. They
    // keep the sparks from vanishing together and from all standing at the same angle.
    sparks.record.lifeVariance = 15;
    sparks.record.rotationVariance.z = 90;
    // A spread of 180 degrees sends sparks every way, whatever the direction of the velocity.
    // Gravity follows the speed: over 45 steps it adds up to half of `speed`, so fast and slow
    // sparks bend alike. Callers may chain further setters to replace these values.
    return sparks.Copies(count)
        .Texture(texture)
        .FaceCamera(size, 0.5f)
        .Tint(color)
        .Alpha(kFadeOut)
        .Fly({0, speed, 0}, 180, 0.4f)
        .Speed(kSlowDown)
        .Gravity(speed / 90)
        .Spin({0, 0, 3});
}

Emitter Flash(Color color, float size) {
    return Emitter(16).Texture(kGlow).FaceCamera(size).Tint(kWhite, color).Alpha(kFadeOut).Grow({{0, 0.4f}, {1, 1.3f}});
}

CEffectBuilder FloorRing(Color color) {
    CEffectBuilder effect;
    effect.AddRoot(Pulse(kGlow, color, 0.3f, 0.5f).Flat(2.4f).At(kAboveFloor));
    // The halo's bright line is at 0.82 of the half width, here 0.82 * 2.1 / 2 = 0.86, which is
    // the radius where the wall of rays stands.
    effect.AddRoot(Pulse(kHalo, color, 0.75f, 1).Flat(2.1f).At(kAboveFloor));
    // The dial and the rays turn in opposite directions, the dial twice as fast.
    effect.AddRoot(Pulse(kDial, color, 0.9f, 0.7f).Flat(1.7f).At(kAboveFloor).Spin({0, 1.2f, 0}));
    effect.AddRoot(Pulse(kRays, color, 0.35f, 0.6f).Ring(0.86f, 0.9f, 0.4f).Spin({0, -0.6f, 0}));
    return effect;
}

/// A column of light with waves along the floor and a fountain of stars; `strength` is 0 to 4.
CEffectBuilder Fanfare(Color color, int strength, float size = 1) {
    CEffectBuilder effect;
    // Whole division gives one wave for strengths 0 and 1, two for 2 and 3, and three for 4. They
    // start 8 steps, or 160 ms, apart.
    for (int wave = 0; wave <= strength / 2; ++wave) {
        effect.AddRoot(Emitter(30)
                           .Texture(kHalo)
                           .Flat(size)
                           .At(kAboveFloor)
                           .Tint(kWhite, color)
                           .Alpha(kFadeOut)
                           .Grow({{0, 0.6f}, {0.4f, 2.2f}, {1, 3}}),
                       wave * 8);
    }
    // Ring comes before Grow, so the column widens to 1.4 times without changing its height.
    effect.AddRoot(Emitter(45)
                       .Texture(kRays)
                       .Ring(0.45f * size, 0.7f * size, 2.6f * size)
                       .Tint(color)
                       .Alpha(kFadeInOut)
                       .Grow({{0, 0.6f}, {1, 1.4f}})
                       .Spin({0, 4, 0}));
    // The speed of 1 has no effect, as Fly and Gravity replace both values that Sparks derives
    // from it. What remains of Sparks is its look, its lives and its slowing down. Strength 0
    // throws 8 stars and strength 4 throws 24.
    effect.AddRoot(Sparks(kStar, color, 8 + 4 * strength, 1, 0.24f * size)
                       .Fly({0, 0.07f * size, 0}, 40, 0.5f)
                       .Gravity(0.0008f * size));
    effect.AddRoot(Sparks(kSparkle, kWhite, 8 + 3 * strength, 0.035f * size, 0.3f * size).At({0, 1.2f * size, 0}), 6);
    return effect;
}

CEffectBuilder Burst(Color color) {
    CEffectBuilder effect;
    // None of these roots loops, so a burst plays once and is over.
    effect.AddRoot(Flash(color, 1.8f));
    effect.AddRoot(Emitter(22).Texture(kHalo).FaceCamera(1).Tint(color).Alpha(kFadeOut).Grow(
        {{0, 0.3f}, {0.3f, 1.2f}, {1, 1.8f}}));
    effect.AddRoot(Sparks(kStar, color, 16, 0.024f, 0.17f));
    effect.AddRoot(Sparks(kSparkle, kWhite, 12, 0.018f, 0.24f));
    return effect;
}

CEffectBuilder Fireworks() {
    CEffectBuilder effect;
    for (int i = 0; i < 3; ++i) {
        // The three rockets come out pink, blue and gold, from indexes 3, 0 and 2.
        const Color color = kRainbow[(2 * i + 3) % std::size(kRainbow)];
        // One rocket leans to each side and the middle one goes straight up.
        const float lean = 0.025f * static_cast<float>(i - 1);
        // A rocket climbs 24 * 0.12 = 2.88 units before it dies. The next one starts 9 steps after
        // it, while it is still rising.
        const int rocket = effect.AddRoot(Emitter(24).Texture(kGlow).FaceCamera(0.3f).Fly({lean, 0.12f, 0}), i * 9);
        effect.AddChild(rocket,
                        Emitter(12).Every(1).Texture(kGlow).FaceCamera(0.2f).Tint(kGold).Alpha({{0, 0.8f}, {1, 0}}));
        // The flash and the sparks hang on the rocket's death, so they open where it ended, and a
        // change to its life or speed moves them along. With the trail, each rocket takes four
        // templates, twelve in all.
        effect.AddChild(rocket, Flash(color, 2).AtParentsDeath());
        effect.AddChild(rocket, Sparks(kSparkle, color, 40, 0.04f, 0.4f).AtParentsDeath());
    }
    return effect;
}

/// Shapes that appear round `centre`, one every `period` steps, and drift upwards.
CEffectBuilder Drift(int texture, Color color, float radius, float size, const Vec3& centre = {}, int period = 6) {
    CEffectBuilder effect;
    // The period sets the density: a shape lives 60 steps, so about 10 are in view at period 6 and
    // 30 at period 2. In that time one rises two thirds of `radius`.
    AddStream(effect, period,
              Emitter(60)
                  .Texture(texture)
                  .FaceCamera(size, 0.4f)
                  .At(centre)
                  .Scatter(radius / 4, radius / 2)
                  .Tint(color)
                  .Alpha(kFadeInOut)
                  .Grow(kTwinkle)
                  .Fly({0, radius / 90, 0}, 25));
    return effect;
}

/// A light that sheds sparks.
CEffectBuilder Wisp(Color color, float size) {
    CEffectBuilder effect;
    effect.AddRoot(Pulse(kGlow, color, 0.7f, 1).FaceCamera(size));
    effect.AddRoot(Pulse(kSparkle, kWhite, 1, 0.7f).FaceCamera(size * 0.8f).Spin({0, 0, 1}));
    // Speed and size of the sparks follow the size of the light, so a wisp keeps its proportions
    // at any size.
    AddStream(effect, 8, Sparks(kSparkle, color, 1, size / 90, size / 3));
    return effect;
}

/// For clothes. The stars are painted and not added, so that they show against white cloth too.
CEffectBuilder Glitter() {
    CEffectBuilder effect;
    effect.AddRoot(Pulse(kGlow, kViolet, 0.5f, 0.8f).FaceCamera(2.2f));
    AddStream(effect, 6,
              Emitter(50)
                  .Texture(kStar)
                  .Blend(EmitterBlend::Alpha)
                  .FaceCamera(0.8f, 0.3f)
                  .Scatter(0.4f, 1)
                  .Tint(kGold, kPink)
                  .Alpha(kFadeInOut)
                  .Grow(kTwinkle)
                  .Fly({0, 0.03f, 0}, 30)
                  .Spin({0, 0, 3}));
    return effect;
}

CEffectBuilder Lamp() {
    CEffectBuilder effect;
    // The glow brightens while the sparkle dims, and the other way round, so the lamp shimmers
    // without going dark.
    effect.AddRoot(Pulse(kGlow, kGold, 0.6f, 0.9f).FaceCamera(1));
    effect.AddRoot(Pulse(kSparkle, kWhite, 0.8f, 0.4f).FaceCamera(0.7f));
    return effect;
}

CEffectBuilder Beam() {
    CEffectBuilder effect;
    // The ring opens from 0.15 at the floor to 1.1 at a height of 9; the glow below marks its
    // foot.
    effect.AddRoot(Pulse(kRays, kIce, 0.3f, 0.55f).Ring(0.15f, 1.1f, 9, 12).Spin({0, 0.8f, 0}));
    effect.AddRoot(Pulse(kGlow, kIce, 0.7f, 1).FaceCamera(1));
    return effect;
}

Emitter Puff(int life, float size) {
    Emitter puff(life);
    // Turns each puff differently, since they all share one texture.
    puff.record.rotationVariance.z = 180;
    return puff.Texture(kSmoke)
        .Blend(EmitterBlend::Alpha)
        .FaceCamera(size, 0.3f)
        .Tint(kWhite, 0xFFD0D0E0)
        .Alpha(kFadeInOut)
        .Grow({{0, 0.6f}, {1, 1.5f}})
        .Spin({0, 0, 0.7f});
}

CEffectBuilder SmokePuff(float size) {
    CEffectBuilder effect;
    // The centre is size / 2 up and the scatter reaches no farther than that, so no puff starts
    // with its middle below y = 0.
    effect.AddRoot(Puff(45, size)
                       .Copies(14)
                       .At({0, size / 2, 0})
                       .Scatter(0.1f, size / 2)
                       .Fly({0, size / 90, 0}, 90)
                       .Speed(kSlowDown));
    return effect;
}

CEffectBuilder Cloud() {
    CEffectBuilder effect;
    // Puffs live 70 steps and come every 7, so about ten overlap and the cloud has no gaps.
    AddStream(effect, 7, Puff(70, 0.6f).Scatter(0.05f, 0.2f));
    return effect;
}

CEffectBuilder Shadow() {
    CEffectBuilder effect;
    // Black adds nothing in additive blending, so a shadow needs alpha blending. Equal low and
    // high values keep it steady.
    effect.AddRoot(Pulse(kSmoke, kBlack, 0.4f, 0.4f).Blend(EmitterBlend::Alpha).Flat(2.6f).At(kAboveFloor));
    return effect;
}

/// Hand trails restart it all the time, at scale 1.
CEffectBuilder HandSpark() {
    CEffectBuilder effect;
    // At scale 1 the sizes are in units of the scene: 5 here is as large as 0.25 in an effect
    // played at 20.
    effect.AddRoot(Emitter(18)
                       .Texture(kSparkle)
                       .FaceCamera(5, 0.5f)
                       .Tint(kWhite, kGold)
                       .Alpha(kFadeOut)
                       .Scatter(0.2f, 2)
                       .Gravity(0.02f));
    return effect;
}

CEffectBuilder Gem(Color color, float size) {
    // Starts from a finished effect and adds roots to it; the sparkles already in it keep their
    // indexes.
    CEffectBuilder effect = Drift(kSparkle, color, size * 1.5f, size / 2);
    Emitter gem = Emitter(100).Loop().Model(EffectModel::kGem, size).Tint(color);
    // Matches the 30 with which the gem's motion is baked in EffectResources.cpp; the two have to
    // change together.
    gem.record.model.lastFrame = 30;
    gem.record.model.loops = true;
    effect.AddRoot(gem);
    effect.AddRoot(Pulse(kGlow, color, 0.3f, 0.6f).FaceCamera(size * 2));
    return effect;
}

std::map<std::string, CEffectBuilder> MakeEffects() {
    // The keys are the file names in the pack. A name listed twice here would keep just its first
    // effect, without an error, whereas the loops below assign and would replace an entry.
    std::map<std::string, CEffectBuilder> effects = {
        {"yuanpan.eft", FloorRing(kGold)},
        {"yuanpan_r.eft", FloorRing(kRed)},
        {"yuanpan_g.eft", FloorRing(kGreen)},
        {"yuanpan_b.eft", FloorRing(kBlue)},
        {"light2.eft", Wisp(kViolet, 2)},
        {"finish_hb.eft", Fireworks()},
        {"finished.eft", Fanfare(kGold, 4, 6)},
        {"lovers.eft", Drift(kHeart, kPink, 1.2f, 0.4f, {0, 1.5f, 0})},
        {"body_star.eft", Drift(kStar, kGold, 1.1f, 0.3f)},
        {"kemuri.eft", SmokePuff(0.9f)},
        {"yanwu.eft", SmokePuff(1.6f)},
        {"vqpet.eft", Gem(kIce, 0.2f)},
        {"yinfu.eft", Drift(kNote, kIce, 0.8f, 0.35f)},
        {"jindouyun.eft", Cloud()},
        {"bangtoutang.eft", Drift(kStar, kPink, 0.5f, 0.25f)},
        {"shuiqing.eft", Drift(kHalo, kIce, 0.6f, 0.25f)},
        {"umb002.eft", Drift(kGlow, kBlue, 0.8f, 0.2f)},
        {"feiji001.eft", Cloud()},
        {"shouchi.eft", Wisp(kPink, 0.4f)},
        {"beam.eft", Beam()},
        {"marker.eft", Wisp(kGold, 0.35f)},
        {"burst.eft", Burst(kGold)},
        {"firework.eft", Fireworks()},
        {"lamp.eft", Lamp()},
        {"shadow.eft", Shadow()},
        {"heal.eft", Fanfare(kGreen, 0)},
        {"wisp.eft", Wisp(kIce, 2.5f)},
        {"hand_spark.eft", HandSpark()},
        {"glitter.eft", Glitter()},
        {"sparkle.eft", Drift(kSparkle, kGold, 0.6f, 0.35f)},
        {"show_light.eft", Beam()},
        {"show_mark.eft", Drift(kStar, kGold, 1, 0.3f)},
        // The self items of the item battle stream thickly round the dancer for their twenty seconds.
        {"item_auto.eft", Drift(kNote, kGreen, 1.6f, 0.5f, {}, 2)},
        {"item_shield.eft", Drift(kHalo, kIce, 1.6f, 0.6f, {}, 3)},
        {"item_shield_ring.eft", FloorRing(kIce)},
        {"item_passon.eft", Drift(kStar, kViolet, 1.6f, 0.5f, {}, 2)},
        {"item_sendback.eft", Drift(kStar, kRed, 1.6f, 0.5f, {}, 2)},
    };
    // Level 0 makes 100combo.eft, blue at strength 0, and level 4 makes 500combo.eft, violet at
    // strength 4.
    for (int level = 0; level < 5; ++level)
        effects[Format("%d00combo.eft", level + 1)] = Fanfare(kRainbow[level], level);
    // Three groups of five run through the same colours: small wisps, larger wisps, then gems.
    // Index 6, for example, is tianshi07.eft, a green wisp of size 0.8.
    for (int angel = 0; angel < 15; ++angel) {
        const Color color = kRainbow[angel % 5];
        effects[Format("tianshi%02d.eft", angel + 1)] =
            angel < 10 ? Wisp(color, angel < 5 ? 0.5f : 0.8f) : Gem(color, 0.4f);
    }
    return effects;
}

}  // namespace

void AddEffects(CInstallation& game) {
    AddEffectResources(game);
    // The effects are taken by plain reference because SetPreview changes them, and it has to come
    // before Write, which stores the preview in the file.
    for (auto& [name, effect] : MakeEffects()) {
        effect.SetPreview({.position = {0, 40, 0}, .scale = {20, 20, 20}});
        game.AddToPack(std::string(kEffectPack), name, effect.Write());
    }
}
