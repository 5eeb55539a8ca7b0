#include "state/play/ReplayPets.h"

#include "avatar/AvatarPacks.h"
#include "avatar/CompanionBuilder.h"
#include "avatar/motion/MotionLists.h"
#include "avatar/motion/PetMotionNames.h"
#include "base/Format.h"
#include "data/player/PlayerInfo.h"
#include "state/common/PlayRecorder.h"
#include "state/play/PlayCast.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"
#include "system/render/CameraMgr.h"
#include "system/render/SceneMgr.h"

namespace {

/// The first form's three tables, by the room's pet-dance index.
constexpr std::string_view kFirstFormTables[] = {"10955(P).dps", "10978(P).dps", "10984(P).dps"};

/// The second form's tables, by pet: a run of pets shares a table, the others have one each.
struct PetTableRun {
    int32_t first, last;
    std::string_view file;  ///< Empty: each pet of the run has its own, named after it.
};
constexpr PetTableRun kSecondFormTables[] = {
    {1000122, 1000127, {}},
    {1000128, 1000131, "dongji-1.dps"},
    {1000132, 1000140, {}},
    {1000141, 1000141, "1000141-1.dps"},
    {1000142, 1000142, "1000142-1.dps"},
    {1000143, 1000143, "1000141-1.dps"},
    {1000144, 1000144, "1000142-1.dps"},
    {1000168, 1000168, {}},
    {1000169, 1000169, "dongji-1.dps"},
    {1000170, 1000173, {}},
};
/// The third form's tables: only the two pets that look like girls have one.
constexpr int32_t kCatGirlPet = 1000122, kGirlPet = 1000123;

constexpr int32_t kBabyBoy = 1100000, kBabyGirl = 1100001;

/// Past the last two groups a pet's table wraps; after the first step it leaves out its first three.
constexpr size_t kWrapMargin = 2, kLaterStart = 3;
constexpr uint32_t kLastRoomPetPattern = 49, kRoomPetRestart = 4;

constexpr PetShowPlace kPetShowPlaces[] = {
    {{-45, 0, 165}, WalkDirection::Right}, {{45, 0, 165}, WalkDirection::Left},   {{-75, 0, 115}, WalkDirection::Right},
    {{75, 0, 115}, WalkDirection::Left},   {{-100, 0, 65}, WalkDirection::Right}, {{100, 0, 65}, WalkDirection::Left},
};

/// The camera sets of the intro, alone or with others, and the stage's after it.
constexpr int kSoloIntroSet = 127, kGroupIntroSet = 128, kRoomPetStageCameraSet = 129;
/// The intro's cameras: alone, the pet comes with the first and the intro ends with the second; with others, the odd
/// seats are shown first, then the pet comes with everyone, and the third ends it.
constexpr int kSoloIntroEnds = 2, kGroupIntroEnds = 3;

constexpr Vec3 kRoomPetPlace{30, 0, 100};
/// The move that the pet begins with when the players start.
constexpr uint32_t kFirstDanceMove = 3;
constexpr Color kFlashColor = 0xFFFF0000;
constexpr uint32_t kFlashMs = 100;

/// The motion lists of the intro: a pose, and the idle of the waiting players.
constexpr uint8_t kPoseList = 85, kWaitList = 21;
/// The players' lists after which the pet does its own tricks.
constexpr uint8_t kEndingList = 4;
/// The pet's tricks, by their action number.
constexpr int kPoseTrick = 23, kEndingTrick = 24, kFlashTrick = 25, kSecondTrick = 26, kStopTrick = 27;
/// A pet of the first form idles in its list of this number, the others in their first action.
constexpr int kRoomPetIdleList = 3;

bool HasMotionEnded(const std::unique_ptr<CAvatar>& model) {
    return model && !model->GetMotionPlayer().IsPlaying();
}

void PlayListOnIdlers(CPlayCast& cast, uint8_t list, bool everyone) {
    for (size_t i = 0; i < cast.Count(); ++i) {
        CStageDancer& dancer = cast.Dancer(i);
        if (everyone || HasMotionEnded(dancer.m_pAvatar))
            dancer.PlayListMotion(list, CStageDancer::kRandomMotion, 0, 0);
    }
}

/// A seat's dancer with everything it has on the stage, or none of it.
void ShowSeat(CStageDancer& dancer, bool shown) {
    CSceneNode& root = CSceneMgr::Get().GetRoot();
    for (CAvatar* model : {dancer.m_pAvatar.get(), dancer.m_pCompanion.get()}) {
        if (!model) continue;
        if (shown && !model->GetParent()) root.AddChild(*model);
        else if (!shown && model->GetParent()) model->GetParent()->RemoveChild(*model);
    }
    dancer.m_pNameWindow.SetVisible(shown);
    if (shown) dancer.ShowTeamRing();
    else dancer.HideTeamRing();
}

}  // namespace

std::optional<std::string> PetDanceFileOf(uint8_t form, int32_t petCode, uint8_t petDanceIndex) {
    switch (form) {
    case 0:
        if (petDanceIndex < std::size(kFirstFormTables)) return std::string(kFirstFormTables[petDanceIndex]);
        return std::nullopt;
    case 1:
        for (const PetTableRun& run : kSecondFormTables) {
            if (petCode < run.first || petCode > run.last) continue;
            return run.file.empty() ? Format("%d-1.dps", petCode) : std::string(run.file);
        }
        return std::nullopt;
    case 2:
        if (petCode == kCatGirlPet) return std::string("maonv-2.dps");
        if (petCode == kGirlPet) return std::string("girl-2.dps");
        return std::nullopt;
    default: return std::nullopt;
    }
}

std::optional<std::string> BabyDanceFileOf(int32_t babyKind) {
    if (babyKind == kBabyBoy) return std::string("BabyDanceMale.dps");
    if (babyKind == kBabyGirl) return std::string("BabyDanceFemale.dps");
    return std::nullopt;
}

std::string RoomPetDanceFileOf(int32_t petCode) {
    return Format("%d_pdance.dps", petCode);
}

std::optional<size_t> PetGroupOf(uint32_t group, size_t petGroups, bool firstStep) {
    if (petGroups == 0) return std::nullopt;
    // A table too short to leave its last two out wraps whole.
    if (petGroups <= kWrapMargin) return group % petGroups;
    const size_t span = petGroups - kWrapMargin;
    if (group < span) return group;
    const size_t wrapped = group % span;
    // Leaving out the first three would pass the end of a short table; it then wraps from its start.
    if (firstStep || wrapped + kLaterStart >= petGroups) return wrapped;
    return wrapped + kLaterStart;
}

uint32_t NextRoomPetPattern(uint32_t index) {
    return (index > kLastRoomPetPattern ? kRoomPetRestart : index) + 1;
}

PetShowPlace PetShowPlaceOf(size_t slot) {
    return kPetShowPlaces[slot % std::size(kPetShowPlaces)];
}

void GiveCompanion(CStageDancer& dancer, CPlayerInfo& player) {
    if (CPetInfo* pet = player.GetCurPet()) {
        std::unique_ptr<CAvatar> model;
        {
            const CPackScope pack(AvatarPack::kPets);
            model = CreatePetAvatar(*pet);
        }
        if (!model) return;
        // Old files know no form; their pets are of the first.
        const uint8_t form = pet->m_byStage <= 3 ? pet->m_byStage : 0;
        const CPackScope pack(MotionPack::kPet);
        if (form == 0) model->PlayMotion(CMotionDb::Get().GetRandomPetMotion(PetList::Wait, pet->m_nKind), true, true);
        else model->PlayPetMotion(PetAction::kIdle, pet->m_nKind, form, true, true);
        dancer.m_pCompanion = std::move(model);
        dancer.m_nCompanionCode = pet->m_nKind;
        dancer.m_nCompanionLevel = form;
    } else if (player.m_pBaby) {
        std::unique_ptr<CAvatar> model;
        {
            const CPackScope pack(AvatarPack::kBabies);
            model = CreateBabyAvatar(*player.m_pBaby);
        }
        if (!model) return;
        const CPackScope pack(MotionPack::kBaby);
        model->PlayMotion(CMotionDb::Get().GetRandomBabyMotion(BabyList::Wait, player.m_pBaby->m_nKind), true, true);
        dancer.m_pCompanion = std::move(model);
        dancer.m_nBabyKind = player.m_pBaby->m_nKind;
    }
    dancer.FindBodyBones();
}

CReplayRoomPet::CReplayRoomPet(int32_t petCode, uint8_t form) : m_nCode(petCode), m_byForm(form) {
    CPetInfo pet;
    pet.m_nKind = petCode;
    pet.m_byStage = form;
    std::unique_ptr<CAvatar> body, dancing;
    {
        const CPackScope pack(AvatarPack::kPets);
        body = CreatePetAvatar(pet);
        dancing = CreatePetAvatar(pet);
    }
    {
        // It idles through the intro and the wait for the song, which take longer than its idle.
        const CPackScope pack(MotionPack::kPet);
        for (CAvatar* model : {body.get(), dancing.get()}) {
            if (!model) continue;
            if (form == 0) {
                model->PlayMotion(CMotionDb::Get().GetRandomPetMotion(static_cast<PetList>(kRoomPetIdleList), petCode),
                                  true, true);
            } else {
                model->PlayPetMotion(PetAction::kIdle, petCode, form, true, true);
            }
        }
    }
    m_pDancer = std::make_unique<CStageDancer>(false, std::move(body), std::move(dancing));
    m_pDancer->m_nCompanionCode = petCode;
    m_pDancer->m_nCompanionLevel = form;
    m_pDancer->m_vBasePos = kRoomPetPlace;
    {
        const CPackScope pack(kPetDancePack);
        m_table.LoadFromFile(RoomPetDanceFileOf(petCode));
    }
    m_table.ResolvePetMotions();
    SelectDefaultPack();
}

void CReplayRoomPet::StartIntro(CPlayCast& cast, int players) {
    if (std::exchange(m_bIntroStarted, true)) return;
    m_nPlayers = players;
    CCameraMgr& cameras = CCameraMgr::Get();
    cameras.ClearCameras();
    cameras.LoadCameraSet(players > 1 ? kGroupIntroSet : kSoloIntroSet);
    cameras.onCameraEnd.Add(m_lifetime, [this, &cast](int) { OnIntroCameraEnd(cast); });
    cameras.StartStageCameras();
    SelectDefaultPack();
    for (size_t slot = 0; slot < kSeatCount; slot += 2) {
        if (CStageDancer* dancer = cast.DancerOfSlot(slot))
            dancer->PlayListMotion(kPoseList, CStageDancer::kRandomMotion, 0, 0);
    }
    // Without intro cameras nothing would end it: the pet comes at once.
    if (cameras.GetListSize(CameraList::Stage) == 0) {
        Appear();
        m_bIntroEnded = true;
    }
}

bool CReplayRoomPet::StepIntro(CPlayCast& cast) {
    if (!m_bIntroEnded) {
        PlayListOnIdlers(cast, kWaitList, false);
        return false;
    }
    if (!m_bStageCameras) {
        m_bStageCameras = true;
        m_lifetime.Reset();
        for (size_t i = 0; i < cast.Count(); ++i) ShowSeat(cast.Dancer(i), true);
        CCameraMgr& cameras = CCameraMgr::Get();
        cameras.ClearCameras();
        cameras.LoadCameraSet(kRoomPetStageCameraSet);
        cameras.StartStageCameras();
        SelectDefaultPack();
    }
    return true;
}

void CReplayRoomPet::OnIntroCameraEnd(CPlayCast& cast) {
    if (m_bIntroEnded) return;
    ++m_nIntroEnds;
    const bool alone = m_nPlayers <= 1;
    if (alone) {
        if (m_nIntroEnds == 1) Appear();
        m_bIntroEnded = m_nIntroEnds >= kSoloIntroEnds;
        return;
    }
    if (m_nIntroEnds == 1) {
        // The odd seats first, posing; the even ones step off.
        for (size_t i = 0; i < cast.Count(); ++i) {
            const bool odd = cast.SlotOf(i) % 2 == 1;
            ShowSeat(cast.Dancer(i), odd);
            if (odd) cast.Dancer(i).PlayListMotion(kPoseList, CStageDancer::kRandomMotion, 0, 0);
        }
    } else if (m_nIntroEnds == 2) {
        Appear();
        for (size_t i = 0; i < cast.Count(); ++i) ShowSeat(cast.Dancer(i), true);
    }
    m_bIntroEnded = m_nIntroEnds >= kGroupIntroEnds;
}

void CReplayRoomPet::Appear() {
    if (std::exchange(m_bOnStage, true) || !m_pDancer->m_pCompanion) return;
    m_pDancer->HideSmokeCloud();
    CSceneMgr::Get().GetRoot().AddChild(*m_pDancer->m_pCompanion);
    m_pDancer->ShowSmokeCloud();
}

void CReplayRoomPet::Dance() {
    const ILocalTime& clock = LocalTime();
    if (!m_bStopped && HasMotionEnded(m_pDancer->m_pCompanion) && m_pDancer->m_companionPattern.HasEntriesLeft()) {
        m_pDancer->StepPetDancePattern();
    } else if (!m_bStopped && HasMotionEnded(m_pDancer->m_pCompanion)) {
        const MotionGroup* group = m_table.GetGroup(m_nPattern);
        m_pDancer->StartPetDancePattern(group, m_table.GetGroupDuration(m_nPattern));
        if (group) m_dancingGroup = m_nPattern;
        m_nPattern = NextRoomPetPattern(m_nPattern);
        SetTint(false);
        m_nFlashStamp = clock.Now();
        m_bFlashing = false;
    }
    if (m_bFlashing && clock.HasElapsed(m_nFlashStamp, kFlashMs)) {
        m_nFlashStamp = clock.Now();
        SetTint(!m_bTinted);
    }
}

void CReplayRoomPet::BeginDance() {
    const MotionGroup* group = m_table.GetGroup(kFirstDanceMove);
    m_pDancer->StartPetDancePattern(group, m_table.GetGroupDuration(kFirstDanceMove));
    if (group) m_dancingGroup = kFirstDanceMove;
    // A table without that move starts from its beginning at once, rather than idling on.
    else if (m_pDancer->m_pCompanion) m_pDancer->m_pCompanion->GetMotionPlayer().Stop();
}

void CReplayRoomPet::ApplyEvent(int32_t kind) {
    switch (kind) {
    case PlayEventKind::kRoomPetFlash:
        PlayTrick(kFlashTrick);
        StartFlashing();
        SetTint(true);
        break;
    case PlayEventKind::kRoomPetTrick:
        PlayTrick(kSecondTrick);
        m_bFlashing = true;
        break;
    case PlayEventKind::kRoomPetStop:
        m_bStopped = true;
        PlayTrick(kStopTrick);
        SetTint(false);
        m_bFlashing = false;
        break;
    default: break;
    }
}

void CReplayRoomPet::OnPlayerAction(uint8_t action) {
    if (m_bStopped || (action != kPoseList && action != kEndingList)) return;
    PlayTrick(action == kPoseList ? kPoseTrick : kEndingTrick);
    StartFlashing();
}

void CReplayRoomPet::Update() {
    m_pDancer->UpdatePlacement();
    if (m_bOnStage) m_pDancer->UpdateEffects();
}

void CReplayRoomPet::PlayTrick(int action) {
    if (!m_pDancer->m_pCompanion) return;
    const CPackScope pack(MotionPack::kPet);
    m_pDancer->m_pCompanion->PlayPetMotion(action, m_nCode, m_byForm, false, true);
}

void CReplayRoomPet::StartFlashing() {
    m_bFlashing = true;
    m_nFlashStamp = LocalTime().Now();
}

void CReplayRoomPet::SetTint(bool red) {
    m_bTinted = red;
    CAvatar* model = m_pDancer->m_pCompanion.get();
    if (!model) return;
    if (red) model->SetTintColor(kFlashColor);
    else model->ClearTintColor();
}
