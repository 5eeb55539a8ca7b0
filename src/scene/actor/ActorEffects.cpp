/*
 * Plays effects and keeps them at an actor's bones by computing a world position from the bone's
 * matrix on each update. The Show and Start methods only record a state and a start time or start
 * a handle; Update and the other update methods must be called steadily to place, renew and end
 * things. Auras are chosen by their row in a table, status effects run on a timeline, and trails
 * and sparkles reuse a fixed ring of handles. Destroying the object stops whatever still plays, as
 * its handles own their effects.
 */
#include "scene/actor/ActorEffects.h"

#include <algorithm>

#include "avatar/Avatar.h"
#include "avatar/BoneNames.h"
#include "base/Random.h"
#include "sound/PlaySE.h"
#include "system/InstanceMgr.h"

namespace {

constexpr Vec3 kEven{1, 1, 1};

constexpr Vec3 Up(float height) {
    return {0, height, 0};
}

// OnFloor lies at 1.3, or at 0.1 while the aura spins; the other two lie at 1.1. OnFloor and
// Raised turn with the actor unless the aura spins, and RaisedFixed keeps its heading at 0.
enum class AuraPose { OnFloor, Raised, RaisedFixed };
constexpr auto kOptional = EffectClass::Player, kAlways = EffectClass::Always;

// The row number is the kind that ShowAura takes, so rows may not be reordered or merged, even
// where they are equal: kind 4 is effect 88 at scale 20. A row that ends early takes the defaults,
// so {427, kAlways} has scale 102 and RaisedFixed.
constexpr struct {
    int effect;
    EffectClass displayClass;
    float scale = 102;
    AuraPose pose = AuraPose::RaisedFixed;
} kAuras[] = {
    {37, kOptional, 20, AuraPose::OnFloor},
    {37, kOptional, 20, AuraPose::OnFloor},
    {37, kOptional, 20, AuraPose::OnFloor},
    {37, kOptional, 20, AuraPose::OnFloor},
    {88, kAlways, 20, AuraPose::OnFloor},
    {89, kAlways, 20, AuraPose::OnFloor},
    {160, kAlways, 58, AuraPose::OnFloor},
    {173, kAlways, 27, AuraPose::OnFloor},
    {175, kAlways, 27, AuraPose::OnFloor},
    {177, kAlways, 27, AuraPose::OnFloor},
    {176, kOptional, 20, AuraPose::OnFloor},
    {177, kOptional, 20, AuraPose::OnFloor},
    {178, kOptional, 20, AuraPose::OnFloor},
    {233, kOptional, 20, AuraPose::OnFloor},
    {253, kOptional, 20, AuraPose::OnFloor},
    {254, kOptional, 20, AuraPose::OnFloor},
    {255, kOptional, 30, AuraPose::OnFloor},
    {270, kOptional, 15, AuraPose::OnFloor},
    {301, kAlways, 47},
    {319, kAlways, 52, AuraPose::Raised},
    {320, kAlways, 52, AuraPose::Raised},
    {321, kAlways, 52, AuraPose::Raised},
    {334, kAlways, 103},
    {335, kAlways, 103},
    {344, kOptional},
    {344, kAlways},
    {427, kAlways},
    {429, kAlways},
    {430, kAlways},
    {431, kAlways},
    {443, kAlways},
    {444, kAlways},
    {445, kAlways},
};

constexpr int32_t kFirstCannon = 101150, kSecondCannon = 101151;
// Ages since ShowStatus. The sub effect shows up to 2000 and the pair from just after 600, so they
// overlap for 1400 ms; past 8000 everything is cleared.
constexpr uint32_t kPairAfterMs = 600, kSubEffectMs = 2000, kStatusMs = 8000;
constexpr Vec3 kStatusSpin{0, 0.3f, 0};

struct StatusPart {
    int effect;
    Vec3 offset;  ///< From a point at the height of the head.
    Vec3 scale;
    bool spins = false;
};

constexpr struct {
    int32_t code;
    // Both parts have to be filled in, as UpdateStatus plays one on each of the two handles.
    StatusPart parts[2];
} kStatusPairs[] = {
    {100928, {{65, Up(10), {30, 40, 40}}, {66, {}, {30, 40, 40}}}},
    {100929, {{67, Up(20), kEven * 30}, {69, {}, kEven * 40}}},
    {100930, {{68, Up(25), {13, 30, 20}, true}, {69, {}, kEven * 40}}},
    {kFirstCannon, {{182, {}, kEven * 40}, {183, {0, 0, -100}, kEven * 40}}},
    {kSecondCannon, {{182, {}, kEven * 40}, {184, {0, 0, -100}, kEven * 40}}},
};

bool IsCannon(int32_t code) {
    return code == kFirstCannon || code == kSecondCannon;
}

constexpr int kFireworkState = 216;

/// On the root bone, the point's y is the height above the floor.
constexpr struct {
    int state;
    std::string_view bone;
    Vec3 point;
    float scale;
    uint32_t ms = 5000;
} kTimedEffects[] = {
    {16, BoneName::kRoot, Up(50), 12},
    {20, BoneName::kRoot, Up(50), 20},
    {21, BoneName::kRightHand, {18, 11, 2.5f}, 7},
    {22, BoneName::kRightHand, {22, 15, 2.5f}, 10},
    {27, BoneName::kRightHand, {19.5f, 9.5f, 2.5f}, 16.5f},
    {kFireworkState, {}, {}, 0, 7000},
};

// Indices into the avatar's m_motionFlags. StartTrail raises the flag, and a trail whose flag has
// been lowered since is stopped at once.
constexpr size_t kHandTrailFlag = 0, kItemTrailFlag = 1;

// In a ring the handle may still show its effect from the round before, so that is stopped before
// the handle is moved.
void Respawn(CEffectHandle& handle, int kind, const Vec3& at, const Vec3& rotation, float scale) {
    handle.Stop();
    handle.SetTransform(at, rotation, kEven * scale);
    handle.Play(kind, kAlways, EffectPass::BeforeBlended);
}

}  // namespace

// Empty when there is no avatar or it lacks the bone, and callers then mostly leave their effect
// where it is. The default point gives the bone's own origin.
std::optional<Vec3> CActorEffects::PointOn(std::string_view bone, const Vec3& point) const {
    const Bone* found = m_pAvatar ? m_pAvatar->FindBone(bone) : nullptr;
    return found ? std::optional(TransformCoord(point, found->world)) : std::nullopt;
}

void CActorEffects::ShowAura(int kind, bool spin) {
    m_bAuraSpins = spin;
    // The spin is stored before this test, so during an aura it still changes the height and
    // heading that PlaceAura uses. The range is checked while the kind is signed: -1 and 33 are
    // both refused, and 0 to 32 are rows.
    if (m_auraKind || kind < 0 || kind >= std::ssize(kAuras)) return;
    m_auraKind = static_cast<size_t>(kind);
    // The old handle is destroyed by emplace, which also stops its effect.
    m_aura.emplace().Play(kAuras[kind].effect, kAuras[kind].displayClass, EffectPass::BeforeBlended);
    if (spin) m_aura->SetSpin({0, 0.5f, 0});
}

void CActorEffects::HideAuras() {
    m_aura->Stop();
    m_auraKind.reset();
    ClearStatus();
}

void CActorEffects::ClearStatus() {
    m_statusSub.Stop();
    for (OwnedEffect& handle : m_statusPair) handle.Stop();
    // Only the first part of a row in kStatusPairs spins, so only this handle is given a zero
    // spin. A spinning second part would need the same.
    m_statusPair[0].SetSpin({});
    m_statusCode.reset();
}

// Clearing comes first, as it also resets the code that is stored below. The pair is not started
// here but by UpdateStatus, once it is due.
void CActorEffects::ShowStatus(int32_t code) {
    constexpr int kSound = 254, kCannonEffect = 181, kCommonEffect = 70;
    ClearStatus();
    PlaySE(kSound);
    m_statusSub.Play(IsCannon(code) ? kCannonEffect : kCommonEffect);
    m_statusCode = code;
    m_nStatusStart = LocalTime().Now();
}

void CActorEffects::ShowAngel(int number) {
    constexpr int kAngelCount = 15, kBeforeFirstAngel = 128;
    m_angel.Stop();
    // Number 1 plays effect 129 and number 15 plays 143.
    if (number >= 1 && number <= kAngelCount) m_angel.Play(kBeforeFirstAngel + number);
}

void CActorEffects::Update(WalkDirection facing, bool lowAngel) {
    const auto root = PointOn(BoneName::kRoot);
    if (!root) return;
    // Only x and z come from the bone, so the effects do not bob up and down with the body.
    const Vec3 ground{root->x, 0, root->z};
    if (m_auraKind) PlaceAura(ground, facing);
    if (m_statusCode) UpdateStatus(ground);
    m_angel.SetTransform(ground + Vec3{-20, lowAngel ? 40.0f : 70.0f, 0}, {}, kEven * 20);
}

void CActorEffects::PlaceAura(const Vec3& ground, WalkDirection facing) {
    const auto& aura = kAuras[*m_auraKind];
    const float height = aura.pose != AuraPose::OnFloor ? 1.1f : m_bAuraSpins ? 0.1f : 1.3f;
    const bool turns = !m_bAuraSpins && aura.pose != AuraPose::RaisedFixed;
    m_aura->SetTransform(ground + Up(height), {0, turns ? FacingOf(facing, 0) : 0, 0}, kEven * aura.scale);
}

void CActorEffects::UpdateStatus(const Vec3& ground) {
    // The unsigned difference stays right when the clock wraps round to 0.
    const uint32_t age = LocalTime().Now() - m_nStatusStart;
    if (age > kStatusMs) return ClearStatus();

    if (age > kSubEffectMs) {
        if (m_statusSub.GetKind() >= 0) m_statusSub.Stop();
    } else if (IsCannon(*m_statusCode)) {
        m_statusSub.SetTransform(ground + Vec3{-80, 30, 0}, {}, kEven * 30);
        m_statusSub.SetSpin(kStatusSpin);
    } else {
        m_statusSub.SetTransform(ground + Up(70), {}, {8, 5, 8});
    }

    const auto row = std::ranges::find_if(kStatusPairs, [&](const auto& pair) { return pair.code == m_statusCode; });
    // A code without a row shows the sub effect alone.
    if (age <= kPairAfterMs || row == std::end(kStatusPairs)) return;
    for (size_t i = 0; i < m_statusPair.size(); ++i) {
        const StatusPart& part = row->parts[i];
        // For code 100928 the first part lies at 50 + 10 = 60 on a male figure and at 40 + 10 = 50
        // otherwise.
        m_statusPair[i].SetTransform(ground + Up(m_bMale ? 50 : 40) + part.offset, {}, part.scale);
        m_statusPair[i].Play(part.effect);
        if (part.spins) m_statusPair[i].SetSpin(kStatusSpin);
    }
}

struct CActorEffects::TrailLook {
    size_t motionFlag;
    uint32_t spawnMs;
    size_t firstSpawn;  ///< The hand needs a moment to come up.
    uint32_t fadeMs;
};

void CActorEffects::Trail::StopAll() {
    for (OwnedEffect& handle : handles) handle.Stop();
    on = false;
    fadeStart.reset();
}

void CActorEffects::StartHandTrail() {
    StartTrail(m_handTrail, kHandTrailFlag);
}

void CActorEffects::StartItemTrail() {
    StartTrail(m_itemTrail, kItemTrailFlag);
    // Starting at 0 makes the trail pass over its first slots again, which delays the first
    // effect.
    m_itemTrail.cursor = 0;
}

void CActorEffects::StartTrail(Trail& trail, size_t motionFlag) {
    if (!m_pAvatar) return;
    trail.on = m_pAvatar->m_motionFlags[motionFlag] = true;
    // Otherwise the fade of the trail before would run out and stop the new one.
    trail.fadeStart.reset();
}

void CActorEffects::UpdateHandTrail() {
    constexpr int kSparks = 91;
    UpdateTrail(m_handTrail, {kHandTrailFlag, 70, 3, 1000}, kSparks);
}

void CActorEffects::UpdateItemTrail(int32_t handItem) {
    constexpr int kBubbles = 585, kSweets = 168;
    const bool bubbleWand = handItem == 28489 || handItem == 28490;
    UpdateTrail(m_itemTrail, {kItemTrailFlag, 80, 10, 600}, bubbleWand ? kBubbles : kSweets);
}

void CActorEffects::UpdateTrail(Trail& trail, const TrailLook& look, int kind) {
    constexpr Vec3 kTip{5.187f, 10.011f, 1.312f};
    // The avatar can be used without a test here, as StartTrail turns a trail on only when there
    // is one.
    if (trail.on && !m_pAvatar->m_motionFlags[look.motionFlag]) trail.StopAll();
    // The end of the motion only stops new effects from appearing. Those already shown stay for
    // fadeMs, and then StopAll ends them.
    if (trail.on && !m_pAvatar->GetMotionPlayer().IsPlaying()) {
        trail.on = false;
        trail.cursor = 0;
        trail.fadeStart = LocalTime().Now();
    }
    if (trail.fadeStart && LocalTime().CheckElapsed(*trail.fadeStart, look.fadeMs, false)) trail.StopAll();
    if (!trail.on || !LocalTime().CheckElapsed(trail.spawnStamp, look.spawnMs, true)) return;

    const auto tip = PointOn(BoneName::kRightHand, kTip);
    // With a firstSpawn of 3, slots 0 to 2 are counted but show nothing, so the hand trail's first
    // effect comes on the fourth turn. The same slots are passed over whenever the ring of 200
    // wraps.
    if (tip && trail.cursor >= look.firstSpawn) Respawn(trail.handles[trail.cursor], kind, *tip, {}, 5);
    trail.cursor = (trail.cursor + 1) % trail.handles.size();
}

void CActorEffects::UpdatePelvisSparkles(size_t count) {
    constexpr int kSparkle = 195;
    constexpr size_t kFirstSpawn = 3;
    // The lower bound prevents a division by zero below, and the upper one keeps the slot inside
    // the array. A count of 20 gives a turn every 50 ms, a count of 7 one every 142 ms.
    count = std::clamp<size_t>(count, 1, m_sparkles.size());
    if (!LocalTime().CheckElapsed(m_nSparkleStamp, static_cast<uint32_t>(1000 / count), true)) return;

    if (m_nSparkle >= kFirstSpawn) {
        const auto draw = [](int choices) { return static_cast<float>(Rand() % choices); };
        // Depth is 1 to 10, so drop lies between 1 - 9 + 25 = 17 and 10 - 0 + 25 = 35, and the
        // second coordinate between -9 and 0. The scale is 1 to 10.
        const int depth = Rand() % 10 + 1;
        const float drop = static_cast<float>(depth) - draw(depth) + 25;
        const Vec3 rotation{draw(360), draw(360), draw(360)};
        if (const auto at = PointOn(BoneName::kPelvis, {-drop, static_cast<float>(depth - 10), 0}))
            Respawn(m_sparkles[m_nSparkle], kSparkle, *at, rotation, draw(10) + 1);
    }
    // Tested with >= because the count may have shrunk since the last call: slot 19 with a new
    // count of 5 goes back to 0.
    if (++m_nSparkle >= count) m_nSparkle = 0;
}

void CActorEffects::PlayFirework() {
    constexpr int kFirework = 237;
    m_action.Stop();
    m_action.SetTransform(PointOn(BoneName::kRightHand, {-40, 0, 0}).value_or(Vec3{}), {}, kEven * 10);
    m_action.Play(kFirework);
    // Starts the clock for the row of 7000 ms, after which UpdateTimedEffect stops the firework.
    SetTimedEffect(kFireworkState);
}

// Plays nothing itself: the caller starts the effect through GetActionEffect. A state without a
// row in kTimedEffects is neither moved nor stopped by UpdateTimedEffect, and 0 is such a state.
void CActorEffects::SetTimedEffect(int state) {
    m_nTimedState = state;
    m_nTimedStart = LocalTime().Now();
}

void CActorEffects::UpdateTimedEffect() {
    const auto row =
        std::ranges::find_if(kTimedEffects, [&](const auto& timed) { return timed.state == m_nTimedState; });
    if (row == std::end(kTimedEffects)) return;
    if (LocalTime().CheckElapsed(m_nTimedStart, row->ms, false)) {
        m_action.Stop();
        m_nTimedState = 0;
    } else if (row->bone == BoneName::kRoot) {
        if (const auto at = PointOn(BoneName::kRoot))
            m_action.SetTransform({at->x, row->point.y, at->z}, {}, kEven * row->scale);
    } else if (row->bone == BoneName::kRightHand) {
        if (const auto at = PointOn(BoneName::kRightHand, row->point))
            m_action.SetTransform(*at, {}, kEven * row->scale);
    }
}
