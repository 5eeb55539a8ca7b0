#pragma once

#include "dialog/item/BagLists.h"

/// What the parts of the open bag share: its lists, its page, the selection and the item whose use awaits an answer.
struct BagSession {
    static constexpr int32_t kNone = -1;

    BagLists lists;
    int firstIndex = 0;  ///< Of the page's first item in the page list; a multiple of eight.
    int pageNumber = 1;
    int pageCount = 1;  ///< From the bag's space, not from its items.
    int selectedIndex = kNone;
    /// The entry selected last. A title card opened from the panel is kept apart, so that deleting never takes it.
    int32_t selectedCode = kNoItem;
    int32_t codeInUse = kNone;  ///< Of the last use sent.
    int16_t positionInUse = kNone;
    int32_t sellPrice = 0;  ///< Of the last price offered.

    const CBagItem* Selected() const { return lists.At(selectedIndex); }
};

/// The bag waits for the server's answer to a use with its controls locked; every answer unlocks them.
void LockBag();
void UnlockBag();

class CUiScope;
/// A window over the bag, shown and taking input, and drawn over all of the bag's main window, which takes none.
void OpenOverBag(const CUiScope& bag, std::string_view window);
/// The window hidden and disabled, and the bag as it was.
void CloseOverBag(const CUiScope& bag, std::string_view window);
/// The control drawn after what lies beside it, by that many levels: the bag's labels that lie over its buttons and
/// item views go kLabelDepth deeper.
void RaiseDrawingDepth(const CUiScope& bag, std::string_view control, uint32_t levels);
constexpr uint32_t kLabelDepth = 2;
