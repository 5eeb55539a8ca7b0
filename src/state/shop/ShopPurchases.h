#pragma once

#include <array>
#include <optional>

#include "dialog/shop/ShopContext.h"
#include "state/shop/ShopPart.h"

/// Opens the mall's purchase and gift dialogs, one at a time, with what each takes; the buttons of the grids, the
/// boutique, the flash sale, the cart and the whole outfit all come here.
class CShopPurchases final : public CShopPart {
public:
    explicit CShopPurchases(CStateShop& shop) : CShopPart(shop) {}

    /// A purchase for oneself; a pet asks for its name. The flash sale's buttons give its price, which may be 0: the
    /// product is then the sale's all the same.
    void OpenBuy(const CItemInfo& item, bool fromRecommend, std::optional<int32_t> salePrice = std::nullopt);
    void OpenOnsale(const CItemInfo& item, bool fromRecommend);
    /// A suit or a package.
    void OpenPack(const CItemInfo& suit, int32_t topTab);
    void OpenGift(const CItemInfo& item, std::optional<int32_t> salePrice = std::nullopt);
    void OpenPetGift(const CItemInfo& item, std::optional<int32_t> salePrice = std::nullopt);
    void OpenPackGift(const CItemInfo& suit);
    /// What is tried on: a suit, or the items of the twenty parts (null for an empty part).
    void OpenBuyAll(const CItemInfo* suit, const std::array<const CItemInfo*, CShopContext::kParts>& items);
    void OpenCart();
    /// A purchase or gift dialog is open.
    bool IsOpen() const;

private:
    /// Unless a purchase or gift dialog is open already; each takes the mall's context first.
    template <class Dialog, class... Args>
    void OpenOne(Args&&... args) {
        if (!IsOpen()) Open<Dialog>(Mall(), std::forward<Args>(args)...);
    }
    CShopContext& Mall() const;
};
