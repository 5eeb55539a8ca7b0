#include "state/shop/ShopFlashSale.h"

#include "state/shop/StateShop.h"

void CShopFlashSale::Bind() {}

void CShopFlashSale::Update() {}
