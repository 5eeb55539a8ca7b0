#pragma once

#include <span>
#include <vector>

#include "dialog/common/NowPlayingCaption.h"
#include "state/common/PlaceMenus.h"
#include "state/shop/ShopPart.h"
#include "system/Screens.h"

struct CItemInfo;

/// Puts the item into the cart, the oldest leaving once it holds `CShopNavigation::kCartSize`; false, and nothing
/// put, for an item that the player owns for ever.
bool AddToCart(std::vector<const CItemInfo*>& cart, const CItemInfo& item, std::span<const int32_t> permanentCodes);

/// The purchase, gift and cart buttons, the menus that lead to other places, the music title and the way out.
class CShopNavigation final : public CShopPart {
public:
    /// The cart keeps this many items; the oldest leaves for a new one.
    static constexpr size_t kCartSize = 100;

    explicit CShopNavigation(CStateShop& shop) : CShopPart(shop) {}

    void Bind() override;
    void Start() override;

    // The buttons of a slot, with the record that the slot shows (null for an empty slot). The item grid's slots
    // show packages too, which the suits' buttons take.
    void OnSlotBuy(const CItemInfo* record, bool recommended);
    void OnSlotGift(const CItemInfo* record);
    void OnSlotAddToCart(const CItemInfo* record);
    void OnSuitBuy(const CItemInfo* suit);
    void OnSuitGift(const CItemInfo* suit);
    void OnSuitAddToCart(const CItemInfo* suit);
    void OnBoutiqueBuy();
    void OnBoutiqueGift();
    void OnCartButton();
    void OnBuyAll();

    // The ways out.
    void OnTopUp();
    void OnVenueMenuEntry(int entry);
    void GoToHouse();
    void GoToFamilyCentre();
    void GoToHallWithBag();
    void GoToWebPage();
    void OnInfoMenuItem(int entry);
    void OpenExchangeAward();

private:
    /// The cart takes what the preview's gender may wear, in coins.
    bool TakesCart() const;
    /// The grid pages through packages rather than items.
    bool ShowsPackages() const;
    /// Greys the cart button of every slot whose record is in the cart already.
    void DisableCartButtons();
    /// Through the community hall, which takes the trip `code` and passes the player on to `next`.
    void LeaveThroughHall(StateId next, int32_t code);
    void OpenVenueMenu();
    void OpenInfoMenu();
    void OnMatchQuery();

    CPlaceMenus m_menus{*this};
    CNowPlayingCaption m_tuneName{*this};
};
