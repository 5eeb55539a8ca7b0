/*
 * Sells the shown player's outfit from a bag window on that player's card. Clicking the buy button
 * turns the worn item codes into rows, and "ok" sends the ticked codes as one purchase. The answer
 * either explains the refusal or reports success and asks for the new balances, whose arrival
 * refreshes the totals. The pending purchase and the other-sex flag together decide whether "ok"
 * can be clicked, so each step that changes either of them calls `ShowOk` afterwards.
 */
#include "dialog/card/CardOutfitBag.h"

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlComboButton.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/dialog/ResultTexts.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/shop/ItemInfoMgr.h"
#include "dialog/card/PlayerInformationDlg.h"
#include "dialog/shop/BuyRefusals.h"
#include "net/msg/OutfitBag.h"
#include "net/msg/Player.h"
#include "sound/PlaySE.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

constexpr int kPaySound = 242;
constexpr std::string_view kBag = "PlayerShoppingBag";
constexpr std::string_view kPayers[] = {"自己支付", "好友支付"};

const CResultTexts kRefusals({}, SharedBuyRefusals(), "未知错误");

}  // namespace

CCardOutfitBag::CCardOutfitBag(CPlayerInformationDlg& card)
    : CCardPanel(card),
      m_rows(*this, {.selectAll = true,
                     .discountG = "lblDiscountG",
                     .discountM = "lblDiscountM",
                     // Somebody else pays only where a friend may: never here, so the payer's choice stays hidden.
                     .onSelectionChanged = [this] { HideCtrl("payment"); },
                     .onPriceListToggled =
                         [this] {
                             Find<CCtlButton>("payment").SetChecked(false);
                             HideCtrl("payment_list");
                         }}) {}

void CCardOutfitBag::Bind() {
    // The bag and its opener start hidden and disabled; the opener comes up only once a record has
    // been shown.
    Find(kBag).Hide().Disable();
    Find("BuyOtherEquipedButton").Hide().Disable();
    m_rows.Bind();
    // Without an own player both balances read 0.
    Find<CCtlLabel>("G_count").SetTextF("%d G", OwnPlayer() ? OwnPlayer()->m_nGCoin : 0);
    Find<CCtlLabel>("M_count").SetTextF("%d M", OwnPlayer() ? OwnPlayer()->m_nMCoin : 0);
    Find<CCtlLabel>("bulletin").Call(&CCtlLabel::SetScrollMode, ScrollMode::Marquee);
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
    // Only what the card's own player wears is sold, never his partner's outfit.
    Listen(m_card.OnRecordShown, [this](const CPlayerInfo& record) {
        // The records are compared by address: the partner's record is a different object from
        // `Shown()`, so it turns the button off.
        Find("BuyOtherEquipedButton").SetActive(!m_card.IsOwnCard() && &record == &m_card.Shown());
    });
    OnMessage(this, &CCardOutfitBag::OnDiscount);
    OnMessage(this, &CCardOutfitBag::OnPurchased);
    // What the own player keeps follows the balances that the purchase asks for.
    OnMessage<BalancesAck>([this] {
        // Balances may arrive while the bag is closed, when there are no rows to total.
        if (!m_rows.Entries().empty()) m_rows.UpdateTotals();
    });
    // This goes out last, when the handler for its answer is already in place.
    Send(OutfitDiscountReq{});
}

void CCardOutfitBag::OnBuyOutfitClick() {
    const CPlayerInfo* own = OwnPlayer();
    std::vector<const CItemInfo*> items;
    for (const int32_t code : m_card.Shown().m_anEquip) {
        // Empty slots and codes that the item table does not know are left out, so the bag can
        // hold fewer rows than the player has slots.
        if (code == kNoItem) continue;
        const CItemInfo* item = CItemInfoMgr::Get().FindItemByCode(code);
        if (!item) continue;
        items.push_back(item);
        // Once the outfit has shown a piece that the viewer cannot wear, the purchase stays off for the card's life.
        if (own && item->gender != ItemGender::Both && static_cast<uint8_t>(item->gender) != own->m_bySex)
            m_bOtherSex = true;
    }
    Find(kBag).Show().Enable();
    m_rows.SetEntries(MakeShopListEntries(items));
    ShowOk();
    DisableCtrl("WinPlayerInfo");
}

void CCardOutfitBag::OnShoppingBagClose() {
    m_rows.SetEntries({});
    // The pending purchase is dropped before `ShowOk` reads it; the other way round "ok" would
    // stay disabled when the bag is opened next.
    m_purchase.Forget();
    m_rows.HidePriceLists();
    ShowOk();
    Find(kBag).Hide().Disable();
    EnableCtrl("WinPlayerInfo");
}

void CCardOutfitBag::Buy() {
    const std::vector<int32_t> goods = m_rows.TakeChosenCodes();
    if (goods.empty()) return (void)ShowMsgBox(MessageKind::Close, "请选择至少一件商品");
    // The screen under the card is already disabled; the bag's own button keeps a second purchase from going out.
    m_purchase.Send(OutfitPurchaseReq{goods});
    ShowOk();
}

void CCardOutfitBag::ShowOk() {
    EnableCtrl("ok", !m_bOtherSex && !m_purchase.IsPending());
}

void CCardOutfitBag::OnDiscount(const OutfitDiscountAck& ack) {
    Find<CCtlLabel>("bulletin").SetText(ack.notice);
    m_rows.SetDiscount(ShopListDiscount{ack.percent, ack.threshold});
}

void CCardOutfitBag::OnPurchased(const OutfitPurchaseAck& ack) {
    // The answer is taken first for any result, so that a refused purchase can be tried again at
    // once.
    m_purchase.TakeAnswer();
    ShowOk();
    if (ack.result != 0) return (void)kRefusals.Show(ack.result);
    PlaySE(kPaySound);
    std::string text = "购买成功 请去我的小屋查收";
    // The line about fame is added only for a gain of 1 or more; a gain of 3 adds a second line
    // with the number 3.
    if (ack.fameGained >= 1) text += Format("\n(本次购买使您获得%d知名度)", ack.fameGained);
    Notice(text);
    Send(BalancesReq{});
}
