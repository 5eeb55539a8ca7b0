/*
 * Shows the elf either as a plain effect or as a model with an effect of its own, and moves it
 * around the actor. While the actor stands, UpdateElfMotion draws a random mode whenever the
 * current period is over and wanders, hovers or gestures accordingly. While it walks,
 * UpdateElfFollow steps the follower towards the actor plus m_elf.offset. The follower's position
 * is shared by both ways of moving, and PlaceElf carries it over to whatever is shown.
 */
#include "avatar/AvatarPacks.h"
#include "avatar/CompanionBuilder.h"
#include "base/Random.h"
#include "data/player/PlayerInfo.h"
#include "scene/actor/SceneActor.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"

namespace {
constexpr Vec3 kStartOffset{6, 10, 6}, kEffectScale{3.5f, 3.5f, 3.5f};
// The twelve signs of the zodiac are effects; the two kinds after them are models.
constexpr int kFirstModelElf = 12, kElfKinds = 14;
// Kinds 0 to 11 play effects 210 to 221; the model kinds 12 and 13 play 224 and 225 beside the
// model.
constexpr int kFirstElfEffect = 210, kFirstModelEffect = 224;
}  // namespace

void CSceneActor::ReleaseElf() {
    m_elf.model.reset();
    m_elf.effect.Stop();
    m_elf.modelEffect.Stop();
}

void CSceneActor::CreateElf() {
    ReleaseElf();
    m_elf.offset = kStartOffset;
    m_elf.follower.position = m_vPosition + kStartOffset;
    m_elf.modeChanged = false;

    const int kind = m_player.m_byGuardian;
    if (kind < kFirstModelElf) {
        m_elf.effect.Play(kFirstElfEffect + kind, EffectClass::Always, EffectPass::BeforeBlended);
    } else if (kind < kElfKinds) {
        const CPackScope pack(AvatarPack::kElves);
        m_elf.model = CreateElfAvatar(kind);
        // Without a model no effect is started either, so a failed build shows nothing. Kinds from
        // 14 on show nothing as well.
        if (m_elf.model) m_elf.modelEffect.Play(kFirstModelEffect + kind - kFirstModelElf);
    }
    PlaceElf();
}

// The angle turns only an elf that is a plain effect; a model takes the follower's heading.
void CSceneActor::PlaceElf(float effectAngle) {
    const Vec3& position = m_elf.follower.position;
    if (!m_elf.model) return m_elf.effect.SetTransform(position, {0, effectAngle, 0}, kEffectScale);
    m_elf.model->SetPosition(position);
    m_elf.model->SetRotationAngles(0, m_elf.follower.heading, 0);
    m_elf.modelEffect.SetTransform(position, {}, {1, 1, 1});
}

void CSceneActor::PlayElfMotion(ElfList list, bool loop) {
    if (m_elf.model)
        m_elf.model->PlayMotion(CMotionDb::Get().GetRandomElfMotion(list, m_player.m_byGuardian), loop, loop);
}

void CSceneActor::UpdateElfFollow() {
    if (!m_elf.Exists() || m_elf.mode == ElfMode::Hover) return;
    m_elf.follower.Step(m_vPosition + m_elf.offset, m_floor, std::nullopt);
    PlaceElf();
}

void CSceneActor::UpdateElf() {
    if (m_bWalking || !m_elf.Exists()) return;
    PlaceElf();
    if (HasEnded(GetElfAvatar())) PlayElfMotion(ElfList::Wait, false);
}

void CSceneActor::ChooseElfMode() {
    // Whole seconds from 0 to 9.
    m_elf.modePeriod = static_cast<uint32_t>(Rand() % 10) * 1000;
    const int chance = Rand() % 100;
    m_elf.mode = chance < 20   ? ElfMode::Hover
                 : chance < 50 ? ElfMode::WanderLeft
                 : chance < 80 ? ElfMode::WanderRight
                               : ElfMode::Gesture;
    // Set even when the same mode is drawn again, so that a motion is chosen for it.
    m_elf.modeChanged = true;
}

void CSceneActor::UpdateElfMotion() {
    if (!m_elf.Exists()) return;
    if (!m_bWalking && LocalTime().CheckElapsed(m_elf.modeTime, m_elf.modePeriod, true)) ChooseElfMode();

    // Walking overrides the stored mode for this call without changing it.
    const ElfMode mode = m_bWalking ? ElfMode::Follow : m_elf.mode;
    if (mode == ElfMode::WanderLeft || mode == ElfMode::WanderRight) {
        WanderElf(mode == ElfMode::WanderLeft ? 1.0f : -1.0f);
    } else if (mode != ElfMode::Follow) {
        m_elf.follower.heading = 0;
        PlaceElf();
    }
    // The exchange stands first so that the flag is cleared on every call, whether or not the
    // motion has ended.
    if (std::exchange(m_elf.modeChanged, false) || HasEnded(GetElfAvatar()))
        PlayElfMotion(mode == ElfMode::Follow    ? ElfList::Run
                      : mode == ElfMode::Gesture ? ElfList::Person
                                                 : ElfList::Wait);
}

void CSceneActor::WanderElf(float sign) {
    const uint32_t now = LocalTime().Now();
    // The last wander step may be long past, so the time is limited to the age of the mode. If the
    // elf last wandered 9000 ms ago and the mode began 16 ms ago, it moves by 16 ms and does not
    // leap.
    const uint32_t ms = std::min(now - std::exchange(m_elf.wanderTime, now), now - m_elf.modeTime);
    const ElfWander next =
        PickElfWanderPoint(m_elf.follower.position, m_vPosition, sign, static_cast<float>(ms) / 1000);
    m_elf.follower.position = next.position;
    m_elf.follower.heading = sign > 0 ? kPi - next.angle : next.angle;
    // Kept so that on the next walk the elf follows from where it has wandered to.
    m_elf.offset = next.position - m_vPosition;
    PlaceElf(next.angle);
}
