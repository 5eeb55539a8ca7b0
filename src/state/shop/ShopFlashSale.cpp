/*
 * Runs the mall's flash-sale panel from two kinds of server reply. Start and the per-frame
 * countdown send a state request; when m_sale calls for it, the state reply is followed by a list
 * request, and the list reply refills both product areas and sets the purchase limit in the shared
 * shop context. m_sale holds the state and the products, and catalogue rows are looked up from its
 * product ids at each use instead of being stored. Bind must come first, since the rest writes to
 * the controls it finds.
 */
#include "state/shop/ShopFlashSale.h"

#include "data/player/PlayerInfoMgr.h"
#include "data/shop/ItemInfoMgr.h"
#include "state/shop/StateShop.h"
#include "system/InstanceMgr.h"

namespace {

// Both ends belong to the run: OnSaleGift sends codes 1000000 and 1009999 to OpenPetGift, and
// 1010000 to OpenGift.
constexpr int32_t kFirstPet = 1000000, kLastPet = 1009999;
/// Garments and the other parts of a figure, which the preview turns round.
constexpr int32_t kFirstNonPart = 100000;

/// A product of one gender is not sold to the other, though it may be given to anyone.
bool FitsPlayer(const CItemInfo& row) {
    // Without a player record there is nothing to compare, so the product fits. With one, a Male
    // product fails for a female player and a Female product for a male one; a product for both
    // genders passes both tests.
    const CPlayerInfo* own = OwnPlayer();
    if (!own) return true;
    return !(row.gender == ItemGender::Male && !own->IsMale()) && !(row.gender == ItemGender::Female && own->IsMale());
}

std::string Number(int32_t value) {
    return Format("%d", value);
}

}  // namespace

void CShopFlashSale::Bind() {
    const auto bindArea = [this](ProductArea& area, std::string_view prefix) {
        const auto find = [&](std::string_view name) { return Find<Ctl2D::CCtlLabel>(Format("%s%s", prefix, name)); };
        area.area = Find(Format("%sSpecialProduct", prefix));
        area.preview = Find<Ctl2D::CCtlAvtShow>(Format("avt%sSpecialProduct", prefix));
        area.name = find("ProductName");
        area.level = find("ProductLv");
        area.salePrice = find("SpecialPrice");
        area.price = find("Price");
        area.percent = find("Percent");
        area.cashSave = find("CashSave");
        area.left = find("ProductLeave");
        area.priceMark = Find(Format("%sPriceX", prefix));
    };
    bindArea(m_current, "");
    bindArea(m_next, "Next");
    // An empty optional differs from any clock, so the first countdown after binding writes to the
    // newly found controls even if the time has not moved since the last one.
    m_shownClock.reset();
    m_waitingWin = Find("SpecialWaitingWin");
    m_buyingWin = Find("SpecialBuyingWin");
    m_beginTime = Find("begintime");
    m_leaveTime = Find("leavetime");
    m_waitLabel = Find<Ctl2D::CCtlLabel>("SpecialWaitLabel");
    for (size_t i = 0; i < m_clock.size(); ++i) {
        m_clock[i] = Find<Ctl2D::CCtlNumLabel>(std::array{"startTimeH", "startTimeM", "startTimeS"}[i]);
    }
    m_canBuy = Find<Ctl2D::CCtlLabel>("CanBuyCount");
    m_sold = Find<Ctl2D::CCtlLabel>("ProductSaled");
    m_productCashSave = Find<Ctl2D::CCtlLabel>("ProductCashSave");
    m_priceNum = Find<Ctl2D::CCtlNumLabel>("PriceNum");
    m_nextTime = Find<Ctl2D::CCtlLabel>("NextProductTime");
    m_nextCount = Find<Ctl2D::CCtlLabel>("NextProductBuyCount");
    HideCtrl("SpecialBuyWin");
    // The panel would cover the grid's last slots: it stays closed until the player opens it from its tab.
    m_panel = Find("SpecialPanel");
    m_panel.Hide();
    const CtlHandle<Ctl2D::CCtl3StateButton> tab = Find<Ctl2D::CCtl3StateButton>("SpecialPanelTab");
    OnClick(tab, [this, tab] { m_panel.SetVisible(tab.IsChecked()); });

    OnClick("SpecialBuy", [this] { OnSaleBuy(); });
    OnClick("SpecialSend", [this] { OnSaleGift(); });
    // A click on a product tries it on the preview.
    for (ProductArea* area : {&m_current, &m_next}) {
        OnClick(area->area, [this, area] {
            // The row is looked up at the click, so the handler follows a list that arrived after
            // binding. An area without a product passes a null row and ItemGender::Both.
            const CItemInfo* row = area == &m_current ? Product() : NextProduct();
            m_shop.TryOn().OnSaleTryOn(row, row ? row->gender : ItemGender::Both);
        });
    }
    OnHover(m_current.area, [this](bool entered) { OnSaleProductHover(m_current, Product(), !entered); });
    OnHover(m_next.area, [this](bool entered) { OnSaleProductHover(m_next, NextProduct(), !entered); });
    OnMessage(this, &CShopFlashSale::OnSaleState);
    OnMessage(this, &CShopFlashSale::OnSaleList);
    FillSalePanel();
}

void CShopFlashSale::Start() {
    Poll();
}

const CItemInfo* CShopFlashSale::Product() const {
    return CItemInfoMgr::Get().FindRow(m_sale.Products().productId);
}

const CItemInfo* CShopFlashSale::NextProduct() const {
    return CItemInfoMgr::Get().FindRow(m_sale.Products().nextProductId);
}

void CShopFlashSale::Poll() {
    Send(SaleStateReq{});
    // The time of sending goes to m_sale, which UpdateSaleCountdown asks whether the next poll is
    // due.
    m_sale.PollSent(LocalTime().Now());
}

void CShopFlashSale::UpdateSaleCountdown() {
    const uint32_t now = LocalTime().Now();
    const ShownClock clock{
        .waiting = m_sale.IsWaiting(), .running = m_sale.IsRunning(), .left = m_sale.SecondsLeft(now)};
    // The clock changes once a second; the frames between show what it showed.
    if (clock != m_shownClock) {
        m_shownClock = clock;
        m_waitingWin.SetVisible(clock.waiting);
        m_buyingWin.SetVisible(clock.running);
        m_beginTime.SetVisible(clock.waiting);
        m_leaveTime.SetVisible(clock.running);
        m_waitLabel.SetText(SaleClockText(clock.left));
        // Hours are not wrapped at a day. 3725 seconds left give 1, 62 % 60 = 2 and 5; 90000
        // seconds give 25, 0 and 0.
        m_clock[0].SetNumber(clock.left / 3600);
        m_clock[1].SetNumber(clock.left / 60 % 60);
        m_clock[2].SetNumber(clock.left % 60);
    }
    // Stands outside the comparison above, so a poll can go out in a frame that leaves the clock
    // as it was.
    if (m_sale.IsPollDue(now)) Poll();
}

void CShopFlashSale::OnSaleState(const SaleStateAck& ack) {
    if (m_sale.OnSaleState(ack, LocalTime().Now())) Send(SaleListReq{});
    if (ack.result == 0 && m_sale.IsRunning()) ShowSold();
}

void CShopFlashSale::OnSaleList(const SaleListAck& ack) {
    // A refused list leaves both the limit in the context and the panel as they were.
    if (!m_sale.OnSaleList(ack)) return;
    m_shop.Context().saleLimit = m_sale.Products().canBuy;
    FillSalePanel();
}

void CShopFlashSale::ShowSold() {
    m_sold.SetText(Number(m_sale.Sold()));
    m_current.left.SetText(Number(m_sale.Products().left));
}

// Clears first and fills afterwards, so a null row leaves an empty area instead of the previous
// product. The left label is emptied here but filled by the caller, as its count comes from a
// different field for each of the two products.
void CShopFlashSale::FillProductArea(const ProductArea& area, const CItemInfo* row, int32_t salePrice) {
    area.preview.With([](Ctl2D::CCtlAvtShow& view) { view.Clear(); });
    area.area.With([](Ctl2D::CCtlBase& control) { control.ShowTip(false); });
    for (const auto& label :
         {area.name, area.level, area.salePrice, area.price, area.percent, area.cashSave, area.left})
        label.SetText("");
    area.priceMark.Hide();
    if (!row) return;

    // ItemGender::Both counts as not male here, so such a product is shown with the same flag as a
    // Female one.
    area.preview.With([row](Ctl2D::CCtlAvtShow& view) { view.ShowItem(row->code, row->gender == ItemGender::Male); });
    const std::string_view description = CItemInfoMgr::Get().GetDescription(row->code);
    area.area.SetTipText(description).With([&](Ctl2D::CCtlBase& control) { control.ShowTip(!description.empty()); });
    area.name.SetText(SaleProductName(row->name, row->gender));
    area.level.SetTextF("LV%d", row->level);
    area.salePrice.SetTextF("%dM", salePrice);
    area.priceMark.Show();
    area.price.SetTextF("%dM", row->price);
    area.percent.SetText(SaleDiscountText(salePrice, row->price));
    area.cashSave.SetText(Number(SaleSaving(salePrice, row->price)));
}

void CShopFlashSale::FillSalePanel() {
    const SaleProducts& products = m_sale.Products();
    const CItemInfo* current = Product();
    // Has to precede ShowSold below: it empties m_current.left, which ShowSold fills.
    FillProductArea(m_current, current, products.price);
    for (const auto& label : {m_productCashSave, m_canBuy, m_sold}) label.SetText("");
    m_priceNum.SetNumber(0);
    if (current) {
        m_priceNum.SetNumber(products.price);
        m_productCashSave.SetText(Number(SaleSaving(products.price, current->price)));
        m_canBuy.SetText(Number(products.canBuy));
        ShowSold();
    }

    const CItemInfo* next = NextProduct();
    FillProductArea(m_next, next, products.nextPrice);
    m_nextTime.SetText("");
    m_nextCount.SetText("");
    if (next) {
        m_nextTime.SetText(SaleDurationText(next->days));
        m_nextCount.SetTextF("%d件", products.nextCount);
        m_next.left.SetText(Number(products.nextLeft));
    }
}

// Null has two causes: during the waiting period the player gets a notice, and when the catalogue
// has no row for the product nothing is said. Both callers just return on null.
const CItemInfo* CShopFlashSale::ProductToBuy() {
    if (m_sale.IsWaiting()) {
        Notice("该商品的抢购时间未到，请稍候再试");
        return nullptr;
    }
    return Product();
}

void CShopFlashSale::OnSaleBuy() {
    const CItemInfo* row = ProductToBuy();
    if (!row) return;
    if (!FitsPlayer(*row)) return Notice("不能购买异性玩家的商品");
    m_shop.Purchases().OpenBuy(*row, false, m_sale.Products().price);
}

void CShopFlashSale::OnSaleGift() {
    const CItemInfo* row = ProductToBuy();
    if (!row) return;
    if (row->code >= kFirstPet && row->code <= kLastPet) m_shop.Purchases().OpenPetGift(*row, m_sale.Products().price);
    else m_shop.Purchases().OpenGift(*row, m_sale.Products().price);
}

void CShopFlashSale::OnSaleProductHover(const ProductArea& area, const CItemInfo* row, bool leave) {
    area.preview.With([&](Ctl2D::CCtlAvtShow& view) {
        // The step is added to the current scale, so an enter has to be undone by one leave: 1.00
        // grows to 1.07 and returns to 1.00.
        const float growth = leave ? -kHoverGrowth : kHoverGrowth;
        view.SetScale(view.GetScale() + Vec2{growth, growth});
        if (leave) {
            // Brings the figure back to yaw 0 after its turning, but keeps its pitch and zoom.
            view.SetOrbit({.pitch = view.GetOrbit().pitch, .yaw = 0, .zoom = view.GetOrbit().zoom});
            view.StopAutoRotate();
        } else if (row && row->code < kFirstNonPart) {
            view.StartAutoRotate(kTurnPeriodMs);
        }
    });
}
