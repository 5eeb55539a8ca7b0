/*
 * Runs emitters in a pool of its own, step by step and without drawing, and checks position,
 * colour, size and life against numbers worked out from the template. A test fills the builder;
 * Start turns it into an effect kind, leaves the builder empty for the next one and creates an
 * instance. Dead emitters leave the pool's list, so its length tells what is still alive.
 */
#include <set>

#include "sample/effects/EffectBuilder.h"
#include "support/SceneFixture.h"
#include "system/effect/EffectHandle.h"
#include "system/effect/EffectPool.h"

namespace {

class EmitterTest : public testing::Test {
protected:
    void Start(const EffectPlacement& placement = {}) {
        EffectInstance instance;
        instance.SetTransform(placement);
        instance.owner = &m_owner;
        // The pool gets a bare pointer, so the kinds are kept until the fixture goes; m_pool,
        // declared last, is destroyed before them.
        m_kinds.push_back(std::make_unique<EffectKind>(std::exchange(m_effect, {}).Write()));
        m_pool.Create(m_kinds.back().get(), instance);
    }
    // Clears the pool first, so that the emitter at index 0 is the new one.
    const EffectEmitter& StartAlone(const EmitterBuilder& emitter, const EffectPlacement& placement = {}) {
        m_pool.ReleaseAll();
        m_effect.AddRoot(emitter);
        Start(placement);
        return *m_pool.GetEmitters()[0];
    }
    void Step(int steps = 1) {
        while (steps-- > 0) m_pool.Step();
    }
    size_t Live() const { return m_pool.GetEmitters().size(); }
    Vec3 PositionOf(size_t index) const { return m_pool.GetEmitters()[index]->GetWorldMatrix().Position(); }

    CEffectBuilder m_effect;
    CEffectHandle m_owner;
    std::vector<std::unique_ptr<EffectKind>> m_kinds;
    CEffectPool m_pool;
};

TEST_F(EmitterTest, ValuesAfterFourStepsAreThoseWorkedOutByHand) {
    // Points run from 0 to 480 across a life and from 462 at the minimum up to 0 at the maximum,
    // so this track is at its middle value after four of eight steps.
    const EmitterTrack rising{2, {{{0, 462}, {480, 0}}}, 0, 2};
    EmitterBuilder emitter(8);
    EmitterTemplate& t = emitter.record;
    t.velocity = {1, 0, 0};
    t.fallSpeed = 0.5f;
    t.fallAcceleration = 0.25f;
    t.size = {2, 5, 9};
    t.alphaFade = 30;
    // A factor counts half its distance from 1: a speed of 2 gives 1 + 1 / 2 = 1.5. Below 1 it
    // divides, so the scale of 0.25 after one step gives 6 / (1 + 0.75 / 2) = 6 / 1.375.
    t.tracks.speed = {2, {{{0, 0}, {480, 0}}}, 0, 2};  // 1.5 throughout.
    t.tracks.scale[0] = rising;
    t.tracks.alpha = {2, rising.points, 50, 250};
    t.tracks.color1[0] = {2, rising.points, 0, 600};  // 300 keeps only its low byte.
    t.tracks.color2[2] = {3, {{{0, 462}, {120, 0}, {360, 462}}}, 0, 100};
    t.tracks.spin[2] = {0, {}, 22.5f, 22.5f};
    const EffectEmitter& live = StartAlone(emitter, {{10, 0, 0}, {0, 90, 0}, {3, 1, 1}});

    EXPECT_FALSE(live.IsShown());
    Step(1);
    EXPECT_EQ(AlphaOf(live.GetColor1()), 0);
    EXPECT_NEAR(live.GetFacingSize(), 6 / 1.375f, 0.001f);
    Step(3);
    // The quarter turn points x along -z: 4 steps * 1.5 * scale 3 = 18. The fall speeds up before
    // each move: 0.75 + 1 + 1.25 + 1.5 = 4.5.
    EXPECT_TRUE(IsNear(PositionOf(0), {10, -4.5f, -18}));
    EXPECT_EQ(live.GetColor1(), Argb(70, 44, 255, 255));
    EXPECT_EQ(live.GetColor2(), Argb(70, 0, 0, 50));
    EXPECT_NEAR(live.GetFacingSize(), 6, 0.001f);
    EXPECT_NEAR(live.GetRoll(), kPi / 2, 0.001f);
    Step(4);
    EXPECT_EQ(Live(), 0u);
}

TEST_F(EmitterTest, TheRecordsFieldsLieWhereTheEditorPutsThem) {
    Bytes file(105376 + 3 * 260 + 36);
    const auto put = [&](size_t at, auto value) { std::memcpy(&file[at], &value, sizeof value); };
    // Records are 2248 bytes long from 32772 on. The root count is at 104708; index 1 at 104712
    // picks the second record, and its delay is at 104840.
    constexpr size_t kSecond = 32772 + 2248;
    put(0, 3), put(104708, 1), put(104712, 1), put(104840, 7), put(105372, 3), put(105376 + 780 + 4, 9.0f);
    put(kSecond + 36, 12), put(kSecond + 284 + 4, 77), put(kSecond + 608, 0.5f),
        put(kSecond + 684 + 16 * 76 + 72, 4.0f);
    put(kSecond + 1996, 6.0f), put(kSecond + 2036, 3), put(kSecond + 2072, 8.0f);

    const EffectKind kind(file);
    ASSERT_EQ(kind.roots.size(), 1u);
    const EmitterTemplate& t = kind.roots[0].node->emitter;
    EXPECT_EQ(std::tuple(kind.roots[0].delay, t.model.rate, t.frames.textures[1], t.deflection.stepMask),
              std::tuple(7, 12, 77, 3));
    EXPECT_EQ(std::tuple(t.frames.scroll.y, t.tracks.scale[2].maximum, t.cone.maximum, t.deflection.limit.z,
                         kind.preview.position.y),
              std::tuple(0.5f, 4.0f, 6.0f, 8.0f, 9.0f));

    // A file that ends before the root table gives an empty kind, while a 33 in one of the places
    // below is refused.
    EXPECT_TRUE(EffectKind(ByteView(file).first(40000)).roots.empty());
    for (const size_t at : {104708, 104712, 104968}) {
        Bytes damaged = file;
        damaged[at] = 33;
        EXPECT_THROW(EffectKind{damaged}, CBadInput) << at;
    }
}

TEST_F(EmitterTest, LivesLoopAndVary) {
    const EffectEmitter& looping = StartAlone(EmitterBuilder(-5));
    // A negative life loops. The count starts over at 6 instead of reaching 1, which makes a round
    // of five steps.
    for (const int life : {5, 4, 3, 2, 6, 5}) {
        Step();
        EXPECT_EQ(looping.GetLife(), life);
    }
    EmitterBuilder varied = EmitterBuilder(10).Copies(2000);
    varied.record.lifeVariance = 20;
    StartAlone(varied);
    std::set<int> lives;
    for (const EffectEmitter* emitter : m_pool.GetEmitters()) lives.insert(emitter->GetLife());
    // A life of 10 with a variance of 20 stays within 2 to 18; the 2000 copies are there to hit
    // both ends.
    EXPECT_EQ(std::pair(*lives.begin(), *lives.rbegin()), std::pair(2, 18));
}

TEST_F(EmitterTest, SteeringRulesBendThePath) {
    const struct {
        const char* name;
        void (*set)(EmitterTemplate&);
        Vec3 after3;
    } cases[] = {
        {"straight", [](EmitterTemplate&) {}, {4, 0, 6}},
        {"turning",
         [](EmitterTemplate& t) {
             // Turned before each move, the flight goes 2 along +x, -z and -x, which adds up to -2
             // in z.
             t.tracks.turn[1] = {0, {}, 90, 90};
         },
         {4, 0, -2}},
        {"deflected once",
         [](EmitterTemplate& t) {
             t.deflection = {100, 1, 255, {0, 120, 0}, {0, 120, 0}, {0, 90, 0}};
         },
         {10, 0, 0}},
        {"slowed time", [](EmitterTemplate& t) { t.timeScaleOn = 1, t.timeScale = 0.5f; }, {4, 0, 3}},
        {"simple",
         [](EmitterTemplate& t) { t.flags = EmitterFlag::kSimple, t.tracks.turn[1].minimum = 90; },
         {4, 0, 6}},
        {"homing",
         [](EmitterTemplate& t) {
             // Two steps straight on reach (4, 0, 4); the third heads for the origin and takes 2 /
             // sqrt(2) = 1.414 off both x and z.
             t.homing = {HomingMode::Turn, 0, 0, 2, 0};
         },
         {2.586f, 0, 2.586f}},
    };
    for (const auto& c : cases) {
        EmitterBuilder emitter = EmitterBuilder(10).At({4, 0, 0}).Fly({0, 0, 2});
        c.set(emitter.record);
        StartAlone(emitter);
        Step(3);
        EXPECT_TRUE(IsNear(PositionOf(0), c.after3)) << c.name;
    }
}

TEST_F(EmitterTest, FramesAndModelTimeAdvanceAndHold) {
    EmitterBuilder emitter = EmitterBuilder(100).Model(0, 1).Texture(4).Texture(7);
    emitter.record.frames.stepsPerFrame = 2;
    emitter.record.model = {10, 0, 10, 20, 0, false};
    const EffectEmitter& live = StartAlone(emitter);
    Step(2);
    EXPECT_EQ(std::pair(live.GetTextureRow(), live.GetModelTime()), std::pair(4, 10.5f));
    Step(1);
    EXPECT_EQ(live.GetTextureRow(), 7);
    Step(60);
    EXPECT_EQ(std::pair(live.GetTextureRow(), live.GetModelTime()), std::pair(7, 20.0f));
}

TEST_F(EmitterTest, ChildrenAreSpawnedByTheirMode) {
    const struct {
        SpawnMode spawn;
        AttachMode attach;
        std::vector<float> xs;
    } cases[] = {
        {SpawnMode::AtStart, AttachMode::Instance, {1}},    {SpawnMode::AtDeath, AttachMode::Instance, {7}},
        {SpawnMode::AtStep, AttachMode::Instance, {3}},     {SpawnMode::Periodic, AttachMode::Instance, {1, 1, 4, 7}},
        {SpawnMode::AtDeath, AttachMode::ParentMatrix, {}}, {SpawnMode::AtStart, AttachMode::ParentPosition, {}},
    };
    for (const auto& c : cases) {
        m_pool.ReleaseAll();
        EmitterBuilder child = EmitterBuilder(50).Every(3);
        child.record.child.spawn = c.spawn;
        child.record.child.attach = c.attach;
        m_effect.AddChild(m_effect.AddRoot(EmitterBuilder(7).Fly({1, 0, 0})), child);
        Start();
        // The parent moves 1 a step and dies in the seventh, so an x tells the step in which a
        // child was spawned. Children tied to the parent's matrix or position end with it, which
        // leaves their lists empty.
        Step(7);
        std::vector<float> xs;
        for (size_t i = 0; i < Live(); ++i) xs.push_back(PositionOf(i).x);
        EXPECT_EQ(xs, c.xs);
    }
}

TEST_F(EmitterTest, AChildDoesNotFollowWhoeverTakesItsDeadParentsRecord) {
    EmitterBuilder child(50);
    child.record.child.attach = AttachMode::ParentPosition;
    m_effect.AddChild(m_effect.AddRoot(EmitterBuilder(3).Fly({1, 0, 0})), child);
    // Stepped between the two, this one spawns into the parent's record in the step in which the parent dies.
    m_effect.AddChild(m_effect.AddRoot(EmitterBuilder(3).At({100, 0, 0})), EmitterBuilder(50).AtParentsDeath());
    Start();
    Step(2);
    EXPECT_TRUE(IsNear(PositionOf(2), {2, 0, 0}));
    Step(2);
    EXPECT_EQ(Live(), 1u);
}

TEST_F(EmitterTest, ATemplateThatSpawnsItselfCannotHangAStep) {
    const int self = m_effect.AddRoot(EmitterBuilder(1));
    // The emitter lives one step and leads to another of its own template, yet the step must
    // return with nothing left alive.
    m_effect.Link(self, self);
    Start();
    Step();
    EXPECT_TRUE(m_pool.IsOwnerIdle(m_owner));
}

TEST_F(EmitterTest, AFullPoolDropsEmittersAndRecovers) {
    StartAlone(EmitterBuilder(2).Copies(INT32_MAX));
    m_effect.AddRoot(EmitterBuilder(9));
    Start();
    // The second effect found the pool full and added nothing; once the copies are dead, the same
    // effect gets its place.
    EXPECT_EQ(Live(), 2048u);
    Step(2);
    m_effect.AddRoot(EmitterBuilder(9));
    Start();
    EXPECT_EQ(Live(), 1u);
}

}  // namespace
