/*
 * Shows four fixed items as slots made of picture layers and finds what the chosen slot sells.
 * Bind must come first, since it fills the handles that the other methods draw with. The selected
 * slot is the state that hovering, clicking and filling share: each repaints from it, and only a
 * click changes it. For a purchase the slot becomes an item code, which is then looked up in the
 * catalogue's suit and item lists.
 */
#include "state/shop/ShopBoutique.h"

#include <algorithm>

#include "2DControl/dialog/UiScope.h"
#include "data/shop/ItemInfoMgr.h"

namespace {

constexpr int32_t kBoutiqueCodes[CShopBoutique::kSlots] = {29024, 29020, 29043, 29040};
// The first number is the slot, the second the picture within the layer: slot 2, layer kBright,
// third picture gives "e2_bright_2". The order must match the enum Layer, whose values index this
// array.
constexpr const char* kLayerNames[CShopBoutique::kLayers] = {"e%d_normal_%d", "e%d_bright_%d", "e%d_selected_%d",
                                                             "e%d_selectedMovein_%d"};
/// The lists in which the boutique's suits and items are sold, in M coins.
constexpr int32_t kSuitKey = 458, kItemKey = 63255;

const std::vector<const CItemInfo*>& ListOrNone(const ItemList* list) {
    // Static, so that the returned reference stays valid after the call. A list that is not there
    // then searches like an empty one.
    static const ItemList s_none;
    return list ? *list : s_none;
}

}  // namespace

int32_t CShopBoutique::CodeOf(int slot) {
    return slot >= 0 && slot < kSlots ? kBoutiqueCodes[slot] : 0;
}

void CShopBoutique::Bind(CUiScope& scope, std::function<void(int)> onSelected) {
    for (int slot = 0; slot < kSlots; ++slot) {
        m_buttons[slot] = scope.Find<Ctl2D::CCtlButton>(Format("Elaborate%d", slot));
        for (int layer = 0; layer < kLayers; ++layer) {
            Pictures& pictures = m_layers[slot][layer];
            // The layout decides how many pictures a layer has: the count runs from 0 to the first
            // name not found. With "e0_normal_0" and "e0_normal_1" but no "e0_normal_2", the layer
            // holds two; numbers after a gap are not reached.
            for (int n = 0;; ++n) {
                auto picture = scope.FindOptional(Format(kLayerNames[layer], slot, n));
                if (!picture) break;
                pictures.push_back(picture);
            }
        }
        // OnHover reports entering while OnBoutiqueHover expects leaving, hence the negation. The
        // handlers keep `this`, so the object has to outlive them.
        scope.OnHover(m_buttons[slot], [this, slot](bool enter) { OnBoutiqueHover(slot, !enter); });
        scope.OnClick(m_buttons[slot], [this, slot, onSelected] {
            // The selection moves first, so that SelectedSlot() already names the new slot when
            // `onSelected` runs.
            OnBoutiqueSlot(slot);
            if (onSelected) onSelected(slot);
        });
    }
    m_buy = scope.Find<Ctl2D::CCtlButton>("buyElaborate");
    m_gift = scope.Find<Ctl2D::CCtlButton>("presentElaborate");
    HideBoutiqueLayers();
}

void CShopBoutique::FillBoutique() const {
    m_buy.Show();
    m_gift.Show();
    for (int slot = 0; slot < kSlots; ++slot) {
        const std::string_view description = CItemInfoMgr::Get().GetDescription(kBoutiqueCodes[slot]);
        m_buttons[slot].Enable().SetTipText(description);
        // Disable leaves m_boutiqueSlot alone, so filling again shows the slot that was selected
        // before.
        ShowBoutiqueLayer(slot == m_boutiqueSlot ? kSelected : kNormal, true, slot);
    }
}

void CShopBoutique::Disable() const {
    for (const auto& button : m_buttons) button.Disable();
    m_buy.Hide();
    m_gift.Hide();
}

CShopBoutique::Offer CShopBoutique::FindBoutiqueItem() const {
    const CShopLists& lists = CItemInfoMgr::Get().Lists();
    return FindBoutiqueOffer(CodeOf(m_boutiqueSlot), ListOrNone(lists.FindSuitList(kSuitKey)),
                             ListOrNone(lists.FindItemList(kItemKey)));
}

void CShopBoutique::ShowBoutiqueLayer(int layer, bool visible, int slot) const {
    // Indices out of range are ignored, which lets callers pass a slot or layer unchecked.
    if (slot < 0 || slot >= kSlots || layer < 0 || layer >= kLayers) return;
    for (const auto& picture : m_layers[slot][layer]) picture.SetVisible(visible);
}

void CShopBoutique::HideBoutiqueLayers() const {
    for (int slot = 0; slot < kSlots; ++slot) {
        for (int layer = 0; layer < kLayers; ++layer) ShowBoutiqueLayer(layer, false, slot);
    }
}

void CShopBoutique::OnBoutiqueHover(int hovered, bool leave) const {
    // All layers go dark first, so that exactly one per slot is lit afterwards. Selection beats
    // hovering: with slot 1 selected and the pointer on slot 2, slot 1 shows kSelected, slot 2
    // kBright, and slots 0 and 3 kNormal.
    HideBoutiqueLayers();
    for (int slot = 0; slot < kSlots; ++slot) {
        const bool bright = slot == hovered && !leave;
        ShowBoutiqueLayer(slot == m_boutiqueSlot ? kSelected : bright ? kBright : kNormal, true, slot);
    }
}

void CShopBoutique::OnBoutiqueSlot(int clicked) {
    if (clicked < 0 || clicked >= kSlots) return;
    HideBoutiqueLayers();
    m_boutiqueSlot = clicked;
    for (int slot = 0; slot < kSlots; ++slot) {
        m_buttons[slot].SetChecked(slot == clicked);
        ShowBoutiqueLayer(slot == clicked ? kSelected : kNormal, true, slot);
    }
}

CShopBoutique::Offer FindBoutiqueOffer(int32_t code, const std::vector<const CItemInfo*>& suits,
                                       const std::vector<const CItemInfo*>& items) {
    // Suits are tried first, so an item that is sold both in a suit and by itself comes back as
    // the suit, with `item` null.
    for (const CItemInfo* suit : suits) {
        if (std::ranges::any_of(suit->parts, [code](const SuitPart& part) { return part.code == code; }))
            return {.suit = suit};
    }
    const auto item = std::ranges::find(items, code, &CItemInfo::code);
    return item == items.end() ? CShopBoutique::Offer{} : CShopBoutique::Offer{.item = *item};
}
