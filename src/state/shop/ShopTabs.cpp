#include "state/shop/ShopTabs.h"

#include "state/shop/StateShop.h"

void CShopTabs::Bind() {}

void CShopTabs::ApplyTopTab() {}

void CShopTabs::RefreshList() {}

bool CShopTabs::IsSaleTabSelected() const {
    return false;
}
