/*
 * Fills the bundle and on-sale purchase dialogs on top of the shared offer code. Each Load binds
 * the controls and the payer, then lists the options, which calls back into the class's own
 * PriceOf with its own price rule. "ok" sends the product chosen last.
 */
#include "dialog/shop/ShopPackDlg.h"

#include "2DControl/controls/CtlLabel.h"

using namespace Ctl2D;

namespace {

constexpr uint32_t kFriendColor = 0xFF7B0B42;

}  // namespace

CShopPackDlg::CShopPackDlg(CShopContext& mall, const CItemInfo& bundle)
    : CShopOfferDlg(mall,
                    {.layout = "ShopDlg\\ShopPackDlg.xml",
                     .goods = ShopGoods::Bundle,
                     .friends = {"FriendList", "Friend_List_Map", "Friend_List", "PaiderName", kFriendColor}},
                    bundle) {}

void CShopPackDlg::Load() {
    BindCommonControls();
    LoadPayer();
    OnClick("ok", [this] { OnOk(); });
    Find<CCtlLabel>("ItemName").SetText(Goods().name);
    LoadMembers();
    // The last argument is true here and false in the on-sale dialog, the one difference between
    // the two calls.
    LoadOptions(OfferOptionSet(Mall().priceKind, Mall().category, false, true));
    HearBuyReplies();
}

std::optional<OptionPrice> CShopPackDlg::PriceOf(OptionSet set, int option) const {
    return PriceBundleOption(Goods(), set, option, Terms());
}

void CShopPackDlg::OnOk() {
    SendPurchase(0);
}

CShopOnsaleDlg::CShopOnsaleDlg(CShopContext& mall, const CItemInfo& item, bool fromRecommend)
    : CShopOfferDlg(mall, {.layout = "ShopDlg\\ShopOnsaleDlg.xml"}, item), m_bFromRecommend(fromRecommend) {}

void CShopOnsaleDlg::Load() {
    BindCommonControls();
    LoadPayer();
    OnClick("ok", [this] { OnOk(); });
    const OptionSet set = OfferOptionSet(Mall().priceKind, Mall().category, false, false);
    LoadOptions(set);
    // Has to follow LoadPayer, which shows "payment" again for an item in M coins.
    if (set == OptionSet::Own) HideCtrl("payment");
    LoadPreview();
    HearBuyReplies();
}

std::optional<OptionPrice> CShopOnsaleDlg::PriceOf(OptionSet set, int option) const {
    return PriceOnsaleOption(Goods(), set, option, Terms());
}

void CShopOnsaleDlg::ShowChosen(OptionSet set, int option, const OptionPrice& priced) {
    // The base keeps the product code and factor and shows the current price; the original price
    // is added beside it.
    CShopOfferDlg::ShowChosen(set, option, priced);
    // -1 stands for the item's own price, which has no option number.
    Find<CCtlLabel>("NormalPrice").SetText(Goods().FormatOriginalPriceText(set == OptionSet::Own ? -1 : option));
}

void CShopOnsaleDlg::OnOk() {
    SendPurchase(m_bFromRecommend ? 1 : 0);
}
