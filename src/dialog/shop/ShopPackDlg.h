#pragma once

#include "dialog/shop/ShopOfferDlg.h"

/// Buys a suit or a package, shown by its members, for oneself or billed to a friend.
class CShopPackDlg final : public CShopOfferDlg {
public:
    CShopPackDlg(CShopContext& mall, const CItemInfo& bundle);

private:
    void Load() override;
    std::optional<OptionPrice> PriceOf(OptionSet set, int option) const override;
    void OnOk();
};

/// Buys an item on sale, its original price beside the one it sells for now.
class CShopOnsaleDlg final : public CShopOfferDlg {
public:
    CShopOnsaleDlg(CShopContext& mall, const CItemInfo& item, bool fromRecommend);

private:
    void Load() override;
    std::optional<OptionPrice> PriceOf(OptionSet set, int option) const override;
    void ShowChosen(OptionSet set, int option, const OptionPrice& priced) override;
    void OnOk();

    bool m_bFromRecommend;
};
