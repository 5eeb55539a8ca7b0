#include "state/shop/ShopTryOn.h"

#include "state/shop/StateShop.h"

void CShopTryOn::Bind() {}

void CShopTryOn::OnUndoTryOn() {}

void CShopTryOn::SetPetSpecies(const CPetInfo& /*pet*/) {}

void CShopTryOn::OnBoutiqueSlot(int /*slot*/) {}
