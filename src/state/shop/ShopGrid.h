#pragma once

#include <memory>
#include <vector>

#include "data/shop/ShopLists.h"
#include "state/shop/ShopBoutique.h"
#include "state/shop/ShopPart.h"
#include "state/shop/ShopSlot.h"

class CMeshRes;
class CPlayerInfo;

/// The grids of the mall: eight item slots (which also show packages), three recommended ones, two suits and the four
/// boutique slots. The records of a list are filled in a round at a time, and the models of each are loaded ahead, to
/// be kept until the category changes.
class CShopGrid final : public CShopPart {
public:
    /// Rounds of filling after a list change: the eight records shown and the first of the next page.
    static constexpr int kFillRounds = 9;

    explicit CShopGrid(CStateShop& shop) : CShopPart(shop) {}

    void Bind() override;
    void Update() override;

    CShopSlotSet& Slots(ShopGridKind grid);
    CShopBoutique& Boutique() { return m_boutique; }

    /// Empties the slots and puts the mannequins of the category back; shows the window of the category's grid.
    void ClearGrid();
    void ClearRecommended();
    /// One round: loads the models of the next record ahead and fills the slots of the page at `position` whose
    /// models are loaded.
    void FillGrid(int position);
    void FillSuitOrPackGrid(int position);
    /// Fills a grid's slots from `list`, from `position` on, with what has been loaded.
    void FillSlots(CShopSlotSet& grid, const ItemList& list, int position);
    void FillBoutique() const { m_boutique.FillBoutique(); }
    /// Forgets the models loaded for the grid, at a change of category and when the mall leaves.
    void ReleaseGridResources();
    /// Loads the models of a record (a suit's with its parts) ahead, once for each code.
    void Preload(const CItemInfo& record);

    void ShowKindPrice(const CItemInfo& record, int list, CShopSlot& slot) const;
    void AnimateSlots();
    void StepSlotZoom(CShopSlotSet& grid) const;

    void OnSlotHover(int slot, bool leave) { HoverSlot(m_normal, slot, leave); }
    void OnRecommendedSlotHover(int slot, bool leave) { HoverSlot(m_recommended, slot, leave); }
    void OnSuitSlotHover(int slot, bool leave) { HoverSlot(m_suits, slot, leave); }

private:
    void HoverSlot(CShopSlotSet& grid, int slot, bool leave);
    void StopTurning(CShopSlotSet& grid) const;
    bool IsLoaded(int32_t code) const;
    void LoadModel(int32_t code, std::string_view packName);
    void ShowItem(CShopSlot& slot, const CItemInfo& record);
    void ShowPackage(CShopSlot& slot, const CItemInfo& record);
    void ShowSuit(CShopSlot& slot, const CItemInfo& suit);
    void ShowTexts(CShopSlot& slot, const CItemInfo& record) const;
    void EnableCartButtons(const CShopSlotSet& grid) const;
    void ClearSlot(CShopSlot& slot) const;
    bool IsPackageList() const;
    bool IsSuitList() const;

    CShopSlotSet m_normal, m_recommended, m_suits;
    CShopBoutique m_boutique;
    std::vector<int32_t> m_loadedCodes;
    std::vector<std::shared_ptr<CMeshRes>> m_gridResources;
    uint32_t m_zoomStamp = 0;
};

/// The suit's parts in the slots that they fill, in order; a part whose kind fills no slot is left out.
std::vector<std::pair<size_t, int32_t>> SuitPartSlots(const CItemInfo& suit);
