#include "dialog/card/CardOutfitBag.h"

#include <algorithm>

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlComboButton.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlScrollBar.h"
#include "2DControl/dialog/ResultTexts.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/security/SecurityPassword.h"
#include "data/shop/ItemInfoMgr.h"
#include "dialog/card/PlayerInformationDlg.h"
#include "dialog/shop/BuyRefusals.h"
#include "net/msg/OutfitBag.h"
#include "net/msg/Player.h"
#include "sound/PlaySE.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

constexpr int kShownRows = 3;
constexpr int kPaySound = 242;
constexpr std::string_view kBag = "PlayerShoppingBag";
constexpr std::string_view kPayers[] = {"自己支付", "好友支付"};

const CResultTexts kRefusals({}, SharedBuyRefusals(), "未知错误");

}  // namespace

void CCardOutfitBag::Bind() {
    Find(kBag).Hide().Disable();
    Find("BuyOtherEquipedButton").Hide().Disable();
    BindRows();
    Find<CCtlLabel>("G_count").SetTextF("%d G", OwnPlayer() ? OwnPlayer()->m_nGCoin : 0);
    Find<CCtlLabel>("M_count").SetTextF("%d M", OwnPlayer() ? OwnPlayer()->m_nMCoin : 0);
    Find<CCtlLabel>("bulletin").Call(&CCtlLabel::SetScrollMode, ScrollMode::Marquee);
    // Somebody else pays only where a friend may: never here, so the payer's choice stays hidden.
    HideCtrl("payment");
    Find<CCtlComboButton>("payment_list").Hide().With([](CCtlComboButton& list) {
        list.SetCount(static_cast<int>(std::size(kPayers)));
        for (size_t i = 0; i < std::size(kPayers); ++i) list.SetItemText(static_cast<int>(i), kPayers[i]);
    });
    Find<CCtlLabel>("curpayment").Hide().SetText(kPayers[0]);

    OnClick("BuyOtherEquipedButton", [this] { OnBuyOutfitClick(); });
    OnClick("ok", [this] { Buy(); });
    OnClick("cancel", [this] { OnShoppingBagClose(); });
    OnClick("bagClose", [this] { OnShoppingBagClose(); });
    Listen(Find<CCtlScrollBar>("ItemScroll"), &CCtlScrollBar::OnPosChanged,
           [this](CCtlBase*, int position) { OnBagScroll(position); });
    Listen(CSecurityPassword::Get().OnHeldDropped, [this] {
        if (!std::exchange(m_bHeldByGate, false)) return;
        m_bAwaitingReply = false;
        ShowOk();
    });
    // Only what the card's own player wears is sold, never his partner's outfit.
    Listen(m_card.OnRecordShown, [this](const CPlayerInfo& record) {
        Find("BuyOtherEquipedButton").SetActive(!m_card.IsOwnCard() && &record == &m_card.Shown());
    });
    OnMessage(this, &CCardOutfitBag::OnDiscount);
    OnMessage(this, &CCardOutfitBag::OnPurchased);
    // What the own player keeps follows the balances that the purchase asks for.
    OnMessage<BalancesAck>([this] {
        if (!m_rows.empty()) UpdateBagTotals();
    });
    Send(OutfitDiscountReq{});
}

void CCardOutfitBag::BindRows() {
    for (int row = 0; row < kShownRows; ++row) {
        HideCtrl(Format("WinItem%d", row));
        Find<CCtlAvtShow>(Format("ItemShow%d", row)).Hide().Call(&CCtlAvtShow::SetLayoutMode, ShowLayout::Item);
        HideCtrl(Format("price_list%d", row));
        const std::string select = Format("select%d", row);
        OnClick(select, [this, row] { OnBagRowSelect(row); });
        OnDoubleClick(select, [this, row] { OnBagSelectAll(row); });
        OnClick(Format("price%d", row), [this, row] { OnPriceButton(row); });
        OnItemClick(Format("price_list%d", row), [this, row](int option) { OnBagPriceChosen(row, option); });
    }
}

void CCardOutfitBag::OnBuyOutfitClick() {
    const CPlayerInfo* own = OwnPlayer();
    std::vector<const CItemInfo*> items;
    for (const int32_t code : m_card.Shown().m_anEquip) {
        if (code == kNoItem) continue;
        const CItemInfo* item = CItemInfoMgr::Get().FindItemByCode(code);
        if (!item) continue;
        items.push_back(item);
        // Once the outfit has shown a piece that the viewer cannot wear, the purchase stays off for the card's life.
        if (own && item->gender != ItemGender::Both && static_cast<uint8_t>(item->gender) != own->m_bySex)
            m_bOtherSex = true;
    }
    Find(kBag).Show().Enable();
    m_rows = MakeOutfitBagRows(items);
    const int last = std::max(static_cast<int>(m_rows.size()) - kShownRows, 0);
    Find<CCtlScrollBar>("ItemScroll").With([last](CCtlScrollBar& bar) {
        bar.SetRange(0, last);
        bar.SetPos(bar.GetPos());
    });
    OnBagScroll(ScrollPosition());
    UpdateBagTotals();
    ShowOk();
    DisableCtrl("WinPlayerInfo");
}

void CCardOutfitBag::OnShoppingBagClose() {
    m_rows.clear();
    m_bAwaitingReply = false;
    for (int row = 0; row < kShownRows; ++row) HideCtrl(Format("price_list%d", row));
    ShowOk();
    Find(kBag).Hide().Disable();
    EnableCtrl("WinPlayerInfo");
}

int CCardOutfitBag::ScrollPosition() const {
    const CCtlScrollBar* bar = FindOptional<CCtlScrollBar>("ItemScroll").Get();
    return bar ? bar->GetPos() : 0;
}

OutfitBagRow* CCardOutfitBag::RowAt(int row) {
    const size_t index = static_cast<size_t>(row) + static_cast<size_t>(std::max(ScrollPosition(), 0));
    return index < m_rows.size() ? &m_rows[index] : nullptr;
}

void CCardOutfitBag::OnBagScroll(int position) {
    for (int row = 0; row < kShownRows; ++row) FillRow(row, position);
}

void CCardOutfitBag::FillRow(int row, int position) {
    const size_t index = static_cast<size_t>(row) + static_cast<size_t>(std::max(position, 0));
    const auto window = Find(Format("WinItem%d", row));
    if (index >= m_rows.size()) return (void)window.Hide();
    window.Show();
    OutfitBagRow& shown = m_rows[index];
    if (shown.chosen >= shown.options.size()) {
        shown.chosen = 0;
        UpdateBagTotals();
    }
    Find<CCtlLabel>(Format("ItemName%d", row)).SetText(shown.name);
    Find<CCtlLabel>(Format("CurPrice%d", row)).SetText(shown.Chosen().text);
    Find<CCtlButton>(Format("select%d", row)).SetChecked(shown.selected);
    Find<CCtlComboButton>(Format("price_list%d", row)).With([&](CCtlComboButton& list) {
        list.SetCount(static_cast<int>(shown.options.size()));
        for (size_t i = 0; i < shown.options.size(); ++i) list.SetItemText(static_cast<int>(i), shown.options[i].text);
    });
}

void CCardOutfitBag::OnBagRowSelect(int row) {
    if (OutfitBagRow* selected = RowAt(row)) {
        const CCtlButton* button = Find<CCtlButton>(Format("select%d", row)).Get();
        selected->selected = button && button->IsChecked();
    }
    HideCtrl("payment");
    UpdateBagTotals();
}

void CCardOutfitBag::OnBagSelectAll(int row) {
    const CCtlButton* button = Find<CCtlButton>(Format("select%d", row)).Get();
    const bool select = !(button && button->IsChecked());
    for (OutfitBagRow& each : m_rows) each.selected = select;
    OnBagScroll(ScrollPosition());
    UpdateBagTotals();
}

void CCardOutfitBag::OnPriceButton(int row) {
    for (int other = 0; other < kShownRows; ++other) {
        const auto list = Find(Format("price_list%d", other));
        const bool visible = list.Get() && list.Get()->IsVisible();
        list.SetVisible(other == row && !visible);
    }
    Find<CCtlButton>("payment").SetChecked(false);
    HideCtrl("payment_list");
}

void CCardOutfitBag::OnBagPriceChosen(int row, int option) {
    if (OutfitBagRow* chosen = RowAt(row)) {
        chosen->chosen =
            option >= 0 && static_cast<size_t>(option) < chosen->options.size() ? static_cast<size_t>(option) : 0;
        Find<CCtlLabel>(Format("CurPrice%d", row)).SetText(chosen->Chosen().text);
        UpdateBagTotals();
    }
    HideCtrl(Format("price_list%d", row));
}

void CCardOutfitBag::UpdateBagTotals() {
    const CPlayerInfo* own = OwnPlayer();
    const OutfitBagTotals totals = TotalOutfitBag(m_rows, m_discount, own ? own->m_nGCoin : 0, own ? own->m_nMCoin : 0);
    const bool discounted = totals.discountedM.has_value();
    Find<CCtlLabel>("lblDiscountG").SetVisible(discounted).SetNumber(totals.discountedG.value_or(0));
    Find<CCtlLabel>("lblDiscountM").SetVisible(discounted).SetNumber(totals.discountedM.value_or(0));
    Find<CCtlLabel>("M_Total").SetNumber(totals.m);
    Find<CCtlLabel>("G_Total").SetNumber(totals.g);
    Find<CCtlLabel>("M_count").SetNumber(totals.leftM);
    Find<CCtlLabel>("G_count").SetNumber(totals.leftG);
    for (int row = 0; row < kShownRows; ++row) {
        const auto select = Find<CCtlButton>(Format("select%d", row));
        const bool checked = select.Get() && select.Get()->IsChecked();
        select.SetTipText(checked ? "双击全部取消" : "双击全部选中");
    }
}

void CCardOutfitBag::Buy() {
    for (OutfitBagRow& row : m_rows) {
        if (row.chosen >= row.options.size()) row.chosen = 0;
    }
    const std::vector<int32_t> goods = OutfitBagPurchase(m_rows);
    if (goods.empty()) return (void)ShowMsgBox(MessageKind::Close, "请选择至少一件商品");
    // The screen under the card is already disabled; the bag's own button keeps a second purchase from going out.
    m_bAwaitingReply = true;
    ShowOk();
    CSecurityPassword& gate = CSecurityPassword::Get();
    gate.Send(OutfitPurchaseReq{goods});
    m_bHeldByGate = !gate.IsIdle();
}

void CCardOutfitBag::ShowOk() {
    EnableCtrl("ok", !m_bOtherSex && !m_bAwaitingReply);
}

void CCardOutfitBag::OnDiscount(const OutfitDiscountAck& ack) {
    m_discount = OutfitDiscount{ack.percent, ack.threshold};
    Find<CCtlLabel>("bulletin").SetText(ack.notice);
    if (!m_rows.empty()) UpdateBagTotals();
}

void CCardOutfitBag::OnPurchased(const OutfitPurchaseAck& ack) {
    m_bAwaitingReply = m_bHeldByGate = false;
    ShowOk();
    if (ack.result != 0) return (void)kRefusals.Show(ack.result);
    PlaySE(kPaySound);
    std::string text = "购买成功 请去我的小屋查收";
    if (ack.fameGained >= 1) text += Format("\n(本次购买使您获得%d知名度)", ack.fameGained);
    Notice(text);
    Send(BalancesReq{});
}
