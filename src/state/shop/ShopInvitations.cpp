#include "state/shop/ShopInvitations.h"

#include "state/shop/StateShop.h"

void CShopInvitations::Bind() {}
