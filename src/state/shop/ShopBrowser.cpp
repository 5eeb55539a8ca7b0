#include "state/shop/ShopBrowser.h"

#include <algorithm>

#include "state/shop/StateShop.h"

CShopBrowser::CShopBrowser(CStateShop& shop) : CShopPart(shop) {}

void CShopBrowser::Bind() {}

void CShopBrowser::ResetCategoryTabs() {}

void CShopBrowser::SetGridMode(bool /*normal*/) {}

const CItemInfo* CShopBrowser::SlotRecord(int slot, bool /*recommended*/) const {
    if (m_current.empty()) return nullptr;
    return m_current[static_cast<size_t>(std::clamp(slot, 0, static_cast<int>(m_current.size()) - 1))];
}

const CItemInfo* CShopBrowser::SuitSlotRecord(int /*slot*/) const {
    return nullptr;
}

bool CShopBrowser::IsSearching() const {
    return false;
}
