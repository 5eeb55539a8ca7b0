/*
 * Turns a GiftSetup into the shop dialog's own setup, fills the gift window and sends one gift
 * with its letter. OK leads to SendGift, by way of a question while the mall still has a new
 * player's discount, and SendGift checks the boxes before anything goes out. The sale price kept
 * by the constructor decides which of the two requests is sent. Both kinds of answer end in
 * OnGiftAnswered, which closes the window only when the gift was accepted.
 */
#include "dialog/shop/ShopGiftDlg.h"

#include "2DControl/controls/CtlEdit.h"
#include "2DControl/controls/CtlLabel.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/shop/BuyChecks.h"
#include "net/msg/Player.h"
#include "net/msg/ShopGifts.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

constexpr uint32_t kFriendColor = 0xFF7B0B42;

// A value without a case of its own ends up as Item, so a new kind of gift needs its case here.
ShopGoods ShopGoodsOf(GiftGoods goods) {
    switch (goods) {
    case GiftGoods::Pet: return ShopGoods::Pet;
    case GiftGoods::Bundle: return ShopGoods::Bundle;
    case GiftGoods::Item: break;
    }
    return ShopGoods::Item;
}

ShopDlgSetup ShopSetupOf(const GiftSetup& gift) {
    return {.layout = gift.layout,
            .goods = ShopGoodsOf(gift.goods),
            .gift = true,
            .friends = {"FriendList", gift.friendFrame, "Friend_List", "PlayerName", kFriendColor}};
}

}  // namespace

// A bundle drops any sale price, so its gift goes out as an ordinary GiftReq. No value means no
// sale, while 0 is a sale that gives the product away.
CShopGiftDlgBase::CShopGiftDlgBase(CShopContext& mall, const GiftSetup& setup, const CItemInfo& goods,
                                   std::optional<int32_t> salePrice)
    : CShopOfferDlg(mall, ShopSetupOf(setup), goods),
      m_goods(setup.goods),
      m_salePrice(setup.goods == GiftGoods::Bundle ? std::nullopt : salePrice) {}

void CShopGiftDlgBase::Load() {
    BindCommonControls();
    Friends().Bind();
    ShowCtrl("FriendList");
    OnClick("FriendList", [this] { HideCtrl("price_list"); });
    for (const char* edit : {"PlayerName", "Title", "Content"}) EnableCtrl(edit);
    Find<CCtlEdit>("Content").Call(&CCtlEdit::SetSingleLine, false);
    OnClick("price", [this] { OnPriceClick(); });
    OnClick("ok", [this] { OnOk(); });
    Find<CCtlLabel>("ItemName").SetText(Goods().name);
    if (m_goods == GiftGoods::Pet) Find<CCtlLabel>("function").SetText(PetAbilityText(Goods().code));
    if (IsBundle()) LoadMembers();
    const bool item = m_goods == GiftGoods::Item;
    LoadOptions(OfferOptionSet(Mall().priceKind, Mall().category, item, m_goods != GiftGoods::Pet));
    if (!IsBundle()) LoadPreview();
    // Comes after LoadOptions, so that the sale's price text and balance are what the labels end
    // up showing.
    if (m_salePrice) LoadSalePrice();

    OnMessage<GiftAck>([this](const GiftAck& ack) { OnGiftAnswered(ack.result, ack.fameGained, false); });
    if (!IsBundle()) {
        OnMessage<SaleGiftAck>([this](const SaleGiftAck& ack) { OnGiftAnswered(ack.result, ack.fameGained, true); });
    }
}

std::optional<OptionPrice> CShopGiftDlgBase::PriceOf(OptionSet set, int option) const {
    return PriceGiftOption(m_goods, Goods(), set, option, Terms(), Mall().discountCard);
}

// The sale has one price, so the price button is disabled. With 30 M coins and a price of 50 the
// label reads "-20 M"; without player data the balance counts as 0. The 64-bit subtraction cannot
// overflow.
void CShopGiftDlgBase::LoadSalePrice() {
    DisableCtrl("price");
    Find<CCtlLabel>("CurPrice").SetText(FormatSalePriceText(Goods(), *m_salePrice));
    const CPlayerInfo* own = OwnPlayer();
    const int64_t left = int64_t{own ? own->m_nMCoin : 0} - *m_salePrice;
    Find<CCtlLabel>("M_count").SetTextF("%lld M", static_cast<long long>(left));
}

void CShopGiftDlgBase::OnPriceClick() {
    ShowCtrl("price_list", !Find("price_list").IsVisible());
    Friends().CloseList();
}

// The early check spares the player a question about a gift that would be refused anyway. SendGift
// reads the boxes again and makes its own check, since the answer comes later.
void CShopGiftDlgBase::OnOk() {
    if (IsAwaitingReply()) return;
    if (Mall().levelDiscount == 0) return SendGift();
    const std::string recipient = Find<CCtlEdit>("PlayerName").GetText();
    if (const auto refusal = CheckBeforeDiscountQuestion(m_goods, recipient, Find<CCtlEdit>("Content").GetText()))
        return Notice(refusal->text);
    Ask(kDiscountQuestion, [this] { SendGift(); });
}

void CShopGiftDlgBase::SendGift() {
    std::string recipient = Find<CCtlEdit>("PlayerName").GetText(), title = Find<CCtlEdit>("Title").GetText(),
                message = Find<CCtlEdit>("Content").GetText();
    const bool sale = m_salePrice.has_value();
    if (const auto refusal = CheckGift(m_goods, m_productCode, sale, recipient, message)) {
        Notice(refusal->text);
        if (refusal->closes) Close();
        return;
    }
    // The sale's product is named by its row id, an ordinary gift by m_productCode.
    if (sale) SendRequest(SaleGiftReq{std::move(recipient), std::move(title), std::move(message), Goods().rowId});
    else SendRequest(GiftReq{std::move(recipient), std::move(title), std::move(message), m_productCode});
}

// A refused gift keeps the dialog open, and the mall behind it stays out of reach, so that the player may put the
// letter right.
void CShopGiftDlgBase::OnGiftAnswered(int32_t result, int32_t fame, bool sale) {
    // Must come first: a late or repeated answer would otherwise show a second notice and close
    // the window.
    if (!ReplyArrived()) return;
    if (result != 0) return Notice(GiftRefusalText(result, sale, Mall().saleLimit));
    Notice(GiftSuccessText(fame));
    Send(BalancesReq{});
    Close();
}
