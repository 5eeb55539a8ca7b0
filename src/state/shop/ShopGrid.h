#pragma once

#include "state/shop/ShopPart.h"

struct CItemInfo;

/// The grids of the mall: eight item slots, three recommended ones, two suits and the four boutique slots.
class CShopGrid final : public CShopPart {
public:
    explicit CShopGrid(CStateShop& shop) : CShopPart(shop) {}

    void Bind() override;
    void Update() override;
    /// Empties the slots and releases their previews.
    void ClearGrid();
    /// Fills the next slots of the page that starts at `position`.
    void FillGrid(int position);
    void ClearRecommended();
    /// The boutique's selected slot as a suit that holds its code, else as an item; both null when neither is found.
    void FindBoutiqueItem(const CItemInfo*& item, const CItemInfo*& suit) const;
};
