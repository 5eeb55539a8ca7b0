/*
 * Builds the pet and the baby that accompany a figure, picks their places around it, plays their
 * motions and sets the elf following. CreatePet and CreateBaby hand a model to Adopt, which leaves
 * it waiting. PutBehind gives it a position, and PlacePendingCompanions then starts its standing
 * motion. After that, each UpdateCompanions steps the followers first and then hangs labels and
 * signs on the new positions. Where the baby goes depends on whether a pet model exists, so a pet
 * that arrives later makes the baby move.
 */
#include "2DControl/QelUIMgr.h"
#include "avatar/AvatarPacks.h"
#include "avatar/CompanionBuilder.h"
#include "avatar/motion/PetMotionNames.h"
#include "data/player/PlayerInfo.h"
#include "scene/actor/SceneActor.h"
#include "system/files/Pack.h"

namespace {

constexpr float kDistance = 20;
constexpr Vec3 kLeft{-kDistance, 0, 0}, kRight{kDistance, 0, 0}, kBehind{0, 0, -kDistance};
constexpr Vec3 kSides[] = {kLeft, kRight, kBehind};
// Half of the label's width of 120, so that the name is centred on the point of the head.
constexpr Vec2 kLabelOffset{60, 20};
constexpr float kBabySignHeight = 30;

/// The baby's place, given the pet's: two steps across the screen from it.
Vec3 BesideThePet(const Vec3& pet, const Vec3& step, bool walking) {
    // Standing, a pet at x = -20 puts the baby at 20, and a pet at 20 puts it at -20. A pet behind
    // the figure has x = 0, which counts as not left, so the baby goes to -40. On a walk with a
    // step of 1 along x, the pet trails at -20 and the baby at -60.
    constexpr float kApart = 2 * kDistance;
    if (walking && step.x != 0) return pet - step * kApart;
    return pet + Vec3{pet.x < 0 ? kApart : -kApart, 0, 0};
}

std::unique_ptr<Ctl2D::CCtlLabel> MakeNameLabel() {
    auto label = std::make_unique<Ctl2D::CCtlLabel>();
    label->Create("", {0, 0, 120, 24});
    label->SetTextColor(kWhite);
    label->SetFontHeight(14);
    label->SetBold();
    label->SetShadow(OutlineKind::Thin, 0xFF2B2B2B);
    return label;
}

// Levels 0 to 3 give 30, 40, 50 and 60, and higher levels stay at 60. The kinds in the range get
// 60 whatever their level.
float SignHeightOf(const CPetInfo& pet) {
    constexpr int kTallest = 3;
    const bool tall = pet.m_nKind >= 1000137 && pet.m_nKind <= 1000140;
    return 30 + 10 * static_cast<float>(tall ? kTallest : std::min<int>(pet.m_byLevel, kTallest));
}

}  // namespace

// Model, sign and label are set up and released together. UpdateCompanions relies on this: it
// tests the model alone and then uses the other two. A null avatar therefore releases everything.
void CSceneActor::Companion::Adopt(std::unique_ptr<CAvatar> avatar, std::string_view name) {
    model = std::move(avatar);
    if (!model) return Release();
    placePending = true;
    sign.emplace();
    if (!label) label = MakeNameLabel();
    // A label that is kept from an earlier model already has its parent and is not added again. If
    // there was no window, the label stays without a parent and the next Adopt tries once more.
    if (auto* window = CQelUIMgr::Get().GetSubWindow(0); window && !label->GetParent()) window->AddChild(*label);
    label->SetText(name);
    label->SetVisible(true);
}

void CSceneActor::Companion::Release() {
    model.reset();
    sign.reset();
    label.reset();
    busy = false;
}

void CSceneActor::Companion::ClearSign() {
    if (sign) sign->Reset();
}

const CBabyInfo* CSceneActor::GetBaby() const {
    // Both the code and the record must be present, which is why SetBaby has to write the two
    // together.
    return m_player.m_nBabyCode != kNoBaby && m_player.m_pBaby ? &*m_player.m_pBaby : nullptr;
}

void CSceneActor::CreatePet() {
    CPetInfo* pet = m_player.GetCurPet();
    if (!pet) return ReleasePet();
    // The scope has to last until the avatar is built, so it is opened before Adopt's argument is
    // evaluated.
    const CPackScope pack(AvatarPack::kPets);
    m_pet.Adopt(CreatePetAvatar(*pet, false, false), pet->m_szName);
    m_petMood = {};
    // A baby that came first steps aside.
    if (m_baby.model) PutBehind(m_baby);
}

void CSceneActor::CreateBaby() {
    if (!GetBaby()) return ReleaseBaby();
    const CPackScope pack(AvatarPack::kBabies);
    m_baby.Adopt(CreateBabyAvatar(*m_player.m_pBaby), GetBaby()->m_szName);
    m_babyMood = {};
}

void CSceneActor::SetPet(const CPetInfo& pet) {
    // The own player has several pets, and none of them may be overwritten.
    const auto& pets = m_player.m_apPet;
    const auto known =
        std::ranges::find_if(pets, [&](const auto& slot) { return slot && slot->m_nCode == pet.m_nCode; });
    // A code that no filled slot holds goes to CarryPet. Otherwise the record is replaced in its
    // own slot, and that slot becomes the current one.
    if (known == pets.end()) {
        m_player.CarryPet(pet);
    } else {
        const auto slot = static_cast<size_t>(known - pets.begin());
        m_player.m_apPet[slot] = pet;
        m_player.m_nPetCode = pet.m_nCode;
        m_player.SetCurPet(slot);
    }
    EndAction();
    PutBehind(m_pet);
}

void CSceneActor::SetBaby(const CBabyInfo& baby) {
    m_player.m_pBaby = baby;
    m_player.m_nBabyCode = baby.m_nCode;
    PutBehind(m_baby);
}

// The pet and the baby would otherwise share one place, and then one covers the other and their name labels run
// into one text. With a pet out the baby keeps a place of its own, two steps across the screen from the pet's, so
// that the labels under their heads stay apart: on the pet's other side, or beside it when the pet stands behind, or
// further back when they follow a figure that walks sideways.
bool CSceneActor::IsSecondCompanion(const Companion& companion) const {
    // Compared by address, so the pet itself is never the second, and a baby without a pet takes
    // the first place.
    return &companion == &m_baby && m_pet.model;
}

Vec3 CSceneActor::PlaceOf(const Companion& companion, bool walking) const {
    const Vec3 step = StepOf(m_nWalkDir);
    // The modulo keeps the index within kSides. UpdateWalk draws the side anew at a stop.
    const Vec3 first = walking ? step * -kDistance : kSides[m_nCompanionSide % std::size(kSides)];
    return IsSecondCompanion(companion) ? BesideThePet(first, step, walking) : first;
}

// The start is behind the figure whichever side was drawn: (0, 0, -20), or (-40, 0, -20) for a
// baby that shares it with a pet.
Vec3 CSceneActor::StartOf(const Companion& companion) const {
    return IsSecondCompanion(companion) ? BesideThePet(kBehind, {}, false) : kBehind;
}

// Replaces the whole follower, so no state of an earlier walk survives. If the place behind is not
// walkable, the companion starts on the figure's own spot. PlacePendingCompanions needs both flags
// before it starts the motion.
void CSceneActor::PutBehind(Companion& companion) {
    const Vec3 place = m_vPosition + StartOf(companion);
    companion.follower = {.position = IsWalkable(place) ? place : m_vPosition};
    companion.placePending = companion.positionValid = true;
    companion.busy = false;
}

void CSceneActor::SetLabelsVisible(bool visible) {
    for (Companion* companion : {&m_pet, &m_baby}) {
        if (companion->label) companion->label->SetVisible(visible);
    }
}

void CSceneActor::PlayPetMotion(bool running) {
    const CPetInfo* pet = m_player.GetCurPet();
    if (!pet || !m_pet.model) return;
    // The kinds between the old-style pets and those that play by name do not move at all.
    if (pet->m_nKind < kFirstNewStylePet) {
        const PetList list = running ? PetList::Run : PetList::Wait;
        m_pet.model->PlayMotion(CMotionDb::Get().GetRandomPetMotion(list, pet->m_nKind), true, true);
    } else if (pet->m_nKind >= kFirstNamedMotionPet) {
        // These stand in single turns, so that each may be another motion.
        const CPackScope pack(MotionPack::kPet);
        m_pet.model->PlayPetMotion(running ? PetAction::kRun : PetAction::kIdle, pet->m_nKind, pet->m_byLevel, running,
                                   true);
    }
}

void CSceneActor::PlayBabyMotion(BabyList list) {
    if (m_baby.model && GetBaby())
        m_baby.model->PlayMotion(CMotionDb::Get().GetRandomBabyMotion(list, GetBaby()->m_nKind), true, true);
}

void CSceneActor::StartFollowing() {
    m_pet.follower.Start();
    m_baby.follower.Start();
    m_elf.follower.Start();
    // A change that is still to be played is kept, and an elf that follows already gets no new
    // one, so its motion is not restarted.
    m_elf.modeChanged |= std::exchange(m_elf.mode, ElfMode::Follow) != ElfMode::Follow;
}

void CSceneActor::PlacePendingCompanions() {
    const auto place = [](Companion& companion) {
        // The exchange comes last, so the request stays pending until there is both a model and a
        // valid position.
        return companion.model && companion.positionValid && std::exchange(companion.placePending, false);
    };
    if (place(m_pet)) PlayPetMotion(false);
    if (place(m_baby)) PlayBabyMotion(BabyList::Wait);
}

std::optional<WalkDirection> CSceneActor::GetStandingDirection() const {
    return m_bWalking ? std::nullopt : std::optional(m_nWalkDir);
}

// True when it has just stopped.
bool CSceneActor::Follow(Companion& companion) {
    if (!companion.model || companion.placePending) return false;
    const bool stopped =
        companion.follower.Step(m_vPosition + PlaceOf(companion, m_bWalking), m_floor, GetStandingDirection());
    if (stopped) companion.busy = false;
    companion.model->SetPosition(companion.follower.position);
    companion.model->SetRotationAngles(0, companion.follower.heading, 0);
    return stopped;
}

void CSceneActor::UpdatePetFollow() {
    if (Follow(m_pet)) PlayPetMotion(false);
}

void CSceneActor::UpdateBabyFollow() {
    if (Follow(m_baby)) PlayBabyMotion(BabyList::Wait);
}

void CSceneActor::UpdateCompanions() {
    UpdatePetFollow();
    UpdateBabyFollow();
    if (m_bWalking) UpdateElfFollow();
    else UpdateElfMotion();

    if (const CPetInfo* pet = m_player.GetCurPet(); pet && m_pet.model) {
        m_pet.label->SetPosition(GetPetHeadScreenPosition() - kLabelOffset);
        m_pet.sign->SetPosition(m_pet.follower.position + Vec3{0, SignHeightOf(*pet), 0});
    }
    if (m_baby.model) {
        m_baby.label->SetPosition(GetBabyHeadScreenPosition() - kLabelOffset);
        m_baby.sign->SetPosition(m_baby.follower.position + Vec3{0, kBabySignHeight, 0});
    }
}

void CSceneActor::UpdatePetMotion() {
    // The order of the tests matters. The busy flag is used up only once the motion has ended, and
    // that call returns without a new motion; the next one finds it false and starts standing,
    // unless the pet is moving.
    if (!HasEnded(GetPetAvatar()) || std::exchange(m_pet.busy, false) || m_pet.follower.moving) return;
    PlayPetMotion(false);
    m_bIdleVariation = false;
}

void CSceneActor::UpdateBabyMotion() {
    if (HasEnded(GetBabyAvatar()) && !m_baby.follower.moving) PlayBabyMotion(BabyList::Wait);
}

void CSceneActor::UpdatePetExpression() {
    // The request is repeated on each call until the sign's Update returns true.
    if (m_pet.model && m_petMood.requested)
        m_petMood.requested = !m_pet.sign->Update(PetMoodIcons(m_petMood.moodA, m_petMood.moodB));
}

void CSceneActor::UpdateBabyExpression() {
    if (m_baby.model && m_babyMood.requested)
        m_babyMood.requested = !m_baby.sign->Update(BabyMoodIcons(m_babyMood.moodA, m_babyMood.moodB));
}
