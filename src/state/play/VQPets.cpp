/*
 * Gives each dancer a companion and plays its motions through the song. AddCompanions builds the
 * models and sets the codes on the dancer that PlayCompanionMotion reads later, so it has to run
 * first. The pet modes part ways with the others throughout: there the companions stay on stage
 * and pair with their owners at the start and the award, while elsewhere MoveCompanions takes them
 * off and brings them back. Motions and models are fetched with their pack held in scope.
 */
#include "avatar/AvatarPacks.h"
#include "avatar/CompanionBuilder.h"
#include "avatar/motion/MotionDb.h"
#include "avatar/motion/MotionLists.h"
#include "avatar/motion/PetMotionNames.h"
#include "data/player/PlayerInfo.h"
#include "note/keyseq/VQRules.h"
#include "sound/SoundEffectMgr.h"
#include "state/play/StateGamePlayVQ.h"
#include "system/files/Pack.h"
#include "system/render/SceneMgr.h"

// The players' pets and babies on the key-sequence stage, and the step motions they dance.

namespace {

constexpr int32_t kNoPetKind = 0;
constexpr int kPetApplauseSound = 142;

}  // namespace

void CStateGamePlay_VQ::LoadMotions() {
    m_stepMotions.Load(m_picked);
}

// Null without a pet. The motion depends on the pet's kind and level as well as the step, so two
// players can get different motions for the same step.
MotionPtr CStateGamePlay_VQ::GetPetStepMotion(const CPlayerInfo& player, int16_t step) {
    const CPetInfo* pet = player.GetCurPet();
    if (!pet) return nullptr;
    return m_stepMotions.Get(m_stepMotions.StepMotionName(pet->m_nKind, pet->m_byLevel, step));
}

MotionPtr CStateGamePlay_VQ::GetPetFinishMotion(const CPlayerInfo& player, int16_t move) {
    const CPetInfo* pet = player.GetCurPet();
    return pet ? m_stepMotions.FinishMotion(pet->m_nKind, pet->m_byLevel, move) : nullptr;
}

void CStateGamePlay_VQ::AddCompanions() {
    if (!m_pCast) return;
    const bool petGame = IsPetVariant(m_nVariant);
    CSceneNode& root = CSceneMgr::Get().GetRoot();
    for (size_t i = 0; i < m_pCast->Count(); ++i) {
        CPlayerInfo* player = PlayerOfSlot(m_pCast->SlotOf(i));
        CStageDancer& dancer = m_pCast->Dancer(i);
        // A dancer that already has a companion is passed over, so a repeated call only fills in
        // those still without one.
        if (!player || dancer.m_pCompanion) continue;
        CPetInfo* pet = player->GetCurPet();
        if (pet) {
            const CPackScope pack(AvatarPack::kPets);
            dancer.m_pCompanion = CreatePetAvatar(*pet, false, false);
            dancer.m_nCompanionCode = pet->m_nKind;
            dancer.m_nCompanionLevel = pet->m_byLevel;
        }
        // A baby goes along in the pet's place.
        if (player->m_nBabyCode != kNoBaby && player->m_pBaby) {
            const CPackScope pack(AvatarPack::kBabies);
            // The pet is replaced only once the baby's model exists; if its creation fails, the
            // pet stays and m_nBabyKind is not set.
            if (std::unique_ptr<CAvatar> baby = CreateBabyAvatar(*player->m_pBaby)) {
                dancer.m_pCompanion = std::move(baby);
                dancer.m_nBabyKind = player->m_pBaby->m_nKind;
            }
        }
        // Neither a pet nor a baby was created, so there is nothing to place on the stage.
        if (!dancer.m_pCompanion) continue;
        dancer.FindBodyBones();
        root.AddChild(*dancer.m_pCompanion);
        if (petGame) dancer.PlayPetVQIdle(*player);
        else PlayCompanionMotion(dancer, CompanionCue::Rest);
    }
}

// The baby is tested first because a dancer whose baby replaced a pet still carries the pet's code
// and level.
void CStateGamePlay_VQ::PlayCompanionMotion(CStageDancer& dancer, CompanionCue cue) {
    if (!dancer.m_pCompanion) return;
    if (dancer.m_nBabyKind != 0) {
        // The cue's number is the index, so the order of CompanionCue must match this list and
        // kPetLists below.
        static constexpr BabyList kBabyLists[] = {BabyList::Kc, BabyList::Win, BabyList::Lose};
        const CPackScope pack(MotionPack::kBaby);
        dancer.m_pCompanion->PlayMotion(
            CMotionDb::Get().GetRandomBabyMotion(kBabyLists[static_cast<size_t>(cue)], dancer.m_nBabyKind), true, true);
        return;
    }
    // A pet with levels rests in its game pose whatever the verdict.
    if (dancer.m_nCompanionLevel != 0) {
        const CPackScope pack(MotionPack::kSequence);
        dancer.m_pCompanion->PlayPetMotion(PetAction::kGameIdle, dancer.m_nCompanionCode, dancer.m_nCompanionLevel,
                                           true, true);
        return;
    }
    static constexpr PetList kPetLists[] = {PetList::OwnWalk, PetList::Win, PetList::Lose};
    const CPackScope pack(MotionPack::kPet);
    dancer.m_pCompanion->PlayMotion(
        CMotionDb::Get().GetRandomPetMotion(kPetLists[static_cast<size_t>(cue)], dancer.m_nCompanionCode), true, true);
}

void CStateGamePlay_VQ::MoveCompanions(bool onStage) {
    // Outside the pet modes the companions leave the stage in a puff of smoke as the song starts, and come back so.
    if (!m_pCast || IsPetVariant(m_nVariant)) return;
    CSceneNode& root = CSceneMgr::Get().GetRoot();
    for (size_t i = 0; i < m_pCast->Count(); ++i) {
        CStageDancer& dancer = m_pCast->Dancer(i);
        if (!dancer.m_pCompanion) continue;
        dancer.HideSmoke();
        if (onStage) root.AddChild(*dancer.m_pCompanion);
        else root.RemoveChild(*dancer.m_pCompanion);
        // The dancer keeps its companion when the model leaves the root, so the same model can be
        // added again later.
        dancer.ShowSmoke();
    }
    // The rest concerns only the own player as the companions leave. m_pPlay must exist by then;
    // with onStage set it is not touched.
    if (onStage || m_pPlay->m_bReplay || IsSpectating()) return;
    const CPlayerInfo* own = PlayerOfSlot(m_nOwnSlot);
    if (own && (own->GetCurPet() || own->m_nBabyCode != kNoBaby)) {
        CSoundEffectMgr::Get().PlaySE(kPetApplauseSound);
        // The pet view comes with the layouts that have one, and shows only what it was given: a baby whose record
        // has not come has no model there.
        const bool hasModel = own->GetCurPet() || own->m_pBaby;
        FindOptional("PetShow").SetVisible(hasModel);
    }
}

void CStateGamePlay_VQ::PlayPetApplause() {
    // The view is hidden before the checks, so it goes on each call, also in a replayed or
    // spectated game.
    FindOptional("PetShow").SetVisible(false);
    // The flag lets the applause sound once. The order matters: a pet mode returns before the flag
    // is set, while a spectator sets it and still hears nothing.
    if (IsPetVariant(m_nVariant) || std::exchange(m_bPetApplause, true) || IsSpectating()) return;
    const CPlayerInfo* own = PlayerOfSlot(m_nOwnSlot);
    if (own && own->GetCurPet()) CSoundEffectMgr::Get().PlaySE(kPetApplauseSound);
}

// Players without a pet are skipped. For the others the owner's greeting and the pet's opening
// start in the same pass; a pet of level 0 has no opening here, though its owner still greets if a
// motion name is found.
void CStateGamePlay_VQ::PlayPetStart() {
    if (!m_pCast) return;
    const CPackScope pack(MotionPack::kSequence);
    for (size_t i = 0; i < m_pCast->Count(); ++i) {
        const CPlayerInfo* player = PlayerOfSlot(m_pCast->SlotOf(i));
        const CPetInfo* pet = player ? player->GetCurPet() : nullptr;
        if (!pet || pet->m_nKind == kNoPetKind) continue;
        CStageDancer& dancer = m_pCast->Dancer(i);
        // Recorded with the play time and the slot, not the cast index, which can differ from it.
        if (m_bRecording) m_recorder.AddEvent36(GetPlayTime(), m_pCast->SlotOf(i));
        // The owner greets the pet, which answers with its opening.
        const std::string greeting =
            CMotionDb::GetPetPartnerMotionName(PetAction::kPairOpen, pet->m_nKind, pet->m_byLevel, dancer.m_bMale);
        if (!greeting.empty()) dancer.PlayOnce(m_stepMotions.Get(greeting));
        if (dancer.m_pCompanion && pet->m_byLevel != 0)
            dancer.m_pCompanion->PlayPetMotion(PetAction::kOpen, pet->m_nKind, pet->m_byLevel, false, true);
    }
}

// Null means that no paired motion applies: outside the pet modes, without a pet, at level 0, or
// when no name is found for the pair. The cast must exist in a pet mode.
MotionPtr CStateGamePlay_VQ::OwnerAwardMotion(size_t index, bool won) {
    if (!IsPetVariant(m_nVariant)) return nullptr;
    const CPlayerInfo* player = PlayerOfSlot(m_pCast->SlotOf(index));
    const CPetInfo* pet = player ? player->GetCurPet() : nullptr;
    if (!pet || pet->m_byLevel == 0) return nullptr;
    const CStageDancer& dancer = m_pCast->Dancer(index);
    const std::string name = CMotionDb::GetPetPartnerMotionName(won ? PetAction::kWin : PetAction::kLose, pet->m_nKind,
                                                                pet->m_byLevel, dancer.m_bMale);
    return name.empty() ? nullptr : m_stepMotions.Get(name);
}

// The pet's half of the award. For a pet with a level it picks kWin or kLose by the same kind,
// level and verdict as OwnerAwardMotion, so the two must change together to stay a pair. Outside
// the pet modes the cue goes through PlayCompanionMotion, which also covers babies.
void CStateGamePlay_VQ::OnPetAward(size_t index, bool won) {
    CStageDancer& dancer = m_pCast->Dancer(index);
    if (!IsPetVariant(m_nVariant)) return PlayCompanionMotion(dancer, won ? CompanionCue::Win : CompanionCue::Lose);
    const CPlayerInfo* player = PlayerOfSlot(m_pCast->SlotOf(index));
    const CPetInfo* pet = player ? player->GetCurPet() : nullptr;
    if (!pet || !dancer.m_pCompanion) return;
    if (pet->m_byLevel != 0) {
        const CPackScope pack(MotionPack::kSequence);
        // The last argument tells the pet its owner's sex, which OwnerAwardMotion puts into the
        // motion's name.
        dancer.m_pCompanion->PlayPetMotion(won ? PetAction::kWin : PetAction::kLose, pet->m_nKind, pet->m_byLevel,
                                           false, true, dancer.m_bMale ? 1 : 0);
    } else {
        // A pet of level 0 has no paired motion and takes a random one from the general lists.
        const CPackScope pack(MotionPack::kPet);
        dancer.m_pCompanion->PlayMotion(
            CMotionDb::Get().GetRandomPetMotion(won ? PetList::Win : PetList::Lose, pet->m_nKind), true, true);
    }
}
