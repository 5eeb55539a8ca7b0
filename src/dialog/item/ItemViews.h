#pragma once

#include "2DControl/CtlHandle.h"
#include "avatar/view/CtlAvtShow.h"

// How the bag draws an item in one of its 3D views. Codes that are only pictures show a picture of Item2D_Pack; badges
// show their effect; tools and other things the avatar control knows show themselves; the rest is a mesh on the
// props' skeleton, close up.

using ItemViewHandle = CtlHandle<Ctl2D::CCtlAvtShow>;

// Each does nothing without a view.

/// A button shows a flat item's picture over the item itself; the selected item's view shows only the picture.
enum class ItemViewUse { Button, Selected };
/// How a row of the panel of items in effect draws its item: the avatar control close up, the picture, the control
/// emptied first, or the item's mesh on the props' skeleton.
enum class PanelLook { CloseUp, Picture, Fresh, Mesh };

/// What a view of the bag does to show an item, in this order.
struct BagItemLook {
    std::string_view skeleton;  ///< Loaded first; empty keeps the view's model.
    bool fresh = false;         ///< The models released.
    bool item = false;          ///< Shown by the avatar control.
    bool mesh = false;          ///< The dress table's mesh on the props' skeleton, close up.
    bool picture = false;       ///< The flat picture, over what else is shown.

    bool operator==(const BagItemLook&) const = default;
};
BagItemLook LookOfBagItem(int32_t code, ItemViewUse use);

bool IsFlatItem(int32_t code);
/// The picture of a flat item, in Item2D_Pack or Item2D_PackUse.
const std::string& ItemPicture(int32_t code);

void ShowBagItem(Ctl2D::CCtlAvtShow* view, int32_t code, ItemViewUse use, bool male);
void ShowPanelItem(Ctl2D::CCtlAvtShow* view, int32_t code, PanelLook look, bool male);
/// Mesh, picture and models gone.
void ClearItemView(Ctl2D::CCtlAvtShow* view);
