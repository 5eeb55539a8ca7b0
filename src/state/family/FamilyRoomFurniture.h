#pragma once

#include <array>

#include "2DControl/controls/CtlScrollBar.h"
#include "2DControl/dialog/RadioGroup.h"
#include "data/family/FamilyShop.h"
#include "dialog/family/VariantSet.h"
#include "net/msg/Family.h"
#include "state/family/FamilyRoomPart.h"

/// The kinds of furniture that a room has, in the order of the shop's sections and of the disposal window's tabs.
constexpr int kFurnitureKinds = 5;

/// Where one owned piece of furniture goes: its kind and its variant, from 1. Nothing for a code that is no furniture,
/// whose variant the catalogue lacks or that has no place in the room (`variants` per kind).
struct FurnitureSpot {
    int kind = 0;
    int variant = 0;
};
std::optional<FurnitureSpot> FurnitureSpotOfCode(int32_t code, const FamilyShopCatalogue& catalogue,
                                                 const std::array<int, kFurnitureKinds>& variants);
/// The request that places the variants, by kind; none when every kind has its default piece.
std::optional<FamilyDisposalReq> DisposalOf(const std::array<int, kFurnitureKinds>& variants);

/// The five pieces of furniture in the variants that the family has placed, and the disposal window in which the
/// head and the vice head rearrange them.
class CFamilyRoomFurniture final : public CFamilyRoomPart {
public:
    static constexpr int kSlots = 3;

    explicit CFamilyRoomFurniture(CStateFamilyRoom& room) : CFamilyRoomPart(room) {}

    void Bind() override;
    /// Asks for the family's furniture.
    void Start() override;

    /// The notice goes on the board that is on show; the other boards are empty.
    void ShowNotice(std::string_view text);
    /// The variant of a kind that is on show: the placed one, or one previewed since.
    int VisibleVariant(int kind) const;
    /// What the family owns of a kind, in the server's order.
    const std::vector<FamilyShopItem>& Owned(int kind) const { return m_owned.at(static_cast<size_t>(kind)); }

private:
    void OnFurnitureListAck(const FamilyFurnitureAck& ack);
    void OnDisposalSaveAck(const FamilyDisposalAck& ack);
    void OnRoomDisposalClick();
    void OnSaveDisposalClick();
    void OnDisposalTypeClick(int kind);
    void OnDisposalScroll(int position);
    void OnDisposalItemClick(int slot);
    /// The first owned pieces of the kind chosen, with the scroll bar at their start.
    void ShowDisposalPage();
    void FillSlot(int slot, const FamilyShopItem& item);
    /// On this client only; a notice board takes the notice with it.
    void ShowVariant(int kind, int variant);

    std::array<CVariantSet, kFurnitureKinds> m_pieces;
    /// The variant of each kind that the family has placed, as the server said last.
    std::array<int, kFurnitureKinds> m_placed{};
    std::array<std::vector<FamilyShopItem>, kFurnitureKinds> m_owned;
    int m_nKind = 0;
    CRadioGroup m_kinds{*this};
    CRadioGroup m_slots{*this};
    CtlHandle<Ctl2D::CCtlScrollBar> m_scroll;
};
