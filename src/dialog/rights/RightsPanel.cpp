/*
 * Binds the rights game's controls, sends the player's requests and runs the countdowns. A click
 * leaves the counters alone: it sends a request, in some cases after a question or through the
 * security password, and the reply handlers apply the outcome. Where an answer must be matched
 * with a name or code, that value is queued as pending before the request goes out. The Show
 * methods draw from the members, so a member has to be set before its Show method is called.
 * Update does nothing until Bind has finished.
 */
#include "dialog/rights/RightsPanel.h"

#include <array>

#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlReportList.h"
#include "2DControl/controls/CtlTextList.h"
#include "2DControl/dialog/ResultTexts.h"
#include "data/security/SecurityPassword.h"
#include "dialog/rights/RightsEvents.h"
#include "net/msg/Shop.h"
#include "platform/Clock.h"
#include "system/InstanceMgr.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr std::string_view kPictures = "RightsGame\\";
constexpr uint32_t kLogColour = 0xFF373737;
/// The shield is not shown for less than a minute.
constexpr int32_t kShortestShield = 60;

/// The items of buybutton1 to buybutton3.
constexpr std::array<int32_t, 3> kItemCodes{kShieldItem, kSoberPotionItem, kConfusionPotionItem};

/// A day's purchases of attempts cost more each time, up to the fifth.
constexpr std::array<int32_t, 5> kAttemptPrices{5000, 10000, 20000, 30000, 50000};

// Nothing bought yet asks about purchase 1 at 5000; four bought asks about purchase 5 at 50000,
// and seven bought about purchase 8, still at 50000. A negative count becomes a huge unsigned one
// and also lands on the last price, so the index stays inside the table.
std::string AttemptQuestion(std::string_view format, int32_t bought) {
    const auto n = static_cast<uint32_t>(bought);
    return Format(format, n + 1, kAttemptPrices[std::min<size_t>(n, kAttemptPrices.size() - 1)]);
}

// Hours are not wrapped into days: 3725 seconds give 01:02:05 and 152420 give 42:20:20.
std::string CountdownText(int32_t seconds) {
    return Format("%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

}  // namespace

// The last step starts at the present time; from zero, the first Update would count every second
// since 1970 and run all countdowns out.
CRightsPanel::CRightsPanel(CUiScope& owner, Setup setup)
    : CUiComponent(owner),
      m_setup(setup),
      m_rand(static_cast<uint32_t>(Clock::UnixTime())),
      m_nLastStep(Clock::UnixTime()) {
    // Paired with the unload in the destructor, which must name the same path. ShowSummary takes
    // the crown pictures from here.
    CUIPicMgr::Get().LoadPics(kPictures);
}

CRightsPanel::~CRightsPanel() {
    CUIPicMgr::Get().UnloadPics(kPictures);
}

// Sets the start states by hand, finds the controls that are used again later, and only then binds
// the replies, whose handlers draw through those handles.
void CRightsPanel::Bind(Action close) {
    HideCtrl("WinRescue");
    HideCtrl("WinHelp");
    HideCtrl("WinXinzi");
    // The capture page is the one open at the start, so its own tab is disabled, as
    // OnCaptureTabClick would leave it.
    OnClick("CaptureBT", [this] { OnCaptureTabClick(); }).Disable();
    OnClick("RescueBT", [this] { OnRescueTabClick(); });
    OnClick("CloseBT", std::move(close));
    OnClick("Help", [this] { OnHelpClick(); });
    OnClick("helpclose", [this] { OnHelpCloseClick(); });
    OnClick("xinzi", [this] { OnXinziClick(); });
    OnClick("xinzi_close", [this] { OnXinziCloseClick(); });
    OnClick("change", [this] { OnExchangeClick(); });
    OnClick("Confuseadd", [this] { OnBuyCharmCountClick(); });
    OnClick("Rescueadd", [this] { OnBuyRescueCountClick(); });
    // This button and Curse wait for the server: slots and role are unknown until the first
    // replies, and ShowRowButtons and ShowCurse then enable them.
    OnClick("Attendantadd", [this] { OnAddSlotClick(); }).Disable();
    OnClick("Curse", [this] { OnCurseClick(); }).Disable();
    OnClickEach("Torment%d", kAttendantRows, [this](int row) { OnTormentClick(row); });
    OnClickEach("Release%d", kAttendantRows, [this](int row) { OnReleaseClick(row); });
    OnClickEach("UseProps%d", kFriendRows, [this](int row) { OnRescueFriendClick(row); });
    // The last argument is the first number, so the rows passed on are 1 to 3, unlike the rows
    // from 0 above.
    OnClickEach(
        "buybutton%d", 3, [this](int row) { OnBuyItemClick(row); }, 1);
    for (int row = 0; row < kAttendantRows; ++row) {
        DisableCtrl(Format("Torment%d", row));
        DisableCtrl(Format("Release%d", row));
    }
    // Until the friend list has come, no row holds a friend.
    for (int row = 0; row < kFriendRows; ++row) DisableCtrl(Format("UseProps%d", row));
    // The attendant list, logs and countdown labels are kept as members because Update and the
    // replies return to them.
    m_attendantList = Find<CCtlReportList>("AllUserList");
    Listen(m_attendantList, &CCtlReportList::OnScroll, [this](CCtlBase*, int top) { OnServantListScroll(top); });
    m_ownLog = Find<CCtlTextList>("MyInteractive");
    m_friendLog = Find<CCtlTextList>("FriendInteractive");
    for (const auto& log : {m_ownLog, m_friendLog}) log.Call(&CCtlTextList::EnableExpressions, true);
    m_escapeCountdown = Find<CCtlLabel>("FledCountdown");
    m_shieldCountdown = Find<CCtlLabel>("JGZleft");
    m_shieldCountdown.Hide();
    m_masterName = Find<CCtlLabel>("MyNobility");
    m_friendPager.Bind({.previous = "LCBT", .next = "RCBT"}, [this] { ShowFriendPage(); });
    // The layout also holds windows and pictures that nothing changes.
    for (const char* still : {"xinzi_back", "CaptureBG", "LB", "RescueBG"}) Find(still);
    FindAll("MyAttendants%d", kAttendantRows);
    BindReplies();
    // Last, so that Update touches no label before its handle has been found.
    m_bBound = true;
}

void CRightsPanel::OnCaptureTabClick() {
    ShowCtrl("WinCapture");
    HideCtrl("WinRescue");
    DisableCtrl("CaptureBT");
    EnableCtrl("RescueBT");
}

void CRightsPanel::OnRescueTabClick() {
    HideCtrl("WinCapture");
    ShowCtrl("WinRescue");
    EnableCtrl("CaptureBT");
    DisableCtrl("RescueBT");
    // The friends are asked for once in the panel's life, at the first opening of this page.
    // Exchange reads and clears the flag in one step, so quick repeated clicks send one request.
    if (std::exchange(m_bFriendsNotAsked, false)) Send(RightsFriendsReq{});
}

// Help and Xinzi exclude each other: opening one hides the other. While either is open the page
// windows beneath are disabled, and closing it enables them again.
void CRightsPanel::OnHelpClick() {
    ShowCtrl("WinHelp");
    SetPageWindowsEnabled(false);
    HideCtrl("WinXinzi");
}

void CRightsPanel::OnHelpCloseClick() {
    HideCtrl("WinHelp");
    SetPageWindowsEnabled(true);
}

void CRightsPanel::OnXinziClick() {
    HideCtrl("WinHelp");
    SetPageWindowsEnabled(false);
    ShowCtrl("WinXinzi");
}

void CRightsPanel::OnXinziCloseClick() {
    HideCtrl("WinXinzi");
    SetPageWindowsEnabled(true);
}

// Switches both windows, including the hidden one, so the state is right whichever tab is shown.
void CRightsPanel::SetPageWindowsEnabled(bool enabled) const {
    EnableCtrl("WinCapture", enabled);
    EnableCtrl("WinRescue", enabled);
}

void CRightsPanel::OnExchangeClick() {
    Send(PointsExchangeReq{});
}

// The question shows the number and price of the next purchase from m_nConfusionsBought, which a
// successful answer raises; the request itself waits for the confirmation.
void CRightsPanel::OnBuyCharmCountClick() {
    Ask(MessageKind::YesNo, AttemptQuestion("这是你今天第%d次购买迷惑次数，是否花费%dG币购买一次", m_nConfusionsBought),
        [this] { OnBuyCharmCountConfirm(); });
}

void CRightsPanel::OnBuyCharmCountConfirm() {
    Send(BuyConfusionReq{});
}

void CRightsPanel::OnBuyRescueCountClick() {
    Ask(MessageKind::YesNo, AttemptQuestion("这是你今天第%d次购买解救次数，是否花费%dG币购买一次", m_nRescuesBought),
        [this] { OnBuyRescueCountConfirm(); });
}

void CRightsPanel::OnBuyRescueCountConfirm() {
    Send(BuyRescueReq{});
}

void CRightsPanel::OnAddSlotClick() {
    Ask(MessageKind::YesNo, "花费500M币扩充1个侍从数量（永久），是否扩充（最多扩充至7个名额）？",
        [this] { OnAddSlotConfirm(); });
}

void CRightsPanel::OnAddSlotConfirm() {
    // A slot costs M coins, which only go behind the security password.
    CSecurityPassword::Get().Send(AddAttendantSlotReq{});
}

void CRightsPanel::OnCurseClick() {
    Ask(MessageKind::YesNo, "你确定要诅咒吗？", [this] { OnCurseConfirm(); });
}

void CRightsPanel::OnCurseConfirm() {
    constexpr int32_t kFirstCurse = 21, kCurses = 10;
    // The remainder is 0 to 9, so the code is 21 to 30, the range FormatRightsEvent words as
    // curses; a remainder of 7 gives 28.
    const int32_t code = m_rand.Next() % kCurses + kFirstCurse;
    // Queued before sending, so that OnCurseAck has the code to log when the answer comes.
    m_pendingCurses.Begin(code);
    Send(CurseReq{code});
}

void CRightsPanel::OnTormentClick(int row) {
    // The row counts from the top visible entry: with the list scrolled to 2, row 1 is attendant
    // 3.
    const auto index = static_cast<size_t>(m_nListTop + row);
    // Both limits are needed: the vector guards the access, and the count is the server's own
    // figure, which need not equal the vector's size.
    if (index >= m_attendants.size() || static_cast<int32_t>(index) >= m_nAttendantCount) return;
    constexpr int32_t kFirstInteraction = 11, kInteractions = 10;
    const int32_t code = m_rand.Next() % kInteractions + kFirstInteraction;
    // The attendant's name is stored with the code because the list may be refilled before the
    // answer.
    m_pendingInteractions.Begin({m_attendants[index].name, code});
    Send(InteractReq{m_attendants[index].name, code});
}

// Maps the row as OnTormentClick does. The queued name tells OnReleaseAck whom to remove.
void CRightsPanel::OnReleaseClick(int row) {
    const auto index = static_cast<size_t>(m_nListTop + row);
    if (index >= m_attendants.size() || static_cast<int32_t>(index) >= m_nAttendantCount) return;
    m_pendingReleases.Begin(m_attendants[index].name);
    Send(ReleaseAttendantReq{m_attendants[index].name});
}

void CRightsPanel::OnRescueFriendClick(int row) {
    const std::optional<size_t> index = m_friendPager.ItemAt(row);
    // A row past the last friend has no index, so a click there sends nothing.
    if (!index) return;
    m_pendingRescues.Begin(m_friends[*index].name);
    Send(RescueFriendReq{m_friends[*index].name});
}

void CRightsPanel::OnBuyItemClick(int row) {
    // Rows count from 1 here. The order of kItemCodes must agree with the rows in kItemsBought, or
    // a purchase would raise the number beside another item.
    CSecurityPassword::Get().Send(BuyReq{kItemCodes[static_cast<size_t>(row - 1)], 0, 0});
}

void CRightsPanel::OnServantListScroll(int topRow) {
    // Never negative, because the click handlers add a row to it and cast the sum to an unsigned
    // index.
    m_nListTop = std::max(topRow, 0);
}

// Called by the pager. Rows without a friend are blanked and their buttons disabled, so nothing of
// the previous page remains: 11 friends leave two filled rows of nine on the second page.
void CRightsPanel::ShowFriendPage() {
    for (int row = 0; row < kFriendRows; ++row) {
        const std::optional<size_t> index = m_friendPager.ItemAt(row);
        EnableCtrl(Format("UseProps%d", row), index.has_value());
        Find<CCtlLabel>(Format("friend%d", row)).SetText(index ? m_friends[*index].name : "");
        Find<CCtlLabel>(Format("Nobility%d", row)).SetText(index ? m_friends[*index].text : "");
    }
    // The pager counts pages from 0, the label from 1.
    Find<CCtlLabel>("LCLB").SetNumber(m_friendPager.GetPage() + 1);
    Find<CCtlLabel>("RCLB").SetNumber(m_friendPager.GetPageCount());
}

void CRightsPanel::ShowRowButtons() const {
    for (int row = 0; row < kAttendantRows; ++row) {
        // The buttons need the master's role, an interaction left today and an attendant for the
        // row: with two attendants the third row stays disabled.
        const bool enabled = IsMaster() && m_nInteractions < kRightsDailyInteractions && row < m_nAttendantCount;
        EnableCtrl(Format("Torment%d", row), enabled);
        EnableCtrl(Format("Release%d", row), enabled);
    }
    EnableCtrl("Attendantadd", m_nSlots < kMaxAttendantSlots);
}

void CRightsPanel::ShowCurse() const {
    // Curses and interactions share the one daily counter.
    EnableCtrl("Curse", IsSlave() && m_nInteractions < kRightsDailyInteractions);
}

void CRightsPanel::ShowAttendantCount() const {
    Find<CCtlLabel>("MyAttendantsNum").SetTextF("%d/%d", m_nAttendantCount, m_nSlots);
}

void CRightsPanel::ShowPoints() const {
    // 750 points enable the exchange, 749 do not.
    EnableCtrl("change", m_nPoints >= kPointsToExchange);
    Find<CCtlLabel>("score").SetNumber(m_nPoints);
}

void CRightsPanel::ShowItemCount(int row, int32_t count) const {
    Find<CCtlLabel>(Format("buynum%d", row)).SetTextF("拥有此道具%d个", count);
}

// Rebuilds the control from m_attendants, so the vector must be up to date first.
void CRightsPanel::RefillAttendantList() {
    m_attendantList.With([this](CCtlReportList& list) {
        list.DeleteAllItems();
        list.SetTopIndex(0);
        for (const RightsAttendant& attendant : m_attendants) list.InsertItem(attendant.name);
        list.UpdateScrollBar();
    });
    // Kept in step with SetTopIndex(0); with an old offset a click would pick an attendant further
    // down than the one shown.
    m_nListTop = 0;
}

// Drops the stored events together with their lines. Whoever fills m_events must do so after this
// call.
void CRightsPanel::ClearOwnLog() {
    m_events.clear();
    m_ownLog.With([](CCtlTextList& list) {
        list.DeleteAllItems();
        list.UpdateScroll();
    });
}

void CRightsPanel::AppendOwnLine(const RightsEvent& event) const {
    // Curse lines take their name from m_strMaster as it is now; lines already written do not
    // change when it does.
    AppendLine(m_ownLog, FormatRightsEvent(event, m_strMaster));
}

void CRightsPanel::AppendLine(const CtlHandle<CCtlTextList>& list, std::string_view text) const {
    list.With([text](CCtlTextList& log) {
        // One text can take several rows, so the colour runs from the row AddText returns to the
        // end: 10 in a log of 12 rows colours rows 10 and 11. A negative result colours nothing.
        for (int row = log.AddText(text); row >= 0 && row < log.GetRowCount(); ++row)
            log.SetCellColor(row, 0, kLogColour);
    });
}

// Steps the countdowns by role: a master's attendants and shield, a slave's own escape, or just
// the shield for a player with neither role.
void CRightsPanel::Update() {
    if (!m_setup.countsDown || !m_bBound) return;
    // Whole seconds of the wall clock: a long frame counts all the seconds that it took.
    const int64_t now = Clock::UnixTime();
    // A clock set back makes this negative, which is not due, so no countdown grows.
    const int64_t elapsed = now - m_nLastStep;
    const bool due = elapsed >= 1;
    // Done each frame, ahead of the step: a shield that has reached 59 is zero when StepShield
    // next looks, and is hidden.
    if (m_nShieldSeconds < kShortestShield) m_nShieldSeconds = 0;
    if (due) m_nLastStep = now;

    if (IsMaster()) {
        if (!due) return;
        StepShield(elapsed);
        for (RightsAttendant& attendant : m_attendants) {
            // Zero means run out and not yet reported. The stopped mark is set before sending, so
            // the request goes once and not at every step.
            if (attendant.escapeSeconds == 0) {
                attendant.escapeSeconds = kRightsCountdownStopped;
                Send(AttendantEscapeReq{attendant.name});
            } else if (attendant.escapeSeconds != kRightsCountdownStopped) {
                // Held at 0 because only an exact 0 triggers the request: 3 seconds left after a
                // pause of 5 become 0, and the next step reports it.
                attendant.escapeSeconds = static_cast<int32_t>(std::max<int64_t>(attendant.escapeSeconds - elapsed, 0));
            }
        }
        m_escapeCountdown.SetText("");
    } else if (IsSlave()) {
        if (due) {
            if (m_nEscapeSeconds == 0) {
                m_escapeCountdown.SetText("");
                // The master's name goes as soon as the time is up, without waiting for the
                // server's answer.
                m_masterName.SetText("");
                m_nEscapeSeconds = kRightsCountdownStopped;
                Send(EscapeReq{});
            } else if (m_nEscapeSeconds != kRightsCountdownStopped) {
                m_nEscapeSeconds = static_cast<int32_t>(std::max<int64_t>(m_nEscapeSeconds - elapsed, 0));
            }
            ShowEscapeCountdown();
        }
        if (m_nEscapeSeconds == kRightsCountdownStopped) m_escapeCountdown.SetText("");
    } else {
        if (due) StepShield(elapsed);
        m_escapeCountdown.SetText("");
    }
}

void CRightsPanel::StepShield(int64_t seconds) {
    // Either condition hides the label: no time left, or no detail has yet brought a running
    // shield.
    if (m_nShieldSeconds == 0 || !m_bShieldRunning) {
        m_shieldCountdown.Hide();
        return;
    }
    m_nShieldSeconds = static_cast<int32_t>(std::max<int64_t>(m_nShieldSeconds - seconds, 0));
    // Shown again at each step, since Bind and the branch above hide the label.
    m_shieldCountdown.SetText("金刚罩倒计时:" + CountdownText(m_nShieldSeconds)).Show();
}

void CRightsPanel::ShowEscapeCountdown() const {
    // The stopped mark is no time to print; it gives an empty label.
    m_escapeCountdown.SetText(m_nEscapeSeconds == kRightsCountdownStopped ? "" : CountdownText(m_nEscapeSeconds));
}

void ShowExchangeResult(const PointsExchangeAck& ack) {
    // The other results of an exchange show nothing.
    static const CResultTexts kTexts(
        {{0, "代金券已发送到你的邮箱，请查收"}, {1, "你的兑换卷点数不够"}, {2, "请先使用道具包中的代金券"}},
        kOtherResultsPassInSilence);
    kTexts.Show(ack.result);
}
