#include "state/shop/ShopTryOn.h"

#include "state/shop/StateShop.h"

void CShopTryOn::Bind() {}

void CShopTryOn::OnUndoTryOn() {}

void CShopTryOn::SetPetSpecies(const CPetInfo& /*pet*/) {}

int32_t CShopTryOn::PetSpecies() const {
    return -1;
}

const CPetInfo* CShopTryOn::CurrentPet() const {
    return nullptr;
}

int32_t CShopTryOn::TriedCode(int32_t /*gender*/, int /*part*/) const {
    return 0;
}

void CShopTryOn::OnBoutiqueSlot(int /*slot*/) {}
