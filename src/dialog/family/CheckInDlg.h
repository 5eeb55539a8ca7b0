#pragma once

#include "2DControl/controls/CtlReportList.h"
#include "2DControl/controls/CtlScrollBar.h"
#include "2DControl/dialog/DlgBase.h"
#include "2DControl/dialog/RadioGroup.h"
#include "dialog/lobby/PlayerRow.h"
#include "net/msg/Family.h"

// The rules of the sign-in board, apart from its controls.

/// A 14-digit date and time as one number that orders them, or the same at midnight; 0 for a member who never signed
/// in and for a text that is not 14 digits. The arithmetic wraps as the server's does, so compare the values as they
/// are: signed.
int32_t CheckInTimeValue(std::string_view stamp, bool dayOnly = false);

struct CheckInLists {
    std::vector<CheckInMember> signedIn, toSignIn;
    bool ownSignedIn = false;
};
/// Who has signed in since midnight of `todayValue`, in the order of `members`.
CheckInLists SplitCheckIns(const std::vector<CheckInMember>& members, int32_t todayValue, std::string_view ownName);

/// The board's own rule for a level: 65535 is a number like any other, -1 is unknown, 191 to 195 are pictures.
constexpr LevelStyle kCheckInLevels{.unknown = -1, .emblems = true, .plain = 0xFFFF};

constexpr int kCheckInRowsPerPage = 5;
/// The scroll bar's last position: 0 for up to five members, 1 for six to ten.
int LastCheckInPage(size_t count);
/// "07/12".
std::string CheckInScaleText(size_t signedIn, size_t all);
/// Rounded down; 0 for a family without members.
int CheckInPercent(size_t signedIn, size_t all);

/// A detail of the own family that a dialog of the family room hears becomes the own record, all but its slogan.
void AdoptOwnFamilyDetail(const FamilyDetailAck& ack);

/// The family's sign-in board: who has signed in today, and the player's own seal. Escape leaves it open.
class CCheckInDlg final : public CDlgBase {
public:
    CCheckInDlg();
    ~CCheckInDlg() override;

    enum class Tab { ToSignIn = 0, SignedIn = 1 };

private:
    void Load() override;
    /// Only the board's own close button shuts it.
    void OnEscape() override {}
    void Update() override;
    void OnListPart(const FamilyCheckInListAck& ack);
    void OnSignIn(const FamilySignInAck& ack);
    void ShowTab(Tab tab);
    void FillPage();
    void ShowLabels();
    void OnSealLanded();

    CtlHandle<Ctl2D::CCtlReportList> m_list;
    CtlHandle<Ctl2D::CCtlScrollBar> m_scroll;
    CRadioGroup m_tabs{*this};
    std::vector<CheckInMember> m_members;
    CheckInLists m_lists;
    std::string m_strToday;
    int32_t m_nTodayValue = 0;
    Tab m_tab = Tab::SignedIn;
    uint32_t m_dwSignedInAt = 0;
    bool m_bSealPending = false;
    bool m_bOwnsPictures = false;
};
