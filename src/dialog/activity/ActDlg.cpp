/*
 * Sets up the activity dialog, moves it between the selection page and the pages of single
 * activities, and writes the dates, limits and progress there. The current page is also the index
 * of its activity in the shared prize table, and page and prize together determine the exchange
 * kind, so the kind has to be worked out again after either changes. Messages that arrive before
 * loading are queued and later handed to the same handlers. A progress answer redraws the checked
 * tab, which passes through the code that resets the prize.
 */
#include "dialog/activity/ActDlg.h"

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlEdit.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlStatic.h"
#include "2DControl/controls/CtlWebBrowse.h"
#include "data/activity/ActAddPrizeMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/msg/Hall.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

constexpr Color kPrizeNameColor = 0xFF2E1866;
constexpr size_t kDateDigits = 8;

constexpr std::string_view kExplanation =
    "活动期间，玩家在“普通模式”、“自由模式”、“反键模式”中顺利完成游戏并累计相应盘数后就可分别兑换花蕾吉他、菲菲天使熊、"
    "呼啦夜空伞。（一天内同一个奖品只可领取一次，不可反复领取)";

// What a prize may bring besides its item; the activities of the moment name none.
constexpr std::array kRewardLabels = {"LabelMystery",    "LabelGMoney",     "LabelSpecialPrize", "LabelMVPzhi",
                                      "LabelJingyanzhi", "LabelDuanweizhi", "LabelTimeAndTimes"};
constexpr std::array kExchangeWindows = {"MoShiClass", "SportsPrize", "ShuXingClass", "DaoJuSouCangClass"};
// The progress numbers, and the rows that they stand in.
constexpr std::array kProgressNumbers = {"LabelDegreeChiShu", "Labelmisic2", "Labelmisic3",
                                         "Labelpk",           "Labelmoveup", "Labeldrum"};
constexpr std::array kShownRows = {"degreedata", "degreedata2", "degreedata3", "degreedata6"};

/// The three counts of games that 2091 packs into one number, in the order of the progress rows.
constexpr uint32_t kCountBase = 1000;
constexpr std::string_view kGamesText = "完成: %d%s", kGamesUnit = "盘";
constexpr int kDrumKey = 1;

// Looks at the length and the digits, not at the calendar: "20261399" passes and would be written
// as 2026.13.99.
bool IsDate(std::string_view text) {
    return text.size() == kDateDigits && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

CActDlg::CActDlg() : CDlgBase({.effects = DlgEffect::All, .closeOnEscape = true}) {
    // The page is still the first activity here, so this is the kind of that activity's first
    // prize; without one it stays 0.
    if (const ActPrizeItem* first = PrizeAt(0)) m_nExchangeKind = first->ExchangeKind();
}

std::string CActDlg::DateText(std::string_view digits) {
    // Has to come before the cuts below, since substr throws when its start lies beyond the end of
    // a short text.
    if (!IsDate(digits)) return std::string(digits);
    return Format("%s.%s.%s", digits.substr(0, 4), digits.substr(4, 2), digits.substr(6, 2));
}

void CActDlg::Load() {
    LoadDlgLayout("ActDlg\\ActDlg.xml");
    m_prizeList = Find<CCtlReportList>("PrizeList");
    m_prizeView = Find<CCtlAvtShow>("AvtShowForPrize");
    m_claimView = Find<CCtlAvtShow>("GetPrizeAvt");
    for (const auto& view : {m_prizeView, m_claimView}) {
        view.Disable().Call(&CCtlAvtShow::SetLayoutMode, ShowLayout::Item);
    }
    Listen(m_prizeList, &CCtlListCtrl::OnSelect, [this](CCtlBase*, int row) { OnPrizeListClick(row); });
    Find<CCtlLabel>("NameOfPrize").SetTextColor(kPrizeNameColor);
    Find<CCtlEdit>("EdtExplanation").SetText(kExplanation).Disable().Call(&CCtlEdit::SetSingleLine, false);
    if (const auto scroll = FindOptional<CCtlStatic>("winForscrollInAct")) {
        scroll.Show();
        Listen(scroll, &CCtlBase::OnGroupClick, [this](CCtlBase* control) { OnScrollWindowEvent(control); });
    }
    // There is no page of the activity's own to show.
    Find<CCtlWebBrowse>("WinWeb_Velmora").Call(&CCtlWebBrowse::CloseBrowser);
    Find<CCtlButton>("act1").SetChecked(true);
    OnClick("act1", [this] { ShowTab1(); });
    OnClick("act2", [this] { ShowTab2(); });
    OnClick("BtnActOnline", [this] { OnOnlinePage(); });
    for (const char* close : {"ActDlg_Event_close", "ActDlg_Sel_close"}) OnClick(close, [this] { Close(); });
    BindExchangeWindows();
    BindLetters();
    HideAtLoad();

    const std::vector<ActPrizeActivity>& activities = CActAddPrizeMgr::Get().GetTable().activities;
    const int count = static_cast<int>(activities.size());
    OnClickEach(
        "ActSelBtn%d", kSelectionButtons, [this](int tag) { OnActivitySelect(tag); }, 1);
    for (int tag = 1; tag <= kSelectionButtons; ++tag) {
        const bool offered = tag < count;
        EnableCtrl(Format("ActSelBtn%d", tag), offered);
        if (!offered) continue;
        const ActPrizeActivity& activity = activities[static_cast<size_t>(tag - 1)];
        Find<CCtlLabel>(Format("LabelActSelName%d", tag)).SetText(activity.title);
        Find<CCtlLabel>(Format("LabelActSelTime%d", tag))
            .SetText("活动时间:" + DateText(activity.firstDate) + "~" + DateText(activity.secondDate));
    }

    OnMessage(this, &CActDlg::OnProgressAck);
    OnMessage(this, &CActDlg::OnExchangeAnswer);
    // Two steps: the first stores the answer as the claim, the second shows whatever the claim
    // then holds.
    OnMessage<ActivityPrizeAck>([this](const ActivityPrizeAck& ack) {
        OnPrizeAnswer(ack);
        ShowPrizeAnswer();
    });
    OnMessage(this, &CActDlg::OnItemList);
    // The bag's answer fills the letter counts, so that the letter window has them when it opens;
    // the activity list is asked for to get the progress counts.
    Send(BagListReq{});
    Send(ActivityListReq{});
    UpdateExchangeKind();
    if (count > 0) ShowActivityInfo(0);
}

void CActDlg::OnNetMsg(const CMsg& msg) {
    // The handlers are registered in Load and work on the controls of its layout, so an earlier
    // message has to wait.
    if (!IsLoaded()) return m_queued.push_back(msg);
    CDlgBase::OnNetMsg(msg);
}

void CActDlg::Update() {
    if (m_queued.empty()) return;
    // Taken off the queue before it is handled, so that the queue is already consistent while the
    // handler runs.
    const CMsg msg = std::move(m_queued.front());
    m_queued.pop_front();
    CDlgBase::OnNetMsg(msg);
}

void CActDlg::HideAtLoad() const {
    HideCtrl("jileishuzhi");
    for (const char* label : kRewardLabels) HideCtrl(label);
    HideCtrl("act1");
    Find("act2").Hide().Disable();
    HideCtrl("BtnActOnline");
    for (const char* window : {"GetPrize", "show26letter"}) Find(window).Hide().Disable();
    for (const char* window : kExchangeWindows) Find(window).Hide().Disable();
    Find("ActDlg").Show().Enable();
    // Set to 0 as well as hidden: the second tab shows Labeldrum, possibly before any progress has
    // arrived.
    for (const char* number : kProgressNumbers) Find<CCtlLabel>(number).SetNumber(0).Hide();
    HideCtrl("Labelziyou");
    for (const char* row : kShownRows) ShowCtrl(row);
    HideCtrl("degreedata4");
    HideCtrl("degreedata5");
    HideCtrl("Label_colon");
    ShowCtrl("ActDlg_Sel");
    HideCtrl("ActDlg_Event");
}

void CActDlg::OnHide() {
    // The open effects begin with the exchange windows shut; the close effects may find them open.
    if (!IsClosing()) return;
    m_prizeView.Hide();
    m_claimView.Hide();
    HideCtrlRange("ItemLetter", 1, kLetterCount);
}

void CActDlg::OnScrollWindowEvent(CCtlBase* control) const {
    const auto scroll = FindOptional<CCtlStatic>("winForscrollInAct");
    // A null control, or one other than the scroll window, turns wheel scrolling off.
    scroll.Call(&CCtlStatic::EnableWheelScroll, control && control == scroll.Get());
}

void CActDlg::OnActivitySelect(int tag) {
    const auto count = static_cast<int>(CActAddPrizeMgr::Get().GetTable().activities.size());
    // The same bound by which Load enables the buttons, so the tag of a disabled button is refused
    // here too.
    if (tag != 0 && tag < count) ShowActivityEvent(tag);
}

void CActDlg::ShowActivityEvent(int kind) {
    HideCtrl("ActDlg_Sel");
    ShowCtrl("ActDlg_Event");
    // Buttons count from 1 and pages from 0: button 1 opens kFirstActivity and button 2 opens
    // kSecondActivity.
    if (kind == 1) ShowTab1();
    else if (kind == 2) ShowTab2();
}

void CActDlg::ShowTab1() {
    // Comes first, because it shows the common rows and sets the page; the lines below then adjust
    // the view for this tab. Among what they hide are degreedata5 and Labeldrum, which the second
    // tab may have left visible.
    ShowTab(kFirstActivity);
    ShowCtrl("Labelziyou");
    for (const char* hidden :
         {"degreedata4", "degreedata5", "Label_colon", "LabelDegreeChiShu", "Labelmoveup", "Labeldrum", "Labelpk"}) {
        HideCtrl(hidden);
    }
    UpdateExchangeKind();
}

void CActDlg::ShowTab2() {
    ShowTab(kSecondActivity);
    for (const char* hidden : {"Label_colon", "LabelDegreeChiShu", "Labelziyou", "Labelpk", "Labelmoveup"}) {
        HideCtrl(hidden);
    }
    // Only the row of the player's own gender counts on this page.
    const CPlayerInfo* own = OwnPlayer();
    if (own && own->m_bySex == kMale) ShowCtrl("degreedata5");
    else HideCtrl("degreedata4");
    ShowCtrl("Labeldrum");
    UpdateExchangeKind();
}

void CActDlg::ShowTab(Page page) {
    // Page and prize change here but the exchange kind does not: both callers finish with
    // UpdateExchangeKind, and a new caller has to do the same.
    m_nPrize = 0;
    m_nPage = page;
    ShowCtrl("LabelActPic1", page == kFirstActivity);
    ShowCtrl("LabelActPic2", page == kSecondActivity);
    Find<CCtlButton>("act1").SetChecked(page == kFirstActivity);
    Find<CCtlButton>("act2").SetChecked(page == kSecondActivity);
    Find<CCtlButton>("BtnActOnline").SetChecked(false);
    // The page's number serves as the index of its activity; if the table is shorter, the labels
    // keep their old text.
    ShowActivityInfo(page);
    for (const char* row : kShownRows) ShowCtrl(row);
}

void CActDlg::OnOnlinePage() {
    // As an index this is the third activity. With fewer in the table no prize is found, and the
    // update at the end sets the exchange kind to 0.
    m_nPage = kOnline;
    m_nPrize = 0;
    Find<CCtlButton>("act1").SetChecked(false);
    Find<CCtlButton>("act2").SetChecked(false);
    Find<CCtlButton>("BtnActOnline").SetChecked(true);
    HideCtrl("LabelActPic1");
    HideCtrl("LabelActPic2");
    UpdateExchangeKind();
}

void CActDlg::ShowActivityInfo(int index) const {
    const std::vector<ActPrizeActivity>& activities = CActAddPrizeMgr::Get().GetTable().activities;
    if (index < 0 || static_cast<size_t>(index) >= activities.size()) return;
    const ActPrizeActivity& activity = activities[static_cast<size_t>(index)];
    const std::string dates = "活动时间:" + DateText(activity.firstDate) + "~" + DateText(activity.secondDate);
    Find<CCtlLabel>("LabelTimeStart").SetText(dates);
    // Label numbers are one above the index: activity 0 writes LabelActSelTime1, and an activity
    // at index 4 or beyond has no label to write.
    if (index < kSelectionButtons) Find<CCtlLabel>(Format("LabelActSelTime%d", index + 1)).SetText(dates);
    Find<CCtlLabel>("LabelTimeSect").SetTextF("开始时段:%d:00 ~ %d:00", activity.startHour, activity.endHour);
    Find<CCtlLabel>("LabelLevel").SetTextF("等级限制:%d级以上玩家", activity.levelLimit);
}

void CActDlg::OnProgressAck(const ActivityProgressAck& ack) {
    m_progress[0] = ack.counts;
    const uint32_t counts = ack.counts;
    // For example, 12034005 gives 12, then 34005 / 1000 = 34, then 5. The two lower counts stay
    // within 0 to 999, while the first takes whatever is left above them.
    const std::array shown = {counts / (kCountBase * kCountBase), counts % (kCountBase * kCountBase) / kCountBase,
                              counts % kCountBase};
    const std::array rows = {"Labelziyou", "degreedata2", "degreedata3"};
    for (size_t row = 0; row < rows.size(); ++row) {
        Find<CCtlLabel>(rows[row]).SetTextF(kGamesText, static_cast<int>(shown[row]), kGamesUnit);
    }
    // The rows now carry their counts within their own text, so these separate numbers would
    // repeat them.
    HideCtrl("Labelmisic2");
    HideCtrl("Labelmisic3");
    const auto drum = m_progress.find(kDrumKey);
    Find<CCtlLabel>("Labeldrum").SetNumber(drum == m_progress.end() ? 0 : static_cast<int>(drum->second));
    // The answer follows every exchange: the tab is drawn again, but the prize that the exchange window shows stays
    // the one that the next exchange asks for.
    const int32_t prize = m_nPrize;
    // On the online page neither tab is checked, so nothing is redrawn and only the exchange kind
    // is refreshed.
    if (Find<CCtlButton>("act1").IsChecked()) ShowTab1();
    else if (Find<CCtlButton>("act2").IsChecked()) ShowTab2();
    m_nPrize = prize;
    // The tab has worked out the kind for prize 0, so it has to be done again for the restored
    // prize.
    UpdateExchangeKind();
}
