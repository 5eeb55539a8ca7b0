/*
 * Wires the rankings bar and the page's place to their actions. Bar buttons and place-menu picks
 * end either in LeaveWith, which takes a hall code and perhaps a next screen, or in a dialog over
 * the page. The page's place hands m_strUrl to the desktop's browser and keeps the result in
 * m_pageOpening, from which ShowPageOutcome writes the note. Its controls are found by m_strArea
 * plus a suffix, so that prefix must be set before BindPageArea runs.
 */
#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlLabel.h"
#include "dialog/event/EventEnquiry.h"
#include "dialog/task/ExchangeAwardDlg.h"
#include "platform/Desktop.h"
#include "state/hall/HallShared.h"
#include "state/web/StateWeb.h"
#include "system/HallCodes.h"

using namespace Ctl2D;

// The rankings' bar of the hall's places, and the place of a page.

namespace {

// The play zone, and the information menu's rankings and options, are not offered.
const std::set<PlaceEntry> kGreyEntries = {{PlaceMenu::Venue, 3}, {PlaceMenu::Info, 3}, {PlaceMenu::Info, 4}};

}  // namespace

void CStateWeb::OnEventClick() {
    OpenEventEnquiry(Dialogs());
}

void CStateWeb::BindNavigation() {
    // Captured by copy in the menu handlers, because they run after this method has returned.
    const auto choose = [this](PlaceEntry entry) { OnPlaceMenuItem(entry); };
    OnClick("rankfamily", [this] { OnFamilyClick(); }).SetTipText("消息盒子");
    OnClick("rankhouse", [this, choose] {
        m_menus.Open(PlaceMenu::Venue, kGreyEntries, choose);
    }).SetTipText("娱乐场所");
    OnClick("rankrank", [this] { OnEventClick(); }).SetTipText("赛事查询");
    OnClick("rankwedding", [this, choose] {
        m_menus.Open(PlaceMenu::Info, kGreyEntries, choose);
    }).SetTipText("信息咨询");
    OnClick("rankexit", [this] { LeaveWith(HallCode::kRankingBack); }).SetTipText("返回");
}

void CStateWeb::OnFamilyClick() {
    LeaveWith(HallCode::kRankingToFamily, StateId::FamilyCenter, true);
}

void CStateWeb::OnPlaceMenuItem(PlaceEntry entry) {
    // The same index means different things in the two menus: Venue 1 leaves for the shop, Info 1
    // opens the award exchange. The entries in kGreyEntries have no case and end in default.
    if (entry.menu == PlaceMenu::Venue) {
        switch (entry.index) {
        case 0: return LeaveWith(HallCode::kRankingToDance);
        case 1: return LeaveWith(HallCode::kRankingToShop, StateId::CommunityHall);
        case 2: return LeaveWith(HallCode::kRankingToHouse, StateId::MyHouse, true);
        default: return;
        }
    }
    switch (entry.index) {
    case 0: return OnFamilyClick();
    case 1: Open<CExchangeAwardDlg>(); return;
    case 2: return LeaveWith(HallCode::kRankingToWedding);
    default: return;
    }
}

void CStateWeb::BindPageArea() {
    // Hidden until OpenPageInBrowser has an address to open.
    OnClick(m_strArea + "Open", [this] { OpenPageInBrowser(); }).Hide();
}

void CStateWeb::OpenPageInBrowser() {
    Find<CCtlLabel>(m_strArea + "Address").SetText(m_strUrl);
    Find(m_strArea + "Open").SetVisible(!m_strUrl.empty());
    if (m_strUrl.empty()) {
        // Without an opening, ShowPageOutcome returns at once and cannot replace the note below
        // with an earlier link's result.
        m_pageOpening.reset();
        Find<CCtlLabel>(m_strArea + "Note").SetText("这个网页的地址没有设置，无法打开");
        return;
    }
    m_pageOpening = OpenLink(m_strUrl);
    // Makes the call below write the note even if this link starts with the outcome shown last.
    m_shownOutcome.reset();
    ShowPageOutcome();
}

void CStateWeb::ShowPageOutcome() {
    if (!m_pageOpening) return;
    const LinkOutcome outcome = m_pageOpening->Outcome();
    // Repeated calls touch the label only on a change: Pending, Pending, Opened sets it twice.
    if (m_shownOutcome == outcome) return;
    m_shownOutcome = outcome;
    // Only the launcher's end tells whether a browser took the page; without one the player copies the address.
    const char* note = outcome == LinkOutcome::Pending  ? "正在打开浏览器……"
                       : outcome == LinkOutcome::Opened ? "网页已在浏览器中打开"
                                                        : "无法打开浏览器，请把网页地址复制到浏览器中打开";
    Find<CCtlLabel>(m_strArea + "Note").SetText(note);
}

void CStateWeb::ShowPageArea(bool shown) {
    if (!m_bNoBrowser) m_pageArea.SetVisible(shown);
}
