#pragma once

#include "2DControl/dialog/AwaitedReply.h"
#include "2DControl/dialog/UiScope.h"
#include "net/msg/Plant.h"
#include "scene/stage/SceneIds.h"

#include <optional>

class CNoticeDlg;
class CResultTexts;
class CStageScene;

/// Why the server would not tell of a house's pots (13042); the hall tells it the same way.
const CResultTexts& PlantInfoRefusals();

/// A house's flower pots as the screen tends them: a click asks the server about the pot, and the plant replies keep
/// the pots' records and models current and open, replace and close the plant dialogs and the care games. The single
/// house has one pot and keeps it in the grow log; the love house has six in its own data. Replies about a pot that
/// the house does not have are passed over.
class CHouseGarden final : public CUiComponent {
public:
    CHouseGarden(CUiScope& screen, PlantHouse house);

    /// Once the scene stands.
    void Attach(CStageScene& scene);
    /// The screen's entry: asks for the pots; the answer only refreshes their records.
    void Start();
    /// A mouse button on the scene picks a pot; a mouse move only lights what it passes over.
    void OnScenePick(int x, int y, bool hover);
    /// The pot whose reply opens a dialog; from 1.
    int SelectedPot() const { return m_nSelectedPot; }
    /// Selects a pot and asks for its state.
    void SelectPot(int pot);
    /// The flower game or the worm game is open.
    bool IsGameOpen();

    PlantHouse House() const { return m_house; }
    /// The record of a pot of this house; null for a number that it has no pot for.
    static PlantSlot* SlotOf(PlantHouse house, int pot);

private:
    /// A harvest's question, which a care game would take the dialogs' layer from.
    enum class HarvestStep : uint8_t { None, Asked };

    void Update() override;
    void OnPlantInfo(const PlantInfoReply& reply);
    void OfferSelectedPot(const PlantInfoReply::Tail& tail);
    void OnSown(const PlantSowReply& reply);
    void OnCared(const PlantCareReply& reply);
    void OnCareFinished(const PlantCareFinished& reply);
    void OnHarvested(const PlantHarvestReply& reply);
    void OnPlantChanged(const PlantUpdateNotice& notice);
    void OnRemoved(const PlantRemoveReply& reply);
    void OnClaimOffer(const PlantClaimOffer& offer);
    void OnCoCareInviteSent(const PlantCoCareInviteReply& reply);
    void OnCoCareInvite(const PlantCoCareInvite& invite);
    void AskToCareTogether(const PlantCoCareInvite& invite);
    void KeepCareTogetherBox(CNoticeDlg& box);
    /// The box on show, whichever it is, and the box of the care together, also while it waits behind another.
    void CloseCareBoxes();
    /// A harvest is under way: its question is up, its answer has not come, or its result or its draw is open.
    bool IsHarvesting();
    void OnCoCareStart(const PlantCoCareStart& start);
    void OnStyleChanged(const HouseStyleChanged& change);
    void OnStages(const PlantStages& stages);

    /// A result that is not 0; one that has a text closes those dialogs first and shows it, others pass in silence.
    template <class... Closed>
    bool Refused(int32_t result, const CResultTexts& refusals);
    /// Opens the result of a care that gave growth, after the care dialog and the last result.
    void ShowCareResult(const PlantCareReply& reply, PlantCue cue, bool charge);
    void Harvest();
    /// A care has been done: the plant no longer wants it.
    void MeetNeed(int pot, uint8_t care);
    bool IsSingle() const { return m_house == PlantHouse::Single; }
    PlantSlot* Slot(int pot) const { return SlotOf(m_house, pot); }
    /// The scene's slot of a pot that the caller has checked.
    static size_t SceneSlot(int pot) { return static_cast<size_t>(pot - 1); }

    PlantHouse m_house;
    CStageScene* m_pScene = nullptr;
    /// The single house's one pot from the start; the love house's none until a pot is clicked.
    int m_nSelectedPot;
    /// Set by the entry's request: its answer opens nothing.
    bool m_bRefreshOnly = false;
    HarvestStep m_harvestStep = HarvestStep::None;
    /// The harvest asked for, until its result; one that does not come holds the invitation no longer than a waiting
    /// box would wait for it.
    CAwaitedReply m_harvest{*this};
    /// The housemate's invitation to care together, which waits while a harvest is under way.
    std::optional<PlantCoCareInvite> m_waitingInvite;
    /// The box of a care together; good while the watch lasts.
    CNoticeDlg* m_pCareTogetherBox = nullptr;
    CLifetime::Watch m_careTogetherBox;
};
