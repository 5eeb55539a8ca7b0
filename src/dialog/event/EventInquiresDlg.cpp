/*
 * Builds the contest dialog and switches between its three views. Load puts the controls and
 * message handlers in place and then asks for the match list, whose reply also brings the time
 * that the sign-up view prints. A sign-up is sent without waiting: the dialog goes straight back
 * to the list, and OnSignUp later tells the player the answer and, on success, asks for the list
 * again. Free functions convert typed flower amounts, minutes and flower totals.
 */
#include "dialog/event/EventInquiresDlg.h"

#include <charconv>
#include <limits>

#include "2DControl/controls/CtlLabel.h"
#include "2DControl/dialog/ResultTexts.h"
#include "data/room/RoomData.h"
#include "system/Screens.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr std::string_view kPictures = "EventInquires\\";
constexpr std::string_view kListView = "EventInquiresDlg", kSignView = "SignDlg", kFlowerView = "Gamble";
/// The sign-up is taken on the PK line's second channel only.
constexpr uint16_t kSignUpChannel = 1;
/// The hall area of no place in particular: the square itself, or a screen other than the hall.
constexpr int32_t kNoHallArea = -1;

// A sign-up answer that is not listed does nothing.
const CResultTexts kSignUpResults(
    {{0, "报名成功"}, {1, "比赛已经满员"}, {2, "已经报名"}, {7, "比赛已经开始无法献花"}, {9, "鲜花非100 的倍数"}},
    kOtherResultsPassInSilence);

}  // namespace

int32_t ParseFlowerAmount(std::string_view text) {
    size_t start = text.find_first_not_of(" \t\r\n\f\v");
    if (start == std::string_view::npos) return 0;
    text.remove_prefix(start);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    int64_t value = 0;
    for (char digit : text) {
        if (digit < '0' || digit > '9') break;
        // The cap is 2147483648, one past the 32-bit maximum, so a long run of digits cannot
        // overflow the 64-bit value and "-2147483648" still comes out exact. The final clamp
        // lowers a positive excess: "9999999999" gives 2147483647, while " +12ab" gives 12.
        value = std::min<int64_t>(value * 10 + (digit - '0'), int64_t{std::numeric_limits<int32_t>::max()} + 1);
    }
    if (negative) value = -value;
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// 570 gives "09:30". Hours do not wrap at 24, so 1500 gives "25:00"; they wrap at 256.
std::string FormatEventTime(int32_t minutes) {
    return Format("%02d:%02d", minutes / 60 % 256, minutes % 60);
}

// The cast drops the fraction: 1000 flowers come to 8.5 and give 8.
int64_t EventPrizeCash(int64_t flowerTotal) {
    return static_cast<int64_t>(static_cast<double>(flowerTotal) * 0.0085);
}

CEventInquiresDlg::CEventInquiresDlg() : CDlgBase({.layout = "EventInquires\\EventInquires.xml"}) {
    CUIPicMgr::Get().LoadPics(kPictures);
}

void CEventInquiresDlg::CloseAndUnload() {
    SetClosed();
    CUIPicMgr::Get().UnloadPics(kPictures);
}

void CEventInquiresDlg::Load() {
    SetCurrentUIFolder(kPictures);
    BindViews();
    BindMatchList();
    BindFlowers();
    OnMessage(this, &CEventInquiresDlg::OnSignUp);
    OnMessage(this, &CEventInquiresDlg::OnMatchList);
    OnMessage(this, &CEventInquiresDlg::OnGive);
    OnMessage(this, &CEventInquiresDlg::OnSupporters);
    OnMessage(this, &CEventInquiresDlg::OnRecords);
    // Sent last, so that the reply finds its handler registered and the list bound.
    Send(EventMatchListReq{});
}

void CEventInquiresDlg::BindViews() {
    HideCtrl(kSignView);
    HideCtrl(kFlowerView);
    Find(kListView);
    for (const char* close : {"Cancel", "Close", "Cancel_2"}) OnClick(close, [this] { SetClosed(); });
    OnClick("Sign", [this] { OnSignClick(); });
    OnClick("SignUp", [this] { OnSignUpClick(); });
    OnClick("Cancel2", [this] { OnBackToListClick(); });
    OnClick("Refresh", [this] { OnRefreshClick(); });
    // Decided once, while the dialog loads; a later change of hall area does not show or hide the
    // button.
    const bool mail = CRoomData::Get().m_wAreaId == Area::kContest && IScreens::Get().GetHallArea() == kNoHallArea;
    OnClick("Mail", [this] { OnMailClick(); }).SetVisible(mail);
    m_signUpTime = Find<CCtlLabel>("BetTime");
    m_signUpTime.With([](CCtlLabel& label) { label.SetShadow(OutlineKind::Thin, 0xFF649022); });
}

void CEventInquiresDlg::ShowView(std::string_view view) const {
    for (std::string_view each : {kListView, kSignView, kFlowerView}) ShowCtrl(each, each == view);
}

void CEventInquiresDlg::OnSignClick() {
    const CRoomData& room = CRoomData::Get();
    if (room.m_wAreaId != Area::kContest || room.m_wServerId != kSignUpChannel) return Notice("请到PK星球报名");
    ShowView(kSignView);
    // The time comes from the last match list; before one has arrived it is 0 and reads "00:00".
    m_signUpTime.SetText(FormatEventTime(m_nSignUpTime));
}

void CEventInquiresDlg::OnSignUpClick() {
    Send(EventSignUpReq{});
    ShowView(kListView);
}

void CEventInquiresDlg::OnBackToListClick() {
    ShowView(kListView);
    // Going back counts as a refresh click, so a refusal by m_refresh brings the too-fast notice
    // here as well; the list view is shown either way.
    OnRefreshClick();
}

void CEventInquiresDlg::OnRefreshClick() {
    if (!m_refresh.Accept()) return Notice(CClickThrottle::kTooFastText);
    Send(EventMatchListReq{});
}

void CEventInquiresDlg::OnSignUp(const EventSignUpAck& ack) {
    kSignUpResults.Show(ack.result);
    // Not the refresh button's limit: its complaint would take the place of the success, for a click never made.
    if (ack.result == 0) Send(EventMatchListReq{});
}
