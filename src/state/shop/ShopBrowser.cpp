#include "state/shop/ShopBrowser.h"

#include "state/shop/StateShop.h"

CShopBrowser::CShopBrowser(CStateShop& shop) : CShopPart(shop) {}

void CShopBrowser::Bind() {}

void CShopBrowser::ResetCategoryTabs() {}

void CShopBrowser::SetGridMode(bool /*normal*/) {}

bool CShopBrowser::IsNormalGrid() const {
    return true;
}

int32_t CShopBrowser::LoadIndex() const {
    return 0;
}

void CShopBrowser::SetLoadIndex(int32_t /*index*/) {}

CtlHandle<Ctl2D::CCtlScrollBar> CShopBrowser::ScrollBar() const {
    return {};
}

int CShopBrowser::ScrollPosition() const {
    return 0;
}

bool CShopBrowser::IsSearchMode() const {
    return false;
}

bool CShopBrowser::IsPetListShown() const {
    return false;
}

bool CShopBrowser::IsWaitingCatalogue() const {
    return false;
}
