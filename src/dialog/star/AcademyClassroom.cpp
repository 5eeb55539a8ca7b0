// The academy's classroom window: the chosen idle stars, the hours, what the study gives and costs, and the study.

#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlReportList.h"
#include "base/Math.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/star/SuperStarCompanyMgr.h"
#include "data/star/SuperStarData.h"
#include "data/timer/TimerMgr.h"
#include "dialog/star/AcademyDlg.h"

using namespace Ctl2D;

namespace {

constexpr int32_t kStudyGroup = 4;
constexpr size_t kStudyTech = 7;
// The name's column in the academy's own star list; the classroom list has its own columns, below.
constexpr int kStarNameColumn = 1;
enum ClassroomColumn { kName, kLevel, kExp, kCost };

// May be null, so callers test it before use.
SuperStarCompanyInfo* Company() {
    return CSuperStarCompanyMgr::Get().GetCompany();
}

}  // namespace

// Gives the text that refuses a star, or nothing if it may study. A star is over the cap once its
// experience exceeds the cap level's expBase: with a base of 1000, 1000 passes and 1001 doesn't.
std::optional<std::string> CAcademyDlg::RefusalOf(const StarInfo& star) const {
    const std::optional<int32_t> cap = NormalStudyCap();
    const StarLevelRow* capRow = cap ? CSuperStarData::Get().GetLevelRow(static_cast<size_t>(*cap)) : nullptr;
    // Without the cap's level row there is nothing to compare with.
    if (!capRow || static_cast<uint32_t>(capRow->expBase) >= static_cast<uint32_t>(star.exp)) return std::nullopt;
    // With the upgrade at its top a star over the cap is refused for either kind of study; below
    // the top only normal study refuses it.
    if (m_upgrade.IsAtTop()) return Format("有明星已经修满学业了，请选择那些未能晋升%d级的明星进行修炼", *cap);
    if (m_studyKind == StudyKind::Normal) return Format("当前学院只有那些没实力晋升%d级的明星才可以学习哦", *cap);
    return std::nullopt;
}

void CAcademyDlg::OpenClassroom(StudyKind kind) {
    // Set first, because RefusalOf and SetStudyHours below read it.
    m_studyKind = kind;
    CCtlReportList* stars = StarList();
    CCtlReportList* classroom = Find<CCtlReportList>("ClassroomStarList").Get();
    if (!stars || !classroom) return;
    classroom->DeleteAllItems();
    for (int row = stars->GetSelectedItem(); row != CCtlListCtrl::kNoRow; row = stars->GetNextSelectedItem(row)) {
        const std::optional<std::string> name = stars->GetCellText(row, kStarNameColumn);
        const StarInfo* star = name ? CSuperStarData::Get().OwnStars().Find(*name) : nullptr;
        // Busy or unknown stars are passed over without a word; if no row is left, the notice
        // below explains why.
        if (!star || star->state != StarState::Idle) continue;
        if (const std::optional<std::string> refusal = RefusalOf(*star)) {
            // One refused star calls off the whole selection, so the rows already added are
            // removed and the window stays closed.
            classroom->DeleteAllItems();
            Notice(*refusal);
            return;
        }
        const int added = classroom->InsertItem("");
        // The name is more than a caption: the totals, the request and the reply all find the star
        // again by this cell.
        classroom->SetItemText(added, kName, star->name, {}, star->GetGradeColor());
        classroom->SetItemText(added, kLevel, Format("Lv.%d", star->level));
    }
    if (classroom->GetRowCount() == 0) {
        Notice("只有选择了空闲的明星才可以学习哦");
        return;
    }
    classroom->SetTopIndex(0);
    const SuperStarCompanyInfo* company = Company();
    Find<CCtlLabel>("Money").SetNumber(company ? company->takings : 0);
    // Must follow the filling of the list, as it also works out each row's experience and cost.
    SetStudyHours(1);
    // The main window stays disabled while the classroom is open; OnClassroomClose enables it
    // again.
    DisableCtrl("WinAcademyDlg");
    ShowCtrl("WinClassroom");
}

// The label itself stores the hours. The mask keeps the low byte, so "256" would read as 0; text
// that is no number gives 0, and a missing label gives 1.
int32_t CAcademyDlg::StudyHours() const {
    const CCtlLabel* label = Find<CCtlLabel>("StudyTime").Get();
    return label ? std::atoi(label->GetText().c_str()) & 0xFF : 1;
}

void CAcademyDlg::SetStudyHours(int32_t hours) {
    // A value out of range is ignored, so the label and the totals keep the last valid hours.
    if (hours < 1 || hours > MaxStudyHours(m_studyKind)) return;
    Find<CCtlLabel>("StudyTime").SetNumber(hours);
    UpdateClassroomTotals(hours);
}

void CAcademyDlg::UpdateClassroomTotals(int32_t hours) {
    CCtlReportList* classroom = Find<CCtlReportList>("ClassroomStarList").Get();
    if (!classroom) return;
    const CSuperStarCompanyMgr& companies = CSuperStarCompanyMgr::Get();
    // One technology holds both bonuses: value 0 for experience, value 1 for cost. They are the
    // same for every row, so they are read once.
    const int32_t expBonus = companies.GetTechValue(kStudyTech, 0), costBonus = companies.GetTechValue(kStudyTech, 1);
    for (int row = 0; row < classroom->GetRowCount(); ++row) {
        const std::optional<std::string> name = classroom->GetCellText(row, kName);
        const StarInfo* star = name ? CSuperStarData::Get().OwnStars().Find(*name) : nullptr;
        const StarLevelRow* level =
            star ? CSuperStarData::Get().GetLevelRow(static_cast<size_t>(star->level)) : nullptr;
        // A row whose star or level row can't be found keeps the cells it has.
        if (!level) continue;
        classroom->SetItemText(row, kExp, Format("%d", ClassroomExp(level->studyExp, m_studyKind, expBonus, hours)));
        classroom->SetItemText(row, kCost, Format("%d", ClassroomCost(*level, m_studyKind, costBonus, hours)));
    }
}

void CAcademyDlg::OnStudy() {
    const CCtlReportList* classroom = Find<CCtlReportList>("ClassroomStarList").Get();
    StudyReq request{.kind = m_studyKind, .hours = StudyHours()};
    for (int row = 0; classroom && row < classroom->GetRowCount(); ++row) {
        request.starNames.push_back(classroom->GetCellText(row, kName).value_or(""));
    }
    // The efficient classroom is paid in M coins.
    if (m_studyKind == StudyKind::Efficient) {
        SendSpend(request);
    } else {
        SendRequest(request);
    }
    // Starts the group's clock at sending, so that the reply can tell how many seconds went by in
    // between.
    CTimerMgr::Get().RestartGroup(kStudyGroup);
}

// Applies a successful study to the local data, or tells why it failed. The hours and the names
// come from the classroom's controls, not from the reply, so these must still hold what was sent.
void CAcademyDlg::OnStudyReply(const StudyAck& ack) {
    switch (ack.result) {
    case 0: {
        // The subtraction stops at the type's limit instead of wrapping round.
        if (SuperStarCompanyInfo* company = Company())
            company->takings = SaturatingSub(company->takings, ack.starCoinsSpent);
        if (CPlayerInfo* own = OwnPlayer()) own->m_nMCoin = ack.mcoins;
        CTimerMgr& timers = CTimerMgr::Get();
        // Has to be read before RestartGroup, which starts the count anew. For 2 hours and a reply
        // after 3 seconds, ShiftedCountdown gets 7200 and 3.
        const uint32_t delay = timers.GetElapsedSeconds(kStudyGroup);
        timers.RestartGroup(kStudyGroup);
        const int32_t hours = StudyHours();
        const uint32_t seconds = ShiftedCountdown(int64_t{hours} * 3600, delay);
        StarTable& stars = CSuperStarData::Get().OwnStars();
        const CCtlReportList* classroom = Find<CCtlReportList>("ClassroomStarList").Get();
        for (int row = 0; classroom && row < classroom->GetRowCount(); ++row) {
            const std::string name = classroom->GetCellText(row, kName).value_or("");
            StarInfo* star = stars.Find(name);
            if (!star) continue;
            star->studyHours = hours;
            star->studyKind = static_cast<int32_t>(ack.kind);
            // The star and the timer get the same seconds, and the timer is kept under the star's
            // name within the group.
            star->remainSeconds = static_cast<int32_t>(seconds);
            stars.SetState(name, StarState::Studying);
            timers.SetCountdown(kStudyGroup, name, seconds);
        }
        // Comes after the loop, so the list is redrawn once with all the new states.
        RefreshStarList();
        break;
    }
    case StudyAck::kWrongKind: Notice("学习类型不对"); break;
    case StudyAck::kTooLittleMoney: Notice(m_studyKind == StudyKind::Normal ? "星币不足！" : "M币不足！"); break;
    default: break;
    }
    // Reached for every result, so a failed study closes the classroom too; a code without a case
    // closes it without a notice.
    OnClassroomClose();
}

void CAcademyDlg::OnClassroomClose() {
    HideCtrl("WinClassroom");
    EnableCtrl("WinAcademyDlg");
}

// If the classroom is still showing when a spend is dropped, the main window is disabled again, as
// OpenClassroom had left it. With the classroom hidden nothing changes.
void CAcademyDlg::OnSpendDropped() {
    if (Find("WinClassroom").IsVisible()) DisableCtrl("WinAcademyDlg");
}
