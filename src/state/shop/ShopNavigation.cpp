#include "state/shop/ShopNavigation.h"

#include "state/shop/StateShop.h"

void CShopNavigation::Bind() {
    OnClick("shopexit", [this] { m_shop.GoBack(); }).SetTipText("返回");
}

void CShopNavigation::Start() {}

void CShopNavigation::Update() {}
