#pragma once

#include "2DControl/dialog/AwaitedReply.h"
#include "2DControl/dialog/Pager.h"
#include "base/Random.h"
#include "net/msg/Rights.h"

struct BuyAck;
namespace Ctl2D {
class CCtlLabel;
class CCtlReportList;
class CCtlTextList;
}  // namespace Ctl2D

/// The rights game's controls, state and replies: the attendant page and the friend page, the counters, the three
/// items, the exchange and both logs. The rights game dialog holds it, and so does the player card's rights page,
/// which gives CloseBT its own action and hands it its own status message; only the dialog counts down.
/// The server decides every rule: the panel only shows, enables by a few limits, asks and applies. Main thread.
class CRightsPanel final : public CUiComponent {
public:
    struct Setup {
        /// The escape countdowns and the shield's run in this panel.
        bool countsDown = true;
    };

    static constexpr int kAttendantRows = 3;
    static constexpr int kFriendRows = 9;
    static constexpr int32_t kMaxAttendantSlots = 7;
    static constexpr int32_t kPointsToExchange = 750;

    CRightsPanel(CUiScope& owner, Setup setup);
    ~CRightsPanel() override;

    /// Once the owner's layout is there: finds and binds the controls and sets their start states. `close` is
    /// CloseBT's action.
    void Bind(Action close);
    /// The player card's status of a player that has come (result 0): the summary and what is held, shown as a
    /// summary and a detail are, with no request after them; the points, the items owned and the log stay.
    void ShowStatus(const RightsStatusNotice& status);

private:
    struct PendingInteraction {
        std::string name;
        int32_t code = 0;
    };

    // Controls and requests (RightsPanel.cpp).
    void Update() override;
    void OnCaptureTabClick();
    void OnRescueTabClick();
    void OnHelpClick();
    void OnHelpCloseClick();
    void OnXinziClick();
    void OnXinziCloseClick();
    void OnExchangeClick();
    void OnBuyCharmCountClick();
    void OnBuyCharmCountConfirm();
    void OnBuyRescueCountClick();
    void OnBuyRescueCountConfirm();
    void OnAddSlotClick();
    void OnAddSlotConfirm();
    void OnCurseClick();
    void OnCurseConfirm();
    void OnTormentClick(int row);
    void OnReleaseClick(int row);
    void OnRescueFriendClick(int row);
    void OnBuyItemClick(int row);
    void OnServantListScroll(int topRow);
    void ShowFriendPage();
    void SetPageWindowsEnabled(bool enabled) const;
    /// Noble rows, Curse, Attendantadd and the attendant counters, by the enabling rules.
    void ShowRowButtons() const;
    void ShowCurse() const;
    void ShowAttendantCount() const;
    void ShowPoints() const;
    void ShowItemCount(int row, int32_t count) const;
    void RefillAttendantList();
    void ClearOwnLog();
    void AppendOwnLine(const RightsEvent& event) const;
    void AppendLine(const CtlHandle<Ctl2D::CCtlTextList>& list, std::string_view text) const;
    /// A countdown step of `seconds` for the shield.
    void StepShield(int64_t seconds);
    void ShowEscapeCountdown() const;
    bool IsMaster() const { return m_role == RightsRole::Master; }
    bool IsSlave() const { return m_role == RightsRole::Slave; }

    // Replies (RightsReplies.cpp).
    void BindReplies();
    /// A summary that succeeded asks for the details.
    void OnRightsInfo(const RightsSelfStatusAck& ack);
    void OnRightsDetail(const RightsDetailAck& ack);
    void ShowSummary(const RightsSelfStatusAck& summary);
    /// The attendants or the master, the counters, the shield and the countdowns that have run out.
    void ShowHolding(const RightsDetailAck::Detail& detail);
    void OnBuyCharmCountAck(const BuyConfusionAck& ack);
    void OnBuyRescueCountAck(const BuyRescueAck& ack);
    void OnAddSlotAck(const AddAttendantSlotAck& ack);
    void OnTormentAck(const InteractAck& ack);
    void OnReleaseAck(const ReleaseAttendantAck& ack);
    void OnCurseAck(const CurseAck& ack);
    void OnFriendList(const RightsFriendsAck& ack);
    void OnRescueFriendAck(const RescueFriendAck& ack);
    void OnRightsEvent(const RightsEventNotice& notice);
    void OnFriendEvent(const FriendRightsEventNotice& notice);
    void OnEscaped(const EscapeAck& ack);
    void OnServantEscaped(const AttendantEscapeAck& ack);
    void OnExchangePoints(const RightsPointsNotice& notice);
    void OnBuyItemAck(const BuyAck& ack);
    /// After the role has changed under the panel: the attendants and the own log go, and everything is asked again.
    void StartAgain();

    Setup m_setup;
    CPager m_friendPager{*this, kFriendRows};
    /// Only for the interactions and curses; drawn from a generator of the panel's own.
    CRand m_rand;

    RightsRole m_role = RightsRole::None;
    int32_t m_nConfusionsLeft = 0, m_nConfusionsBought = 0;
    int32_t m_nRescuesLeft = 0, m_nRescuesBought = 0;
    int32_t m_nConfusionPotions = 0, m_nSoberPotions = 0;
    int32_t m_nInteractions = 0;
    int32_t m_nSlots = 0;
    int32_t m_nAttendantCount = 0;
    std::vector<RightsAttendant> m_attendants;
    std::string m_strMaster;
    int32_t m_nEscapeSeconds = kRightsCountdownStopped;
    int32_t m_nShieldSeconds = 0;
    bool m_bShieldRunning = false;
    int32_t m_nPoints = 0;
    int32_t m_nShields = 0;
    std::vector<RightsEvent> m_events;
    std::vector<RightsFriend> m_friends;
    std::vector<FriendRightsEvent> m_friendEvents;
    bool m_bFriendsNotAsked = true;
    int m_nListTop = 0;
    int64_t m_nLastStep = 0;
    bool m_bBound = false;

    // What was asked and is still unanswered, oldest first: the server answers in order.
    CAwaitedAnswers<PendingInteraction> m_pendingInteractions;
    CAwaitedAnswers<int32_t> m_pendingCurses;
    CAwaitedAnswers<std::string> m_pendingReleases, m_pendingRescues;

    CtlHandle<Ctl2D::CCtlReportList> m_attendantList;
    CtlHandle<Ctl2D::CCtlTextList> m_ownLog, m_friendLog;
    CtlHandle<Ctl2D::CCtlLabel> m_escapeCountdown, m_shieldCountdown, m_masterName;
};

/// 63441, which the rights game and the player card show alike.
void ShowExchangeResult(const PointsExchangeAck& ack);
