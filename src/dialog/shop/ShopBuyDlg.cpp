// The buy dialog's own part of CShopDlg: its prices, payments, vouchers and pet names.

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlComboButton.h"
#include "2DControl/controls/CtlEdit.h"
#include "2DControl/controls/CtlLabel.h"
#include "avatar/view/CtlAvtShow.h"
#include "base/Format.h"
#include "data/chat/WordFilter.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/mail/MailRules.h"
#include "dialog/shop/BuyChecks.h"
#include "dialog/shop/ShopDlg.h"
#include "net/msg/Shop.h"
#include "system/config/ClientConfig.h"

using namespace Ctl2D;

namespace {

constexpr std::string_view kSelfPays = "自己支付", kFriendPays = "好友支付", kVouchersPay = "代金券支付";
constexpr int kVoucherChoice = 2;
// The values double as rows of payment_list, so a chosen row is stored as the mode unchanged.
enum PayMode : uint8_t { kSelf = 0, kFriend = 1, kVouchers = 2 };

}  // namespace

// LoadPayments has to run before LoadPrices. It shows the payment button and turns the voucher
// choice off; LoadPrices then prices the first option, which may turn that choice on, and hides
// the button for an item sold at its own price. The other way round, both effects would be undone.
void CShopDlg::Load() {
    BindCommonControls();
    if (m_setup.goods == ShopGoods::Pet) LoadPetPanels();
    BindDropDowns();
    HideCtrl("ShoppingMap");
    OnClick("ok", [this] { OnOk(); });
    LoadPayments();
    LoadPrices();
    Find<CCtlAvtShow>("AvatarItem").With([this](CCtlAvtShow& view) {
        view.SetLayoutMode(ShowLayout::Item);
        view.ShowItem(m_item->code, IsMaleShown());
    });
    // Comes after LoadPrices, since it overwrites the price and the M balance and locks both
    // drop-down buttons.
    if (m_setup.goods == ShopGoods::Sale) LoadSalePrice();
    HearBuyReplies();
    OnMessage(this, &CShopDlg::OnSaleBuyReply);
}

void CShopDlg::LoadPetPanels() {
    Find("namepet").Hide().Disable();
    OnClick("nameok", [this] { OnPetNameOk(); });
    OnClick("namecansel", [this] { Close(); });
    Find<CCtlLabel>("function").SetText(PetAbilityText(m_item->code));
}

void CShopDlg::LoadPayments() {
    // Only M coins can be billed to a friend or paid with vouchers.
    ShowCtrl("payment", m_item->currency == Currency::MCoins);
    Find<CCtlLabel>("curpayment").SetText(kSelfPays);
    const bool vouchers = OffersVouchers();
    Find<CCtlComboButton>("payment_list").With([vouchers](CCtlComboButton& list) {
        // The third row exists only where vouchers are offered, which is why EnableVoucherChoice
        // allows for a missing button.
        list.SetCount(vouchers ? 3 : 2);
        list.SetItemText(kSelf, kSelfPays);
        list.SetItemText(kFriend, kFriendPays);
        if (vouchers) list.SetItemText(kVouchers, kVouchersPay);
    });
    if (vouchers) {
        EnableVoucherChoice(false);
        HideCtrl("djq");
        OnClick("djq1", [this] { OnVoucher(1); });
        OnClick("djq2", [this] { OnVoucher(2); });
        OnClick("cancle", [this] { OnVoucherCancel(); });
        // Each button needs as many vouchers as it spends, by the count that the mall holds at
        // loading.
        EnableCtrl("djq1", m_mall.voucherCount >= 1);
        EnableCtrl("djq2", m_mall.voucherCount >= 2);
    }
    ShowCtrl("Win_BG_PayWithoutRoll");
    HideCtrl("Win_BG_PayWithRoll");
    OnItemClick("payment_list", [this](int choice) { OnPayChosen(choice); });
}

// Picks the option set and fills the list from it. The first option becomes the choice at once, so
// a player who confirms without touching the list has a product code to send.
void CShopDlg::LoadPrices() {
    m_optionSet = OptionSetOf(m_mall.priceKind, m_mall.category);
    OnItemClick("price_list", [this](int option) { OnPriceChosen(option); });
    if (m_optionSet == OptionSet::Own) {
        ShowOption(0, true);
        HideCtrl("price");
        HideCtrl("payment");
        return;
    }
    m_optionCount = OptionCount(*m_item, m_optionSet);
    Find<CCtlComboButton>("price_list").Call(&CCtlComboButton::SetCount, m_optionCount);
    for (int option = 0; option < m_optionCount; ++option) ShowOption(option, option == 0);
}

// Each option is listed; the first is also the one chosen, and shows its balance.
void CShopDlg::ShowOption(int option, bool chosen) {
    const auto priced = PriceOption(*m_item, m_optionSet, option, Terms());
    // An option that cannot be priced leaves the earlier choice as it was.
    if (!priced) return;
    if (m_optionSet != OptionSet::Own)
        Find<CCtlComboButton>("price_list").Call(&CCtlComboButton::SetItemText, option, priced->listed);
    if (!chosen) return;
    m_productCode = priced->productCode;
    m_factor = priced->factor;
    Find<CCtlLabel>("CurPrice").SetText(priced->shown);
    UpdateBalance(priced->preview);
    // OnVoucher asks about this price later. An option without one keeps the old value and turns
    // the voucher choice off instead.
    if (OffersVouchers() && priced->voucherPrice) m_voucherPrice = *priced->voucherPrice;
    if (OffersVouchers()) EnableVoucherChoice(priced->voucherPrice.has_value());
}

void CShopDlg::LoadSalePrice() {
    DisableCtrl("price");
    DisableCtrl("payment");
    Find<CCtlLabel>("CurPrice").SetText(FormatSalePriceText(*m_item, m_order.salePrice));
    const CPlayerInfo* own = OwnPlayer();
    // Subtracted in 64 bits and allowed below zero: 300 coins against a price of 500 show -200 M.
    // Without a player the balance counts as 0.
    Find<CCtlLabel>("M_count").SetTextF("%lld M",
                                        static_cast<long long>(int64_t{own ? own->m_nMCoin : 0} - m_order.salePrice));
}

void CShopDlg::EnableVoucherChoice(bool enabled) {
    Find<CCtlComboButton>("payment_list").With([enabled](CCtlComboButton& list) {
        if (CCtlButton* choice = list.GetButton(kVoucherChoice)) choice->SetEnabled(enabled);
    });
}

// The option list keeps the prices of Load, and a choice is priced by the same rules, so the price shown is the one
// that the balance takes.
void CShopDlg::OnPriceChosen(int option) {
    if (option < 0 || option >= m_optionCount) return;
    ShowOption(option, true);
    HideCtrl("price_list");
}

void CShopDlg::OnPayChosen(int choice) {
    if (choice < kSelf || choice > kVouchers) return;
    const auto payer = Find<CCtlEdit>(Setup().friends.target);
    if (choice == kVouchers) {
        Find<CCtlLabel>("curpayment").SetText(kVouchersPay);
        ShowCtrl("djq");
        // Locked while the voucher panel is up, so that the price asked about stays the one
        // chosen. OnVoucherCancel unlocks them again.
        DisableCtrl("price");
        DisableCtrl("payment");
        DisableCtrl(Setup().friends.button);
        payer.SetText("");
    } else {
        // A name already given is kept when a friend is to pay; paying oneself clears it.
        if (choice == kSelf) payer.SetText("");
        EnablePayer(choice == kFriend);
        Find<CCtlLabel>("curpayment").SetText(choice == kSelf ? kSelfPays : kFriendPays);
        ShowCtrl("Win_BG_PayWithoutRoll");
        HideCtrl("Win_BG_PayWithRoll");
    }
    m_payMode = static_cast<uint8_t>(choice);
    Find<CCtlButton>("payment").SetChecked(false);
    HideCtrl("payment_list");
}

void CShopDlg::OnVoucher(int vouchers) {
    // At a price of 1200, one voucher asks about the remaining 700 M coins. Nothing is sent before
    // the answer.
    ShowMsgBox(MessageKind::OkCancel, VoucherQuestion(m_voucherPrice, vouchers),
               [this, vouchers](Answer answer) { OnVoucherConfirm(answer, vouchers); });
}

// The vouchers are spent only by the purchase that the player confirmed.
void CShopDlg::OnVoucherConfirm(Answer answer, int vouchers) {
    if (answer != Answer::Ok) return;
    m_voucherCount = static_cast<uint8_t>(vouchers);
    // OnOk reads the count while building its request, so the reset has to follow the call.
    // Without the reset, a later OK in voucher mode would spend the vouchers unasked.
    OnOk();
    m_voucherCount = 0;
}

void CShopDlg::OnVoucherCancel() {
    HideCtrl("djq");
    EnableCtrl("price");
    EnableCtrl("payment");
    EnableCtrl(Setup().friends.button);
}

// Sorts by goods first, then by who pays. A sale item is bought by its row, without the event and
// sex checks. A self-paid pet only moves on to its naming panel, from which OnPetNameOk sends the
// purchase.
void CShopDlg::OnOk() {
    // A second click while a reply is due must not buy again.
    if (IsAwaitingReply()) return;
    if (m_setup.goods == ShopGoods::Sale) return (void)SendRequest(SaleBuyReq{m_item->rowId});
    if (m_setup.goods == ShopGoods::Pet && m_payMode == kSelf) {
        // UpdateBalance clears this flag when the M balance falls short, so such a pet is refused
        // before it is named.
        if (!m_bCanAfford) {
            Notice("G币/M币/积分不足 请检查");
            return Close();
        }
        Find("namepet").Show().Enable();
        Find("buypet").Hide().Disable();
        return;
    }
    // Asked before the payer is looked at, so it holds for bills and vouchers too. It closes the
    // dialog, while the sex refusal below leaves it open.
    if (const auto refusal = EventRefusal(CClientConfig::Get().Session().eventKind, m_productCode); !refusal.empty()) {
        Notice(refusal);
        return Close();
    }
    const CPlayerInfo* own = OwnPlayer();
    switch (m_payMode) {
    case kSelf:
        if (const auto refusal = SexRefusal(own ? own->m_bySex : 0, m_productCode); !refusal.empty())
            return Notice(refusal);
        SendRequest(BuyReq{m_productCode, m_order.fromRecommend, 0});
        break;
    case kFriend: SendRequest(BillReq{Find<CCtlEdit>(Setup().friends.target).GetText(), m_productCode}); break;
    default: SendRequest(BuyReq{m_productCode, m_order.fromRecommend, m_voucherCount}); break;
    }
}

void CShopDlg::OnPetNameOk() {
    if (IsAwaitingReply()) return;
    const std::string name = Find<CCtlEdit>("Petname").GetText();
    // The check gets the name as typed beside the word filter's result; a refusal leaves the panel
    // open for another try.
    if (const auto refusal = PetNameRefusal(name, CWordFilter().Filter(name)); !refusal.empty()) return Notice(refusal);
    if (m_payMode == kSelf) SendRequest(BuyReq{m_productCode, m_order.fromRecommend, 0, name});
    else if (m_payMode == kFriend)
        SendRequest(BillReq{Find<CCtlEdit>(Setup().friends.target).GetText(), m_productCode, name});
}
