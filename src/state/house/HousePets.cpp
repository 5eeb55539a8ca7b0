/*
 * Turns the server's messages about companions, emotes and actions into changes of the residents'
 * records and figures. Answers to the own player go to the own record and figure, while notices
 * name a resident by number, or by name for a pet's word. Where a pet or baby model has to be
 * shown anew, the record is written first, because the resident rebuilds the model from it. Beside
 * this, Update asks for the own pet's and baby's values once a minute and watches whether the own
 * pet is out, starting from the state that NoteBuilt stored.
 */
#include "state/house/HousePets.h"

#include <algorithm>

#include "data/house/CohabitHouseData.h"
#include "data/item/BabyMgr.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/msg/Baby.h"
#include "net/msg/HouseResidents.h"
#include "net/msg/Pet.h"
#include "net/msg/RoomGame.h"
#include "scene/actor/SceneActor.h"
#include "state/house/LoveHouseResidents.h"
#include "state/room/PetActionMenu.h"
#include "system/InstanceMgr.h"
#include "system/render/SceneMgr.h"

namespace {

// Upper bound for the baby's second mood value; anything below it, negative values too, passes
// unchanged.
constexpr int16_t kMoodCap = 100;
// Elf kinds whose model joins the scene root, both ends included: 12 and 13 do, 11 and 14 do not.
constexpr uint8_t kFirstModelElf = 12, kLastModelElf = 13;
constexpr uint32_t kStatusPeriodMs = 60'000;

/// The resident and their record, or nothing when either is missing.
struct Seated {
    CHouseResident* resident = nullptr;
    CPlayerInfo* record = nullptr;
    CSceneActor* actor = nullptr;

    explicit operator bool() const { return resident && record && actor; }
};

// A missing resident gives an empty Seated, and one without a record or a figure a partly filled
// one. Both test false, so a caller checks the whole once and may then use the three pointers.
Seated SeatOf(CLoveHouseResidents& residents, uint8_t number) {
    CHouseResident* resident = residents.Resident(number);
    if (!resident) return {};
    return {resident, resident->Record(), resident->Actor()};
}

}  // namespace

// The acknowledgements of a pet's word, an emote and an action count when their result is 0 and
// then take the same path as the notices about residents. The lookups may come back empty, so
// those three methods accept a null resident.
CHousePets::CHousePets(CUiScope& owner, CLoveHouseResidents& residents) : CUiComponent(owner), m_residents(residents) {
    OnMessage(this, &CHousePets::OnPetStatus);
    OnMessage(this, &CHousePets::OnPetChanged);
    OnMessage(this, &CHousePets::OnPetMood);
    OnMessage(this, &CHousePets::OnBabyChanged);
    OnMessage(this, &CHousePets::OnBabyMood);
    OnMessage(this, &CHousePets::OnBabyStatus);
    OnMessage(this, &CHousePets::OnElf);
    OnMessage<PetWordAck>([this](const PetWordAck& ack) {
        if (ack.result == 0) OnPetWord(m_residents.Own(), ack.value);
    });
    OnMessage<ResidentPetWordNotice>([this](const ResidentPetWordNotice& notice) {
        OnPetWord(m_residents.ResidentNamed(notice.name), notice.word);
    });
    OnMessage<OwnEmoteAck>([this](const OwnEmoteAck& ack) {
        if (ack.result == 0) PlayEmote(m_residents.Own(), ack.value);
    });
    OnMessage<ResidentEmoteNotice>(
        [this](const ResidentEmoteNotice& notice) { PlayEmote(m_residents.Resident(notice.resident), notice.emote); });
    OnMessage<ActionAck>([this](const ActionAck& ack) {
        if (ack.result == 0) PlayAction(m_residents.Own(), ack.action);
    });
    OnMessage<ResidentActionNotice>([this](const ResidentActionNotice& notice) {
        PlayAction(m_residents.Resident(notice.resident), notice.action);
    });
}

// Without a current pet the answer is dropped whole. The record takes it even when the own figure
// does not stand; the figure's mood follows if there is one.
void CHousePets::OnPetStatus(const PetStatusAck& ack) {
    CPlayerInfo* own = OwnPlayer();
    if (!own || !own->GetCurPet()) return;
    own->ApplyPetStatus(ack);
    if (CSceneActor* actor = m_residents.Actor(CCohabitHouseData::Get().m_byOwnIndex))
        actor->m_petMood = {ack.mood, ack.satiety, 0, true};
}

void CHousePets::OnPetChanged(const ResidentPetNotice& notice) {
    const Seated seat = SeatOf(m_residents, notice.resident);
    if (!seat) return;
    if (notice.id == kNoPet) {
        seat.record->CarryPet(CPetInfo{});
        return seat.resident->RefreshPet(false);
    }
    // The newcomer takes the first place of the list.
    seat.record->m_apPet[0] = notice.record;
    seat.record->CarryPet(notice.record);
    // RefreshPet reads the current pet from the record, so both writes above have to come first. A
    // pet in a state other than Carried stays in the record while its model is taken down.
    seat.resident->RefreshPet(notice.record.m_state == PetState::Carried);
}

void CHousePets::OnPetMood(const ResidentPetMoodNotice& notice) {
    if (const Seated seat = SeatOf(m_residents, notice.resident))
        seat.actor->m_petMood = {notice.first, notice.second, 0, true};
}

// The text depends on the pet's kind as well as on the word's number, so a resident without a
// current pet stays silent.
void CHousePets::OnPetWord(CHouseResident* resident, uint8_t word) {
    const CPlayerInfo* record = resident ? resident->Record() : nullptr;
    const CPetInfo* pet = record ? record->GetCurPet() : nullptr;
    CSceneActor* actor = resident ? resident->Actor() : nullptr;
    if (!pet || !actor) return;
    // A word past the kind's twelve says nothing.
    if (const std::string_view said = PetActionWord(pet->m_nKind, word); !said.empty()) actor->DoChatCommand(said);
}

void CHousePets::OnBabyChanged(const ResidentBabyNotice& notice) {
    const Seated seat = SeatOf(m_residents, notice.resident);
    if (!seat) return;
    if (notice.id == kNoBaby) {
        seat.actor->ReleaseBaby();
        seat.actor->CreateBabyLabel();
        return;
    }
    // RefreshBaby builds the model from the record's baby, so the record has to be filled before
    // that call.
    seat.record->m_pBaby = notice.record;
    seat.record->m_nBabyCode = notice.id;
    seat.resident->RefreshBaby(true);
}

void CHousePets::OnBabyMood(const ResidentBabyMoodNotice& notice) {
    const Seated seat = SeatOf(m_residents, notice.resident);
    if (!seat || !seat.record->m_pBaby || seat.record->m_nBabyCode == kNoBaby) return;
    // Changed field by field, so that whatever else the mood holds keeps its value; OnBabyStatus
    // replaces the mood as a whole.
    CompanionMood& mood = seat.actor->m_babyMood;
    mood.moodB = std::min<int32_t>(notice.value, kMoodCap);
    mood.tiredness = notice.second;
    mood.requested = true;
}

void CHousePets::OnBabyStatus(const BabyStatusAck& ack) {
    CPlayerInfo* own = OwnPlayer();
    if (!own || !own->m_pBaby || own->m_nBabyCode == kNoBaby) return;
    if (ack.tired) Notice("您的宝宝已经很疲劳了，赶快回复他(她)的体力吧！");
    // The values come in the order that a resident's baby record carries them.
    own->m_pBaby->m_wExp = ack.first;
    // The record takes the value uncapped while the figure's mood is capped: 120 stays 120 here
    // and becomes 100 in m_babyMood.
    own->m_pBaby->m_byCharm = ack.second;
    own->m_pBaby->m_byStamina = ack.third;
    if (CSceneActor* actor = m_residents.Actor(CCohabitHouseData::Get().m_byOwnIndex))
        actor->m_babyMood = {ack.first, std::min<int32_t>(ack.second, kMoodCap), ack.third, true};
}

void CHousePets::OnElf(const ResidentElfNotice& notice) {
    const Seated seat = SeatOf(m_residents, notice.resident);
    if (!seat) return;
    seat.record->m_byGuardian = notice.kind;
    // The old elf's model leaves the scene with it.
    seat.actor->CreateElf();
    CAvatar* elf = seat.actor->GetElfAvatar();
    if (elf && notice.kind >= kFirstModelElf && notice.kind <= kLastModelElf) CSceneMgr::Get().GetRoot().AddChild(*elf);
}

// The record supplies the gender that the motion is played for. The emote's number is converted by
// EmoteOffLine first, and the time is noted on the figure as its last action.
void CHousePets::PlayEmote(CHouseResident* resident, uint8_t emote) {
    const CPlayerInfo* record = resident ? resident->Record() : nullptr;
    CSceneActor* actor = resident ? resident->Actor() : nullptr;
    if (!record || !actor) return;
    actor->PlayEmote(EmoteOffLine(emote), record->IsMale());
    actor->m_nLastActionTime = NormalTimer().Now();
}

// Works as PlayEmote does, but hands the action's number on unconverted.
void CHousePets::PlayAction(CHouseResident* resident, uint8_t action) {
    const CPlayerInfo* record = resident ? resident->Record() : nullptr;
    CSceneActor* actor = resident ? resident->Actor() : nullptr;
    if (!record || !actor) return;
    actor->PlayAction(action, record->IsMale());
    actor->m_nLastActionTime = NormalTimer().Now();
}

// Sets the starting point for the comparison in Update. This looks at the model, Update at the
// record: if the record has a current pet whose model was not built, the two differ and the next
// Update refreshes the pet.
void CHousePets::NoteBuilt() {
    const CSceneActor* own = m_residents.Actor(CCohabitHouseData::Get().m_byOwnIndex);
    m_bOwnPetOut = own && own->GetPetAvatar();
}

void CHousePets::Update() {
    // The love house asks after the own pet and baby every minute.
    const uint32_t now = LocalTime().Now();
    if (CPlayerInfoMgr::Get().TakePetStatusTurn(now, kStatusPeriodMs)) Send(PetStatusReq{});
    const CPlayerInfo* self = OwnPlayer();
    // The stamp belongs to the baby manager, so the minute does not start over with this
    // component. The request goes out just when the own record has a baby.
    if (LocalTime().CheckElapsed(CBabyMgr::Get().m_dwStatusStamp, kStatusPeriodMs, true) && self && self->m_pBaby)
        Send(BabyStatusReq{});

    // A pet that the own player takes out or puts away elsewhere shows at once.
    CHouseResident* own = m_residents.Own();
    const CPlayerInfo* record = own ? own->Record() : nullptr;
    if (!record) return;
    const bool out = record->GetCurPet() != nullptr;
    if (out == m_bOwnPetOut) return;
    // Stored before the refresh, so that one change leads to one refresh and not to one per frame.
    m_bOwnPetOut = out;
    own->RefreshPet(true);
}
