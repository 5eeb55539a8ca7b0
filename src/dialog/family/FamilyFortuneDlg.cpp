/*
 * Shows the family's donations and purchases in pages of five and lets the player donate M coins.
 * Load requests both lists; TakeLedger stores each answer and redraws the tab in view through
 * m_pages, which calls FillPage with the page to show. BindDonation wires the donation box, which
 * locks the main window while it is open, and m_donation keeps track of the request until
 * OnDonated takes its answer. After a successful donation the family detail and the donation list
 * are requested again. m_tab decides which list the page count and the rows come from, so it has
 * to be set before either is worked out.
 */
#include "dialog/family/FamilyFortuneDlg.h"

#include <charconv>
#include <limits>

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlEdit.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/dialog/ResultTexts.h"
#include "data/family/FamilyMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/family/CheckInDlg.h"
#include "platform/FileSystem.h"
#include "system/InstanceMgr.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr std::string_view kPictures = "FamilyFortuneDlg\\", kProbePicture = "FamilyFortuneDlg\\coins.an";
constexpr std::string_view kShopFile = ".\\FamilyShop.dat";
constexpr Color kLabelShadow = 0xFF6146C5;
constexpr const char* kWaiting = "请稍候……";

// A donation does nothing more on the refusals that it does not list.
const CResultTexts kDonationRefusals({{-1, "数据库错误"},
                                      {-2, "对不起，你拥有的M币不够"},
                                      {-3, "不是本家族成员或职能不符"}},
                                     kOtherResultsPassInSilence);

// Rounds up, so that a partly filled page counts: 11 records give 15 / 5 = 3 pages, 10 give 14 / 5
// = 2, and none give 0.
int PagesOf(size_t count) {
    const size_t rows = CFamilyFortuneDlg::kRowsPerPage;
    return static_cast<int>((count + rows - 1) / rows);
}

int32_t OwnFamilyId() {
    const CPlayerInfo* own = OwnPlayer();
    return own ? own->m_nFamilyId : 0;
}

}  // namespace

// An unknown code gives an empty name rather than an error, so such a purchase still gets its row,
// with nothing after the verb.
std::string FamilyArticleName(const FamilyShopCatalogue& catalogue, int32_t code) {
    const FamilyShopItem* item = FindFamilyShopItem(catalogue, code);
    return item ? item->name : std::string();
}

int32_t DonationAmount(std::string_view text) {
    int64_t amount = 0;
    // Parsing into 64 bits lets amounts just above the 32-bit range be read and then cut:
    // 3000000000 becomes 2147483647. from_chars skips no blanks and takes no plus sign, so " 5"
    // and "+5" both end as 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
    if (error == std::errc::result_out_of_range) return std::numeric_limits<int32_t>::max();
    // The end must be the end of the text, or "12a" would pass as 12. An empty text is a parse
    // error and gives 0 as well.
    if (error != std::errc{} || end != text.data() + text.size() || amount < 0) return 0;
    return static_cast<int32_t>(std::min<int64_t>(amount, std::numeric_limits<int32_t>::max()));
}

CFamilyFortuneDlg::CFamilyFortuneDlg()
    : CDlgBase({.layout = "FamilyFortuneDlg\\FamilyFortuneDlg.xml"}),
      m_bOwnsPictures(!CUIPicMgr::Get().HasPic(kProbePicture)) {
    // The family room brings the treasury's pictures; opened elsewhere, the dialog brings them itself.
    if (m_bOwnsPictures) CUIPicMgr::Get().LoadPics(kPictures);
}

// Unloads only what this dialog loaded itself; otherwise the family room would lose pictures that
// it still shows.
CFamilyFortuneDlg::~CFamilyFortuneDlg() {
    if (m_bOwnsPictures) CUIPicMgr::Get().UnloadPics(kPictures);
}

void CFamilyFortuneDlg::Load() {
    for (const char* name : {"BnLeaveFamFortune", "BnCloseFamFortune", "BnDonation", "BnConfirm_inFortune",
                             "BnCancel_inFortune", "BnPrimeInFortuneDlg", "BnNextInFortuneDlg"}) {
        Find<CCtlButton>(name).Call(&CCtlButton::EnableHoverSound, true);
    }
    OnClick("BnLeaveFamFortune", [this] { Close(); });
    OnClick("BnCloseFamFortune", [this] { Close(); });
    // Only the first six pages can be reached: nothing moves the labels on.
    HideCtrl("BnPrimeInFortuneDlg");
    HideCtrl("BnNextInFortuneDlg");
    // The tab numbers are the values of Tab, so the names must stay in that order: purchases 0,
    // donations 1.
    m_tabs.Bind({"CBConsume", "CBDonation"}, [this](int tab) { ShowTab(static_cast<Tab>(tab)); });
    m_tabs.Select(static_cast<int>(Tab::Donations));
    ShowCtrl("WinBG_Donation");
    HideCtrl("WinBG_Consume");
    BindDonation();

    const CPlayerInfo* own = OwnPlayer();
    // Kept as a fallback for the coin label, for when the player record cannot be had later on.
    m_nShownCoins = own ? own->m_nMCoin : 0;
    for (const char* name :
         {"LabelPlayerName_inFortuneDlg", "LabelFamName_inFortuneDlg", "LabelFamCash_inFortuneDlg"}) {
        Find<CCtlLabel>(name).Call(&CCtlLabel::SetShadow, OutlineKind::Thin, kLabelShadow);
    }
    Find<CCtlLabel>("LabelPlayerName_inFortuneDlg").SetText(own ? own->m_szName : "");
    Find<CCtlLabel>("LabelFamName_inFortuneDlg").SetText(own ? own->m_szFamilyName : "");
    Find<CCtlLabel>("LabelFamCash_inFortuneDlg").SetNumber(CFamilyMgr::Get().m_ownFamily.mCoins);
    Find<CCtlLabel>("LabelMyMoney_inFortuneDlg").SetNumber(m_nShownCoins);

    for (const auto* name : {"FamDonationList", "FamConsumeList"}) {
        Find<CCtlReportList>(name).With([](CCtlReportList& list) {
            list.SetMultiSelect(false);
            list.EnableDoubleClick(false);
            list.SetEnabled(false);
        });
    }
    m_donationList = Find<CCtlReportList>("FamDonationList");
    m_purchaseList = Find<CCtlReportList>("FamConsumeList");

    // No names are given for page or block buttons, so the bar binds only its six labels. At five
    // rows each they reach the first 30 records of a list.
    m_pages.Bind({.labels = "CBNum%d",
                  .labelCount = kPageLabels,
                  .turn = FamilyPages::BlockTurn::ToBlockStart,
                  .look = kFamilyDlgPageLook},
                 [this](int page) { FillPage(page); });
    // Until the first list comes the labels look as they did when the dialog opened: all greyed, the first lit.
    const PageBarLook& look = kFamilyDlgPageLook;
    // The bar draws nothing before its first Reset or SetPageCount, so the opening look is set by
    // hand here. The first TakeLedger that succeeds replaces it.
    for (int label = 0; label < kPageLabels; ++label) {
        Find<CCtlButton>(Format("CBNum%d", label)).With([&](CCtlButton& button) {
            const bool first = label == 0;
            button.SetText(Format("%d", label + 1));
            button.SetChecked(first);
            button.SetTextColor(first ? look.selected : look.pastEnd);
            button.SetShadow(first ? look.selectedShadow : look.normalShadow, look.shadowColor);
        });
    }

    // This only renews the family record. The treasury label takes the new sum from it when
    // FillPage next runs.
    OnMessage<FamilyDetailAck>(AdoptOwnFamilyDetail);
    OnMessage<FamilyDonationsAck>(
        [this](const FamilyDonationsAck& ack) { TakeLedger(ack.result, ack.records, m_donations); });
    OnMessage<FamilyPurchasesAck>(
        [this](const FamilyPurchasesAck& ack) { TakeLedger(ack.result, ack.records, m_purchases); });
    OnMessage(this, &CFamilyFortuneDlg::OnDonated);
    // Both lists are requested at once, though only one tab is in view, so changing tabs later
    // needs no further request.
    Send(FamilyDonationsReq{OwnFamilyId()});
    ShowWaiting(kWaiting);
    Send(FamilyPurchasesReq{OwnFamilyId()});
    ShowWaiting(kWaiting);

    ShowCtrl("FamDonationList");
    HideCtrl("FamConsumeList");
    // Without the file, or with a damaged one, purchases name what was read, or nothing.
    if (const auto bytes = FileSystem::Read(kShopFile)) ParseFamilyShop(*bytes, m_catalogue);
}

// Sets up the donation box: opening it, cancelling and confirming. The box and the main window are
// switched as a pair, and CloseDonation is the one place that reverses both.
void CFamilyFortuneDlg::BindDonation() {
    HideCtrl("WinComeDown");
    OnClick("BnDonation", [this] {
        ShowCtrl("WinComeDown");
        // While the box is open the window under it takes no clicks, so the player can neither
        // change tabs nor close the dialog from there.
        DisableCtrl("WinFamFortune");
        Find<CCtlEdit>("Edit_HowMuch2ComeDown").With([](CCtlEdit& edit) {
            edit.SetText("");
            edit.SetFocus();
        });
        const CPlayerInfo* own = OwnPlayer();
        // The coins are read afresh at each opening, since they may have changed since Load.
        Find<CCtlLabel>("LabelMyMoney_inFortuneDlg").SetNumber(own ? own->m_nMCoin : m_nShownCoins);
    });
    OnClick("BnCancel_inFortune", [this] { CloseDonation(); });
    OnClick("BnConfirm_inFortune", [this] {
        // Empty, malformed and zero input all arrive as 0. They get the notice about the minimum,
        // and the box stays open for another try.
        const int32_t amount = DonationAmount(Find<CCtlEdit>("Edit_HowMuch2ComeDown").GetText());
        // The server judges whether the player has as much.
        if (amount == 0) return Notice("最少捐款1M币");
        // One donation at a time; while the security password is asked, its dialog is what the player waits on.
        if (m_donation.Send(FamilyDonateReq{OwnFamilyId(), amount}) && !m_donation.IsHeld()) ShowWaiting(kWaiting);
    });
}

void CFamilyFortuneDlg::CloseDonation() {
    HideCtrl("WinComeDown");
    EnableCtrl("WinFamFortune");
}

// Serves both lists. A failed answer leaves the kept records as they were; a good one replaces
// them whole.
template <class Record>
void CFamilyFortuneDlg::TakeLedger(int32_t result, const std::vector<Record>& records, std::vector<Record>& kept) {
    // Whatever the answer, the box that waited for it goes: a code that means nothing would leave it for ever.
    if (result == kFamilyDatabaseError) return Notice("数据库错误");
    CQelUIMgr::Get().CloseMessageBox();
    if (result != 0) return;
    kept = records;
    // The count is that of the tab in view, whichever list has just arrived, so purchases coming
    // in behind the donations tab do not disturb its pages. The current page is kept while it
    // exists: on the third page, a new list of 5 records leads back to the first.
    m_pages.SetPageCount(PagesOf(ShownCount()));
    m_pages.Show();
}

void CFamilyFortuneDlg::OnDonated(const FamilyDonateAck& ack) {
    // Taken before the result is examined, so that a refusal uses up the awaited answer just as a
    // success does.
    const bool awaited = m_donation.TakeAnswer();
    // Only the box: the dialog keeps the screen under it locked.
    CQelUIMgr::Get().CloseMessageBox();
    if (ack.result != 0) {
        if (kDonationRefusals.Show(ack.result)) CloseDonation();
        return;
    }
    // A repeated or late answer must not set the coins back to what an earlier donation left.
    if (!awaited) return;
    Notice("捐献成功");
    CloseDonation();
    if (CPlayerInfo* own = OwnPlayer()) {
        // The answer carries the coins that the player has left, not the sum donated, so it is
        // assigned and not subtracted.
        own->m_nMCoin = ack.value;
        Send(FamilyDetailReq{own->m_szFamilyName});
    }
    m_nShownCoins = ack.value;
    // The new donation is not added to m_donations by hand; it appears when this answer replaces
    // the list.
    Send(FamilyDonationsReq{OwnFamilyId()});
    ShowWaiting(kWaiting);
}

void CFamilyFortuneDlg::ShowTab(Tab tab) {
    m_tab = tab;
    const bool donations = tab == Tab::Donations;
    ShowCtrl("WinBG_Donation", donations);
    ShowCtrl("WinBG_Consume", !donations);
    // Reset returns to the first page but only draws the labels, so Show has to follow to fill the
    // rows.
    m_pages.Reset(PagesOf(ShownCount()));
    m_pages.Show();
}

size_t CFamilyFortuneDlg::ShownCount() const {
    return m_tab == Tab::Donations ? m_donations.size() : m_purchases.size();
}

// Called by the page bar with a page counted from 0. It empties and fills only the list of the
// current tab; the other is hidden and keeps its rows until its own tab is shown.
void CFamilyFortuneDlg::FillPage(int page) {
    const bool donations = m_tab == Tab::Donations;
    CCtlReportList* list = (donations ? m_donationList : m_purchaseList).Get();
    if (list) list->DeleteAllItems();
    const size_t first = static_cast<size_t>(page) * kRowsPerPage;
    // Page 1 covers records 5 to 9. The check against ShownCount ends a short last page early and
    // leaves an empty list without rows.
    for (size_t k = first; list && k < first + kRowsPerPage && k < ShownCount(); ++k) {
        if (donations) {
            const FamilyDonation& donation = m_donations[k];
            const int row = list->InsertItem(donation.name);
            list->SetItemText(row, 1, Format("%d M币", donation.amount));
            list->SetItemText(row, 2, FamilyDateText(donation.time, false));
        } else {
            const FamilyPurchase& purchase = m_purchases[k];
            const int row = list->InsertItem(purchase.name);
            list->SetItemText(row, 1, "购买" + FamilyArticleName(m_catalogue, purchase.item));
            list->SetItemText(row, 2, Format("%d M币", purchase.amount));
            list->SetItemText(row, 3, FamilyDateText(purchase.time, false));
        }
    }
    ShowCtrl("FamDonationList", donations);
    ShowCtrl("FamConsumeList", !donations);
    // The family's coins are refreshed with every page, which is how a detail that came in after
    // Load reaches the label.
    Find<CCtlLabel>("LabelFamCash_inFortuneDlg").SetNumber(CFamilyMgr::Get().m_ownFamily.mCoins);
}
