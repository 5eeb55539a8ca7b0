/*
 * Moves the dancer and companion over the stage and finds where their labels go on the screen.
 * UpdatePlacement sets both models from m_vBasePos and the blended offset, then lets StepWalk move
 * on a dancer who is walking. StartWalk begins a walk without an end, and UpdateWalk gives it a
 * target or ends it there. The companion's place comes from the room's kind and the hop that
 * StartPetTurn and EndPetTurn begin.
 */
#include <utility>

#include "data/room/RoomData.h"
#include "scene/dancer/StageBounds.h"
#include "scene/dancer/StageDancer.h"
#include "system/InstanceMgr.h"
#include "system/render/CameraMgr.h"
#include "system/render/SceneMath.h"

namespace {
constexpr int kRideWalkList = 49, kWheelWalkList = 59, kRunAWalkList = 60, kRunBWalkList = 61;
constexpr float kHeadHeight = 70, kLiftedHeadHeight = 85, kCompanionHeadHeight = 40;
constexpr Vec3 kWalkLift{0, 1, 0};

// Where the companion is, from the dancer.
constexpr Vec3 kBehind{0, 0, -10}, kBeside{-30, 0, -10}, kBesideWalking{-15, 0, -10}, kHopStart{0, 0, -30};
constexpr uint32_t kHopMs = 300, kHopX = 15, kHopZ = 50;

/// In whole units.
Vec3 HopAfter(uint32_t ms) {
    // Past 300 ms the hop stays at its end, 15 to the side and 50 ahead. After 100 ms it is at 5
    // and 16, as the division drops the fraction.
    ms = std::min(ms, kHopMs);
    const uint32_t x = ms * kHopX / kHopMs, z = ms * kHopZ / kHopMs;
    return {-static_cast<float>(x), 0, static_cast<float>(z)};
}

bool DancesInPairs(RoomMode kind) {
    return kind == RoomMode::MaleFemalePK || kind == RoomMode::Partner || kind == RoomMode::FamilyBadgeWar;
}
}  // namespace

// The order of the tests is the order of precedence when several styles are set.
int CStageDancer::GetWalkList() const {
    if (m_bStyleFly) return MotionList::kFlyWalk;
    if (m_bStyleWheel) return kWheelWalkList;
    if (m_bStyleRunA) return kRunAWalkList;
    if (m_bStyleRide) return kRideWalkList;
    return m_bStyleRunB ? kRunBWalkList : MotionList::kWalk;
}

void CStageDancer::StartWalk(WalkDirection direction) {
    EndSpecialMotion();
    m_nWalkDir = direction;
    // A walk without a target just changes direction, so its motion and clock run on. One with a
    // target starts again and forgets the target.
    if (m_bWalking && !m_vWalkTarget) return;
    m_bWalking = true;
    m_vWalkTarget.reset();
    m_nWalkTime = LocalTime().Now();
    PlayRandom(GetWalkList(), true);
}

// A target still ahead is kept for StepWalk to reach; one already reached or passed ends the walk
// now.
void CStageDancer::UpdateWalk(const Vec3& target) {
    if (!m_bWalking) return;
    if (DistanceAhead(m_nWalkDir, m_vBasePos, target) > 0) m_vWalkTarget = target;
    else EndWalkAt(target);
}

void CStageDancer::EndWalkAt(const Vec3& target) {
    AlignWith(m_nWalkDir, m_vBasePos, target);
    m_bWalking = false;
    m_vWalkTarget.reset();
    PlayRandom(GetIdleList(), true);
}

// Needs m_pAvatar, which UpdatePlacement checks before the call.
void CStageDancer::StepWalk() {
    if (!m_bWalking) return;
    SetFacing(m_nWalkDir);
    const uint32_t now = LocalTime().Now();
    m_vBasePos = m_vBasePos + StepOf(m_nWalkDir) * WalkDistance(now - m_nWalkTime, m_fWalkSpeed);
    // Moved on at each step, or the next one would cover the same time again.
    m_nWalkTime = now;
    ClampToStage(m_vBasePos);
    // Tested after the step, so a dancer who went past the target is brought back by EndWalkAt.
    if (m_vWalkTarget && DistanceAhead(m_nWalkDir, m_vBasePos, *m_vWalkTarget) < 0) EndWalkAt(*m_vWalkTarget);

    const Vec3 place = m_vBasePos + m_vOffset + kWalkLift;
    m_pAvatar->SetPosition(place);
    if (m_pCompanion)
        m_pCompanion->SetPosition(place + (DancesInPairs(CRoomData::Get().m_roomKind) ? kBehind : kBesideWalking));
}

void CStageDancer::ClampToStage(Vec3& position) {
    ClampToScene(position, CRoomData::Get().m_nScene);
}

void CStageDancer::UpdatePlacement() {
    if (CSpriteWindow* group = m_pInfoGroup.Get()) {
        const Vec2 head = GetScreenPosition();
        group->SetPosition(head);
        for (CSpriteWindow* child = group->GetFirstChild(); child; child = child->GetNextSibling())
            child->SetPosition(head);
    }
    const Quat rotation = Quat::RotationAxis({0, 1, 0}, ToRadians(m_fFacing));
    if (m_pCompanion) m_pCompanion->SetRotation(rotation);
    if (!m_bStyleFly) {
        m_vBasePos.y = 0;
    } else if (m_bLiftDancer && m_vBasePos.y != m_fLiftHeight) {
        m_vBasePos.y = m_fLiftHeight;
        Show(Fx::Lift);
    }
    if (!m_pAvatar) return;

    // Kept apart from m_vBasePos, so that a move's offset doesn't add up from frame to frame.
    m_vOffset = m_blend.Advance(LocalTime().GetDelta());
    m_pAvatar->SetRotation(rotation);
    m_pAvatar->SetPosition(m_vBasePos + m_vOffset);
    if (m_pCompanion) m_pCompanion->SetPosition(GetCompanionPlace() + m_vOffset);
    // Comes after the positions above, because a walking dancer's models are placed anew here.
    StepWalk();
    const Vec2 head = GetScreenPosition();
    m_pNameWindow.SetPosition(head.x, head.y);
}

void CStageDancer::StartPetTurn() {
    m_bPetBack = m_bHopBack = true;
    m_bHopOut = false;
    m_nHopTime = LocalTime().Now();
}

// Does nothing unless StartPetTurn came before, so a repeated call can't start the hop out again.
void CStageDancer::EndPetTurn() {
    if (!std::exchange(m_bPetBack, false)) return;
    m_bHopOut = true;
    m_bHopBack = false;
    m_nHopTime = LocalTime().Now();
}

// The hop out goes from (0, 0, -30) to (-15, 0, 20) from the dancer in 300 ms, and the hop back
// takes the same way in reverse. Both then hold their last place until the other begins.
Vec3 CStageDancer::GetCompanionPlace() const {
    const CRoomData& room = CRoomData::Get();
    const Vec3 hop = HopAfter(LocalTime().Now() - m_nHopTime);
    Vec3 away = kBeside;
    if (DancesInPairs(room.m_roomKind) && room.m_byKeySeqKind == 0) away = kBehind;
    else if (m_bHopOut) away = kHopStart + hop;
    else if (m_bHopBack) away = kHopStart + HopAfter(kHopMs) - hop;

    Vec3 place = m_vBasePos + away;
    if (!m_bCompanionFly) place.y = 0;
    else if (m_bLiftCompanion && place.y == 0) place.y = m_fLiftHeight;
    return place;
}

Vec2 CStageDancer::GetScreenPosition() {
    return ProjectAbove(m_pBoneBip01, m_bStyleFly && m_bLiftDancer ? kLiftedHeadHeight : kHeadHeight);
}

Vec2 CStageDancer::GetCompanionScreenPosition(std::string_view bone) {
    return ProjectAbove(m_pCompanion ? m_pCompanion->FindBone(bone) : nullptr, kCompanionHeadHeight);
}

// The height replaces the bone's y, so a label doesn't bob with the motion. Each call with a bone
// also overwrites m_fViewDepth, whichever model it is for. Without a bone the result is the
// screen's corner, 0, 0.
Vec2 CStageDancer::ProjectAbove(const Bone* bone, float height) {
    if (!bone) return {};
    CCameraMgr& cameras = CCameraMgr::Get();
    Vec3 point = bone->world.Position();
    point.y = height;
    m_fViewDepth = TransformCoord(point, cameras.GetViewMatrix()).z;
    const Vec3 at = ProjectToScreen(point, cameras.GetViewMatrix(), cameras.GetProjMatrix());
    return {static_cast<float>(TruncToInt(at.x)), static_cast<float>(TruncToInt(at.y))};
}
