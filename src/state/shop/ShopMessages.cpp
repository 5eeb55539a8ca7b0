#include "state/shop/ShopMessages.h"

#include "state/shop/StateShop.h"

void CShopMessages::Bind() {}

void CShopMessages::Start() {}
