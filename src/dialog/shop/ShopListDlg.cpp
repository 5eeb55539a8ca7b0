/*
 * Runs the purchase of several items at once, for the cart and for a whole outfit. The rows own
 * the entries once Load has handed them over, and they report ticks and opened price lists through
 * two callbacks. OK takes the chosen codes into m_codes, and SendOrder sends them as one order or
 * starts a chain of bills to a friend. Each answered bill sends the next one, and the dialog
 * counts as waiting until the chain ends. The button handlers and OnBillReply hide functions of
 * the same name in the base that are not virtual, so it matters that Load binds these.
 */
#include "dialog/shop/ShopListDlg.h"

#include <algorithm>

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlComboButton.h"
#include "2DControl/controls/CtlEdit.h"
#include "2DControl/controls/CtlLabel.h"
#include "dialog/shop/BillTexts.h"
#include "dialog/shop/BuyRefusals.h"
#include "net/msg/OutfitBag.h"
#include "net/msg/Player.h"
#include "net/msg/Shop.h"
#include "sound/PlaySE.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

constexpr int kPaySound = 242;
constexpr float kFullPrice = 10.0f;
constexpr uint8_t kSelfPays = 0, kFriendPays = 1;
constexpr std::string_view kPayers[] = {"自己支付", "好友支付"};
// These two refusals have message boxes of their own in OnOrderReply and do not reach
// OrderRefusals.
constexpr int32_t kWardrobeFull = -4, kItemBagFull = -17;
/// The purchase's shared refusals from here down are those of a single purchase, which an order never meets.
constexpr int32_t kFirstBuyOnlyCode = -30;

/// What an order is refused with; a code that nobody has described is told as unknown.
const CResultTexts& OrderRefusals() {
    // Built once, on first use. Codes above the limit stay, so -29 is kept while -30 and -31 are
    // dropped. Being constructed before kTexts, the rows are also destroyed after it.
    static const std::vector<CResultTexts::Row> kShared = [] {
        std::vector<CResultTexts::Row> rows;
        std::ranges::copy_if(SharedBuyRefusals(), std::back_inserter(rows),
                             [](const CResultTexts::Row& row) { return row.code > kFirstBuyOnlyCode; });
        return rows;
    }();
    static const CResultTexts kTexts({}, kShared, "未知错误");
    return kTexts;
}

ShopDlgSetup SetupOf(ShopListKind kind) {
    // The cart tells fame only when there is some to gain.
    if (kind == ShopListKind::Cart) return {.layout = "ShopDlg\\ShoppingBagDlg.xml", .fame = FameRule::Positive};
    return {.layout = "ShopDlg\\ShopBuyAllDlg.xml"};
}

// The whole outfit keeps the defaults; the cart adds item pictures, the double click that ticks
// everything and the labels for the discounted totals.
ShopListSetup RowsSetupOf(ShopListKind kind) {
    if (kind == ShopListKind::WholeOutfit) return {};
    return {.itemViews = true, .selectAll = true, .discountG = "G_discount", .discountM = "M_discount"};
}

}  // namespace

// The base gets no item, so Item() is null here. The lambda uses the parameter `kind` because
// m_rows is declared, and so initialized, before m_kind. The callbacks it stores read m_kind too,
// but only when they are called later.
CShopListDlg::CShopListDlg(CShopContext& mall, ShopListKind kind, std::vector<ShopListEntry> entries)
    : CShopDlg(mall, SetupOf(kind), nullptr),
      m_rows(*this,
             [this, kind] {
                 ShopListSetup setup = RowsSetupOf(kind);
                 setup.onSelectionChanged = [this] { UpdatePayChoice(); };
                 setup.onPriceListToggled = [this] { OnPriceListToggled(); };
                 return setup;
             }()),
      m_kind(kind),
      m_entries(std::move(entries)) {}

void CShopListDlg::Load() {
    BindCommonControls();
    const FriendPickerControls& friends = Setup().friends;
    Friends().Bind();
    OnClick(friends.button, [this] { OnFriendBtn(); });
    // The cart always pays itself, so it names nobody.
    Find(friends.button).Disable().SetVisible(!IsCart());
    Find(friends.target).Disable().SetVisible(!IsCart());
    if (IsCart()) {
        const auto bulletin = Find<CCtlLabel>("bulletin");
        if (!Mall().cartPromotion.notice.empty()) bulletin.SetText(Mall().cartPromotion.notice);
        bulletin.Call(&CCtlLabel::SetScrollMode, ScrollMode::Marquee);
    }

    OnClick("ok", [this] { OnOk(); });
    Find<CCtlButton>("payment").SetChecked(false).SetVisible(!IsCart());
    OnClick("payment", [this] { OnPayBtn(); });
    Find<CCtlLabel>("curpayment").SetText(kPayers[kSelfPays]).SetVisible(!IsCart());
    Find<CCtlComboButton>("payment_list").Hide().With([](CCtlComboButton& list) {
        list.SetCount(static_cast<int>(std::size(kPayers)));
        for (size_t i = 0; i < std::size(kPayers); ++i) list.SetItemText(static_cast<int>(i), kPayers[i]);
    });
    OnItemClick("payment_list", [this](int mode) { OnPayChosen(mode); });
    if (!IsCart()) {
        ShowCtrl("Win_BG_PayWithoutRoll");
        HideCtrl("Win_BG_PayWithRoll");
    }

    m_rows.Bind();
    if (IsCart()) {
        m_rows.SetMaleViews(IsMaleShown());
        m_rows.SetDiscount(ShopListDiscount{Mall().cartPromotion.percent, Mall().cartPromotion.threshold});
    }
    // The rows come after their picture and discount settings, so the first drawing already uses
    // them. m_entries is given away here, and from now on the list is read through
    // m_rows.Entries(), as UpdatePayChoice does next.
    m_rows.SetEntries(std::move(m_entries));
    UpdatePayChoice();

    OnMessage(this, &CShopListDlg::OnOrderReply);
    OnMessage(this, &CShopListDlg::OnBillReply);
}

// The whole outfit shows no preview of its own; the cart's rows show theirs.
void CShopListDlg::OnShow() {
    if (IsCart()) m_rows.ShowFilledRows();
}

void CShopListDlg::OnHide() {
    if (IsCart()) m_rows.HideRows();
}

// A friend can pay only while AllSelectedInMCoins accepts the ticked rows. Otherwise the choice
// disappears and the mode falls back to 0, which also clears the friend's name. A button that is
// already hidden has nothing to reset. In the cart it is never shown.
void CShopListDlg::UpdatePayChoice() {
    if (!AllSelectedInMCoins(m_rows.Entries())) {
        if (!Find("payment").IsVisible()) return;
        HideCtrl("payment");
        Friends().CloseList();
        OnPayChosen(kSelfPays);
        return;
    }
    ShowCtrl("payment", !IsCart());
}

// Takes 0 and 1 only; the base's voucher mode, 2, is ignored. Going back to paying oneself empties
// the name box, while choosing a friend leaves the name in it.
void CShopListDlg::OnPayChosen(int mode) {
    if (mode != kSelfPays && mode != kFriendPays) return;
    if (mode == kSelfPays) Find<CCtlEdit>(Setup().friends.target).SetText("");
    EnablePayer(mode == kFriendPays);
    Find<CCtlLabel>("curpayment").SetText(kPayers[mode]);
    m_payMode = static_cast<uint8_t>(mode);
    Find<CCtlButton>("payment").SetChecked(false);
    HideCtrl("payment_list");
    if (!IsCart()) {
        ShowCtrl("Win_BG_PayWithoutRoll");
        HideCtrl("Win_BG_PayWithRoll");
    }
}

// The new state is read before anything is folded. Opening the list switches the payer's box off
// in either mode, and closing it switches the box on again only in mode 1.
void CShopListDlg::OnPayBtn() {
    const bool open = !Find("payment_list").IsVisible();
    ShowCtrl("payment_list", open);
    Find<CCtlButton>("payment").SetChecked(open);
    m_rows.HidePriceLists();
    Friends().CloseList();
    EnablePayer(!open && m_payMode == kFriendPays);
}

// Opening a price list can fold the payment list without a choice being made there, so the payer's
// box that OnPayBtn switched off has to come back.
void CShopListDlg::OnPriceListToggled() {
    HideCtrl("payment_list");
    Friends().CloseList();
    Find<CCtlButton>("payment").SetChecked(false);
    if (m_payMode == kFriendPays) EnablePayer(true);
}

void CShopListDlg::OnFriendBtn() {
    HideCtrl("payment_list");
    m_rows.HidePriceLists();
}

void CShopListDlg::OnOk() {
    if (IsAwaitingReply()) return;
    // Kept in a member because the question below is answered after this function has returned.
    m_codes = m_rows.TakeChosenCodes();
    if (m_codes.empty()) return Notice("请选择至少一件商品");
    // The discount card and the pet's discount do not apply to a purchase of several items.
    if (m_payMode == kFriendPays || Mall().fDiscount == kFullPrice) return SendOrder();
    Ask("您装备有打折卡或者免费卡，全身购买将无法使用这些道具，确定按原价购买吗？", [this] { SendOrder(); });
}

void CShopListDlg::SendOrder() {
    if (m_codes.empty()) return;
    if (m_payMode != kFriendPays) return (void)SendRequest(OutfitPurchaseReq{m_codes});
    // The chain's first bill goes through the security password; the rest follow its answers.
    if (IsAwaitingReply()) return;
    // The payer is read once, so later bills name the same friend whatever the box holds by then.
    // The wait is checked before this point because SendRequest would refuse too late, after a
    // running chain had lost its counters.
    m_payer = Find<CCtlEdit>(Setup().friends.target).GetText();
    m_billIndex = m_billSuccesses = 0;
    SendRequest(BillReq{.payer = m_payer, .productCode = m_codes.front()});
}

void CShopListDlg::OnOrderReply(const OutfitPurchaseAck& ack) {
    if (!ReplyArrived()) return;
    if (ack.result == 0) {
        PlaySE(kPaySound);
        Notice(FameText("购买成功 请去我的小屋查收", ack.fameGained));
        // Only a successful order empties the mall's cart; a refused one leaves it as it was,
        // although the dialog closes either way.
        if (IsCart()) {
            Mall().cart.clear();
            Mall().cartSuits.clear();
        }
        Send(BalancesReq{});
    } else if (ack.result == kWardrobeFull) {
        ShowMsgBox(MessageKind::WardrobeFull);
    } else if (ack.result == kItemBagFull) {
        ShowMsgBox(MessageKind::ItemBagFull);
    } else {
        OrderRefusals().Show(ack.result);
    }
    Close();
}

// With three codes, a first success makes both counters 1 and sends m_codes[1]; the third success
// tells that all went out. If the second is refused, the player reads that 1 bill was sent, and
// the third never goes. A refusal of the first shows its own text. ReplyArrived waits until the
// end, which keeps OnOk from starting another order in between.
void CShopListDlg::OnBillReply(const BillAck& ack) {
    // Only the bills of a chain that this dialog started are answered here.
    if (!IsAwaitingReply() || m_payMode != kFriendPays) return;
    ++m_billIndex;
    const auto billCount = static_cast<uint8_t>(m_codes.size());
    if (ack.result == 0) {
        ++m_billSuccesses;
        if (m_billIndex < billCount) {
            // The password was asked for the chain's first bill; the next ones go at once.
            Send(BillReq{.payer = m_payer, .productCode = m_codes[m_billIndex]});
            return;
        }
        if (m_billSuccesses != m_billIndex) return;
        BillReplyTexts().Show(0);
    } else if (m_billSuccesses > 0) {
        Notice(PartlyBilledText(m_billSuccesses));
    } else {
        BillReplyTexts().Show(ack.result);
    }
    // The chain is this dialog's, as asked above.
    static_cast<void>(ReplyArrived());
    Close();
}
