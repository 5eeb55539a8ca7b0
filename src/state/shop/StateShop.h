#pragma once

#include <memory>
#include <span>

#include "dialog/shop/ShopContext.h"
#include "state/common/Screen.h"
#include "state/shop/ShopBrowser.h"
#include "state/shop/ShopFlashSale.h"
#include "state/shop/ShopGrid.h"
#include "state/shop/ShopInvitations.h"
#include "state/shop/ShopMessages.h"
#include "state/shop/ShopNavigation.h"
#include "state/shop/ShopPreview.h"
#include "state/shop/ShopPurchases.h"
#include "state/shop/ShopStarView.h"
#include "state/shop/ShopTabs.h"
#include "state/shop/ShopTryOn.h"

/// The item mall: the catalogue by tab, category, sub-type and price kind, tried on a preview avatar and pet, and
/// bought, given or billed through the purchase dialogs. One screen for two state ids.
///
/// The screen is a set of parts; each binds its own controls and hears its own messages, and reaches the others
/// through the accessors below. What the purchase dialogs read of the mall is its context.
class CHierarchyRes;

class CStateShop final : public CScreen {
public:
    CStateShop();
    ~CStateShop() override;

    CShopContext& Context() { return m_context; }
    CShopTabs& Tabs() { return m_tabs; }
    CShopBrowser& Browser() { return m_browser; }
    CShopGrid& Grid() { return m_grid; }
    CShopTryOn& TryOn() { return m_tryOn; }
    CShopPreview& Preview() { return m_preview; }
    CShopFlashSale& FlashSale() { return m_flashSale; }
    CShopStarView& StarView() { return m_starView; }
    CShopNavigation& Navigation() { return m_navigation; }
    CShopMessages& Messages() { return m_messages; }
    CShopPurchases& Purchases() { return m_purchases; }

    /// Back to the hall's shop place.
    void GoBack();

    /// 0 female, 1 male, as the gender buttons.
    static int32_t PlayerGender();
    bool ShowsPlayerGender() const { return m_context.gender == PlayerGender(); }
    /// The preview skeletons of the grid's slots, released and loaded again for a new list.
    void ReloadSlotSkeletons();

private:
    void PreLoad() override;
    void Load2DInterface() override;
    void Initialize() override;
    void MainStep() override;
    void Leave() override;
    void OnEscape() override { GoBack(); }
    std::array<CShopPart*, 11> Parts();
    void LoadSkeletons(std::span<const size_t> which);
    void ShowMoney();

    CShopContext m_context;
    /// The preview skeletons, women's and men's of each pair; the third pair is the men's for both.
    std::array<std::shared_ptr<CHierarchyRes>, 6> m_shopSkeletons;
    uint32_t m_frameTime = 0, m_initTime = 0;
    uint32_t m_fillStamp = 0;

    // Declared in the order of the screen's step: their frames run in this order, and they bind in it.
    CShopFlashSale m_flashSale{*this};
    CShopPreview m_preview{*this};
    CShopMessages m_messages{*this};
    CShopInvitations m_invitations{*this};
    CShopTabs m_tabs{*this};
    CShopBrowser m_browser{*this};
    CShopTryOn m_tryOn{*this};
    CShopStarView m_starView{*this};
    CShopGrid m_grid{*this};
    CShopNavigation m_navigation{*this};
    CShopPurchases m_purchases{*this};
};
