/*
 * Runs the window where vouchers are traded for prizes. OnChangeClick disables the board, opens
 * the window and fills the list; CloseExchange reverses the first two. The step buttons and a
 * click on a row all end in m_nSelectedPrize, a zero-based index into the prize table for the
 * player's sex, which picks the preview, the request and the voucher price. The server's reply
 * arrives in OnExchange.
 */
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlNumLabel.h"
#include "2DControl/controls/CtlReportList.h"
#include "2DControl/controls/CtlStatic.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/treasure/TreasureHouseDlg.h"
#include "dialog/treasure/TreasureTables.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

/// Codes above this are pets' items, which show on no figure of either sex.
constexpr int32_t kLastAvatarItem = 1'000'000;

}  // namespace

void CTreasureHouseDlg::BindExchange() {
    OnClick("change", [this] { OnChangeClick(); });
    OnClick("prev", [this] { OnPrizeStep(-1); });
    OnClick("next", [this] { OnPrizeStep(1); });
    OnClick("confirmChange", [this] { Send(TreasureExchangeReq{m_nSelectedPrize}); });
    OnClick("cancelChange", [this] {
        CloseExchange();
        m_nSelectedPrize = 0;
    });
    OnClick("closeMoShi", [this] { CloseExchange(); });
    m_prizeList = Find<CCtlReportList>("PrizeList");
    Listen(m_prizeList, &CCtlReportList::OnSelect, [this](CCtlBase*, int row) { OnPrizeRowSelected(row); });
    m_prizeView = Find<CCtlAvtShow>("AvtShowForPrize").Disable();
    m_prizeView.Call(&CCtlAvtShow::SetLayoutMode, ShowLayout::Item);
    m_prizeIndex = Find<CCtlLabel>("Labelidx");
    m_voucherCount = Find<CCtlNumLabel>("volumesNum");
    for (const char* area : {"winForscrollInAct", "winForscrollInActRule"}) {
        const auto window = Find<CCtlStatic>(area);
        // Every group click settles the wheel scrolling of each window: on when the sender is that
        // window, off for any other sender.
        Listen(window, &CCtlBase::OnGroupClick,
               [window](CCtlBase* sender) { window.Call(&CCtlStatic::EnableWheelScroll, sender == window.Get()); });
    }
    ShowCtrl("winForscrollInAct");
}

// With no own player this gives false, so the prize table and the preview are those of a player
// who is not male.
bool CTreasureHouseDlg::IsMale() const {
    const CPlayerInfo* own = OwnPlayer();
    return own && own->m_bySex == kMale;
}

void CTreasureHouseDlg::OnChangeClick() {
    EnableBoard(false);
    Find("WinMainChange").Enable().Show();
    m_nSelectedPrize = 0;
    m_prizeIndex.Show().SetTextF("奖品%d", 1);
    m_prizeList.With([this](CCtlReportList& list) {
        list.DeleteAllItems();
        for (const TreasurePrizeRow& prize : TreasurePrizes(IsMale())) {
            const int row = list.InsertItem(prize.costText);
            list.SetItemText(row, 2, prize.costText);
            list.SetItemText(row, 1, prize.name);
        }
        list.SelectItem(m_nSelectedPrize);
    });
    ShowSelectedPrize();
    m_voucherCount.SetNumber(m_nVouchers);
}

void CTreasureHouseDlg::OnPrizeStep(int step) {
    // Adding the count keeps the dividend from going negative, since % in C++ keeps the sign of
    // its left operand. From index 0 a step of -1 gives kTreasurePrizeCount - 1, and from the last
    // index a step of 1 gives 0.
    m_nSelectedPrize = (m_nSelectedPrize + step + kTreasurePrizeCount) % kTreasurePrizeCount;
    ShowSelectedPrize();
    m_prizeIndex.SetTextF("奖品%d", m_nSelectedPrize + 1);
    m_prizeList.Call(&CCtlReportList::SelectItem, m_nSelectedPrize);
}

void CTreasureHouseDlg::OnPrizeRowSelected(int row) {
    const CCtlReportList* list = m_prizeList.Get();
    // ShowSelectedPrize indexes the table without a check, so a row outside the list or the table
    // must stop here. A row reported but not selected is ignored as well.
    if (!list || row < 0 || row >= std::min(list->GetRowCount(), kTreasurePrizeCount) || !list->IsItemSelected(row))
        return;
    m_nSelectedPrize = row;
    m_prizeIndex.Show().SetTextF("奖品%d", row + 1);
    ShowSelectedPrize();
    m_prizeView.Show();
}

void CTreasureHouseDlg::ShowSelectedPrize() const {
    const int32_t code = TreasurePrizes(IsMale())[static_cast<size_t>(m_nSelectedPrize)].code;
    // A code above 1,000,000 passes true whatever the player's sex; 1,000,000 itself still follows
    // IsMale().
    m_prizeView.Call(&CCtlAvtShow::ShowItem, code, code > kLastAvatarItem || IsMale());
}

void CTreasureHouseDlg::CloseExchange() {
    EnableBoard();
    Find("WinMainChange").Disable().Hide();
}

void CTreasureHouseDlg::OnExchange(const TreasureExchangeAck& ack) {
    if (ack.result == 0) {
        m_nVouchers -= TreasurePrizes(IsMale())[static_cast<size_t>(m_nSelectedPrize)].vouchers;
        m_voucherCount.SetNumber(m_nVouchers);
        ShowNotice(2, "你成功兑换了道具，", "请去邮件查收");
    } else if (ack.result == TreasureExchangeAck::kTooFewVouchers) {
        ShowNotice(2, "你还没达到所需的数量，", "请继续收集");
    }
}
