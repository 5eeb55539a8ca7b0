/*
 * Runs the purchase part that the bundle, on-sale and gift dialogs share. LoadOptions asks the
 * derived class's PriceOf for each option and passes the first to ShowChosen, which keeps its
 * product code and factor and updates the balance. A later pick from "price_list" takes the same
 * two steps. SendPurchase sends the code kept last, so the options have to be loaded before it,
 * and m_payMode decides between a purchase and a bill.
 */
#include "dialog/shop/ShopOfferDlg.h"

#include "2DControl/controls/CtlComboButton.h"
#include "2DControl/controls/CtlEdit.h"
#include "2DControl/controls/CtlLabel.h"
#include "avatar/view/CtlAvtShow.h"
#include "net/msg/Shop.h"

using namespace Ctl2D;

namespace {

constexpr std::string_view kSelfPays = "自己支付", kFriendPays = "好友支付";
enum PayMode : uint8_t { kSelf = 0, kFriend = 1 };
constexpr int kMembers = static_cast<int>(kSuitPartCount);

bool IsMember(const SuitPart& part) {
    return part.code != kNoItem && part.code > 0;
}

}  // namespace

// The base is built before m_goods, so it gets the caller's item and not the copy; for a bundle it
// gets null, as there is no single item.
CShopOfferDlg::CShopOfferDlg(CShopContext& mall, ShopDlgSetup setup, const CItemInfo& goods)
    : CShopDlg(mall, setup, setup.goods == ShopGoods::Bundle ? nullptr : &goods), m_goods(goods) {}

void CShopOfferDlg::OnShow() {
    // A bundle shows its numbered member views in place of what the base shows for one item;
    // OnHide mirrors this.
    if (!IsBundle()) return CShopDlg::OnShow();
    ShowCtrlRange("AvatarItem", 1, kMembers);
}

void CShopOfferDlg::OnHide() {
    if (!IsBundle()) return CShopDlg::OnHide();
    HideCtrlRange("AvatarItem", 1, kMembers);
}

void CShopOfferDlg::LoadOptions(OptionSet set) {
    m_set = set;
    HideCtrl("price_list");
    OnItemClick("price_list", [this](int option) { OnPriceChosen(option); });
    // The item's own price is a single option, so it is shown at once and the button that opens
    // the list is hidden.
    if (set == OptionSet::Own) {
        if (const auto priced = PriceOf(set, 0)) ShowChosen(set, 0, *priced);
        HideCtrl("price");
        return;
    }
    // Kept as a member because OnPriceChosen checks the player's pick against it.
    m_optionCount = OptionCount(m_goods, set);
    const auto list = Find<CCtlComboButton>("price_list");
    list.Call(&CCtlComboButton::SetCount, m_optionCount);
    for (int option = 0; option < m_optionCount; ++option) {
        const auto priced = PriceOf(set, option);
        // An option without a price is skipped but keeps its row, so that row numbers stay equal
        // to option numbers.
        if (!priced) continue;
        list.Call(&CCtlComboButton::SetItemText, option, priced->listed);
        if (option == 0) ShowChosen(set, option, *priced);
    }
}

void CShopOfferDlg::ShowChosen(OptionSet /*set*/, int /*option*/, const OptionPrice& priced) {
    m_productCode = priced.productCode;
    m_factor = priced.factor;
    Find<CCtlLabel>("CurPrice").SetText(priced.shown);
    UpdateBalance(priced.preview);
}

// A choice is priced as the list priced it, so the price shown is the one that the balance takes.
void CShopOfferDlg::OnPriceChosen(int option) {
    if (option < 0 || option >= m_optionCount) return;
    if (const auto priced = PriceOf(m_set, option)) ShowChosen(m_set, option, *priced);
    HideCtrl("price_list");
}

void CShopOfferDlg::LoadPayer() {
    BindDropDowns();
    ShowCtrl("payment", m_goods.currency == Currency::MCoins);
    Find<CCtlLabel>("curpayment").SetText(kSelfPays);
    Find<CCtlComboButton>("payment_list").With([](CCtlComboButton& list) {
        list.SetCount(2);
        // The rows are set by PayMode value, so row 0 is the player and row 1 the friend.
        list.SetItemText(kSelf, kSelfPays);
        list.SetItemText(kFriend, kFriendPays);
    });
    OnItemClick("payment_list", [this](int choice) { OnPayChosen(choice); });
    ShowCtrl("Win_BG_PayWithoutRoll");
    HideCtrl("Win_BG_PayWithRoll");
}

void CShopOfferDlg::SendPurchase(uint8_t fromRecommend) {
    if (m_payMode == kFriend) SendRequest(BillReq{Find<CCtlEdit>(Setup().friends.target).GetText(), m_productCode});
    else SendRequest(BuyReq{m_productCode, fromRecommend, 0});
}

void CShopOfferDlg::LoadMembers() {
    HideCtrlRange("num_", 1, kMembers);
    for (int member = 1; member <= kMembers; ++member) {
        // Controls count from 1 and parts from 0: "num_1" and "AvatarItem1" belong to parts[0].
        const SuitPart& part = m_goods.parts[static_cast<size_t>(member - 1)];
        // A count of -1 leaves the label hidden, as does an empty slot; 3 pieces read "x 3".
        if (m_goods.kind == ItemKind::kBundle && IsMember(part) && part.pieces != -1)
            Find<CCtlLabel>(Format("num_%d", member)).Show().SetTextF("x %d", part.pieces);
        Find<CCtlAvtShow>(Format("AvatarItem%d", member)).With([&](CCtlAvtShow& view) {
            view.SetLayoutMode(ShowLayout::Item);
            if (IsMember(part)) view.ShowItem(part.code, IsMaleShown());
        });
    }
}

void CShopOfferDlg::LoadPreview() {
    Find<CCtlAvtShow>("AvatarItem").With([this](CCtlAvtShow& view) {
        view.SetLayoutMode(ShowLayout::Item);
        view.ShowItem(m_goods.code, IsMaleShown());
    });
}
