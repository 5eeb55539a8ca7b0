#pragma once

#include <array>

#include "dialog/shop/ShopContext.h"
#include "state/shop/ShopPart.h"

struct CPetInfo;

/// What the preview avatar and the pet try on, and the lists of what was tried recently.
class CShopTryOn final : public CShopPart {
public:
    explicit CShopTryOn(CStateShop& shop) : CShopPart(shop) {}

    void Bind() override;
    /// Dresses the preview again in what the player wears.
    void OnUndoTryOn();
    void SetPetSpecies(const CPetInfo& pet);
    /// What the preview has tried on, by part; null for a part that wears its own.
    const std::array<const CItemInfo*, CShopContext::kParts>& TriedItems() const { return m_triedItems; }

private:
    std::array<const CItemInfo*, CShopContext::kParts> m_triedItems{};
};
