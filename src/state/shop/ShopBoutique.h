#pragma once

#include <array>
#include <functional>
#include <vector>

#include "2DControl/controls/CtlButton.h"

class CUiScope;
struct CItemInfo;

/// The boutique window "Elaboratewin": four slots, each one fixed item with four layers of pictures (normal, bright,
/// selected and selected under the pointer), and the buttons that buy or give the selected slot's suit or item.
class CShopBoutique {
public:
    static constexpr int kSlots = 4;
    static constexpr int kLayers = 4;
    enum Layer { kNormal, kBright, kSelected, kSelectedMovein };

    /// What the boutique's slot sells: a suit that holds its item, or the item itself; both null when neither is in
    /// the catalogue.
    struct Offer {
        const CItemInfo* suit = nullptr;
        const CItemInfo* item = nullptr;
    };

    /// Finds the slots and their pictures; `onSelected` is the try-on that follows the selection of a slot.
    void Bind(CUiScope& scope, std::function<void(int)> onSelected);

    /// Offers the four slots and their buttons.
    void FillBoutique() const;
    /// Takes the slots and the buttons away again.
    void Disable() const;
    Offer FindBoutiqueItem() const;
    void ShowBoutiqueLayer(int layer, bool visible, int slot) const;
    void HideBoutiqueLayers() const;
    void OnBoutiqueHover(int slot, bool leave) const;
    /// The selection half of a click on a slot.
    void OnBoutiqueSlot(int slot);
    int SelectedSlot() const { return m_boutiqueSlot; }

    /// The item code of each slot.
    static int32_t CodeOf(int slot);

private:
    using Pictures = std::vector<CtlHandle<>>;

    std::array<CtlHandle<Ctl2D::CCtlButton>, kSlots> m_buttons;
    std::array<std::array<Pictures, kLayers>, kSlots> m_layers;
    CtlHandle<Ctl2D::CCtlButton> m_buy, m_gift;
    int m_boutiqueSlot = 0;
};

/// Of a boutique offer: the first suit of `suits` that has `code` among its parts, else the first record of `items`
/// with that code.
CShopBoutique::Offer FindBoutiqueOffer(int32_t code, const std::vector<const CItemInfo*>& suits,
                                       const std::vector<const CItemInfo*>& items);
