#pragma once

#include "2DControl/dialog/DlgBase.h"
#include "avatar/view/CtlAvtShow.h"
#include "dialog/pet/PetCabinet.h"
#include "dialog/pet/PetMoodCycle.h"
#include "dialog/pet/PetWindow.h"
#include "net/msg/Pet.h"

/// The own pets ("伙伴"): up to sixteen, one on show at a time in its 3D view with its page of bars, texts and state
/// marks, and the care that its state allows. The cabinet below it is a part of its own.
class CPetInfoDlg final : public CDlgBase, public IPetWindow {
public:
    CPetInfoDlg();
    ~CPetInfoDlg() override;

    CPetInfo* CurrentPet() override;
    Ctl2D::CCtlAvtShow* CurrentPetView() override;
    void ShowCurrentPet() override;
    void RebuildCurrentPetView() override;
    void StartFeedingReaction() override;
    int32_t GetScrollMaximum() const override { return m_nScrollMax; }
    void SetScrollMaximum(int32_t maximum) override { m_nScrollMax = maximum; }

    void OnEscape() override;

    /// The slot of the pet on show, 0 to 15.
    int GetCurrentSlot() const { return m_nCurPet; }
    void RequestPetList() override;

private:
    using PetView = CtlHandle<Ctl2D::CCtlAvtShow>;

    void Load() override;
    void Update() override;
    void OnShow() override;
    void OnHide() override;
    void BindPage();
    void BindCare();
    void ListenForReplies();
    /// "close" and "ok".
    void OnCloseClick();

    // The list, and which pet is on show.
    void OnPetListAck(const PetListAck& ack);
    void OnPrevPet() { StepPet(-1); }
    void OnNextPet() { StepPet(1); }
    void StepPet(int step);
    /// The pets have changed elsewhere.
    static void OnPetsChanged();
    void PlayVoice();
    void ShowOnlyView(int slot) const;
    void ShowCabinetViews(bool visible) const;

    // The page (PetPage.cpp).
    void ShowPetPage(const CPetInfo* pet);
    /// The bubble, its words and the face stand higher over a pet that has grown.
    void RaiseBubble(int stage) const;
    void ClearPetPage();
    void ShowBars(const CPetInfo& pet) const;
    void ShowState(const CPetInfo& pet) const;
    void BuildPetView(const PetView& view, const CPetInfo& pet) const;
    static void PlacePetInView(Ctl2D::CCtlAvtShow& view, const CPetInfo& pet);
    void TickCarryCountdown(uint32_t now);

    // The care (PetCare.cpp).
    void OnRestClick();
    void OnCarryClick();
    void OnExploreClick();
    void OnExploreConfirm();
    void OnRecallClick();
    static void OnRecallConfirm();
    void OnAbandonClick();
    void OnAbandonConfirm(int32_t pet, bool confirmed);
    void OnRenewPetClick();
    static void OnRenewPetConfirm(int32_t pet);
    void SendState(PetState state);
    void OnPetStatusAck(const PetStatusAck& ack);
    void OnStateSwitchAck(const PetStateAck& ack);
    static void OnRecallAck(const PetRecallAck& ack);
    void OnAbandonAck(const PetAbandonAck& ack);
    void OnRenewPetAck(const PetRenewAck& ack);
    void OnExpandAck(const PetExpandAck& ack);
    static void OnPetPaymentAck(const PetPaymentAck& ack);

    CPetCabinet m_cabinet{*this, *this};
    CPetMoodCycle m_mood{*this};
    std::array<PetView, kPetSlotCount> m_views;
    int m_nCurPet = 0;
    uint8_t m_byPetCount = 0;
    bool m_bCarriedShown = true;  ///< The pet on show is the carried one: only then does it speak.
    int32_t m_nExploreMinutes = -1;
    int32_t m_nScrollMax = kDefaultScrollMaximum;

    // The countdown of the kept monster, started by the first list that has one.
    bool m_bGiftRunning = false;
    int64_t m_nGiftMsLeft = -1;
    uint32_t m_dwGiftStamp = 0;
};
