/*
 * Carries one emitter through its life. InitFromTemplate fills the record with randomly varied
 * values, then InheritFromParent adds what a spawned child takes over, and Step moves it on by one
 * tick. Once the delays have run out, a step evaluates the template's tracks at the current age,
 * moves the emitter and builds its world matrix; in the full modes it also spawns children through
 * the IEmitterSpawner. Records are reused, so a child compares its parent's serial before it reads
 * from the parent.
 */
#include "system/effect/EffectEmitter.h"

#include <algorithm>

#include "base/Random.h"
#include "system/effect/EffectMath.h"
#include "system/render/SceneMath.h"

// Draws come from a generator that others share, so their number and order matter.

namespace {

constexpr uint32_t kFullModes = EmitterFlag::kCurve | EmitterFlag::kStraightLine;
constexpr float Vec3::*kAxes[] = {&Vec3::x, &Vec3::y, &Vec3::z};
constexpr int kDefaultModelRate = 15;
constexpr float kModelRateUnit = 60;

float Range(const EmitterTrack& track) {
    return track.maximum - track.minimum;
}

// Row 3 holds the translation. What is left still contains the scale as well as the rotation.
Matrix RotationPart(Matrix matrix) {
    matrix.SetRow(3, {});
    return matrix;
}

Vec3 Spread(const Vec3& velocity, int32_t x, int32_t y) {
    return RotateVectorByAngles(velocity, {static_cast<float>(x), static_cast<float>(y), 0});
}

}  // namespace

void EffectEmitter::InitFromTemplate(const EffectKind::Node& node, EffectInstance& instance, int delay) {
    const EmitterTemplate& t = node.emitter;
    // The serial alone outlives the reset. Raising it tells children that still point here that
    // their parent is gone.
    const uint32_t serial = m_nSerial + 1;
    *this = {};
    m_nSerial = serial;
    m_pNode = &node;
    m_pInstance = &instance;
    m_nDelay = delay;
    m_position = t.position;
    m_velocity = t.velocity;
    m_rotation = t.rotation;
    m_nSpreadX = t.spreadX;
    m_nSpreadY = t.spreadY;
    m_bMayDeflect = t.deflection.stepMask != 0 && t.deflection.mode != EmitterTemplate::kDeflectNever;
    if (t.timeScaleOn) m_timeScale = t.timeScale;
    m_fModelTime = t.model.time;
    m_nFrame = t.frames.current;
    m_nFrameCounter = t.frames.counter;
    m_rects = t.frames.rects;

    // A life of -30 becomes 31, and as Step restarts a loop when 1 is left, each round takes 30
    // steps without variance.
    m_nLife = t.life < 0 ? 1 - t.life : t.life;
    // The cap keeps the life from being drawn down to 0, which would mean dead: of a life of 10 at
    // most 9 may go.
    if (const int variance = std::min(t.lifeVariance, m_nLife - 1); variance > 0)
        m_nLife += RandomSymmetricInt(variance);
    // Taken after the variance, so that the tracks stretch over the life this emitter really has.
    m_nLifeAtSpawn = m_nLife;
    // A randomDelay of 10 gives 0 to 9 steps. Zero cannot be a divisor, and makes no draw.
    if (t.randomDelay != 0) m_nRandomDelay = static_cast<int>(SharedRandom() % static_cast<uint32_t>(t.randomDelay));
    m_fSpeedFactor = RandomFactor(t.speedVariance);
    for (const auto axis : kAxes) {
        if (t.rotationVariance.*axis != 0)
            m_rotation.*axis += ToRadians(RandomSymmetricAngle(t.rotationVariance.*axis));
    }
    VarySize();
    Scatter();
}

void EffectEmitter::VarySize() {
    const Vec3& variance = GetTemplate().sizeVariance;
    const float x = RandomFactor(variance.x);
    const float y = variance.y < 0 ? x : RandomFactor(variance.y);
    const float z = variance.z < 0 ? x : RandomFactor(variance.z);
    m_size = MultiplyVec3(GetTemplate().size, {x, y, z});
}

void EffectEmitter::Scatter() {
    // From here on the members hold the drawn angles instead of the template's limits.
    if (m_nSpreadX != 0) m_nSpreadX = RandomSymmetricInt(m_nSpreadX);
    if (m_nSpreadY != 0) m_nSpreadY = RandomSymmetricInt(m_nSpreadY);
    m_velocity = Spread(m_velocity, m_nSpreadX, m_nSpreadY);
    if (GetTemplate().cone.maximum != 0) m_position += RandomConeOffset(GetTemplate().cone);
}

void EffectEmitter::InheritFromParent(const EffectEmitter& parent) {
    const EmitterTemplate& t = GetTemplate();
    // Stays set when the parent is lost, which is how Attach tells an orphan from a root emitter.
    m_bIsChild = true;
    m_pParent = &parent;
    m_nParentSerial = parent.m_nSerial;
    // Must follow the line that stores the serial, or the parent would be taken for a stranger and
    // dropped at once.
    WatchParent();

    if (t.child.inheritPosition || t.child.atParentWorldPosition) {
        // The world position wins if both switches are set. Children are spawned after Attach, so
        // the parent's matrix is already that of the current step.
        m_position += t.child.atParentWorldPosition ? parent.m_world.Position() : parent.m_position;
        if (t.cone.maximum != 0) m_position += RandomConeOffset(t.cone);
    }
    if (t.child.inheritVelocity) {
        m_velocity = RotateVectorByAngles(m_velocity + parent.m_velocity, t.child.velocityTurn);
        m_velocity = Spread(m_velocity, m_nSpreadX, m_nSpreadY);
    }
    if (t.child.useParentRotation) m_velocity = TransformNormal(m_velocity, parent.m_world);
}

void EffectEmitter::WatchParent() {
    // The position and alpha last seen stay behind in the members, where homing and takeAlpha
    // still use them.
    if (m_pParent && m_pParent->m_nSerial != m_nParentSerial) m_pParent = nullptr;
    if (!m_pParent) return;
    m_parentPosition = m_pParent->m_position;
    m_nParentAlpha = AlphaOf(m_pParent->m_color1);
}

bool EffectEmitter::IsShown() const {
    const uint32_t flags = GetTemplate().flags;
    const bool hasShape = flags & (kFullModes | EmitterFlag::kSimple | EmitterFlag::kModel);
    return m_bStarted && !IsDead() && hasShape && !(flags & EmitterFlag::kInvisible);
}

void EffectEmitter::Step(IEmitterSpawner& spawner) {
    WatchParent();
    // The fixed delay runs out first, then the random one: 2 and 3 hold the emitter back for 5
    // steps, and it starts on the sixth.
    if (int& delay = m_nDelay > 0 ? m_nDelay : m_nRandomDelay; delay > 0) {
        --delay;
        return;
    }
    if (IsDead()) return;
    m_bStarted = true;
    // Counted before the work, so the first working step has age 1 and the last one runs with the
    // emitter already dead. SpawnChildren relies on both.
    --m_nLife;

    if (GetTemplate().flags & kFullModes) StepFull(spawner);
    else if (GetTemplate().flags & EmitterFlag::kSimple) StepSimple();
    if (m_nLife == 1 && GetTemplate().Loops()) Restart();
}

float EffectEmitter::Evaluate(const EmitterTrack& track) const {
    const float t = static_cast<float>(Age()) / static_cast<float>(m_nLifeAtSpawn);
    // The alpha track is recognised by its address, so callers must pass the template's own track
    // and not a copy.
    const bool curve = (GetTemplate().flags & EmitterFlag::kCurve) || &track == &GetTemplate().tracks.alpha;
    return curve ? CurveValue(track, t) : LineValue(track, t);
}

Vec3 EffectEmitter::EvaluateAngles(const std::array<EmitterTrack, 3>& tracks) const {
    // With a minimum of -10, a maximum of 10 and a track value of 0.75 the angle is 5 degrees.
    const auto angle = [this](const EmitterTrack& track) { return track.minimum + Evaluate(track) * Range(track); };
    return {angle(tracks[0]), angle(tracks[1]), angle(tracks[2])};
}

void EffectEmitter::EvaluateLooks() {
    const EmitterTemplate::Tracks& tracks = GetTemplate().tracks;
    const auto factor = [this](const EmitterTrack& track) { return ScaleMapping(track, Evaluate(track)); };
    m_fTrackSpeed = factor(tracks.speed);
    m_trackScale = {factor(tracks.scale[0]), factor(tracks.scale[1]), factor(tracks.scale[2])};

    const float opacity = Evaluate(tracks.alpha) * Range(tracks.alpha) - static_cast<float>(GetTemplate().alphaFade);
    // A range of 255 at 0.5 with an alphaFade of 20 gives 107. The fade can push the value below
    // zero, hence the floor.
    const int alpha = std::max(TruncToInt(opacity), 0);
    const auto color = [&](const std::array<EmitterTrack, 3>& rgb) {
        const auto channel = [&](int i) { return TruncToInt(Evaluate(rgb[i]) * Range(rgb[i])); };
        return Argb(alpha, channel(0), channel(1), channel(2));
    };
    m_color1 = color(tracks.color1);
    m_color2 = color(tracks.color2);
}

float EffectEmitter::Fall() const {
    // Derived from the age and not summed up, so a loop starts its fall afresh. A speed of 0.5 and
    // an acceleration of 0.1 give 1.5 at age 10.
    return GetTemplate().fallSpeed + static_cast<float>(Age()) * GetTemplate().fallAcceleration;
}

void EffectEmitter::StepSimple() {
    EvaluateLooks();
    m_position += m_velocity * m_fTrackSpeed;
    m_position.y -= Fall();
    m_world = Matrix::Translation(m_position) * m_pInstance->world;
    AdvanceFrame();
}

void EffectEmitter::StepFull(IEmitterSpawner& spawner) {
    const EmitterTemplate& t = GetTemplate();
    EvaluateLooks();
    m_rotation += EvaluateAngles(t.tracks.spin) * ToRadians(1);
    m_velocity = RotateVectorByAngles(m_velocity, EvaluateAngles(t.tracks.turn));
    Deflect();

    const float timeScale = m_timeScale.value_or(1);
    m_position += m_velocity * (m_fSpeedFactor * m_fTrackSpeed * timeScale);
    m_position.y -= Fall() * timeScale;
    // An orphan ends here, before it could spawn children of its own.
    if (!Attach()) return Kill();

    // The matrix is already built, so what homing changes shows from the next step on.
    Home();
    if (t.flags & EmitterFlag::kModel) AnimateModel();
    ScrollTexture();
    AdvanceFrame();
    if (t.child.takeAlpha && m_bIsChild) m_color1 = WithAlpha(m_color1, m_nParentAlpha);
    // An emitter with a time scale spawns nothing, and Attach may just have passed it the
    // parent's.
    if (!m_timeScale) SpawnChildren(spawner);
}

void EffectEmitter::Deflect() {
    const EmitterTemplate::Deflection& rule = GetTemplate().deflection;
    // The mask is tested against the bits of the remaining life: 4 lets through 4 to 7, 12 to 15
    // and so on. The chance is drawn only on those steps.
    if (!m_bMayDeflect || (m_nLife & rule.stepMask) == 0 || !RandomPercentTest(rule.chance)) return;

    Vec3 angles;
    for (const auto axis : kAxes) {
        angles.*axis = RandomPercentLerp(rule.minimum.*axis, rule.maximum.*axis);
        if (const float limit = std::abs(rule.limit.*axis); limit > 0)
            angles.*axis = std::clamp(angles.*axis, -limit, limit);
    }
    m_velocity = RotateVectorByAngles(m_velocity, angles);
    m_bMayDeflect = rule.mode != EmitterTemplate::kDeflectOnce;
}

// Builds the world matrix. False if the emitter hangs on a parent that has died.
bool EffectEmitter::Attach() {
    const AttachMode mode = GetTemplate().child.attach;
    Matrix world = Matrix::Compose(MultiplyVec3(m_size, m_trackScale),
                                   Quat::RotationYawPitchRoll(m_rotation.y, m_rotation.x, m_rotation.z), m_position);
    // A homing emitter is placed by the instance whatever its attach mode, so it also survives its
    // parent.
    if (mode == AttachMode::Instance || GetTemplate().homing.mode != HomingMode::Off) {
        world *= m_pInstance->world;
    } else if (m_bIsChild) {
        if (!m_pParent || m_pParent->IsDead()) return false;
        if (m_pParent->m_timeScale) m_timeScale = m_pParent->m_timeScale;

        const Matrix& parent = m_pParent->m_world;
        if (mode == AttachMode::ParentMatrix) world *= parent;
        if (mode == AttachMode::ParentPosition) world *= Matrix::Translation(parent.Position());
        if (mode == AttachMode::ParentRotation) {
            // Turns and scales with the parent, but about the instance's position.
            world *= RotationPart(parent) * Matrix::Translation(m_pInstance->world.Position());
        }
    }
    m_world = world;
    return true;
}

void EffectEmitter::Home() {
    const EmitterTemplate::Homing& rule = GetTemplate().homing;
    if (rule.mode == HomingMode::Off || Age() < rule.startStep) return;
    // Counted in remaining life: a period of 5 acts at 45, 40, 35. Zero stands for every step, and
    // below a chance of 0 for certainty.
    if (m_nLife % (rule.period == 0 ? 1 : rule.period) != 0) return;
    if (!RandomPercentTest(rule.chance == 0 ? 100 : rule.chance)) return;

    const Vec3 direction = Normalize(m_parentPosition - m_position);
    const float speed = Length(m_velocity);
    // A zero direction would stop the emitter for good, since its speed is read back from the
    // velocity.
    if (rule.mode == HomingMode::Turn && direction != Vec3{}) {
        m_velocity = direction * speed;
    } else if (rule.mode == HomingMode::Move) {
        m_position += direction * (speed * m_fSpeedFactor * m_fTrackSpeed * (1 + rule.extraSpeed));
    } else if (rule.mode == HomingMode::Blend) {
        // With 25 of 100 steps left, the target's direction weighs 0.75 and the old velocity 0.25;
        // the speed is then restored.
        const float left = static_cast<float>(m_nLife) / static_cast<float>(m_nLifeAtSpawn);
        m_velocity = Normalize(Lerp(direction, m_velocity, left)) * speed;
    }
}

void EffectEmitter::AnimateModel() {
    const EmitterTemplate::Model& model = GetTemplate().model;
    const auto first = static_cast<float>(model.firstFrame);
    const auto last = static_cast<float>(model.lastFrame);
    // The default rate adds 0.25 frames a step, or 12.5 a second.
    m_fModelTime += static_cast<float>(model.rate == 0 ? kDefaultModelRate : model.rate) / kModelRateUnit;
    if (m_fModelTime < first) m_fModelTime = first;
    else if (m_fModelTime >= last) m_fModelTime = model.loops ? first : last;
}

// A model uses only the rectangle's corner, as the offset of its own coordinates.
void EffectEmitter::ScrollTexture() {
    const Vec2 scroll = GetTemplate().frames.scroll;
    // This is the emitter's own copy, and only the current frame's rectangle moves.
    TextureRect& rect = m_rects[m_nFrame];
    rect = {rect.left + scroll.x, rect.top + scroll.y, rect.right + scroll.x, rect.bottom + scroll.y};
}

void EffectEmitter::AdvanceFrame() {
    const EmitterTemplate::Frames& frames = GetTemplate().frames;
    // With 3 steps per frame and a counter starting at 0, the frame changes on the fourth call and
    // then on every third.
    if (m_nFrameCounter >= frames.stepsPerFrame) {
        m_nFrameCounter = 0;
        if (++m_nFrame >= frames.count) m_nFrame = frames.loop ? 0 : std::max(frames.count - 1, 0);
    }
    ++m_nFrameCounter;
}

void EffectEmitter::SpawnChildren(IEmitterSpawner& spawner) const {
    for (const EffectKind::Node* node : m_pNode->children) {
        const EmitterTemplate::AsChild& child = node->emitter.child;
        const int step = TruncToInt(child.step);
        int times = 0;
        switch (child.spawn) {
        case SpawnMode::AtStart: times = Age() == 1; break;
        // Limited to Instance because Attach would kill a child that hangs on a dead parent.
        case SpawnMode::AtDeath: times = IsDead() && child.attach == AttachMode::Instance; break;
        case SpawnMode::AtStep: times = Age() == step; break;
        // A life of 20 and a step of 5 spawn at 19, 15, 10, 5 and 0 left. With a life of 21 both
        // terms hold on the first step, which spawns twice.
        case SpawnMode::Periodic: times = (Age() == 1) + (step != 0 && m_nLife % step == 0); break;
        }
        for (; times > 0; --times) spawner.SpawnChildEmitters(*node, *this);
    }
}

// Position and velocity carry on, so a looping emitter keeps drifting.
void EffectEmitter::Restart() {
    // The age is 0 again, so the tracks start over and the next step spawns the AtStart children
    // anew.
    m_nLife = m_nLifeAtSpawn;
    m_fSpeedFactor = RandomFactor(m_fSpeedFactor);
    for (const auto axis : kAxes) {
        const float variance = GetTemplate().rotationVariance.*axis;
        if (variance == 0) continue;
        // Drawn in a statement of its own because the operands of a minus have no fixed order of
        // evaluation.
        const float first = RandomPercentLerp(0, variance);
        m_rotation.*axis += ToRadians(RandomPercentLerp(0, variance) - first);
    }
    Scatter();
}
