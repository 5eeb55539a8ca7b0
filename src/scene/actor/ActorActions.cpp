/*
 * Starts the one-off actions of a character and its pet: chat actions, emotes, spoken emotes and
 * pet commands. The character's own requests are dropped unless IsFree; they look up a motion and
 * mostly start it through Act, which ends any walk and marks the actor busy. Tables keyed by the
 * action or emote number then add sounds and effects. Pet commands come in through DoChatCommand,
 * and those that reach CommandPet occupy the owner as well as the pet.
 */
#include "2DControl/QelUIMgr.h"
#include "avatar/CompanionBuilder.h"
#include "avatar/motion/PetMotionNames.h"
#include "base/Format.h"
#include "data/player/PlayerInfo.h"
#include "scene/actor/EmoteWords.h"
#include "scene/actor/SceneActor.h"
#include "sound/PlaySE.h"
#include "sound/SoundEffectMgr.h"
#include "system/files/Pack.h"

namespace {

constexpr size_t kFireworkAction = 16;
constexpr size_t kSparklerEmote = 4, kSweetsEmote = 13, kMirrorEmote = 19, kWomansLaughEmote = 26, kBubblesEmote = 34;

constexpr struct {
    size_t action;
    int man, woman;
} kActionVoices[] = {{3, 189, 190}, {7, 187, 188}, {10, 183, 184}, {11, 185, 186}};

// Equal numbers in a row mean that both sexes share the sound: emote 16 plays 254 for either.
constexpr struct {
    size_t emote;
    int man, woman;
} kEmoteSounds[] = {{3, 191, 192},  {5, 269, 270},  {16, 254, 254}, {17, 254, 254}, {18, 338, 338}, {19, 254, 254},
                    {20, 254, 254}, {23, 339, 339}, {24, 339, 339}, {25, 341, 341}, {26, 342, 342}};

// A row without effects, such as the mirror's, only sets the timed state and leaves the running
// effect alone.
const struct {
    size_t emote;
    std::vector<int> effects;
    bool timed;  ///< Its number is then its timed state.
} kEmoteEffects[] = {{kSweetsEmote, {257, 258}, false},
                     {16, {197}, true},
                     {kMirrorEmote, {}, true},
                     {20, {200}, true},
                     {21, {207}, true},
                     {22, {205}, true},
                     {27, {232}, true},
                     {kBubblesEmote, {585}, false}};

/// The two laughs share a motion, and so do the sweets and the bubbles.
size_t MotionOfEmote(size_t emote) {
    // Emote 34 uses motion 13. From 26 on the numbers shift down by one, so 25 and 26 both give
    // 25, and 27 gives 26.
    if (emote == kBubblesEmote) return kSweetsEmote;
    return emote < kWomansLaughEmote ? emote : emote - 1;
}

bool HasOnlyBasicActions(int32_t petKind) {
    return petKind >= 1000137 && petKind <= 1000142;
}

}  // namespace

bool CSceneActor::IsFree() const {
    // Walking does not count as busy, since BeginAction breaks off the walk.
    return m_pAvatar && !m_bHeldByScreen && !m_bActionPlaying && !m_bPoseLocked && !m_bScreenLocked;
}

void CSceneActor::BeginAction() {
    m_bWalking = false;
    m_vWalkTarget.reset();
    m_bActionPlaying = true;
}

// Without a motion there would be nothing to end the action, so none begins.
bool CSceneActor::Act(MotionPtr motion, bool blend) {
    if (!motion || !m_pAvatar) return false;
    BeginAction();
    m_pAvatar->PlayMotion(std::move(motion), false, blend);
    return true;
}

void CSceneActor::PlayAction(size_t action, bool male) {
    if (!IsFree()) return;
    if (action == kFireworkAction) {
        // The firework looks up no motion, so it marks the actor busy itself instead of going
        // through Act.
        BeginAction();
        return m_effects.PlayFirework();
    }
    Act(CMotionDb::Get().GetMotion(MotionList::kChatAction, action, male));
    for (const auto& voice : kActionVoices) {
        if (voice.action == action) PlaySE(male ? voice.man : voice.woman);
    }
}

void CSceneActor::PlayEmote(size_t emote, bool male) {
    if (!IsFree()) return;
    const bool handTrail = emote == kSparklerEmote, itemTrail = emote == kSweetsEmote || emote == kBubblesEmote;
    const MotionPtr motion = CMotionDb::Get().GetMotion(MotionList::kPropAction, MotionOfEmote(emote), male);
    // The mirror makes the actor busy without playing a motion here. Any other emote stops at this
    // point if it has no motion, before sounds or effects start.
    if (emote == kMirrorEmote) BeginAction();
    else if (!Act(motion, !handTrail && !itemTrail)) return;

    if (handTrail) m_effects.StartHandTrail();
    if (itemTrail) m_effects.StartItemTrail();
    for (const auto& sound : kEmoteSounds) {
        if (sound.emote == emote) PlaySE(male ? sound.man : sound.woman);
    }
    for (const auto& row : kEmoteEffects) {
        if (row.emote != emote) continue;
        CEffectHandle& handle = m_effects.GetActionEffect();
        // Stopped once, ahead of the loop: stopping for each effect would cut off the first of the
        // two that the sweets have.
        if (!row.effects.empty()) handle.Stop();
        for (const int effect : row.effects) handle.Play(effect, EffectClass::Always, EffectPass::BeforeBlended);
        if (row.timed) m_effects.SetTimedEffect(static_cast<int>(emote));
    }
}

void CSceneActor::ShowStatusEffect(int32_t code) {
    constexpr int32_t kRoomWideItem = 101198;
    constexpr size_t kRoomWideMotion = 15;
    if (code != kRoomWideItem) return m_effects.ShowStatus(code);

    m_effects.ClearStatus();
    m_bScreenLocked = true;
    // This path does not ask IsFree. Without a motion there is nothing to wait for, so the action
    // is ended at once.
    if (!Act(CMotionDb::Get().GetMotion(MotionList::kPropAction, kRoomWideMotion, m_bMale))) EndAction();
}

void CSceneActor::DoChatEmote(std::string_view text) {
    // The words are looked up only for a free actor; a busy one ignores them.
    const auto emote = IsFree() ? FindChatEmote(text, m_bMale) : std::nullopt;
    if (!emote) return;
    Act(CMotionDb::Get().GetMotion(m_styles.ChatEmoteList(), *emote, m_bMale));
    PlayVoice(*emote);
}

void CSceneActor::PlayVoice(size_t emote) {
    constexpr size_t kVoiceCount = 7;
    // Voices exist for emotes 0 to 6; a higher one silences the voice still playing. Emote 3 of a
    // man plays MAN_3.wav.
    if (emote >= kVoiceCount) return m_voice.Stop();
    m_voice.Play(Format(m_bMale ? "SE\\MAN_%d.wav" : "SE\\WOMAN_%d.wav", emote), {.asSample = true});
}

void CSceneActor::DoChatCommand(std::string_view text) {
    const CPetInfo* pet = m_player.GetCurPet();
    // A pet that is still busy, or has no model yet, takes no command.
    const auto command = pet && m_pet.model && !m_pet.busy ? FindPetCommand(text) : std::nullopt;
    if (!command) return;
    if (m_bWalking) EndWalk(MotionChoice::RoomStop);

    // The pet's kind decides how a command is carried out. Old-style pets play a motion from the
    // mixed list and leave the owner free; the basic ones know only the simple action; those with
    // named motions do tricks. Other kinds do nothing.
    if (pet->m_nKind < kFirstNewStylePet) {
        if (!command->listIndex) return;
        MotionPtr motion = CMotionDb::Get().GetPetMotion(PetList::Mixed, pet->m_nKind, *command->listIndex);
        if (!motion) return;
        m_pet.model->PlayMotion(std::move(motion), false, true);
        OccupyPet();
    } else if (HasOnlyBasicActions(pet->m_nKind)) {
        CommandPet(*pet, command->simpleAction);
    } else if (pet->m_nKind >= kFirstNamedMotionPet && command->trick) {
        PlayPetTrick(*pet, *command->trick);
    }
}

void CSceneActor::OccupyPet() {
    // Makes DoChatCommand turn down further commands; the pet also stops following.
    m_pet.busy = true;
    m_pet.follower.moving = false;
}

bool CSceneActor::CommandPet(const CPetInfo& pet, int action) {
    const CPackScope pack(MotionPack::kPet);
    // The old motion is stopped first, so that the check below tells whether the new one has
    // started and does not see the old one still running.
    m_pet.model->GetMotionPlayer().Stop();
    m_pet.model->PlayPetMotion(action, pet.m_nKind, pet.m_byLevel, false, true, m_bMale);
    if (HasEnded(GetPetAvatar())) return false;

    OccupyPet();
    // The owner looks on until the end of the motion that they are in.
    BeginAction();
    if (m_pAvatar && !m_bHeldByScreen && !m_bPoseLocked) m_pAvatar->GetMotionPlayer().SetLoop(false);
    return true;
}

void CSceneActor::PlayPetTrick(const CPetInfo& pet, const PetTrick& trick) {
    constexpr Vec3 kBesideOwner{-30, 0, -10};
    // If the pet's motion did not start, there is neither a voice nor a part for the owner.
    if (!CommandPet(pet, trick.action)) return;
    if (trick.voice) CSoundEffectMgr::Get().PlayPetEmoteSE(*trick.voice, pet.m_nKind, pet.m_byLevel);
    if (!trick.withOwner || !m_pAvatar) return;

    m_styles.allowFlying = false;
    // Owner and pet are placed from the same point with the same rotation, so that their two
    // motions fit together. The offset turns with the owner: unrotated at (100, 0, 50), the pet
    // stands at (70, 0, 40).
    m_pAvatar->SetPosition(m_vPosition + m_vOffset);
    m_pet.model->SetPosition(m_vPosition + m_vOffset + Rotate(kBesideOwner, m_pAvatar->GetRotation()));
    m_pet.model->SetRotation(m_pAvatar->GetRotation());
    // The scope inside CommandPet ended when it returned, so the owner's motion needs its own.
    const CPackScope pack(MotionPack::kPet);
    m_pAvatar->PlayPetPartnerMotion(trick.action, pet.m_nKind, pet.m_byLevel, false, true, m_bMale);
}
