#include "state/shop/ShopBrowser.h"

#include "state/shop/StateShop.h"

CShopBrowser::CShopBrowser(CStateShop& shop) : CShopPart(shop) {}

void CShopBrowser::Bind() {}

void CShopBrowser::ResetCategoryTabs() {}

void CShopBrowser::SetGridMode(bool /*normal*/) {}

bool CShopBrowser::IsSearching() const {
    return false;
}
