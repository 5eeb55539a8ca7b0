#include "state/shop/ShopStarView.h"

#include "state/shop/StateShop.h"

void CShopStarView::Bind() {}

void CShopStarView::EnterStarShop() {}

void CShopStarView::HideStarGrid() {}
