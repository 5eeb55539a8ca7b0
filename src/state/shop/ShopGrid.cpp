#include "state/shop/ShopGrid.h"

#include "state/shop/StateShop.h"

void CShopGrid::Bind() {}

void CShopGrid::Update() {}

void CShopGrid::ClearGrid() {}

void CShopGrid::FillGrid(int /*position*/) {}

void CShopGrid::ClearRecommended() {}

void CShopGrid::FindBoutiqueItem(const CItemInfo*& item, const CItemInfo*& suit) const {
    item = nullptr;
    suit = nullptr;
}
