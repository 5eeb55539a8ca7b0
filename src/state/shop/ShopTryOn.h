#pragma once

#include <array>
#include <optional>

#include "dialog/shop/ShopContext.h"
#include "net/msg/Item.h"
#include "net/msg/PlayerData.h"
#include "state/shop/ShopPart.h"

struct CItemInfo;

namespace Ctl2D {
class CCtlAvtShow;
}

/// The species index of a kind of pet, which the pets' dress table names for what a pet may wear; nothing for a kind
/// that has none.
std::optional<int32_t> PetSpeciesOf(int32_t petCode);
/// The recently-tried item list, less the price kind, that keeps an item of this kind; nothing for kinds not kept.
std::optional<int32_t> RecentListOfKind(int32_t kind);

/// What the preview avatars and the pet try on, and the lists of what was tried recently.
///
/// Each gender's preview remembers what it wears and what was tried on it in this visit; only the player's own gender
/// collects the items that the whole-outfit purchase buys.
class CShopTryOn final : public CShopPart {
public:
    static constexpr int kParts = CShopContext::kParts;
    using Codes = std::array<int32_t, kParts>;

    explicit CShopTryOn(CStateShop& shop);

    void Bind() override;
    void Start() override;

    /// A slot's try-on area: `record` is the slot's record, null for an empty list. The recommended grid passes
    /// `normalGrid` false.
    void OnSlotTryOn(const CItemInfo* record, bool normalGrid = true);
    void OnSuitTryOn(const CItemInfo* suit);
    /// The try-on half of a boutique slot's click: slots 0 and 3 show the woman, 1 and 2 the man.
    void OnBoutiqueTryOn(int slot, const CItemInfo* record);
    /// A product of the flash sale.
    void OnSaleTryOn(const CItemInfo* product, ItemGender gender);
    /// Dresses the preview again in what the player wears, and the pet preview in the player's pet.
    void OnUndoTryOn();
    /// Shows the player's pet in the pet preview; false when the player has none.
    bool ShowPlayerPet();
    /// Shows the preview of gender `g` (0 female, 1 male).
    void SetShownGender(int32_t g);
    void PlacePetPreview(Ctl2D::CCtlAvtShow& view, const CPetInfo& pet);
    void SetPetSpecies(const CPetInfo& pet);

    const Codes& WornCodes(int32_t g) const { return m_wornCodes[Side(g)]; }
    const Codes& TriedCodes(int32_t g) const { return m_triedCodes[Side(g)]; }
    /// What the whole-outfit purchase buys: a record for each part, null for none.
    const std::array<const CItemInfo*, kParts>& TryOnItems() const { return m_tryOnItems; }
    const CItemInfo* TryOnSuit() const { return m_tryOnSuit; }
    /// The pet that the pet preview shows: the player's, or one tried on; null for none.
    const CPetInfo* CurrentPet() const { return m_currentPet; }
    std::optional<int32_t> PetSpecies() const { return m_petSpecies; }
    bool IsDressWorn(int32_t g) const { return m_dressWorn[Side(g)]; }
    bool IsHeadWorn(int32_t g) const { return m_headWorn[Side(g)]; }

private:
    static size_t Side(int32_t g) { return g != 0; }

    int32_t Gender() const;
    bool IsOwnGender() const;
    /// The try-on counts for the whole outfit: the own gender, at a price kind in coins.
    bool CollectsOutfit() const;
    bool InPoints() const;
    Ctl2D::CCtlAvtShow* Preview() const;

    /// The core that slot and sale try-ons share. `petAction` is the motion of a tried pet of the newer kinds, but for
    /// the lucky cat, which has its own.
    void Dress(const CItemInfo& record, int petAction);
    bool TryOnPetItem(int32_t code);
    void TryOnPet(int32_t code, int petAction);
    void DressSuitParts(const CItemInfo& suit, bool withExpression);
    void ForgetOutfitEntry(size_t part);

    // Parts of the shown preview.
    /// The bare body, before a suit.
    void ResetToBaseParts();
    void SetPart(size_t part, int32_t code);
    void EmptyPart(size_t part);
    void PutBack(size_t part);
    /// The expression slot goes over the face: a toned expression empties the face, another one shows it again.
    void PutBackFace(int32_t expressionCode);
    void ApplySkin(bool partTextures);
    /// Shows the pet in the pet preview with its motion.
    void ShowPet(CPetInfo& pet, int petAction);
    void PlayPreviewMotion(int32_t code);

    std::array<Codes, 2> m_wornCodes{}, m_triedCodes{};
    /// The codes that each preview's avatar last showed in its parts; emptying a part keeps them.
    std::array<Codes, 2> m_shownCodes{};
    std::array<const CItemInfo*, kParts> m_tryOnItems{};
    const CItemInfo* m_tryOnSuit = nullptr;
    std::array<bool, kParts> m_suitParts{};
    std::array<bool, 2> m_dressWorn{}, m_headWorn{};
    const CPetInfo* m_currentPet = nullptr;
    CPetInfo m_triedPet;
    std::optional<int32_t> m_petSpecies;
};
