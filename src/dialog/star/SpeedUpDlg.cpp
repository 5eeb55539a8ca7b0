/*
 * Drives the shared speed-up panel: Init fills the price list, Show opens the panel over a
 * disabled owner window, and Refresh reprices the first row from the time left. Closing or
 * confirming hides the panel and enables the owner again; confirming also passes the selected row
 * to the listeners.
 */
#include "dialog/star/SpeedUpDlg.h"

#include <charconv>
#include <cmath>

#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlReportList.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/timer/TimerMgr.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr std::string_view kFolder = "SuperStarDialog\\SpeedUpDlg\\";
constexpr Point kWordOffset{36, 6};

std::string PriceText(int32_t price) {
    return Format("%dM币", price);
}

/// The number at the start of a price cell; 0 without one.
int32_t LeadingNumber(std::string_view text) {
    // from_chars stops at the first character that is not a digit and leaves the value alone when
    // there is no number, so "600M币" gives 600 and an empty text 0.
    int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

int32_t FinishNowPrice(uint32_t secondsLeft) {
    // Whole minutes, plus one: 3600 seconds make 61 minutes and a price of 610, and anything under
    // a minute costs 10. The curve flattens as time grows and stays near 500000 at most, so the
    // cast cannot overflow.
    const double minutes = secondsLeft / 60 + 1.0;
    return static_cast<int32_t>(minutes / (minutes + 50000.0) * 500000.0) + 1;
}

CSpeedUpDlg::CSpeedUpDlg(CUiScope& host, std::string_view ownerWindow, std::string_view panel)
    : CUiComponent(host), m_strPanel(panel), m_strOwner(ownerWindow) {}

CtlHandle<CCtlReportList> CSpeedUpDlg::List() const {
    return Find<CCtlReportList>(ChildName("CostList"));
}

void CSpeedUpDlg::Init() {
    OnClick(ChildName("Close"), [this] { OnClose(); });
    OnClick(ChildName("SpeedUp"), [this] { OnSpeedUp(); });
    CCtlReportList* list = List().Get();
    if (!list) return;
    const CUIFolderScope folder(kFolder);
    // A layout with fewer visible rows gets only the first options.
    const int rows = std::min(list->GetVisibleRows(), kRows);
    for (int row = 0; row < rows; ++row) {
        list->InsertRowAt(row, "");
        list->SetCellAnimation(row, 0, Format("Word%d.an", row), kWordOffset);
        list->SetCellText(row, 1, PriceText(kPrices[static_cast<size_t>(row)]));
    }
    list->SelectItem(0);
}

bool CSpeedUpDlg::IsShown() const {
    return Find(m_strPanel).IsVisible();
}

void CSpeedUpDlg::Show() {
    ShowCtrl(m_strPanel);
    DisableCtrl(m_strOwner);
    if (CCtlReportList* list = List().Get()) list->SelectItem(0);
}

void CSpeedUpDlg::Refresh(uint32_t secondsLeft) {
    Find<CCtlLabel>(ChildName("RemainingTime")).SetText(CTimerMgr::FormatTime(secondsLeft));
    const int32_t price = FinishNowPrice(secondsLeft);
    if (CCtlReportList* list = List().Get()) {
        list->SetCellText(0, 1, PriceText(price));
        // A fixed option that costs more than finishing at once cannot be chosen.
        for (int row = 1; row < std::min(list->GetVisibleRows(), list->GetRowCount()); ++row) {
            // With 3600 seconds left the price is 610, so the options at 100 and 600 stay enabled
            // and those at 3575 and 13997 do not.
            list->SetItemEnabled(row, price >= LeadingNumber(list->GetCellText(row, 1).value_or("")));
        }
    }
    const CPlayerInfo* own = OwnPlayer();
    Find<CCtlLabel>(ChildName("Money")).SetTextF("%d", own ? own->m_nMCoin : 0);
}

void CSpeedUpDlg::OnClose() {
    HideCtrl(m_strPanel);
    EnableCtrl(m_strOwner);
}

void CSpeedUpDlg::OnSpeedUp() {
    // Enabled before the listeners run, so that anything they disable in the host stays disabled.
    HideCtrl(m_strPanel);
    EnableCtrl(m_strOwner);
    const CCtlReportList* list = List().Get();
    const int row = list ? list->GetSelectedItem() : -1;
    listeners.Invoke(row);
}
