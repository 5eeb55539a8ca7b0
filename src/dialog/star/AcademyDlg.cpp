/*
 * Runs the academy window: it lists the agency's own stars by study state, shows running studies
 * count down, stops them, and passes upgrades of the academy to m_upgrade. LoadLayout wires the
 * controls and fills the list, and from then on Update rewrites the visible rows of studying stars
 * from CTimerMgr's countdowns. The star data lives in CSuperStarData, not here, and a row is tied
 * to its star by the name in its cell. Replies change that shared data first and rebuild the list
 * afterwards. The academy's level comes from m_upgrade, so the tip has to be refreshed after
 * m_upgrade has taken in a change.
 */
#include "dialog/star/AcademyDlg.h"

#include "2DControl/controls/CtlComboButton.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlReportList.h"
#include "data/star/StarLines.h"
#include "data/star/SuperStarCompanyMgr.h"
#include "data/star/SuperStarData.h"
#include "data/timer/TimerMgr.h"
#include "dialog/star/StarStates.h"

using namespace Ctl2D;

namespace {

// CTimerMgr groups: the upgrade's countdown is read by group alone, a study's by group and star
// name.
constexpr int32_t kUpgradeGroup = 1, kStudyGroup = 4;
/// The technology of study: its first number raises the experience, its second the price of normal study.
constexpr size_t kStudyTech = 7;
// Columns start at 1 because InsertItem fills column 0 with an empty text.
enum Column { kName = 1, kLevel, kState, kProgress, kHours, kTimeLeft, kGained };
constexpr std::string_view kNone = "---";

const FacilityUpgradeLook kUpgradeLook{.facility = FacilityKind::Academy,
                                       .question = "需要花费%d星币升级明星学院，是否升级？",
                                       .levelLabel = "Level",
                                       .upgradeButton = "Upgrade",
                                       .tipControl = "UpgradeTip",
                                       .runningControls = {"Timer", "UpgradeTimer", "UpgradeSpeedUp"},
                                       .timeLabel = "UpgradeTimer"};

// Each row needs four numbers: the first three fill the FacilityLevelRow base, the fourth is the
// normal study cap. Row 0 belongs to level 1.
std::vector<AcademyLevelRow> LoadLevelRows() {
    std::vector<AcademyLevelRow> rows;
    for (const std::vector<int32_t>& row : ReadNumberRows("AcademyInfo.txt", 4)) {
        rows.push_back({{row[0], row[1], row[2]}, row[3]});
    }
    return rows;
}

// A studyKind of 1 means efficient; whatever else is stored counts as normal.
StudyKind KindOf(const StarInfo& star) {
    return star.studyKind == 1 ? StudyKind::Efficient : StudyKind::Normal;
}

}  // namespace

// m_upgrade gets two ways to send: SendRequest for plain requests, and SendSpend for those that
// must pass the security password first.
CAcademyDlg::CAcademyDlg()
    : CAgencyWaitDlg({.closeButton = "Close"}),
      m_upgrade(
          *this, kUpgradeLook, [this](const CMsg& request) { SendRequest(request); },
          [this](const CMsg& request) { SendSpend(request); }) {}

void CAcademyDlg::RegisterReplies() {
    OnMessage<UpgradeAck>([this](const UpgradeAck& ack) { m_upgrade.OnUpgradeReply(ack); });
    // A speed-up can change the level that the tip's cap depends on, so the tip follows once
    // m_upgrade has read the reply.
    OnMessage<FacilitySpeedUpAck>([this](const FacilitySpeedUpAck& ack) {
        m_upgrade.OnUpgradeSpeedUpReply(ack);
        RefreshTip();
    });
    OnMessage(this, &CAcademyDlg::OnStopReply);
    OnMessage(this, &CAcademyDlg::OnStopAllReply);
    OnMessage(this, &CAcademyDlg::OnStudyReply);
    LockWhileWaiting({"WinAcademyDlg", "WinClassroom", "SP"});
    // The rows have to be there before LoadLayout runs, which hands them to m_upgrade and looks up
    // the cap in them.
    m_levelRows = LoadLevelRows();
    SetEffects(DlgEffect::All);
}

void CAcademyDlg::LoadLayout() {
    LoadDlgLayout("SuperStarDialog\\AcademyDlg\\AcademyDlg.xml");
    OnClick("UpgradeSpeedUp", [this] { OnUpgradeSpeedUp(); });
    OnClick("Previous", [this] { OnPrevious(); });
    OnClick("Next", [this] { OnNext(); });
    OnClick("SelectAll", [this] { OnSelectAll(); });
    OnClick("StopAll", [this] { OnStopAll(); });
    OnClick("NormalClassroom", [this] { OnNormalClassroom(); });
    OnClick("EfficientClassroom", [this] { OnEfficientClassroom(); });
    OnItemClick("Stop", [this](int button) { OnStop(button); });
    Listen(Find<CCtlReportList>("StarList"), &CCtlReportList::OnSelect,
           [this](CCtlBase*, int row) { OnStarRowClick(row); });
    OnClick("TimeUp", [this] { OnTimeUp(); });
    OnClick("TimeDown", [this] { OnTimeDown(); });
    OnClick("Study", [this] { OnStudy(); });
    OnClick("ClassroomClose", [this] { OnClassroomClose(); });

    m_speedUp.Init();
    Listen(m_speedUp.listeners, [this](int row) { m_upgrade.OnSpeedUpChosen(row); });
    HideCtrl("WinClassroom");
    m_speedUp.Hide();

    CCtlReportList* list = StarList();
    // One stop button serves one visible row, so their number is cut to the visible rows: 8 rows
    // and 10 buttons leave 8. They start hidden, and Update shows those beside a studying star.
    Find<CCtlComboButton>("Stop").With([list](CCtlComboButton& stop) {
        if (list) stop.SetCount(std::min(list->GetVisibleRows(), stop.GetButtonCount()));
        for (int i = 0; i < stop.GetButtonCount(); ++i) stop.GetButton(i)->SetVisible(false);
    });
    DisableCtrl("Previous");
    if (list) {
        list->SetMultiSelect(true);
        list->SetVAlign(TextFlags::VCenter);
        // A second page exists only when the agency owns more stars than fit: with 10 visible
        // rows, 10 stars leave the button disabled and 11 enable it.
        EnableCtrl("Next", static_cast<size_t>(list->GetVisibleRows()) < CSuperStarData::Get().OwnStars().GetCount());
    }
    Find<CCtlStatic>("WinClassroom").Call(&CCtlStatic::EnableWheelScroll, true);

    // Init comes before RefreshTip, which asks m_upgrade for the level.
    m_upgrade.Init({m_levelRows.begin(), m_levelRows.end()});
    RefreshTip();
    RefreshStarList();
    Find<CCtlLabel>("Page").SetNumber(1);
}

CCtlReportList* CAcademyDlg::StarList() const {
    return Find<CCtlReportList>("StarList").Get();
}

// Levels count from 1 and rows from 0, so level 3 reads row 2. A level beyond the table gives
// nothing. The mask keeps the low byte: a stored 266 (0x10A) reads as 10.
std::optional<int32_t> CAcademyDlg::NormalStudyCap() const {
    const auto level = static_cast<size_t>(m_upgrade.GetLevel());
    if (level > m_levelRows.size()) return std::nullopt;
    return m_levelRows[level - 1].normalStudyCap & 0xFF;
}

void CAcademyDlg::RefreshTip() {
    const std::optional<int32_t> cap = NormalStudyCap();
    if (!cap) {
        Find<CCtlLabel>("Tip").SetText("");
        return;
    }
    // The first number is the cap at the present level; the second, for efficient study, is the
    // cap in the table's last row, whatever the level is now.
    Find<CCtlLabel>("Tip").SetTextF("明星接受普通学习可修炼至Lv.%d高效学习可修满至Lv.%d", *cap,
                                    m_levelRows.back().normalStudyCap & 0xFF);
}

void CAcademyDlg::OnFacilityUpgraded(FacilityKind facility) {
    m_upgrade.OnFacilityUpgraded(facility);
    RefreshTip();
}

// The star list.

void CAcademyDlg::RefreshStarList() {
    CCtlReportList* list = StarList();
    if (!list) return;
    list->DeleteAllItems();
    list->UpdateScrollBar();
    for (StarState state : kAcademyStateOrder) AddStarRows(state);
    EnableCtrl("StopAll", !CSuperStarData::Get().OwnStars().GetStarsInState(StarState::Studying).empty());
    EnableClassrooms(false);
}

// Relies on RefreshStarList having checked that the list exists. Time left and gain start as
// dashes; Update replaces them once the row of a studying star is visible.
void CAcademyDlg::AddStarRows(StarState state) {
    CCtlReportList& list = *StarList();
    const std::vector<StarLevelRow>& levels = CSuperStarData::Get().levelRows;
    for (const StarInfo* star : CSuperStarData::Get().OwnStars().GetStarsInState(state)) {
        const int row = list.InsertItem("");
        const StarStateLook look = GetStarStateLook(state);
        list.SetItemText(row, kName, star->name, {}, star->GetGradeColor());
        list.SetItemText(row, kLevel, Format("Lv.%d", star->level));
        list.SetItemText(row, kState, look.text, {}, look.colour);
        list.SetItemText(row, kProgress, Format("%d%%", StudyProgressPercent(levels, star->level, star->exp)));
        list.SetItemText(row, kHours,
                         state == StarState::Studying ? Format("%d小时", star->studyHours) : std::string(kNone));
        list.SetItemText(row, kTimeLeft, kNone);
        list.SetItemText(row, kGained, kNone);
    }
}

// The lookup goes by the text of the name cell, so that cell must hold the bare star name; a
// prefix or shortened name there would break stopping and the running figures.
StarInfo* CAcademyDlg::StarOfRow(int row) const {
    const CCtlReportList* list = StarList();
    const std::optional<std::string> name = list ? list->GetCellText(row, kName) : std::nullopt;
    return name ? CSuperStarData::Get().OwnStars().Find(*name) : nullptr;
}

void CAcademyDlg::Update() {
    CCtlReportList* list = StarList();
    CCtlComboButton* stop = Find<CCtlComboButton>("Stop").Get();
    if (list && stop) {
        const int top = list->GetTopIndex();
        int slot = 0;
        // A slot is a position on the screen, and the row is the top index plus the slot. With top
        // 5, 10 visible rows and 12 stars, slots 0 to 6 show rows 5 to 11, and the loop below
        // hides the buttons from slot 7 on.
        for (; slot < list->GetVisibleRows() && top + slot < list->GetRowCount(); ++slot) {
            const StarInfo* star = StarOfRow(top + slot);
            if (!star) continue;
            const bool studying = star->state == StarState::Studying;
            if (studying) UpdateStudyRow(top + slot, *star);
            if (CCtlButton* button = stop->GetButton(slot)) button->SetVisible(studying);
        }
        for (; slot < stop->GetButtonCount(); ++slot) stop->GetButton(slot)->SetVisible(false);
    }
    // The speed-up window shows the upgrade's remaining time, not that of a study.
    if (m_speedUp.IsShown()) m_speedUp.Refresh(CTimerMgr::Get().GetRemainingSeconds(kUpgradeGroup));
}

void CAcademyDlg::UpdateStudyRow(int row, const StarInfo& star) {
    const CTimerMgr& timers = CTimerMgr::Get();
    const uint32_t left = timers.GetRemainingSecondsOf(kStudyGroup, star.name);
    // Time studied is the booked time less what is left: 2 hours with 1800 seconds left give 7200
    // - 1800 = 5400. The 64-bit arithmetic lets the result go below zero when the countdown
    // exceeds the booked hours, and the clamp then makes it 0 instead of a huge unsigned number.
    const int64_t studied = int64_t{star.studyHours} * 3600 - left;
    const StarLevelRow* levelRow = CSuperStarData::Get().GetLevelRow(static_cast<size_t>(star.level));
    const int32_t bonus = CSuperStarCompanyMgr::Get().GetTechValue(kStudyTech, 0);
    // A star level without a table row gains 0, so the row still shows its time and stored
    // progress.
    const uint64_t gained = levelRow ? StudyGain(levelRow->studyExp, KindOf(star), bonus,
                                                 static_cast<uint32_t>(std::clamp<int64_t>(studied, 0, UINT32_MAX)))
                                     : 0;
    CCtlReportList& list = *StarList();
    list.SetItemText(row, kTimeLeft, CTimerMgr::FormatTime(left));
    // The gain is added for display; star.exp itself changes when a reply brings the new value.
    list.SetItemText(
        row, kProgress,
        Format("%d%%", StudyProgressPercent(CSuperStarData::Get().levelRows, star.level, star.exp, gained)));
    list.SetItemText(row, kGained, Format("%d", static_cast<int64_t>(gained)));
}

void CAcademyDlg::EnableClassrooms(bool enabled) const {
    EnableCtrl("NormalClassroom", enabled);
    EnableCtrl("EfficientClassroom", enabled);
}

void CAcademyDlg::OnStarRowClick(int row) {
    const CCtlReportList* list = StarList();
    // Deselecting one star keeps the classrooms enabled as long as another is still selected.
    EnableClassrooms(list && (list->IsItemSelected(row) || list->GetSelectedCount() > 0));
}

void CAcademyDlg::OnSelectAll() {
    if (CCtlReportList* list = StarList()) list->SelectVisible(true);
    EnableClassrooms(true);
}

// Paging clears the selection, so the classrooms are disabled with it. With 10 rows to a page, top
// 20 goes to 10 and page 10 / 10 + 1 = 2; a step that would pass the start stops at row 0. The max
// of 1 keeps the division valid when no row is visible.
void CAcademyDlg::OnPrevious() {
    CCtlReportList* list = StarList();
    if (!list) return;
    const int page = std::max(list->GetVisibleRows(), 1), top = std::max(list->GetTopIndex() - page, 0);
    list->SelectVisible(false);
    list->SetTopIndex(top);
    Find<CCtlLabel>("Page").SetNumber(top / page + 1);
    EnableCtrl("Previous", top != 0);
    EnableCtrl("Next");
    EnableClassrooms(false);
}

void CAcademyDlg::OnNext() {
    CCtlReportList* list = StarList();
    if (!list) return;
    const int page = std::max(list->GetVisibleRows(), 1), top = list->GetTopIndex() + page;
    list->SelectVisible(false);
    list->SetTopIndex(top);
    Find<CCtlLabel>("Page").SetNumber(top / page + 1);
    // Another page follows when more rows remain from the new top than one page holds. With 25
    // rows and pages of 10, top 10 leaves 15 and keeps the button enabled; top 20 leaves 5 and
    // disables it.
    EnableCtrl("Next", list->GetRowCount() - top > page);
    EnableCtrl("Previous");
    EnableClassrooms(false);
}

// Stopping.

void CAcademyDlg::OnStop(int button) {
    CCtlComboButton* stop = Find<CCtlComboButton>("Stop").Get();
    const CCtlButton* pressed = stop ? stop->GetButton(button) : nullptr;
    // Update shows a button only after it has found the list, so a visible button lets StarList()
    // be used without a check. The button's number counts from the top visible row.
    const StarInfo* star = pressed && pressed->IsVisible() ? StarOfRow(StarList()->GetTopIndex() + button) : nullptr;
    if (!star) return;
    // The list may be rebuilt while the question is open: the star asked about is the one stopped.
    Ask("停止学习只能获得当前所花时间修炼得到的经验，是否停止？", [this, name = star->name] {
        // The study may have run out while the question was open; with no time left there is
        // nothing to stop and no request goes out.
        if (CTimerMgr::Get().GetRemainingSecondsOf(kStudyGroup, name) > 0) SendRequest(StopStudyReq{name});
    });
}

void CAcademyDlg::OnStopAll() {
    Ask("所有学习中的明星都将停下，是否停止？", [this] { SendRequest(StopAllStudiesReq{}); });
}

void CAcademyDlg::OnStopReply(const StopStudyAck& ack) {
    if (ack.result != 0) return;
    ReadStoppedStar(ack.stopped);
    RefreshStarList();
}

void CAcademyDlg::OnStopAllReply(const StopAllStudiesAck& ack) {
    if (ack.result != 0) return;
    // The list is rebuilt once, after the last star has been read, instead of once per star.
    for (const StoppedStudy& stopped : ack.stopped) ReadStoppedStar(stopped);
    RefreshStarList();
}

// Takes over the server's experience and ends the study locally. The callers refresh the list. A
// name that the star table lacks is skipped, its countdown included.
void CAcademyDlg::ReadStoppedStar(const StoppedStudy& stopped) {
    StarTable& stars = CSuperStarData::Get().OwnStars();
    StarInfo* star = stars.Find(stopped.starName);
    if (!star) return;
    star->exp = stopped.exp;
    star->remainSeconds = 0;
    stars.SetState(stopped.starName, StarState::Idle);
    CTimerMgr::Get().RemoveCountdown(kStudyGroup, stopped.starName);
}
