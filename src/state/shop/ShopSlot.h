#pragma once

#include <string>
#include <vector>

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlLabel.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/shop/ItemInfo.h"

class CUiScope;

/// The grids of the mall whose slots show catalogue records.
enum class ShopGridKind { Normal, Recommended, Suit };

/// The zoom of a slot's preview while the pointer is over it: four steps of 0.07 grow it around its centre to 1.28
/// times its size, and four steps back shrink it to its size and put it back in its place.
struct SlotZoom {
    static constexpr float kStep = 0.07f;
    static constexpr int kSteps = 4;

    float step = 0;
    int counter = 0;

    /// The pointer has come; a zoom that is still shrinking finishes first.
    void Grow() {
        if (counter == 0 && step <= 0) *this = {kStep, kSteps};
    }
    void Shrink() { *this = {-kStep, kSteps}; }
};

/// Where and how large a preview is drawn.
struct ZoomFrame {
    Vec2 scale{1, 1};
    Vec2 position;
};
/// One step of the zoom of a preview of `size` whose place in the layout is `saved`; counts the step off.
ZoomFrame StepZoom(SlotZoom& zoom, ZoomFrame frame, Vec2 size, Vec2 saved);

/// The controls of one slot and the record that it shows. A control that the slot's grid does not have (the
/// recommended slots have no "up" mark, the suits no old price) is an empty handle.
struct CShopSlot {
    CtlHandle<> frame;
    CtlHandle<Ctl2D::CCtlAvtShow> preview;
    CtlHandle<Ctl2D::CCtlButton> buy, gift, cart, tryOn, cartCancel;
    CtlHandle<Ctl2D::CCtlLabel> name, price, oldPrice, level;
    CtlHandle<> newMark, upMark, hotMark, saleMark, evolveMark;
    Vec2 savedPosition;
    SlotZoom zoom;
    const CItemInfo* record = nullptr;  ///< Null while the slot is empty.
};

/// The slots of one grid. Whatever fills or reads a grid is handed its set, so the buttons of every grid reach their
/// own slots.
struct CShopSlotSet {
    ShopGridKind kind = ShopGridKind::Normal;
    std::vector<CShopSlot> slots;
    int turning = -1;  ///< The slot whose model turns, -1 for none.

    /// Finds the controls of the grid's slots in the scope.
    void Bind(const CUiScope& scope, ShopGridKind gridKind);
    /// The slot of one of its controls, or -1.
    int SlotOf(const Ctl2D::CCtlBase* control) const;
};

/// The price texts of a slot: the price, and the price before the discount of a record on sale.
struct SlotPrices {
    std::string price, oldPrice;
};
/// Of an item or a suit at full price. With the G (0) or M (255) filter the slot offers the first 30-day option of that
/// list, if the record has one.
SlotPrices SlotPricesOf(const CItemInfo& record, int32_t priceKind);
/// Of a package: its one price.
std::string PackagePriceOf(const CItemInfo& record);

/// Whether hovering a slot of the grid turns the model that it shows.
bool TurnsOnHover(const CItemInfo& record, ShopGridKind grid);
/// Codes whose grid preview is no model: nothing is loaded for them ahead.
bool IsUnloadedPreview(int32_t code);
/// Pets that evolve carry the "jinhua" mark.
bool IsEvolvingPet(int32_t code);
