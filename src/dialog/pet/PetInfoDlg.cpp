/*
 * Runs the pet window: it sets up the views and buttons, tracks which slot is on show and redraws
 * from the server's pet list. Showing the window asks for the list; OnPetListAck copies it into
 * the player's record, rebuilds the models, picks the pet on show and then asks for the growth
 * data that the cabinet needs. Successful care actions ask for the list again instead of editing
 * the pets here. Update drives the pet's mood and the gift countdown between answers.
 */
#include "dialog/pet/PetInfoDlg.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlLabel.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/pet/PetRules.h"
#include "net/msg/Hall.h"
#include "net/msg/Pet.h"
#include "net/msg/Player.h"
#include "sound/SoundEffectMgr.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

constexpr int kEquipViews = 6, kCabinetSlots = 8;

bool IsAwayOrOut(const CPetInfo& pet) {
    return pet.m_state == PetState::Away || pet.m_state == PetState::Exploring;
}

// Null without a player, for a slot out of range or for an empty slot. The pointer leads into the
// player's own record, so it must not be kept across a new pet list.
CPetInfo* PetInSlot(int slot) {
    CPlayerInfo* own = OwnPlayer();
    if (!own || slot < 0 || slot >= static_cast<int>(kPetSlotCount)) return nullptr;
    std::optional<CPetInfo>& pet = own->m_apPet[static_cast<size_t>(slot)];
    return pet ? &*pet : nullptr;
}

/// The first carried pet among the first `count` slots.
std::optional<int> FirstCarried(int count) {
    for (int slot = 0; slot < count; ++slot) {
        if (const CPetInfo* pet = PetInSlot(slot); pet && pet->m_state == PetState::Carried) return slot;
    }
    return std::nullopt;
}

}  // namespace

CPetInfoDlg::CPetInfoDlg() : CDlgBase({.layout = "PetInfoDlg\\PetInfoDlg.xml", .effects = DlgEffect::All}) {}

CPetInfoDlg::~CPetInfoDlg() = default;

void CPetInfoDlg::Load() {
    for (size_t slot = 0; slot < kPetSlotCount; ++slot) {
        // Slots count from 0 and the controls from 1: slot 0 is PetShow1.
        m_views[slot] = Find<CCtlAvtShow>(Format("PetShow%d", slot + 1)).With([](CCtlAvtShow& view) {
            view.SetLayoutMode(ShowLayout::Companion);
        });
    }
    ShowCtrl("WinNormal");
    HideCtrl("WinPetJinghua");
    Find("PetInfo").Show().Enable();
    OnClick("close", [this] { OnCloseClick(); });
    OnClick("ok", [this] { OnCloseClick(); });
    BindPage();
    BindCare();
    ListenForReplies();
    m_cabinet.Bind();

    m_nScrollMax = kDefaultScrollMaximum;
    const CPlayerInfo* own = OwnPlayer();
    m_byPetCount = own ? own->m_byPetCount : 0;
    // The carried pet is shown first; without one, slot 0.
    m_nCurPet = FirstCarried(kPetSlotCount).value_or(0);
    const CPetInfo* carried = own ? own->GetCurPet() : nullptr;
    RaiseBubble(carried ? carried->m_byStage : 0);
    const bool hasPets = m_byPetCount > 0 && CurrentPet();
    if (hasPets) {
        PlayVoice();
        m_mood.Restart(LocalTime().Now());
    }
    // The pages follow the pet list and the cabinet's own list, both asked for once the window shows.
    m_cabinet.ResetSlots(hasPets);
}

void CPetInfoDlg::ListenForReplies() {
    OnMessage(this, &CPetInfoDlg::OnPetListAck);
    OnMessage(this, &CPetInfoDlg::OnPetStatusAck);
    // An outing has changed the pets: the list is asked for again, whatever the notice says.
    OnMessage<PetOutingNotice>(&CPetInfoDlg::OnPetsChanged);
    OnMessage(this, &CPetInfoDlg::OnStateSwitchAck);
    OnMessage<PetRecallAck>(&CPetInfoDlg::OnRecallAck);
    OnMessage(this, &CPetInfoDlg::OnAbandonAck);
    OnMessage(this, &CPetInfoDlg::OnRenewPetAck);
    OnMessage(this, &CPetInfoDlg::OnExpandAck);
    OnMessage<PetPaymentAck>(&CPetInfoDlg::OnPetPaymentAck);
}

void CPetInfoDlg::OnShow() {
    // All views are turned on first, and ShowOnlyView then leaves just the one for the current
    // slot.
    for (const PetView& view : m_views) view.Show();
    Send(PetListReq{});
    ShowOnlyView(m_nCurPet);
    ShowCabinetViews(true);
}

void CPetInfoDlg::OnHide() {
    for (const PetView& view : m_views) view.Hide();
    ShowCabinetViews(false);
}

void CPetInfoDlg::ShowCabinetViews(bool visible) const {
    // The cabinet's views are 3D too, and do not follow the window either.
    for (int view = 0; view < kEquipViews; ++view) FindOptional(Format("Equip%d", view)).SetVisible(visible);
    for (int slot = 1; slot <= kCabinetSlots; ++slot) FindOptional(Format("CabinetItem%d", slot)).SetVisible(visible);
    // The renewal window's piece shows only while that window is open.
    if (!visible) FindOptional("AvatarItem").Hide();
}

void CPetInfoDlg::OnEscape() {
    OnCloseClick();
}

void CPetInfoDlg::OnPetsChanged() {
    Send(PetListReq{});
}

void CPetInfoDlg::OnCloseClick() {
    // Effects are stopped before the window closes.
    m_cabinet.StopEffects();
    Close();
}

void CPetInfoDlg::Update() {
    const uint32_t now = LocalTime().Now();
    if (m_bCarriedShown) {
        const CPlayerInfo* own = OwnPlayer();
        m_mood.Step(own ? own->GetCurPet() : nullptr, now);
    }
    // Feeding advances even while the carried pet is not the one shown, unlike the mood step
    // above.
    m_mood.StepFeeding(now);
    if (m_bGiftRunning) TickCarryCountdown(now);
    else if (Find("win_gift_counter").IsVisible()) Find<CCtlLabel>("lblGift").SetText("00:00");
}

CPetInfo* CPetInfoDlg::CurrentPet() {
    // A slot past the count gives null even if a record is still stored there, which is how an
    // empty list leaves no current pet. Callers must check for null.
    return m_nCurPet < m_byPetCount ? PetInSlot(m_nCurPet) : nullptr;
}

void CPetInfoDlg::ShowCurrentPet() {
    ShowPetPage(CurrentPet());
}

Ctl2D::CCtlAvtShow* CPetInfoDlg::CurrentPetView() {
    return CurrentPet() ? m_views[static_cast<size_t>(m_nCurPet)].Get() : nullptr;
}

void CPetInfoDlg::RequestPetList() {
    Send(PetListReq{});
}

void CPetInfoDlg::RebuildCurrentPetView() {
    if (const CPetInfo* pet = CurrentPet()) BuildPetView(m_views[static_cast<size_t>(m_nCurPet)], *pet);
}

void CPetInfoDlg::StartFeedingReaction() {
    m_mood.StartFeeding(LocalTime().Now());
}

void CPetInfoDlg::OnPetListAck(const PetListAck& ack) {
    // The countdown stops with each list and starts again below only if the list still reports a
    // monster.
    HideCtrl("win_gift_counter");
    m_bGiftRunning = false;
    CPlayerInfo* own = OwnPlayer();
    if (!own) return;
    m_byPetCount = static_cast<uint8_t>(ack.pets.size());
    own->m_byPetCount = m_byPetCount;

    if (ack.pets.empty()) {
        ClearPetPage();
        own->SetCurPet(std::nullopt);
        Send(OwnRecordReq{});
    } else {
        // The carried pet, its code and the highest level are cleared first, because the loop only
        // sets them when it finds a value. Otherwise a list without a carried pet would keep the
        // old one.
        own->SetCurPet(std::nullopt);
        own->m_nPetCode = kNoPet;
        own->m_byMaxPetLevel = 0;
        for (size_t slot = 0; slot < kPetSlotCount; ++slot) {
            std::optional<CPetInfo>& record = own->m_apPet[slot];
            // Slots beyond the list are emptied, so pets that are gone do not linger in the
            // player's record.
            if (slot >= ack.pets.size()) {
                record.reset();
                continue;
            }
            record = ack.pets[slot];
            own->m_byMaxPetLevel = std::max(own->m_byMaxPetLevel, record->m_byLevel);
            if (record->m_state == PetState::Carried) {
                own->SetCurPet(slot);
                own->m_nPetCode = record->m_nCode;
            }
            BuildPetView(m_views[slot], *record);
        }
        for (const PetView& view : m_views) view.Hide();
        if (ack.AnyExploring()) m_nExploreMinutes = ack.exploreMinutes;
        if (ack.AnyMonster()) {
            // Seeded only when no time is stored, so a repeated list does not restart a countdown
            // that is under way. Three minutes become 180000 ms, multiplied in 64 bits.
            if (m_nGiftMsLeft < 0) m_nGiftMsLeft = int64_t{ack.monsterMinutes} * 60000;
            ShowCtrl("win_gift_counter");
            m_dwGiftStamp = LocalTime().Now();
            m_bGiftRunning = true;
        }
        // The slot on show is kept while it still holds a pet; otherwise the first carried pet
        // takes over.
        if (!CurrentPet()) m_nCurPet = FirstCarried(m_byPetCount).value_or(m_nCurPet);
        ShowOnlyView(m_nCurPet);
        ShowPetPage(CurrentPet());
        // One pet has nothing to page through; the buttons come back for more, as after a list without pets.
        ShowCtrl("prev", m_byPetCount > 1);
        ShowCtrl("next", m_byPetCount > 1);
    }
    // The cabinet's list follows, and its answer draws the equipment views and the page for the pet on show.
    Send(PetGrowthReq{});
    // Lifts the block that LockWindow placed before a state request.
    CQelUIMgr::Get().EnableDialogLayer(true);
}

void CPetInfoDlg::ShowOnlyView(int slot) const {
    for (size_t view = 0; view < kPetSlotCount; ++view) m_views[view].SetVisible(static_cast<int>(view) == slot);
}

void CPetInfoDlg::StepPet(int step) {
    // Without pets there is nothing to step through.
    if (m_byPetCount == 0) return;
    // The count is added so that a step back from slot 0 does not go negative: with 3 pets, (0 - 1
    // + 3) % 3 is 2. This holds for steps no lower than minus the count.
    m_nCurPet = (m_nCurPet + step + m_byPetCount) % m_byPetCount;
    ShowOnlyView(m_nCurPet);
    ShowPetPage(CurrentPet());
    PlayVoice();
    // The cabinet is told after m_nCurPet has changed, because it draws whatever CurrentPet
    // returns.
    m_cabinet.OnPetChanged();
    m_mood.Hush();
}

void CPetInfoDlg::PlayVoice() {
    const CPetInfo* pet = CurrentPet();
    // A pet that is away or exploring makes no sound.
    if (pet && !IsAwayOrOut(*pet)) CSoundEffectMgr::Get().PlayPetSE(pet->m_nKind, pet->m_byStage);
}
