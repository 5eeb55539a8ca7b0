// What CShopDlg and the dialogs built on it do with the server's answers to their purchases.

#include <algorithm>

#include "base/Error.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/shop/BillTexts.h"
#include "dialog/shop/ShopDlg.h"
#include "net/msg/FlashSale.h"
#include "net/msg/Item.h"
#include "net/msg/Player.h"
#include "net/msg/Shop.h"
#include "net/msg/ShopNotices.h"
#include "sound/PlaySE.h"
#include "system/InstanceMgr.h"

namespace {

constexpr int kPaidSound = 242;

}  // namespace

void CShopDlg::OnBuyReply(const BuyAck& ack) {
    if (ack.result == 0) RequireWhole(ack, false);
    if (!ReplyArrived()) return;
    if (ack.result != 0) {
        ShowBuyRefusal(ack.result, false, m_mall.saleLimit);
        return Close();
    }
    Send(VoucherCountReq{});
    OnPurchased(ack.fameGained, ack.itemCode, false);
}

void CShopDlg::OnSaleBuyReply(const SaleBuyAck& ack) {
    if (ack.result == 0) RequireWhole(ack, true);
    if (!ReplyArrived()) return;
    if (ack.result != 0) {
        ShowBuyRefusal(ack.result, true, m_mall.saleLimit);
        return Close();
    }
    OnPurchased(ack.fameGained, ack.itemCode, true);
}

PurchaseOutcome CShopDlg::OutcomeFor(int32_t fame, bool sale) const {
    const bool bundle = m_setup.goods == ShopGoods::Bundle;
    return OutcomeOf(bundle ? nullptr : Item(), m_setup.goods == ShopGoods::Pet, sale, fame);
}

// Only the wear question needs the item's code; without it the answer is too short, and nothing changes.
void CShopDlg::RequireWhole(const BuyAck& ack, bool sale) const {
    Require(ack.itemCode.has_value() || !OutcomeFor(ack.fameGained, sale).askToWear, "no item to put on");
}

void CShopDlg::OnPurchased(int32_t fame, std::optional<int32_t> itemCode, bool sale) {
    // The new player's discount is spent on the first purchase.
    m_mall.levelDiscount = 0;
    PlaySE(kPaidSound);
    const PurchaseOutcome outcome = OutcomeFor(fame, sale);
    Send(BalancesReq{});
    if (outcome.askToWear) {
        m_lastBought = itemCode.value_or(kNoItem);
        ShowMsgBox(MessageKind::YesNo, FameText(outcome.text, fame), [this](Answer answer) { OnWearAnswer(answer); });
        return;
    }
    Notice(FameText(outcome.text, fame));
    Close();
}

void CShopDlg::OnWearAnswer(Answer answer) {
    if (answer != Answer::Yes) {
        m_bSentToHouse = true;
        return;
    }
    const CPlayerInfo* own = OwnPlayer();
    if (own && std::ranges::find(own->m_anEquip, m_lastBought) == own->m_anEquip.end()) Send(UseItemReq{m_lastBought});
    Close();
}

// One bill: whatever the server says of it is told, and the dialog has done its work.
void CShopDlg::OnBillReply(const BillAck& ack) {
    if (!ReplyArrived()) return;
    BillReplyTexts().Show(ack.result);
    Close();
}
