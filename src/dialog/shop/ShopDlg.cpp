/*
 * Runs what the purchase dialogs share: binding controls, folding drop-downs, previewing the
 * balance and sending requests. BindCommonControls writes the full balances; pricing an option
 * then overwrites one of them through UpdateBalance. m_payMode ties the drop-downs to the payer
 * field, which opens while a friend pays and the payment list is folded. Requests go out through
 * m_spend, and ReplyArrived asks the same object for the answer.
 */
#include "dialog/shop/ShopDlg.h"

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlComboButton.h"
#include "2DControl/controls/CtlEdit.h"
#include "2DControl/controls/CtlLabel.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/player/Levels.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/msg/Shop.h"

using namespace Ctl2D;

namespace {

constexpr uint32_t kShortColor = 0xFFFF0000, kBalanceColor = 0xFF0B527B;

std::string_view LayoutOf(const CShopDlg::Order& order) {
    // Gold leaves take precedence over a pet, here and in GoodsOf, where a sale comes before both.
    if (order.goldLeaf) return "ShopDlg\\JinBiNormalBuy.xml";
    return order.pet ? "ShopDlg\\ShopPetDlg.xml" : "ShopDlg\\ShopDlg.xml";
}

ShopGoods GoodsOf(const CShopDlg::Order& order) {
    if (order.sale) return ShopGoods::Sale;
    if (order.goldLeaf) return ShopGoods::GoldLeaf;
    return order.pet ? ShopGoods::Pet : ShopGoods::Item;
}

}  // namespace

// m_friends is built from m_setup.friends, so m_setup has to be declared, and thereby initialised,
// before it.
CShopDlg::CShopDlg(CShopContext& mall, ShopDlgSetup setup, const CItemInfo* item)
    : CDlgBase({.layout = setup.layout, .effects = DlgEffect::All, .closeButton = "close", .closeOnEscape = true}),
      m_mall(mall),
      m_setup(std::move(setup)),
      m_friends(*this, m_setup.friends) {
    if (item) m_item = *item;
    // The destructor takes this back, so the count follows the dialogs alive.
    ++m_mall.openDialogs;
}

CShopDlg::CShopDlg(CShopContext& mall, const CItemInfo& item, const Order& order)
    : CShopDlg(mall, {.layout = std::string(LayoutOf(order)), .goods = GoodsOf(order)}, &item) {
    m_order = order;
    m_topTab = order.topTab;
}

CShopDlg::~CShopDlg() {
    --m_mall.openDialogs;
}

void CShopDlg::Update() {
    // Reading the flag also clears it, so the notice appears once for each time it is set.
    if (!std::exchange(m_bSentToHouse, false)) return;
    Notice(kSentToHouse);
    Close();
}

void CShopDlg::OnShow() {
    ShowCtrl("AvatarItem");
}

void CShopDlg::OnHide() {
    HideCtrl("AvatarItem");
}

void CShopDlg::BindCommonControls() {
    const CPlayerInfo* own = OwnPlayer();
    if (m_item) Find<CCtlLabel>("ItemName").SetText(m_item->name);
    if (m_setup.goods == ShopGoods::GoldLeaf)
        Find<CCtlLabel>("G_count").SetTextF("%d 金叶子", own ? own->m_nYPoint : 0);
    else Find<CCtlLabel>("G_count").SetTextF("%d G", own ? own->m_nGCoin : 0);
    Find<CCtlLabel>("M_count").SetTextF("%d M", own ? own->m_nMCoin : 0);
    OnClick("cancel", [this] { Close(); });
}

void CShopDlg::BindDropDowns() {
    m_friends.Bind();
    // The picker opens and closes its own frame; the lists fold as it does.
    OnClick(m_setup.friends.button, [this] { OnFriendBtn(); });
    // Locked at first, while self-payment is the choice shown; OnPayChosen unlocks them for a
    // friend.
    Find(m_setup.friends.button).Disable();
    Find(m_setup.friends.target).Disable();
    OnClick("price", [this] { OnPriceBtn(); });
    HideCtrl("price_list");
    OnClick("payment", [this] { OnPayBtn(); });
    Find<CCtlButton>("payment").SetChecked(false);
    HideCtrl("payment_list");
}

void CShopDlg::UpdateBalance(Currency currency, int32_t price) {
    const auto gLabel = FindOptional<CCtlLabel>("G_count"), mLabel = FindOptional<CCtlLabel>("M_count");
    const CPlayerInfo* own = OwnPlayer();
    // Without both labels and a player nothing is done, not even recording a shortage.
    if (!gLabel || !mLabel || !own) return;
    if (currency == Currency::GCoins) {
        // Widened first, so the difference cannot overflow: 100 coins less 300 show -200 in the
        // short colour.
        const int64_t left = int64_t{own->m_nGCoin} - price;
        gLabel.SetTextF("%lld G", static_cast<long long>(left)).SetTextColor(left < 0 ? kShortColor : kBalanceColor);
    } else if (currency == Currency::MCoins) {
        const int64_t left = int64_t{own->m_nMCoin} - price;
        mLabel.SetTextF("%lld M", static_cast<long long>(left));
        // Once short, a pet stays refused for as long as the dialog is open.
        if (left < 0) m_bCanAfford = false;
    }
}

void CShopDlg::UpdateBalance(const std::optional<BalancePreview>& preview) {
    if (preview) UpdateBalance(preview->currency, preview->price);
}

void CShopDlg::HearBuyReplies() {
    OnMessage(this, &CShopDlg::OnBuyReply);
    OnMessage(this, &CShopDlg::OnBillReply);
}

// Gathered afresh on each call, so a price follows the current values of the mall and the player.
// Without a player the level is 0.
PriceTerms CShopDlg::Terms() const {
    const CPlayerInfo* own = OwnPlayer();
    return {.card = m_mall.fDiscount,
            .petDiscount = m_mall.bPetDiscount,
            .levelDiscount = m_mall.levelDiscount,
            .level = own ? LevelOfExp(own->m_nExp) : 0,
            .topTab = m_topTab,
            .gift = m_setup.gift};
}

bool CShopDlg::SendRequest(const CMsg& request) {
    return m_spend.Send(request);
}

bool CShopDlg::ReplyArrived() {
    return m_spend.TakeAnswer();
}

void CShopDlg::EnablePayer(bool enabled) {
    EnableCtrl(m_setup.friends.target, enabled);
    EnableCtrl(m_setup.friends.button, enabled);
}

void CShopDlg::OnPriceBtn() {
    ShowCtrl("price_list", !Find("price_list").IsVisible());
    HideCtrl("payment_list");
    m_friends.CloseList();
    Find<CCtlButton>("payment").SetChecked(false);
    // OnPayBtn locks the payer while its list is open; with that list now folded, a paying friend
    // can be named again.
    if (m_payMode == 1) EnablePayer(true);
}

void CShopDlg::OnPayBtn() {
    // Read once, before the list is toggled: the list, the button's check and the payer all follow
    // this value.
    const bool unfold = !Find("payment_list").IsVisible();
    ShowCtrl("payment_list", unfold);
    Find<CCtlButton>("payment").SetChecked(unfold);
    HideCtrl("price_list");
    m_friends.CloseList();
    // While the choice is open nobody can be named; a friend who pays can be once it is folded.
    EnablePayer(!unfold && m_payMode == 1);
}

void CShopDlg::OnFriendBtn() {
    HideCtrl("price_list");
    HideCtrl("payment_list");
}
