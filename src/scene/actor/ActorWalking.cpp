/*
 * Moves the actor along one of its walking directions and decides which motion follows when one
 * ends. StartWalk sets the direction and starts the motions, UpdateMovement advances the position
 * by the time that has passed, and UpdateWalk receives the point where the walk is to end. That
 * point either becomes a target still to be reached or ends the walk at once. UpdateMotions
 * handles the states in a fixed order: held by a screen, action, locked pose, standing.
 */
#include "2DControl/QelUIMgr.h"
#include "base/Random.h"
#include "data/house/CohabitHouseData.h"
#include "scene/actor/SceneActor.h"
#include "system/InstanceMgr.h"
#include "system/Screens.h"

// False for a null model, so callers can pass one that may be missing and will then start nothing.
bool CSceneActor::HasEnded(CAvatar* model) {
    return model && !model->GetMotionPlayer().IsPlaying();
}

void CSceneActor::PlayChoice(MotionChoice choice, bool loop) {
    if (!m_pAvatar) return;
    m_pAvatar->PlayMotion(CMotionDb::Get().GetRandomMotion(m_styles.ListFor(choice), m_bMale), loop, true);
}

void CSceneActor::EndAction() {
    m_bActionPlaying = false;
    // The layer is enabled again only if this actor had locked it, and only once.
    if (std::exchange(m_bScreenLocked, false)) CQelUIMgr::Get().EnableScreenLayer(true);
}

void CSceneActor::ResetActionState() {
    // A walk that is only being steered keeps its motions.
    for (CAvatar* model : {GetAvatar(), GetPetAvatar()}) {
        if (model && !model->GetMotionPlayer().IsLooping()) model->GetMotionPlayer().Stop();
    }
    EndAction();
    m_bPoseLocked = false;
}

void CSceneActor::SetWalking() {
    // The clock is set only when the walk begins; setting it during a walk would drop the time
    // since the last step.
    if (!std::exchange(m_bWalking, true)) m_nWalkTime = LocalTime().Now();
}

void CSceneActor::StartWalk(WalkDirection direction) {
    if (direction > WalkDirection::Right) return;
    m_bWalkRequest = false;
    ResetActionState();
    m_nWalkDir = direction;
    StartFollowing();
    m_bIdleVariation = false;
    // A walk without a target is only being steered, so its motions and clock run on. One with a
    // target was about to end and is started afresh.
    if (m_bWalking && !m_vWalkTarget) return;

    m_bWalking = true;
    m_vWalkTarget.reset();
    m_nWalkTime = LocalTime().Now();
    PlayChoice(MotionChoice::Walk);
    PlayPetMotion(true);
    PlayBabyMotion(BabyList::Run);
    UpdateElfMotion();
}

void CSceneActor::UpdateMovement() {
    if (!m_bWalking || m_bPoseLocked || m_bScreenLocked) return;
    SetFacing(m_nWalkDir);
    const uint32_t now = LocalTime().Now();
    const float step = WalkDistance(now - std::exchange(m_nWalkTime, now), m_styles.WalkSpeed());
    const Vec3 next = m_vPosition + StepOf(m_nWalkDir) * step;

    // The next position is tested, not the present one, so the actor stops at the target and does
    // not step past it.
    if (m_vWalkTarget && DistanceAhead(m_nWalkDir, next, *m_vWalkTarget) < 0) {
        AlignWith(m_nWalkDir, m_vPosition, *m_vWalkTarget);
        EndWalk(StepOf(m_nWalkDir).x == 0 ? MotionChoice::ArrivalAlongZ : MotionChoice::ArrivalAlongX);
    } else if (IsWalkable(next)) {
        m_vPosition = next;
    }
}

void CSceneActor::UpdateWalk(const Vec3& point) {
    m_bWalkRequest = m_bPoseLocked = false;
    EndAction();
    // A point still ahead is left for UpdateMovement to reach. At a distance of 0 or less the walk
    // ends here.
    if (m_bWalking && DistanceAhead(m_nWalkDir, m_vPosition, point) > 0) {
        m_vWalkTarget = point;
        return;
    }

    // Only in the love house is the other resident, who has walked too far, put back.
    const StateId screen = IScreens::Get().GetCurrentId();
    const bool inLoveHouse = screen == StateId::CohabitHouse;
    if (m_bWalking && inLoveHouse && CCohabitHouseData::Get().m_byActingIndex != CCohabitHouseData::Get().m_byOwnIndex)
        AlignWith(m_nWalkDir, m_vPosition, point);
    EndWalk(m_bOwn || inLoveHouse || screen == StateId::MyHouse ? MotionChoice::RoomStop : MotionChoice::HouseStop);

    m_bIdleVariation = false;
    m_pet.follower.settle = m_baby.follower.settle = m_elf.follower.settle = true;
    m_nCompanionSide = static_cast<size_t>(Rand() % 3);
}

void CSceneActor::EndWalk(MotionChoice stand) {
    m_bWalking = false;
    m_vWalkTarget.reset();
    PlayChoice(stand);
}

void CSceneActor::LockPose() {
    // A pose that is locked ends the walk, and UpdateMotions unlocks it when its motion has ended.
    if (m_bHeldByScreen || m_bActionPlaying || m_bPoseLocked) return;
    m_bPoseLocked = true;
    m_bWalking = false;
}

void CSceneActor::PlayIdle() {
    if (HasEnded(GetAvatar())) {
        m_styles.allowFlying = true;
        PlayChoice(MotionChoice::Idle);
    }
    if (HasEnded(GetPetAvatar())) {
        PlayPetMotion(false);
        m_bIdleVariation = false;
    }
}

void CSceneActor::UpdateMotions() {
    if (m_styles.flags[Feature::kHandRide]) m_styles.flags.reset(Feature::kFlying);
    const bool ended = HasEnded(GetAvatar());
    // Only the first state that applies is handled. Without an avatar nothing counts as ended, so
    // none of these states is left here.
    if (m_bHeldByScreen) {
        m_bHeldByScreen = !ended;
    } else if (m_bActionPlaying) {
        if (ended) EndAction();
    } else if (m_bPoseLocked || m_bNoLift) {
        if (ended) {
            m_styles.allowFlying = true;
            m_bPoseLocked = false;
        }
    } else if (!m_bWalking && m_pAvatar) {
        UpdateStanding();
    }
    UpdatePetMotion();
}

void CSceneActor::UpdateStanding() {
    // Only the actor's own variation goes back to standing when it ends: any other motion that ends is left to the
    // screen that started it, which may follow it with one of its own.
    if (m_bIdleVariation && HasEnded(GetAvatar())) {
        m_styles.allowFlying = true;
        PlayChoice(MotionChoice::BackToStand);
        m_bIdleVariation = false;
    } else if (m_pAvatar->GetMotionPlayer().AtCycleEnd() && Rand() % 100 > 50) {
        m_bIdleVariation = true;
        PlayChoice(MotionChoice::Variation, false);
    }
}
