/*
 * Keeps a player's figure placed in the scene, with its camera, overhead windows and companions,
 * and turns mouse events into calls to listeners. Update places things in a fixed order: camera,
 * companions awaiting a place, avatar, windows, then the companions' own movement. The head
 * projection links the parts: it positions the windows and also records the screen rectangle and
 * depth that the mouse code reads. Text typed into the name window goes to the chat system, and
 * ShowChatBubble displays a line there.
 */
#include "scene/actor/SceneActor.h"

#include "2DControl/controls/CtlEdit.h"
#include "avatar/AvatarPacks.h"
#include "avatar/BoneNames.h"
#include "avatar/CompanionBuilder.h"
#include "data/chat/ChatSysMgr.h"
#include "sound/PlaySE.h"
#include "system/InstanceMgr.h"
#include "system/Screens.h"
#include "system/files/Pack.h"
#include "system/input/KeyMapper.h"
#include "system/render/CameraMgr.h"
#include "system/render/SceneMath.h"

namespace {

constexpr float kCameraDistance = 280, kCameraTargetHeight = 70;

/// The point `lift` above the first of `bones` that the model has.
Vec2 ProjectHead(CAvatar* model, std::initializer_list<std::string_view> bones, float lift, ScreenFigure& figure) {
    // Without a model or a matching bone, `figure` keeps its earlier rectangle and depth.
    const Bone* bone = nullptr;
    for (const std::string_view name : bones) {
        if (model && !bone) bone = model->FindBone(name);
    }
    if (!bone) return {};

    const CCameraMgr& cameras = CCameraMgr::Get();
    const Vec3 head = bone->world.Position();
    const auto project = [&](const Vec3& offset) {
        const Vec3 at = ProjectToScreen(head + offset, cameras.GetViewMatrix(), cameras.GetProjMatrix());
        return Point{TruncToInt(at.x), TruncToInt(at.y)};
    };
    // The rectangle runs from 100 above the head bone to 35 below it, and 10 to either side, in
    // world units before projection.
    const Point topLeft = project({-10, 100, 0}), bottomRight = project({10, -35, 0}), above = project({0, lift, 0});
    figure.rect = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    figure.depth = TransformCoord(head + Vec3{0, lift, 0}, cameras.GetViewMatrix()).z;
    return {static_cast<float>(above.x), static_cast<float>(above.y)};
}

}  // namespace

// m_effects takes the raw avatar pointer, so m_pAvatar must stay declared before it: members are
// built in the order of declaration and destroyed in reverse, so the effects go first.
CSceneActor::CSceneActor(CPlayerInfo& player, std::unique_ptr<CAvatar> avatar, const CWalkMask* mask, int32_t scene)
    : m_szName(player.m_szName),
      m_nWalkDir(std::min(WalkDirection{player.m_pose.direction}, WalkDirection::Right)),
      m_styles{player.m_abyFeature, player.m_byMotionStyle},
      m_player(player),
      m_bMale(player.IsMale()),
      m_floor{mask, scene},
      m_pAvatar(std::move(avatar)),
      m_effects(m_pAvatar.get(), m_bMale) {
    m_elf.modeTime = m_elf.wanderTime = LocalTime().Now();
    // On this screen the actor gets no companions, but its timers above are set all the same.
    if (IScreens::Get().GetCurrentId() == StateId::SuperStar) return;
    CreatePet();
    CreateBaby();
    CreateElf();
}

CSceneActor::~CSceneActor() {
    EndAction();
}

void CSceneActor::SetPosition(const Vec3& position) {
    m_vPosition = position;
    for (Companion* companion : {&m_pet, &m_baby}) {
        // Only the followers' positions change here; the flags leave the placing to a later
        // Update.
        companion->follower.position = position + StartOf(*companion);
        companion->positionValid = companion->placePending = true;
    }
    m_elf.follower.position = position + m_elf.offset;
    UpdateElfMotion();
}

void CSceneActor::SetModelScale(float x, float y, float z) {
    if (m_pAvatar) m_pAvatar->SetScale(x, y, z);
}

void CSceneActor::CreateCustomerModel(int index) {
    // The leading :: is needed: without it the member's own name would hide the free function.
    m_pCustomer = ::CreateCustomerModel(index);
}

void CSceneActor::Update() {
    // During an action the figure, camera and companions are left where they are, and only the
    // windows follow the head.
    if (m_bActionPlaying) return MoveOverheadWindows();
    if (m_pAvatar) {
        // Must come before m_vLastPosition is overwritten, since the camera's height moves by the
        // difference between the two positions.
        if (m_bOwn) FollowWithCamera();
        m_vLastPosition = m_vPosition;
        PlacePendingCompanions();
        PlaceAvatar();
        MoveOverheadWindows();
    }
    UpdateCompanions();
}

void CSceneActor::PlaceAvatar() {
    m_vOffset = m_blend.Advance(LocalTime().GetDelta());
    // m_bNoLift drops only the costume's share: a lift of 10 with 2 for the hand ride gives 12, or
    // 2 when it is set.
    const float lift = (m_bNoLift ? 0 : m_styles.Lift()) + m_styles.HandRideLift();
    m_pAvatar->SetRotationAngles(0, ToRadians(m_fFacing), 0);
    // The blend offset and the lift move only the model; m_vPosition stays on the logical spot.
    m_pAvatar->SetPosition(m_vPosition + m_vOffset + Vec3{0, lift, 0});
}

void CSceneActor::FollowWithCamera() {
    CCamera& camera = CCameraMgr::Get().GetActiveCamera();
    // Height is carried over by difference, so the camera keeps its own level: an eye at 100 goes
    // to 105 when the actor climbs 5.
    const float height = camera.GetEye().y + m_vPosition.y - m_vLastPosition.y;
    Vec3 eye{m_vPosition.x, height, m_vPosition.z - kCameraDistance};
    Vec3 target = m_vPosition + Vec3{0, kCameraTargetHeight, 0};
    // Adjusts both points in place, so it has to precede the setters.
    m_floor.ClampCamera(eye, target);
    camera.SetEye(eye);
    camera.SetTarget(target);
    CCameraMgr::Get().Update();
}

void CSceneActor::MoveOverheadWindows() {
    // Asked for even when no window is attached, because the call also refreshes m_figure for the
    // mouse.
    const Vec2 head = GetHeadScreenPosition();
    // The bubbles keep their place about the head point; the card's rectangle is laid out about it already.
    if (auto* window = m_nameWindow.Get()) {
        constexpr Rect kAbout = Ctl2D::CChatBubble::kOverHead;
        window->SetPosition({head.x + static_cast<float>(kAbout.left), head.y + static_cast<float>(kAbout.top)});
    }
    if (auto* window = m_extraWindow.Get()) window->SetPosition(head);
}

Vec2 CSceneActor::GetHeadScreenPosition() {
    return ProjectHead(GetAvatar(), {BoneName::kHead}, 15, m_figure);
}

Vec2 CSceneActor::GetPetHeadScreenPosition() {
    // The names are tried in this order, for models whose skeleton names the head differently.
    return ProjectHead(GetPetAvatar(), {BoneName::kHead, "Bip01_Head01", "Bone02"}, 19, m_pet.figure);
}

Vec2 CSceneActor::GetBabyHeadScreenPosition() {
    return ProjectHead(GetBabyAvatar(), {BoneName::kHead, "Bip01_Head01"}, 15, m_baby.figure);
}

void CSceneActor::UpdateMouseHover() {
    // Observed before the first event, since a listener may delete the actor. The event list is a
    // local, and no member may be touched once the observer has expired.
    const auto alive = m_lifetime.Observe();
    const std::vector<UIEvent> events = CKeyMapper::Get().GetEvents();
    for (const UIEvent& event : events) {
        if (event.HasPoint()) OnMouseEvent(event);
        if (alive.expired()) return;
    }
}

void CSceneActor::OnMouseEvent(const UIEvent& event) {
    const auto hits = [&](const CAvatar* model) { return model && model->HitTest(event.X(), event.Y()); };
    const bool pet = hits(GetPetAvatar()), actor = hits(GetAvatar());
    // The hover flags outlast an event only while the pointer is inside the actor's rectangle but
    // on neither model.
    if (pet || actor || !m_figure.rect.Contains(Point{event.X(), event.Y()}))
        m_figure.hover = m_pet.figure.hover = false;

    switch (event.kind) {
    case EventKind::LeftDown: m_pet.figure.hover |= pet && !actor; break;
    case EventKind::RightDown: m_figure.hover |= actor && !pet; break;
    case EventKind::LeftUp:
        if (actor && !pet) onActorRelease.Invoke(*this);
        break;
    case EventKind::RightUp:
        // Where the two overlap, the nearer one gets the click: with the actor at depth 300 and
        // the pet at 280 it is the pet's, as it is at equal depth. Each Invoke is the last thing
        // done with the actor in its branch, as it may be gone afterwards.
        if (actor && (!pet || m_figure.depth < m_pet.figure.depth)) onActorClick.Invoke(*this);
        else if (pet) onPetClick.Invoke(*this);
        break;
    case EventKind::LeftDoubleClick:
        if (actor && pet) onBothDoubleClick.Invoke(*this);
        break;
    default: break;
    }
}

void CSceneActor::AttachNameWindow(Ctl2D::CChatBubble& window) {
    // Keeps the former window from still sending its text here, and attaching the same window
    // twice from sending each line twice.
    if (auto* earlier = m_nameWindow.Get()) earlier->OnTextEntered.RemoveDelegate(m_lifetime);
    m_nameWindow = &window;
    window.SetEditable(m_bOwn);
    window.OnTextEntered.Add(m_lifetime, [this](Ctl2D::CCtlBase*, const std::string& text) { OnChatText(text); });
}

void CSceneActor::ShowChatBubble(std::string_view text) {
    Ctl2D::CChatBubble* window = m_nameWindow.Get();
    // Without a window the line is dropped and no sound is played.
    if (!window) return;
    if (window->GetInput().IsVisible()) window->CloseInput();
    window->Say(text);
    PlaySE(Se::kBubble);
}

void CSceneActor::FocusBubble() {
    if (auto* window = m_nameWindow.Get()) window->GetInput().SetFocus();
}

void CSceneActor::OnChatText(const std::string& text) {
    CChatSysMgr::Get().SendBubbleLine(*this, text);
}

void CSceneActor::UpdateEffects() {
    const StateId screen = IScreens::Get().GetCurrentId();
    m_effects.Update(m_nWalkDir, m_bLowAngel && screen != StateId::CohabitHouse && screen != StateId::MyHouse);
}

void CSceneActor::UpdateItemTrail() {
    m_effects.UpdateItemTrail(m_player.m_anEquip[CPlayerInfo::kHandSlot]);
}

void CSceneActor::UpdatePelvisSparkles(size_t count) {
    // Tests the flag itself, not the leading style, so the sparkles continue even when flying
    // outranks it.
    if (m_styles.flags[MotionStyles::kSparkling]) m_effects.UpdatePelvisSparkles(count);
}
