#include "base/Format.h"
#include "data/shop/ItemInfoMgr.h"
#include "dialog/activity/ActiveDegreeDlg.h"
#include "system/InstanceMgr.h"

// The flash sale as the box shows it: the product with its sale and catalogue prices, the saving and the pieces left,
// and the countdown to the start or the end of the sale period.

using namespace Ctl2D;

namespace {

constexpr Color kSaleShadow = 0xFFC60EB6, kSavingShadow = 0xFFFFBA00, kPriceShadow = 0xFFF2E4FF;

}  // namespace

void CActiveDegreeDlg::BindSale() {
    const std::pair<std::string_view, Color> shadows[] = {{"Rob", kSaleShadow},
                                                          {"Save", kSavingShadow},
                                                          {"Piece", kSavingShadow},
                                                          {"Original", kPriceShadow},
                                                          {"discount", kPriceShadow}};
    for (const auto& [name, colour] : shadows) {
        Find<CCtlLabel>(name).With([shadow = colour](CCtlLabel& label) { label.SetShadow(OutlineKind::Thin, shadow); });
    }
    Find<CCtlAvtShow>("Shopping").Hide().Call(&CCtlAvtShow::SetLayoutMode, ShowLayout::Item);
    m_time = Find<CCtlLabel>("Time").Hide();
    OnMessage(this, &CActiveDegreeDlg::OnSaleList);
    OnMessage(this, &CActiveDegreeDlg::OnSaleState);
}

void CActiveDegreeDlg::OnSaleList(const SaleListAck& ack) {
    if (ack.result != 0) return;
    if (!m_sale.OnSaleList(ack)) {
        m_bSaleActive = false;
        return;
    }
    // The sale's product is a row of the catalogue; one that the catalogue lacks leaves the labels as they were.
    const SaleProducts& products = m_sale.Products();
    const CItemInfo* row = CItemInfoMgr::Get().FindRow(products.productId);
    if (!row) return;

    Find<CCtlAvtShow>("Shopping").Show().With([row](CCtlAvtShow& view) {
        view.ShowItem(row->code, row->gender == ItemGender::Male);
    });
    Find<CCtlLabel>("Rob").SetTextF("%dM", products.price);
    Find<CCtlLabel>("Original").SetTextF("%dM", row->price);
    Find<CCtlLabel>("discount").SetText(SaleDiscountText(products.price, row->price));
    Find<CCtlLabel>("Save").SetTextF("%d", SaleSaving(products.price, row->price));
    Find<CCtlLabel>("Piece").SetTextF("%d", products.left);
    m_bSaleActive = true;
}

void CActiveDegreeDlg::OnSaleState(const SaleStateAck& ack) {
    if (m_sale.OnSaleState(ack, LocalTime().Now())) Send(SaleListReq{});
    if (ack.result == 0 && m_sale.IsRunning()) Find<CCtlLabel>("Piece").SetTextF("%d", ack.left);
}

void CActiveDegreeDlg::PollSale() {
    Send(SaleStateReq{});
    m_sale.PollSent(LocalTime().Now());
}

void CActiveDegreeDlg::UpdateCountdown() {
    const uint32_t now = LocalTime().Now();
    m_time.SetText(SaleClockText(m_sale.SecondsLeft(now)));
    if (m_sale.IsPollDue(now)) PollSale();
}
