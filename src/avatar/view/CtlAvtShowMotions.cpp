// Keeps an avatar control's models moving. One that is playing is left alone.

#include "avatar/CompanionBuilder.h"
#include "avatar/motion/MotionDb.h"
#include "avatar/motion/MotionLists.h"
#include "avatar/motion/PetMotionNames.h"
#include "avatar/view/CtlAvtShow.h"
#include "net/msg/PlayerData.h"
#include "system/Screens.h"
#include "system/files/Pack.h"
#include "system/render/MotionRes.h"

namespace Ctl2D {
namespace {

/// Shared, so that couples shown together do not all dance the same.
int g_nextCoupleDance = 0;

// A missing model counts as not idle, so the callers below need no null test of their own.
bool IsIdle(CAvatar* model) {
    return model && !model->GetMotionPlayer().IsPlaying();
}

void PlayFromList(CAvatar& model, int list, bool male, bool loop) {
    model.PlayMotion(CMotionDb::Get().GetRandomMotion(list, male), loop, true);
}

void KeepPlaying(CAvatar* model, int list, bool male, bool loop) {
    if (IsIdle(model)) PlayFromList(*model, list, male, loop);
}

}  // namespace

// Records the request; UpdateMotions starts it once the model is idle, so a running motion is not
// cut short.
void CCtlAvtShow::PlayAction(int action, bool play) {
    m_nAction = action;
    m_bPlayAction = play;
}

// A null pet still changes the action but keeps the earlier pet code and stage.
void CCtlAvtShow::PlayActionWithPet(int action, const CPetInfo* pet, bool play) {
    PlayAction(action, play);
    if (!pet) return;
    m_petPlay.code = pet->m_nKind;
    m_nPetStage = pet->m_byStage;
}

void CCtlAvtShow::PlayActionWithBaby(int action, const CBabyInfo* baby, bool play) {
    PlayAction(action, play);
    m_babyPlay.action = action;
    if (baby) m_babyPlay.code = baby->m_nKind;
}

// Pet and baby motions exclude each other only when one is told to play; stopping the pet leaves
// the baby's flag alone. Both share m_bMotionBlend, so the last call decides it.
void CCtlAvtShow::SetPet(int action, int32_t petCode, bool play, bool blend) {
    m_petPlay = {action, petCode, play};
    m_bMotionBlend = blend;
    if (play) m_babyPlay.play = false;
}

void CCtlAvtShow::SetPetWithStage(int action, int32_t petCode, bool play, bool blend, int stage) {
    SetPet(action, petCode, play, blend);
    m_nPetStage = stage;
}

void CCtlAvtShow::SetBaby(int action, int32_t babyCode, bool play, bool blend) {
    m_babyPlay = {action, babyCode, play};
    m_bMotionBlend = blend;
    if (play) m_petPlay.play = false;
}

void CCtlAvtShow::SetMirrorMotion(bool mirror) {
    if (m_pModel) m_pModel->GetMotionPlayer().SetMirror(mirror);
}

// Requires a model. The idle action is settled first, so that worn items which change the pose
// take effect with the next motion started below.
void CCtlAvtShow::UpdateMotions() {
    CAvatar* model = m_pModel.get();
    CAvatar* second = m_pSecondModel.get();
    m_nAction = IdleActionFor(m_nAction, model->m_itemFeatureFlags, IsItemMall(IScreens::Get().GetCurrentId()));

    // Stands before the m_bPlayAction test because a companion shown by itself has play flags of
    // its own.
    if (m_layout == ShowLayout::Companion) {
        if (m_petPlay.play) StartPetMotion(model, m_petPlay.action, m_petPlay.code < kFirstNewStylePet);
        if (m_babyPlay.play) StartBabyMotion(model);
    }
    if (!m_bPlayAction) return;

    switch (m_layout) {
    case ShowLayout::WithCompanion:
        // The companions start first, then control falls through to Single for the person. The
        // split between list and named motions is kFirstNamedMotionPet here, not kFirstNewStylePet
        // as above.
        StartPetMotion(m_pPet.get(), PetAction::kIdle, m_petPlay.code < kFirstNamedMotionPet);
        StartBabyMotion(m_pBaby.get());
        [[fallthrough]];
    case ShowLayout::Single: return KeepPlaying(model, m_nAction, m_bMale, false);
    case ShowLayout::Couple:
        KeepPlaying(model, m_nAction, m_bMale, true);
        return KeepPlaying(second, m_nAction, !m_bMale, true);
    case ShowLayout::Partners:
        // Two of a kind fall through to SideBySide, where the second uses the next list, m_nAction
        // + 1.
        if (m_bMale != m_bSecondMale) return UpdatePartners();
        [[fallthrough]];
    case ShowLayout::SideBySide:
        KeepPlaying(model, m_nAction, m_bMale, true);
        return KeepPlaying(second, m_nAction + 1, m_bSecondMale, true);
    case ShowLayout::FemalePair:
        KeepPlaying(model, m_nAction, false, true);
        return KeepPlaying(second, m_nAction, false, true);
    default: return;
    }
}

void CCtlAvtShow::UpdatePartners() {
    // One idle partner is enough to go on. Both are then restarted together, which keeps the pair
    // in step even if their motions differ in length.
    if (!m_pSecondModel || (!IsIdle(m_pModel.get()) && !IsIdle(m_pSecondModel.get()))) return;
    // Takes the old value and flips the flag, so dances and standing interludes alternate. The
    // dance counter advances on dances alone and wraps at kCoupleDanceCount.
    const bool interlude = std::exchange(m_bInterludeNext, !m_bInterludeNext);
    const int list = interlude ? MotionList::kStand : MotionList::kFirstCoupleDance + g_nextCoupleDance;
    if (!interlude) g_nextCoupleDance = (g_nextCoupleDance + 1) % MotionList::kCoupleDanceCount;

    Stand(m_pModel.get(), interlude ? -9.f : 0.f);
    Stand(m_pSecondModel.get(), interlude ? 15.f : 0.f);
    PlayFromList(*m_pModel, list, m_bMale, false);
    PlayFromList(*m_pSecondModel, list, m_bSecondMale, false);
}

void CCtlAvtShow::StartPetMotion(CAvatar* pet, int action, bool fromList) {
    if (fromList && IsIdle(pet)) {
        // Carries on looping for the companion pet only; a pet shown as the main model plays each
        // list motion once.
        const bool loop = pet == m_pPet.get() && pet->GetMotionPlayer().IsLooping();
        pet->PlayMotion(CMotionDb::Get().GetRandomPetMotion(PetList(action), m_petPlay.code), loop, m_bMotionBlend);
    }
    // A list motion that has started makes the pet busy, so this returns. If the pet is still
    // idle, the named motion below is tried instead.
    if (!IsIdle(pet)) return;
    const CPackScope pack(MotionPack::kPet);
    pet->PlayPetMotion(action, m_petPlay.code, m_nPetStage, false, m_bMotionBlend);
}

void CCtlAvtShow::StartBabyMotion(CAvatar* baby) {
    if (!IsIdle(baby)) return;
    const MotionPtr motion = CMotionDb::Get().GetRandomBabyMotion(BabyList(m_babyPlay.action), m_babyPlay.code);
    baby->PlayMotion(motion, false, m_bMotionBlend);
}

}  // namespace Ctl2D
