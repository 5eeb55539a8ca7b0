#pragma once

#include "dialog/shop/GiftRules.h"
#include "dialog/shop/ShopOfferDlg.h"

struct GiftAck;
struct SaleGiftAck;

/// What tells the three gift dialogs apart.
struct GiftSetup {
    GiftGoods goods = GiftGoods::Item;
    std::string layout;
    /// The friend picker's frame.
    std::string_view friendFrame = "Map1";
};

/// Buys an item, a pet or a bundle for another player, who receives it with a letter: a recipient picked from the
/// friends or typed, a title and a message. A gift is always paid by the player, and a new player's discount never
/// lowers it. A flash-sale gift (`salePrice` M coins, perhaps none) is asked for as the sale's own.
class CShopGiftDlgBase : public CShopOfferDlg {
protected:
    CShopGiftDlgBase(CShopContext& mall, const GiftSetup& setup, const CItemInfo& goods,
                     std::optional<int32_t> salePrice = std::nullopt);

private:
    void Load() override;
    std::optional<OptionPrice> PriceOf(OptionSet set, int option) const override;
    void LoadSalePrice();
    void OnPriceClick();
    /// The new player's discount is asked about first: it cannot pay for a gift.
    void OnOk();
    void SendGift();
    void OnGiftAnswered(int32_t result, int32_t fame, bool sale);

    GiftGoods m_goods;
    /// The flash sale's price, for the sale's own product (which may be free).
    std::optional<int32_t> m_salePrice;
};

class CShopGiftDlg final : public CShopGiftDlgBase {
public:
    CShopGiftDlg(CShopContext& mall, const CItemInfo& item, std::optional<int32_t> salePrice = std::nullopt)
        : CShopGiftDlgBase(mall, {.layout = "ShopDlg\\ShopGiftDlg.xml"}, item, salePrice) {}
};

/// Shows what the pet is good for.
class CShopPetGiftDlg final : public CShopGiftDlgBase {
public:
    CShopPetGiftDlg(CShopContext& mall, const CItemInfo& pet, std::optional<int32_t> salePrice = std::nullopt)
        : CShopGiftDlgBase(mall, {.goods = GiftGoods::Pet, .layout = "ShopDlg\\ShopPetGift.xml"}, pet, salePrice) {}
};

/// Shows the bundle by its members, as the bundle's purchase does.
class CShopPackGiftDlg final : public CShopGiftDlgBase {
public:
    CShopPackGiftDlg(CShopContext& mall, const CItemInfo& bundle)
        : CShopGiftDlgBase(
              mall,
              {.goods = GiftGoods::Bundle, .layout = "ShopDlg\\ShopPackGiftDlg.xml", .friendFrame = "ShopPackDlgMap"},
              bundle) {}
};
