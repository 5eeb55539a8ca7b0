#pragma once

#include <array>

#include "2DControl/dialog/DlgBase.h"
#include "data/item/Materials.h"
#include "data/item/RefineRecipes.h"
#include "net/msg/Refine.h"
#include "system/effect/EffectHandle.h"
#include "system/render/PictureRecord.h"

struct BuyAck;

/// Alchemy: the recipes and what each needs, the player's materials on four tabs (the last is the handbook, where
/// stones are bought), and the window in which stones, a protection stone and a multiple of the materials are chosen
/// for an attempt. The server decides it; what is made comes by mail.
class CRefineDlg final : public CDlgBase {
public:
    CRefineDlg();
    ~CRefineDlg() override;

    static constexpr int kRows = 6;
    static constexpr int kStockLines = 10;
    static constexpr int kBookRows = 3;
    static constexpr int kSlots = 5;

private:
    enum Tab { kFood, kParts, kSpecial, kHandbook, kTabCount };

    struct RecipeState {
        bool hasSome = false;  ///< Some of a material has been owned; it stays set.
        bool complete = false;
    };

    // The recipes and the stock (RefineDlg.cpp).
    void Load() override;
    void OnRefineData(const RefineDataAck& ack);
    void OnRefineResult(const RefineAck& ack);
    void OnListScroll(int position);
    void OnRowClick(int row);
    void OnTabClick(int tab);
    void OnTabScroll(int position);

    uint8_t& Stock(uint8_t kind) { return m_stock[kind]; }
    bool IsMale() const;
    int RecipeAt(int row) const { return m_nListTop + row; }
    void UpdateRecipeFlags(int recipe);
    void UpdateAllRecipeFlags();
    bool HasMaterialsFor(int recipe, int multiple) const;
    void RenderRow(int row, bool withTips);
    void ShowPreview(int recipe);
    void ShowRecipeMaterials(int recipe, bool greyShortfalls);
    void ClearStockLines();
    void WriteStockLines(Tab tab, int first);
    void ShowProgress(uint8_t progress);
    /// After an answer to an attempt.
    void EnableWindows();
    /// Checks box `chosen` (from 0; -1 for none) of the boxes named `prefix` and 1 to `count`.
    void CheckOne(std::string_view prefix, int count, int chosen) const;

    // The synthesis window (RefineSynthesis.cpp).
    void BindSynthesis();
    void OnOpenSynthesis();
    void OnSlotArrow(int slot, bool right);
    void OnProtectionArrow(bool right);
    void OnMultipleClick(int multiple);
    void OnSynthesizeClick();
    void OnSynthesizeConfirm();
    void OnCastEnd();
    void OnSendEnd();
    void OnCloseSynthesis();
    void ShowSlot(int slot);
    void ShowProtection();
    void WriteAttemptMaterials();
    void RecountStones();
    void ShowPercent(bool opening);
    void StopEffects();
    int SelectedRecipe() const { return m_nSelectedRow < 0 ? -1 : RecipeAt(m_nSelectedRow); }

    // The handbook (RefineHandbook.cpp).
    void BindHandbook();
    void ShowHandbookRows(bool visible);
    void WriteHandbookRows();
    void OnBuyClick(int row);
    void OnBuyResult(const BuyAck& ack);

    std::array<uint8_t, kMaterialKindCount> m_stock{};
    std::array<std::vector<uint8_t>, kTabCount> m_tabKinds;
    std::array<RecipeState, kRefineRecipeCount> m_recipes{};
    bool m_bHasData = false;
    uint8_t m_byProgress = 0;
    int m_nListTop = 0;
    int m_nTabTop = 0;
    Tab m_tab = kFood;
    int m_nSelectedRow = -1;
    int m_nBuyRow = 0;

    PictureFrames m_emptyFrames, m_levelFrames, m_stoneTypeFrames;
    std::array<PictureFrames, 3> m_slotFrames;

    std::array<AlchemyStone, kSlots> m_slots{};
    std::array<uint8_t, kAlchemyStoneLevels> m_stonesUsed{};
    uint8_t m_byExtraMultiple = 0;
    RefineProtection m_protection = RefineProtection::None;
    int m_nSuccessPercent = 0;
    /// The recipe of the attempt whose effects are playing, which a new stock does not change.
    int m_nAttemptRecipe = -1;
    CEffectHandle m_castEffect, m_sendEffect;
};
