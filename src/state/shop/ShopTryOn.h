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
    /// The species of the pet shown, -1 for none.
    int32_t PetSpecies() const;
    /// The pet shown in the pet preview: the player's, or one tried on; null for none.
    const CPetInfo* CurrentPet() const;
    /// What was last tried on in that part for that gender (0 female, 1 male); 0 for nothing.
    int32_t TriedCode(int32_t gender, int part) const;
    /// The try-on that follows the selection of a boutique slot.
    void OnBoutiqueSlot(int slot);
};
