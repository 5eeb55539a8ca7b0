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
    /// The four boutique slots.
    void FillBoutique();
    /// Releases the previews loaded for the grid and forgets which records were preloaded.
    void ReleasePreviews();
};
