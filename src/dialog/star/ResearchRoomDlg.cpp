/*
 * Lists the agency's technologies, asks before spending M coins, sends research, cancel and
 * speed-up requests, and redraws the screen from the replies. The list holds one row for each
 * technology in the company's order, so a row index and a technology index are the same number,
 * counted from 0. The company's researchTech and the research messages count from 1. Room upgrades
 * are handed to m_upgrade, while one speed-up panel serves both countdowns and m_speedUpPurpose
 * tells which. The rows of TechnologyInfo.txt must be parsed before the layout loads, because the
 * list and the panel are drawn from them.
 */
#include "dialog/star/ResearchRoomDlg.h"

#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlReportList.h"
#include "2DControl/dialog/ResultTexts.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/star/StarLines.h"
#include "data/star/SuperStarCompanyMgr.h"
#include "data/timer/TimerMgr.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

// Timer groups: the first counts down the room's upgrade, the second the research.
constexpr int32_t kUpgradeGroup = 2, kResearchGroup = 6;
constexpr std::string_view kFolder = "SuperStarDialog\\ResearchRoomDlg\\";
constexpr Color kOpenColour = Argb(255, 125, 78, 29), kClosedColour = Argb(255, 192, 192, 192);
enum Column { kName = 1, kNeeds };

const FacilityUpgradeLook kUpgradeLook{.facility = FacilityKind::ResearchRoom,
                                       .question = "需要花费%d星币升级研发室，是否升级？",
                                       .levelLabel = "Level",
                                       .upgradeButton = "Upgrade",
                                       .tipControl = "UpgradeTip",
                                       .runningControls = {"Timer", "UpgradeTimer", "UpgradeSpeedUp"},
                                       .timeLabel = "UpgradeTimer"};

// A research refused for another reason shows nothing.
const CResultTexts kResearchRefusals(
    {{1, "研发室等级不够"}, {2, "M币不足！"}, {3, "该科技不存在"}, {4, "不能越级"}, {5, "研发尚未完成，不能再研发"}},
    kOtherResultsPassInSilence);

/// Technologies that the room lists but does not offer yet.
bool IsComingSoon(size_t technology) {
    // Indices from 0, so these are the seventh and ninth rows of the list.
    return technology == 6 || technology == 8;
}

CSuperStarCompanyMgr& Companies() {
    return CSuperStarCompanyMgr::Get();
}

// Counted from 1; 0 means that nothing is under research or that there is no company yet.
int32_t ResearchedTech() {
    const SuperStarCompanyInfo* company = Companies().GetCompany();
    return company ? company->researchTech : 0;
}

std::string NeedsText(const TechRow& row) {
    // Only the low byte is the level: 0x0105 reads as 5. Levels below 10 get a space in front, so
    // that the numbers line up.
    const int32_t level = row.requiredRoomLevel & 0xFF;
    return Format("需要%s%d级研发室", level < 10 ? " " : "", level);
}

}  // namespace

// Cuts each line at its first blank: "Dance1 2 500 3600" gives the text "Dance1", room level 2,
// 500 M coins and 3600 seconds. A skipped line takes up no position, so the rows after it move up,
// and RowOf looks rows up by position.
std::vector<TechRow> ParseTechRows(const std::vector<std::string>& lines) {
    std::vector<TechRow> rows;
    for (const std::string& line : lines) {
        // Without a blank the search gives npos; the minimum turns that into the line's length, so
        // substr gets a valid start and the rest is empty.
        const size_t end = std::min(line.find_first_of(" \t"), line.size());
        const std::vector<std::vector<int32_t>> numbers = ParseNumberRows({line.substr(end)}, 3, "TechnologyInfo.txt");
        // An end of 0 means an empty line or one that starts with a blank, so there is no name.
        if (end == 0 || numbers.empty()) continue;
        rows.push_back({line.substr(0, std::min<size_t>(end, 259)), numbers[0][0], numbers[0][1], numbers[0][2]});
    }
    return rows;
}

CResearchRoomDlg::CResearchRoomDlg()
    : CAgencyWaitDlg({.closeButton = "Close"}),
      m_upgrade(
          *this, kUpgradeLook, [this](const CMsg& request) { SendRequest(request); },
          [this](const CMsg& request) { SendSpend(request); }) {}

void CResearchRoomDlg::RegisterReplies() {
    OnMessage<UpgradeAck>([this](const UpgradeAck& ack) { m_upgrade.OnUpgradeReply(ack); });
    OnMessage<FacilitySpeedUpAck>([this](const FacilitySpeedUpAck& ack) { m_upgrade.OnUpgradeSpeedUpReply(ack); });
    OnMessage(this, &CResearchRoomDlg::OnResearchReply);
    // The screen reads what the research's speed-up did; here it only ends the wait.
    OnMessage<ResearchSpeedUpAck>([] {});
    OnMessage(this, &CResearchRoomDlg::OnCancelReply);
    LockWhileWaiting({"WinResearchRoomDlg", "SP"});
    m_techRows = ParseTechRows(ReadTextRows("TechnologyInfo.txt"));
    SetEffects(DlgEffect::All);
}

void CResearchRoomDlg::LoadLayout() {
    LoadDlgLayout("SuperStarDialog\\ResearchRoomDlg\\ResearchRoomDlg.xml");
    OnClick("ResearchAndDevelopment", [this] { OnResearch(); });
    OnClick("UpgradeSpeedUp", [this] { OnUpgradeSpeedUp(); });
    OnClick("SpeedUp", [this] { OnResearchSpeedUp(); });
    OnClick("Cancel", [this] { OnCancel(); });
    Listen(Find<CCtlReportList>("TechnologyList"), &CCtlReportList::OnSelect,
           [this](CCtlBase*, int row) { ShowTechnology(row); });
    m_speedUp.Init();
    Listen(m_speedUp.listeners, [this](int row) { OnSpeedUpChosen(row); });
    m_speedUp.Hide();

    m_upgrade.Init(ToFacilityLevelRows(ReadNumberRows("ResearchRoomInfo.txt", 3)));
    Find<CCtlStatic>("WinResearchRoomDlg").Call(&CCtlStatic::EnableWheelScroll, true);
    // Takes up a research that was already running when the dialog opened, with the time its
    // countdown has left.
    const std::optional<size_t> researched = Researched();
    EnableCtrl("SpeedUp", researched.has_value());
    EnableCtrl("Cancel", researched.has_value());
    if (researched) {
        ShowResearch(*researched, CTimerMgr::Get().GetRemainingSeconds(kResearchGroup));
    } else {
        ResetResearchPanel();
    }

    CCtlReportList* list = List();
    if (!list) return;
    list->SetVAlign(TextFlags::VCenter);
    // The row is inserted even when RowOf finds nothing for it; it then stays blank, but the rows
    // below keep the index of their technology.
    for (size_t technology = 0; technology < Companies().GetTechs().size(); ++technology) {
        list->InsertItem("");
        ShowListRow(technology);
    }
    if (list->GetRowCount() == 0) return;
    list->SelectItem(0);
    ShowTechnology(0);
}

CCtlReportList* CResearchRoomDlg::List() const {
    return Find<CCtlReportList>("TechnologyList").Get();
}

const TechEntry* CResearchRoomDlg::EntryOf(size_t technology) const {
    const std::vector<TechEntry>& techs = Companies().GetTechs();
    return technology < techs.size() ? &techs[technology] : nullptr;
}

// Goes through the company's entry to the position of its next level in m_techRows. Both indices
// are checked, so a short or missing text file gives null instead of a read past the end.
const TechRow* CResearchRoomDlg::RowOf(size_t technology) const {
    const TechEntry* entry = EntryOf(technology);
    return entry && entry->nextPosition < m_techRows.size() ? &m_techRows[entry->nextPosition] : nullptr;
}

// Turns the number counted from 1 into an index: researchTech 3 gives 2. A result also guarantees
// that RowOf is not null for it, which ShowResearch relies on.
std::optional<size_t> CResearchRoomDlg::Researched() const {
    const int32_t tech = ResearchedTech();
    if (tech < 1 || !RowOf(static_cast<size_t>(tech - 1))) return std::nullopt;
    return static_cast<size_t>(tech - 1);
}

int CResearchRoomDlg::SelectedRow() const {
    const CCtlReportList* list = List();
    return list ? list->GetSelectedItem() : CCtlListCtrl::kNoRow;
}

// Redraws one row from the company's present state, so researchTech must be changed before the
// call, not after.
void CResearchRoomDlg::ShowListRow(size_t technology) {
    CCtlReportList* list = List();
    const TechRow* row = RowOf(technology);
    const TechEntry* entry = EntryOf(technology);
    if (!list || !row || !entry) return;
    const int at = static_cast<int>(technology);
    if (IsComingSoon(technology)) {
        list->SetItemText(at, kName, Format("%s（敬请期待）", row->text), {}, kClosedColour);
        list->SetItemEnabled(at, false);
        return;
    }
    // Open ignores the room's level: a row in the open colour can still have its research button
    // disabled by ShowTechnology. An entry without a next level is complete.
    const bool researched = Researched() == technology, open = !researched && entry->next.has_value();
    const std::string_view suffix = researched ? "（研发中）" : entry->next ? "" : "（完成）";
    list->SetItemText(at, kName, row->text + std::string(suffix), {}, open ? kOpenColour : kClosedColour);
    list->SetItemText(at, kNeeds, NeedsText(*row));
}

void CResearchRoomDlg::ShowTechnology(int row) {
    if (row < 0) return;
    const auto technology = static_cast<size_t>(row);
    const TechEntry* entry = EntryOf(technology);
    const TechRow* techRow = RowOf(technology);
    if (!entry || !techRow) return;
    // Falls back to the current level's description once there is no next one, and to an empty
    // text without either.
    Find<CCtlLabel>("Description").SetText(entry->next.value_or(entry->current.value_or("")));
    Find<CCtlLabel>("Money").SetTextF("%s%d%s", "＄", techRow->mCoinCost, "（M币）");
    Find<CCtlLabel>("Time").SetText(CTimerMgr::FormatTime(static_cast<uint32_t>(techRow->researchSeconds)));
    const int32_t needs = techRow->requiredRoomLevel & 0xFF;
    // One research runs at a time, so while any technology is under research the button is hidden
    // for all rows. Otherwise the level decides between button and tip: with the room at level 2
    // and a need of 3, the button shows disabled and the tip is enabled.
    const bool open = ResearchedTech() == 0 && entry->next.has_value();
    const bool levelReached = m_upgrade.GetLevel() >= needs;
    ShowCtrl("ResearchAndDevelopment", open);
    ShowCtrl("RDTip", open);
    EnableCtrl("ResearchAndDevelopment", open && levelReached);
    EnableCtrl("RDTip", open && !levelReached);
    if (open && !levelReached) SetCtrlTip("RDTip", Format("需要研发室到达Lv%d，才可升级！", needs));
}

// The technology must have a row, since RowOf's result is used unchecked; the callers make sure of
// it through Researched() or their own test.
void CResearchRoomDlg::ShowResearch(size_t technology, uint32_t secondsLeft) {
    const CUIFolderScope folder(kFolder);
    const std::string icon = Format("Technology%d.an", static_cast<int>(technology));
    Find("Icon").With([&icon](CCtlBase& picture) { picture.SetBackground(icon); });
    Find<CCtlLabel>("TechnologyName").SetText(RowOf(technology)->text);
    Find<CCtlLabel>("RemainingTime").SetText(CTimerMgr::FormatTime(secondsLeft));
}

void CResearchRoomDlg::ResetResearchPanel() {
    const CUIFolderScope folder(kFolder);
    Find("Icon").With([](CCtlBase& picture) { picture.SetBackground("empty.an"); });
    Find<CCtlLabel>("TechnologyName").SetText("");
    Find<CCtlLabel>("RemainingTime").SetText("");
    DisableCtrl("SpeedUp");
    DisableCtrl("Cancel");
}

// Keeps the research time running on the main window, and feeds the open speed-up panel from the
// countdown it was opened for.
void CResearchRoomDlg::Update() {
    const CTimerMgr& timers = CTimerMgr::Get();
    if (Researched()) {
        Find<CCtlLabel>("RemainingTime").SetText(CTimerMgr::FormatTime(timers.GetRemainingSeconds(kResearchGroup)));
    }
    if (!m_speedUp.IsShown()) return;
    if (m_speedUpPurpose == SpeedUpPurpose::Upgrade) m_speedUp.Refresh(timers.GetRemainingSeconds(kUpgradeGroup));
    if (m_speedUpPurpose == SpeedUpPurpose::Research) m_speedUp.Refresh(timers.GetRemainingSeconds(kResearchGroup));
}

// Research.

void CResearchRoomDlg::OnResearch() {
    // Without a selected row, or without data for it, no question is asked.
    const TechRow* row = SelectedRow() >= 0 ? RowOf(static_cast<size_t>(SelectedRow())) : nullptr;
    if (!row) return;
    Ask(Format("需要花费%dM币进行研发，是否研发？", row->mCoinCost), [this] {
        // The selection is read again because it may have changed, or gone, while the question was
        // open.
        const int selected = SelectedRow();
        const TechRow* chosen = selected >= 0 ? RowOf(static_cast<size_t>(selected)) : nullptr;
        if (!chosen) return;
        SendSpend(ResearchReq{selected + 1, NumberInText(chosen->text, 0)});
        // Restarted with the request so that OnResearchReply can take the seconds spent waiting
        // for the answer into account.
        CTimerMgr::Get().RestartGroup(kResearchGroup);
    });
}

void CResearchRoomDlg::OnResearchReply(const ResearchAck& ack) {
    if (ack.result != 0) {
        kResearchRefusals.Show(ack.result);
        return;
    }
    const TechRow* row = ack.technology >= 1 ? RowOf(static_cast<size_t>(ack.technology - 1)) : nullptr;
    // The balance is stored before the row is tested, so it is right even for a technology that is
    // not listed.
    if (CPlayerInfo* own = OwnPlayer()) own->m_nMCoin = ack.mcoins;
    // A technology that the room does not list starts nothing here.
    if (!row) return;
    const auto technology = static_cast<size_t>(ack.technology - 1);
    // Must come before ShowListRow, which reads it to mark the row as under research.
    Companies().MakeCompany().researchTech = ack.technology;
    CTimerMgr& timers = CTimerMgr::Get();
    const uint32_t left = ShiftedCountdown(row->researchSeconds, timers.GetElapsedSeconds(kResearchGroup));
    timers.RestartCountdown(kResearchGroup, left);
    ShowResearch(technology, left);
    ShowListRow(technology);
    if (SelectedRow() == static_cast<int>(technology)) HideCtrl("ResearchAndDevelopment");
    EnableCtrl("SpeedUp");
    EnableCtrl("Cancel");
}

void CResearchRoomDlg::OnCancel() {
    Ask("是否取消该物品的研发？", [this] {
        // The research may have finished while the question was open; then there is nothing left
        // to cancel.
        if (CTimerMgr::Get().GetRemainingSeconds(kResearchGroup) > 0) SendRequest(CancelResearchReq{});
    });
}

// A refusal changes nothing on the screen. On success the panel is emptied, the company's research
// cleared and the row drawn as open again.
void CResearchRoomDlg::OnCancelReply(const CancelResearchAck& ack) {
    if (ack.result != 0) return;
    CTimerMgr::Get().RemoveDefaultCountdown(kResearchGroup);
    ResetResearchPanel();
    // Read before researchTech is cleared, or the row to redraw would be lost: with researchTech 3
    // this keeps index 2, and ShowListRow then draws row 2 without its research suffix.
    const std::optional<size_t> researched = Researched();
    Companies().MakeCompany().researchTech = 0;
    if (!researched) return;
    ShowListRow(*researched);
    if (SelectedRow() == static_cast<int>(*researched)) {
        Find("ResearchAndDevelopment").Show().Enable();
    }
}

// The technology counts from 0 here, unlike in the replies; a negative one only empties the panel.
// The company must already hold the outcome, because the row and the details are redrawn from it.
void CResearchRoomDlg::OnResearchFinished(int32_t technology) {
    ResetResearchPanel();
    if (technology < 0) return;
    ShowListRow(static_cast<size_t>(technology));
    if (SelectedRow() == technology) ShowTechnology(technology);
}

// Speeding up.

void CResearchRoomDlg::OpenSpeedUp(SpeedUpPurpose purpose) {
    m_speedUpPurpose = purpose;
    m_speedUp.Show();
}

// The countdown is tested again since it may have run out while the panel was open; the choice is
// then dropped. Research requests count the options from 1, so row 0 goes out as 1.
void CResearchRoomDlg::OnSpeedUpChosen(int row) {
    if (m_speedUpPurpose == SpeedUpPurpose::Upgrade && m_upgrade.SecondsLeft() > 0) {
        m_upgrade.OnSpeedUpChosen(row);
    } else if (m_speedUpPurpose == SpeedUpPurpose::Research &&
               CTimerMgr::Get().GetRemainingSeconds(kResearchGroup) > 0) {
        SendSpend(ResearchSpeedUpReq{row + 1});
    }
}
