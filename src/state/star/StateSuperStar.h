#pragma once

#include "dialog/star/AgencyDlg.h"
#include "state/common/Screen.h"
#include "state/star/AgencyClock.h"
#include "state/star/AgencyFriends.h"
#include "state/star/AgencyPanel.h"
#include "state/star/AgencyStreet.h"

struct SuperStarCompanyInfo;

/// The star agency: the player runs a company of up to ten stars whose records, films and magazines customers buy in
/// a street, or visits a friend's company. It shows the own agency unless the company store still holds a friend's
/// company when it starts; it reloads itself to switch between the two.
class CStateSuperStar final : public CScreen {
public:
    CStateSuperStar();
    ~CStateSuperStar() override;

    /// Opens one of the agency's dialogs, unless one is open already.
    template <class Dialog, class... Args>
    void OpenAgencyDialog(Args&&... args) {
        if (m_pDialog) return;
        Dialog& dialog = *Open<Dialog>(std::forward<Args>(args)...).operator->();
        KeepAgencyDialog(dialog);
    }
    /// Null while none is open.
    CAgencyDlg* GetAgencyDialog() const { return m_pDialog; }

    /// Tells the open dialog of what the screen's clocks have seen end; nothing without one.
    void PostFacilityUpgraded(FacilityKind facility);
    void PostStudyChanged();
    void PostResearchFinished(int32_t technology);

    /// The company on screen: the own one, or the friend's being visited; null before the first company reply.
    SuperStarCompanyInfo* Company() const;
    /// The screen shows the own agency.
    bool IsOwnAgency() const;
    /// Fades out and builds the screen again: as the friend's agency that the company store now holds, or as the own.
    void Reload(bool visitingFriend);

    CAgencyPanel& Panel() { return m_panel; }
    CAgencyClock& Clock() { return m_clock; }
    CAgencyStreet& Street() { return m_street; }
    CAgencyFriends& Friends() { return m_friends; }

private:
    void PreLoad() override;
    void Initialize() override;
    void MainStep() override;
    void Leave() override;

    /// The own agency asks for its company; a friend's is in the store already.
    void StartCompanyView();
    void KeepAgencyDialog(CAgencyDlg& dialog);
    /// The stars on the street are placed again once the record closes.
    void OpenRecord();

    CAgencyDlg* m_pDialog = nullptr;
    bool m_bVisitingFriend = false;
    CAgencyPanel m_panel{*this};
    CAgencyClock m_clock{*this};
    CAgencyStreet m_street{*this};
    CAgencyFriends m_friends{*this};
};
