/*
 * Chooses and plays the motions of a dancer and its companion: dance patterns, sequence moves,
 * idles, entrances and results. LoadPatternFiles fills the pattern tables, and UpdateMotion waits
 * for the dancer's motion to end, then steps m_pattern and m_companionPattern on or lets the
 * dancer rest. The sequence methods, with VQ in their names, are driven by their callers instead.
 * m_vRestOffset carries the place to rest from the last pattern entry to RestIn, and
 * m_bRestoreLift marks a lift to be given back when a motion ends.
 */
#include "scene/dancer/StageDancer.h"

#include "avatar/CompanionBuilder.h"
#include "avatar/motion/PetMotionNames.h"
#include "base/Random.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomData.h"
#include "system/files/Pack.h"
#include "system/render/MotionRes.h"

namespace {
constexpr int kRideIdleList = 48;
/// At this level a pet dances the players' motions.
constexpr int kDancingPetLevel = 3;
// Times the tempo this is the speed in frames per millisecond, so a tempo of 1 plays 40 frames a
// second.
constexpr float kSequenceSpeed = 0.04f;

struct PatternFiles {
    const char* name;
    int count;
};
// The index is the difficulty, the same as in m_pPatternTable. The counts must match the files, as
// picks are drawn from them.
constexpr PatternFiles kPatternFiles[] = {{"breaking_E_%d.dps", 6}, {"breaking_N_%d.dps", 8}, {"breaking_H_%d.dps", 8}};

// The start is turned into seconds, so 1500 ms becomes 1.5. Without a motion the model goes on
// with what it has.
void PlayToEnd(CAvatar& model, const MotionPtr& motion, uint32_t startMs, std::optional<RetargetPair> retarget) {
    if (!motion) return;
    model.PlayMotion(motion, false, true, static_cast<float>(startMs) * 0.001f, motion->GetLength(), retarget);
}
}  // namespace

CStageDancer::CStageDancer(bool male, std::unique_ptr<CAvatar> avatar, std::unique_ptr<CAvatar> companion)
    : m_pAvatar(std::move(avatar)), m_pCompanion(std::move(companion)), m_bMale(male) {
    FindBodyBones();
}

CStageDancer::~CStageDancer() {
    for (CEffectHandle& effect : m_effects) effect.Stop();
    // The hunt's labels lie in the overlay, which outlasts the play screen: one that was popping would stay drawn on
    // every screen after it, and each song would add a set.
    if (Ctl2D::CCtlBase* anchor = m_captureAnchor.Get()) anchor->RemoveFromParent();
}

// False without a model, so callers can use the model once this is true.
bool CStageDancer::HasEnded(const std::unique_ptr<CAvatar>& model) {
    return model && !model->GetMotionPlayer().IsPlaying();
}

// Pattern and sequence moves are made for the female skeleton; a female dancer needs no
// retargeting.
std::optional<RetargetPair> CStageDancer::FromFemale() const {
    if (!m_bMale) return {};
    return RetargetPair{BaseSkeleton::Male, BaseSkeleton::Female};
}

// Empty for a pet that isn't listed, which PlayPetVQMotion takes as a reason to play nothing.
std::optional<RetargetPair> CStageDancer::FromFemaleToPet(int32_t petCode) {
    switch (petCode) {
    case PetKind::kAngelBear: return RetargetPair{BaseSkeleton::AngelBear, BaseSkeleton::Female};
    case PetKind::kPanda: return RetargetPair{BaseSkeleton::Panda, BaseSkeleton::Female};
    case PetKind::kCatGirl: return RetargetPair{BaseSkeleton::CatGirl, BaseSkeleton::Female};
    case PetKind::kGirl: return RetargetPair{BaseSkeleton::Girl, BaseSkeleton::Female};
    default: return {};
    }
}

bool CStageDancer::HasHumanPet() const {
    return m_nCompanionCode == PetKind::kCatGirl || m_nCompanionCode == PetKind::kGirl;
}

void CStageDancer::LoadRandomDancePatterns() {
    std::array<std::optional<int>, 3> picks;
    for (size_t i = 0; i < picks.size(); ++i) picks[i] = Rand() % kPatternFiles[i].count;
    m_nPatternPick = static_cast<uint8_t>(*picks.back());
    LoadPatternFiles(picks);
}

// The index wraps at the file count: at difficulty 0, index 7 takes pick 1. The other two tables
// are emptied, and the returned table is a member that the next load replaces.
CMotionTable* CStageDancer::LoadDancePattern(uint8_t difficulty, uint8_t index) {
    std::array<std::optional<int>, 3> picks;
    if (difficulty >= picks.size()) return nullptr;
    picks[difficulty] = index % kPatternFiles[difficulty].count;
    LoadPatternFiles(picks);
    return &m_pPatternTable[difficulty];
}

void CStageDancer::LoadPatternFiles(const std::array<std::optional<int>, 3>& picks) {
    m_pattern = m_companionPattern = {};  // Their groups may be in one of the tables.
    for (size_t i = 0; i < picks.size(); ++i) {
        m_pPatternTable[i] = {};
        if (!picks[i]) continue;
        SelectPack(kDancePack);
        // Picks count from 0 and files from 1, so pick 5 of the first row loads breaking_E_6.dps.
        m_pPatternTable[i].LoadFromFile(Format(kPatternFiles[i].name, *picks[i] + 1));
        // The table's file and the motions it names lie in different packs, so the pack changes
        // between loading and resolving.
        SelectPack(MotionPack::kPlayer);
        m_pPatternTable[i].ResolveMotions();
    }
    SelectDefaultPack();
}

void CStageDancer::StepDancePattern() {
    if (!m_pAvatar) return;
    const auto clip = m_pattern.Step();
    if (!clip) return;
    // Even an entry that is passed over sets the pace of what plays next.
    m_pAvatar->GetMotionPlayer().SetSpeed(clip->speed);
    if (!clip->plays) return;
    PlayClip(*clip, true);
    m_fEntryStart = clip->from;
    m_fEntryEnd = clip->to;
}

// Plays without a blend, as the dancer is put into the middle of a move.
void CStageDancer::SeekDancePattern(float seconds) {
    if (!m_pAvatar) return;
    if (const auto clip = m_pattern.Seek(seconds)) PlayClip(*clip, false);
}

void CStageDancer::StepPetDancePattern() {
    if (!m_pCompanion) return;
    const auto clip = m_companionPattern.Step();
    if (!clip) return;
    m_pCompanion->GetMotionPlayer().SetSpeed(clip->speed);
    if (clip->plays) PlayPetClip(*clip, false);
}

void CStageDancer::SeekPetDancePattern(float seconds) {
    if (!m_pCompanion) return;
    if (const auto clip = m_companionPattern.Seek(seconds)) PlayPetClip(*clip, true);
}

// Callers check m_pAvatar first.
void CStageDancer::PlayClip(const PatternClip& clip, bool blend) {
    m_pAvatar->GetMotionPlayer().SetSpeed(clip.speed);
    m_pAvatar->PlayMotion(CMotionDb::Get().GetPatternMotion(clip.entry->motion), false, blend, clip.from, clip.to,
                          FromFemale());
    m_bTrailsHidden = false;
    // The rest offset is kept for RestIn, after the pattern has ended; the entry's own offset is
    // blended to now.
    m_vRestOffset = clip.entry->restOffset;
    BlendOffsetTo(clip.entry->offset);
}

// Below the dancing level the pet has its own version of the move, and only there does loop count.
// At that level a human pet dances the player's motion, retargeted, and other pets keep the motion
// they have.
void CStageDancer::PlayPetClip(const PatternClip& clip, bool loop) {
    const CMotionDb& motions = CMotionDb::Get();
    m_pCompanion->GetMotionPlayer().SetSpeed(clip.speed);
    if (m_nCompanionLevel != kDancingPetLevel) {
        m_pCompanion->PlayMotion(motions.GetPetPatternMotion(clip.entry->motion), loop, true, clip.from, clip.to);
    } else if (HasHumanPet()) {
        m_pCompanion->PlayMotion(motions.GetPatternMotion(clip.entry->motion), false, true, clip.from, clip.to,
                                 FromFemaleToPet(m_nCompanionCode));
    }
    m_vRestOffset = clip.entry->restOffset;
}

void CStageDancer::UpdateMotion(RoomMode roomKind) {
    const bool petDance = roomKind == RoomMode::PetDance;
    // A walk loops its own motion and is ended by the placement code, so nothing may replace it
    // here.
    if ((petDance && !m_pCompanion) || !m_pAvatar || m_bWalking) return;
    if (petDance && HasEnded(m_pCompanion) && m_nBabyKind != 0 && m_nMotionStyle == kNoStyle)
        m_pCompanion->PlayMotion(CMotionDb::Get().GetBabyMotion(BabyList::Wait, m_nBabyKind, 0), true, true);
    if (!HasEnded(m_pAvatar)) return;

    m_bMotionEnded = true;
    if (m_pattern.HasEntriesLeft()) {
        StepDancePattern();
        // Stepped when the dancer's entry has ended, not the companion's, which keeps the two
        // moves together.
        StepPetDancePattern();
    } else if (roomKind == RoomMode::Partner) {
        PlayIdle();
    } else if (m_pattern.group) {
        RestAfterPattern(petDance);
    } else if (roomKind == RoomMode::MaleFemalePK || roomKind == RoomMode::FamilyBadgeWar) {
        PlayIdleIfEnded();
    }
}

// The companion is put to rest only in a pet dance and when the dancer wears no style. Level 0
// pets have their waiting motion in the pet lists, higher ones have an action by level.
void CStageDancer::RestAfterPattern(bool withCompanion) {
    RestIn(GetRestList());
    m_bTrailsHidden = false;
    if (!withCompanion || !m_pCompanion || m_nMotionStyle != kNoStyle) return;

    const CPackScope pack(MotionPack::kPet);
    if (m_nCompanionLevel != 0)
        m_pCompanion->PlayPetMotion(PetAction::kGameIdle, m_nCompanionCode, m_nCompanionLevel, true, true);
    else m_pCompanion->PlayMotion(CMotionDb::Get().GetPetMotion(PetList::Wait, m_nCompanionCode, 1), true, true);
}

// A style beyond the table, such as one without a list of its own, falls back to the usual idle.
int CStageDancer::GetRestList() const {
    return m_nMotionStyle < std::size(MotionList::kByStyle) ? MotionList::kByStyle[m_nMotionStyle] : GetIdleList();
}

int CStageDancer::GetIdleList() const {
    return m_bStyleFly ? MotionList::kFlyIdle : m_bStyleRide ? kRideIdleList : MotionList::kIdle;
}

void CStageDancer::PlayRandom(int list, bool loop) {
    if (m_pAvatar) m_pAvatar->PlayMotion(CMotionDb::Get().GetRandomMotion(list, m_bMale), loop, true);
}

// Also blends to the rest offset of the last pattern entry, so the dancer settles where that move
// meant it to stand.
void CStageDancer::RestIn(int list) {
    PlayRandom(list, true);
    BlendOffsetTo(m_vRestOffset);
}

// Breaks off whatever is playing, unlike PlayIdleIfEnded, but not while the idle is locked.
void CStageDancer::PlayIdle() {
    if (m_bIdleLocked || !m_pAvatar) return;
    RestIn(GetIdleList());
    m_bTrailsHidden = false;
}

bool CStageDancer::PlayIdleIfEnded() {
    if (!HasEnded(m_pAvatar)) return false;
    m_bSpecialMotion = false;
    RestIn(GetIdleList());
    return true;
}

void CStageDancer::RestoreLift() {
    m_bRestoreLift = false;
    m_bLiftDancer = m_bLiftCompanion = true;
}

// With a companion that isn't a human pet the lift comes back at once, at each call. With a human
// pet it waits for the dancer's motion to end, and without a companion it needs only
// m_bRestoreLift.
void CStageDancer::ContinueIdle() {
    if (m_pCompanion ? !HasHumanPet() : m_bRestoreLift) RestoreLift();
    if (!HasEnded(m_pAvatar)) return;
    if (HasHumanPet() && m_bRestoreLift) RestoreLift();
    PlayRandom(GetIdleList(), false);
}

void CStageDancer::UpdateCompanionIdle(const CPlayerInfo& player) {
    if (!HasEnded(m_pCompanion)) return;
    if (const CPetInfo* pet = player.GetCurPet()) {
        // Rewinds the companion's pattern even for a level 0 pet, for which no idle is started
        // here.
        m_companionPattern.index = 0;
        if (pet->m_byLevel == 0) return;
        const CPackScope pack(MotionPack::kPet);
        m_pCompanion->PlayPetMotion(PetAction::kGameIdle, pet->m_nKind, pet->m_byLevel, false, true);
    } else if (player.m_pBaby) {
        m_companionPattern.index = 0;
        m_pCompanion->PlayMotion(CMotionDb::Get().GetRandomBabyMotion(BabyList::Wait, player.m_pBaby->m_nKind), true,
                                 true);
    }
}

// A second special motion is refused until the flag is cleared by PlayIdleIfEnded,
// EndSpecialMotion or a new avatar. The motion is tested before the flag is set, or a missing one
// would block those after it.
void CStageDancer::PlaySpecial(const MotionPtr& motion) {
    if (m_bSpecialMotion || !motion || !m_pAvatar) return;
    m_bWalking = false;
    m_bSpecialMotion = true;
    PlayOnce(motion);
}

void CStageDancer::PlayEntrance(uint8_t index) {
    PlaySpecial(CMotionDb::Get().GetMotion(MotionList::kEntrance, index, m_bMale));
}

void CStageDancer::PlayMascotEntrance(uint8_t index) {
    PlaySpecial(CMotionDb::Get().GetMascotEntranceMotion(index));
}

void CStageDancer::PlayMascotResult(uint8_t value) {
    PlaySpecial(CMotionDb::Get().GetMascotResultMotion(value));
}

void CStageDancer::EndSpecialMotion() {
    // Stopped first, because PlayIdleIfEnded acts only on a model that no longer plays.
    if (m_pAvatar) m_pAvatar->GetMotionPlayer().Stop();
    PlayIdleIfEnded();
    m_bSpecialMotion = false;
}

// Plays one entry of a list, or a random one for kRandomMotion, and ends lift and walk in every
// case. Without a pet the dancer plays alone; a level 0 pet plays the same list and index beside
// it.
void CStageDancer::PlayListMotion(uint8_t list, uint8_t index, int32_t petCode, uint8_t level) {
    m_bLiftDancer = m_bLiftCompanion = m_bWalking = false;
    const CMotionDb& motions = CMotionDb::Get();
    const bool random = index == kRandomMotion;
    const MotionPtr motion = random ? motions.GetRandomMotion(list, m_bMale) : motions.GetMotion(list, index, m_bMale);
    if (petCode == 0) return PlayOnce(motion);

    const auto petList = static_cast<PetList>(list);
    const MotionPtr petMotion =
        random ? motions.GetRandomPetMotion(petList, petCode) : motions.GetPetMotion(petList, petCode, index);
    if (level == 0) {
        if (m_pCompanion) m_pCompanion->PlayMotion(petMotion, false, true);
        return PlayOnce(motion);
    }
    // Pets from level 1 on have only win and lose actions here, so with other lists both models
    // keep their motions.
    if (list != MotionList::kWin && list != MotionList::kLose) return;

    const CPackScope pack(MotionPack::kPet);
    const int action = list == MotionList::kWin ? PetAction::kWin : PetAction::kLose;
    if (m_pCompanion) m_pCompanion->PlayPetMotion(action, petCode, level, true, true);
    const std::string name = CMotionDb::GetPetPartnerMotionName(action, petCode, level, m_bMale);
    // Without a partner motion the pet still plays its action and the dancer stays as it is.
    if (!m_pAvatar || name.empty()) return;
    m_pAvatar->PlayMotion(CResourceMgr::Get().GetMotion(name), false, true, 0, 0,
                          RetargetPair{BaseSkeleton::Male, BaseSkeleton::Female});
}

void CStageDancer::PlayOnce(const MotionPtr& motion) {
    if (m_pAvatar) m_pAvatar->PlayMotion(motion, false, true);
}

void CStageDancer::PlayLooped(const MotionPtr& motion) {
    if (m_pAvatar) m_pAvatar->PlayMotion(motion, true, true);
}

void CStageDancer::StopAvatarItemEffects() {
    if (m_pAvatar) m_pAvatar->StopItemEffects();
}

// The speed is set even when the motion is missing, and then applies to what is playing.
void CStageDancer::PlayVQMotion(const MotionPtr& motion, uint32_t startMs, float tempo) {
    if (!m_pAvatar) return;
    m_pAvatar->GetMotionPlayer().SetSpeed(tempo * kSequenceSpeed);
    PlayToEnd(*m_pAvatar, motion, startMs, FromFemale());
}

void CStageDancer::PlayVQMissMotion(float tempo) {
    // Asks for the female motion whoever dances, since PlayVQMotion retargets it for a male
    // dancer.
    PlayVQMotion(CMotionDb::Get().GetRandomMotion(MotionList::kSequenceMiss, false), 0, tempo);
}

void CStageDancer::PlayVQIdle() {
    if (!HasEnded(m_pAvatar)) return;
    // A screen that waits for the moves to end sees this one's, as after any other motion.
    m_bMotionEnded = true;
    if (m_bRestoreLift) {
        // The companion's hop is ended before the lift is given back to both.
        EndCompanionHop();
        RestoreLift();
    }
    PlayToEnd(*m_pAvatar, CMotionDb::Get().GetRandomMotion(GetIdleList(), m_bMale), 0, FromFemale());
}

void CStageDancer::PlayPetVQMotion(const CPlayerInfo& player, const MotionPtr& motion, uint32_t startMs, float tempo) {
    const CPetInfo* pet = player.GetCurPet();
    if (!pet || !m_pCompanion) return;
    m_pCompanion->GetMotionPlayer().SetSpeed(tempo * kSequenceSpeed);
    if (pet->m_byLevel != kDancingPetLevel) PlayToEnd(*m_pCompanion, motion, startMs, {});
    else if (const auto retarget = FromFemaleToPet(pet->m_nKind)) PlayToEnd(*m_pCompanion, motion, startMs, retarget);
}

void CStageDancer::PlayPetVQMissMotion(const CPlayerInfo& player, float tempo) {
    const CPetInfo* pet = player.GetCurPet();
    if (!pet || !m_pCompanion) return;
    const CPackScope pack(MotionPack::kSequence);
    m_pCompanion->GetMotionPlayer().SetSpeed(tempo * kSequenceSpeed);
    // Pets from level 1 on have a miss action; a level 0 pet takes a random motion from its lose
    // list instead.
    if (pet->m_byLevel != 0) m_pCompanion->PlayPetMotion(PetAction::kMiss, pet->m_nKind, pet->m_byLevel, false, true);
    else m_pCompanion->PlayMotion(CMotionDb::Get().GetRandomPetMotion(PetList::Lose, pet->m_nKind), false, true);
}

void CStageDancer::PlayPetVQIdle(const CPlayerInfo& player) {
    const CPetInfo* pet = player.GetCurPet();
    if (!pet || !HasEnded(m_pCompanion)) return;
    // RestoreLift clears the flag and lifts both, so whichever of this and PlayVQIdle sees its
    // motion end first does it for the pair.
    if (m_bRestoreLift) {
        EndCompanionHop();
        RestoreLift();
    }
    const CPackScope pack(MotionPack::kSequence);
    if (pet->m_byLevel != 0)
        m_pCompanion->PlayPetMotion(PetAction::kGameIdle, pet->m_nKind, pet->m_byLevel, false, true);
    else m_pCompanion->PlayMotion(CMotionDb::Get().GetPetMotion(PetList::Wait, pet->m_nKind, 0), false, true);
}
