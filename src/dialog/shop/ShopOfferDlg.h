#pragma once

#include "dialog/shop/OfferPrices.h"
#include "dialog/shop/ShopDlg.h"

/// What the bundle, on-sale and gift dialogs add to the shop dialog's base: price options by rules of their own, a
/// bundle's six members, and for a purchase the choice of who pays, the player or a friend who is sent the bill.
class CShopOfferDlg : public CShopDlg {
protected:
    /// `goods` is the item, or the bundle, that the dialog sells or gives.
    CShopOfferDlg(CShopContext& mall, ShopDlgSetup setup, const CItemInfo& goods);

    void OnShow() override;
    void OnHide() override;

    const CItemInfo& Goods() const { return m_goods; }
    bool IsBundle() const { return Setup().goods == ShopGoods::Bundle; }

    /// Lists the options of `set`; the first is chosen, and "price_list" hears the player choose another.
    void LoadOptions(OptionSet set);
    /// Option `option` of the set as the dialog prices it; nothing for an option that the set lacks.
    virtual std::optional<OptionPrice> PriceOf(OptionSet set, int option) const = 0;
    /// The chosen option: its price, its product and the balance after it.
    virtual void ShowChosen(OptionSet set, int option, const OptionPrice& priced);
    void OnPriceChosen(int option);

    /// The drop-downs, and who pays: only what costs M coins can be billed to a friend.
    void LoadPayer();
    /// 5002 when the player pays, else the bill to the friend in the payer's box.
    void SendPurchase(uint8_t fromRecommend);

    /// The counts of a package's members, and a preview of each member of the bundle.
    void LoadMembers();
    /// The item's preview, of the gender shown.
    void LoadPreview();

private:
    CItemInfo m_goods;
    OptionSet m_set = OptionSet::Own;
};
