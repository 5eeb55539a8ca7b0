#pragma once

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
    /// The try-on that follows the selection of a boutique slot.
    void OnBoutiqueSlot(int slot);
};
