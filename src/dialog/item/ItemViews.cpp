/*
 * Turns item codes into drawing steps for a 3D view. LookOfBagItem sorts a code by the ranges
 * below and returns plain data without touching a view; ShowBagItem then carries those steps out
 * in a fixed order. ShowPanelItem skips the sorting because its caller names the look, and
 * ClearItemView empties a view.
 */
#include "dialog/item/ItemViews.h"

#include <algorithm>

#include "avatar/AvatarPacks.h"
#include "avatar/dress/DressTables.h"
#include "net/msg/Shapes.h"
#include "system/files/Pack.h"

namespace {

constexpr std::string_view kPropSkeleton = "daoju.hrc";
constexpr std::string_view kFlowerSkeleton = "101013_hua10.hrc";
constexpr int kPropPartSlot = 1;

struct CodeSpan {
    int32_t first, last;
    bool Has(int32_t code) const { return code >= first && code <= last; }
};

constexpr CodeSpan kFlatTools[] = {{101145, 101145}, {101148, 101151}, {101187, 101189},
                                   {101198, 101198}, {101241, 101244}, {101252, 101261}};
constexpr CodeSpan kPictures{200000, 299999};
constexpr CodeSpan kBadges{100986, 100998};
constexpr CodeSpan kTools{100000, 999999};
constexpr CodeSpan kBabyTools{1120000, 1129999};

// The mesh name is the dress entry's `preview`, whereas ItemPicture takes the flat picture from
// `model`.
void ShowCloseUpMesh(Ctl2D::CCtlAvtShow* view, int32_t code) {
    view->LoadModel(kPropSkeleton, false);
    view->SetCloseUp(true);
    view->SetPartMesh(kPropPartSlot, GetDressTable()[code].preview, false, 0);
}

}  // namespace

bool IsFlatItem(int32_t code) {
    return kPictures.Has(code) || std::ranges::any_of(kFlatTools, [code](CodeSpan span) { return span.Has(code); });
}

const std::string& ItemPicture(int32_t code) {
    return GetDressTable()[code].model;
}

// The pictures 200000 to 299999 also lie within kTools, so the early return keeps them from being
// shown as items too. Code 101145 gives item and picture on a button, but the picture alone when
// selected. Code 1120000 is an item on a button and a mesh when selected.
BagItemLook LookOfBagItem(int32_t code, ItemViewUse use) {
    const bool button = use == ItemViewUse::Button;
    BagItemLook look;
    if (button) look.skeleton = code == 101053 || code == 101054 ? kFlowerSkeleton : kPropSkeleton;
    look.picture = IsFlatItem(code);
    // A flat picture, and on its button a flat tool too, is all there is to see.
    if (look.picture && (kPictures.Has(code) || !button)) return look;
    look.fresh = kBadges.Has(code);
    look.item = kTools.Has(code) || (button && kBabyTools.Has(code));
    look.mesh = !look.item;
    return look;
}

void ShowBagItem(Ctl2D::CCtlAvtShow* view, int32_t code, ItemViewUse use, bool male) {
    if (!view || code == kNoItem) return;
    const CPackScope pack(AvatarPack::kProps);
    const BagItemLook look = LookOfBagItem(code, use);
    if (!look.skeleton.empty()) view->LoadModel(look.skeleton, male);
    if (look.fresh) view->Clear();
    if (look.item) view->ShowItem(code, male);
    if (look.mesh) ShowCloseUpMesh(view, code);
    // After the item, which takes any picture away.
    if (look.picture) view->SetOverlayPicture(ItemPicture(code));
}

// Picture and Mesh finish inside the switch; Fresh and CloseUp only prepare the view for ShowItem
// below. Code 0 draws nothing here, while ShowBagItem would treat it as a mesh.
void ShowPanelItem(Ctl2D::CCtlAvtShow* view, int32_t code, PanelLook look, bool male) {
    if (!view || code == kNoItem || code == 0) return;
    const CPackScope pack(AvatarPack::kProps);
    switch (look) {
    case PanelLook::Picture: return view->SetOverlayPicture(ItemPicture(code));
    case PanelLook::Mesh: return ShowCloseUpMesh(view, code);
    case PanelLook::Fresh: view->Clear(); break;
    case PanelLook::CloseUp: view->SetCloseUp(true); break;
    }
    view->ShowItem(code, male);
}

void ClearItemView(Ctl2D::CCtlAvtShow* view) {
    if (!view) return;
    view->SetOverlayPicture({});
    view->Clear();
}
