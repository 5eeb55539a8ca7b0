#pragma once

#include "2DControl/dialog/RadioGroup.h"
#include "dialog/common/NowPlayingCaption.h"
#include "state/family/FamilyCentreCreate.h"
#include "state/family/FamilyCentreList.h"
#include "state/family/FamilyCentreOwn.h"
#include "state/family/FamilyScreen.h"

/// The family centre, over the hall's stage: the families of the server and the way into their rooms, the founding
/// of a family, and the own family's page with its members. Three tabs, each a panel that slides out before the next
/// slides in.
class CStateFamilyCenter final : public CFamilyScreen {
public:
    enum Tab { kCreateTab = 0, kListTab = 1, kOwnTab = 2 };

    CStateFamilyCenter();

    /// Sets the tab to show, and slides out the panel of `closing`, whose end shows it.
    void SwitchTab(int closing, int next);
    int GetTab() const { return m_nTab; }

    /// The family's room: the server is asked to let the player in and the family is remembered for the room.
    void AskToEnterRoom(const FamilyRecord& family);
    /// Through the closing transitions.
    void BeginLeave(StateId next) { ExitTo(next); }

    /// The own family's name and popularity at the top.
    void ShowOwnHeader(std::string_view name, std::optional<int32_t> popularity);
    /// Apply, cancel the application, or see the own family: which of the three buttons shows.
    enum class JoinButton { Apply, Cancel, SeeOwn };
    void ShowJoinButton(JoinButton shown);
    /// Dismiss for the head, quit for the others.
    void ShowQuitButton();

    CFamilyCentreList& List() { return m_list; }
    CFamilyCentreOwn& Own() { return m_own; }

private:
    void PreLoad() override;
    void Load2DInterface() override;
    void Initialize() override;
    void MainStep() override;
    void Leave() override;
    void OnEscape() override { ExitToHall(HallCode::kFamilyBack); }
    EffectRef<> StartClosing() override;

    void OnTabButtonClick(int tab);
    void OnPanelEffectEnd(int tab);
    /// The contest's event sign-up, opened anew.
    void OnEventQueryClick();
    void ShowTab();

    int m_nTab = kListTab, m_nPreviousTab = kListTab;
    CRadioGroup m_tabs{*this};
    CNowPlayingCaption m_caption{*this};
    CFamilyCentreCreate m_create{*this};
    CFamilyCentreList m_list{*this};
    CFamilyCentreOwn m_own{*this};
};
