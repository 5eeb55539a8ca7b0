/*
 * Shows a baby's clothes or items eight at a time and lets an item be used on the shown baby. The
 * tab picks a list from CBabyMgr and the scroll bar picks its first row; Fill then redraws all
 * slots from those two. A double click on an item asks for confirmation and sends the request, and
 * a successful answer asks for new lists. Fill has to be called again by the owner when those
 * arrive, as this code does not listen for them.
 */
#include "dialog/baby/BabyItemGrid.h"

#include <algorithm>

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlScrollBar.h"
#include "2DControl/dialog/ResultTexts.h"
#include "avatar/dress/DressTables.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/item/BabyMgr.h"
#include "data/shop/ItemInfoMgr.h"
#include "net/msg/Baby.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"

using namespace Ctl2D;

namespace {

constexpr std::string_view kPack = "Datas\\Baby.bin";
constexpr std::string_view kItemPictures = "Item2D_Pack\\", kClothesPictures = "BabyAvatar\\";
// Fixed rather than derived from the list, so the bar can travel past the last entry; OnScroll
// turns such rows away.
constexpr int kScrollRange = 316;
constexpr Color kCountShadow = 0xFF252525;

constexpr int32_t kRefresher = 1120000, kHalfPotion = 1120003, kFullPotion = 1120004, kSnack = 1120005;

// An item use refused with a code that is not listed shows nothing.
const CResultTexts kUseRefusals({{1, "对不起，宝宝信息错误"},
                                 {2, "对不起，该宝宝的体力值已满"},
                                 {3, "对不起，您没有该道具"},
                                 {4, "对不起，您的宝宝正处于昏迷状态，请至商店购买神奇大力丸"},
                                 {5, "对不起，您的宝宝不处于昏迷状态，无法使用神奇大力丸"},
                                 {6, "对不起，无法对您未携带的宝宝使用道具"}},
                                kOtherResultsPassInSilence);

// `upset` matters only for kSnack. An unlisted code gives an empty text, for which OnItemUsed
// shows no notice.
std::string_view UsedText(int32_t code, bool upset) {
    switch (code) {
    case kRefresher: return "恭喜您，宝宝已经精力充沛了";
    case kHalfPotion: return "宝宝体力值回复了50点";
    case kFullPotion: return "宝宝体力值回复至100点";
    case kSnack: return upset ? "宝宝吃坏肚子了，体力值减少了" : "宝宝体力值回复了20点";
    default: return {};
    }
}

/// The catalogue's name, or the list's where the catalogue has none.
std::string NameOf(const CBagItem& item) {
    // The catalogue may not exist yet, so TryGet is tested before Get is used.
    const CItemInfo* info = CItemInfoMgr::TryGet() ? CItemInfoMgr::Get().FindItemByCode(item.code) : nullptr;
    return info ? info->name : item.name;
}

}  // namespace

void CBabyItemGrid::Bind(std::function<const CBabyInfo*()> shownBaby) {
    m_shownBaby = std::move(shownBaby);
    OnClick("clothing", [this] { OnTab(Tab::Clothing); });
    OnClick("Item", [this] { OnTab(Tab::Item); });
    OnClick("motion", [this] { OnTab(Tab::Motion); });
    // These checks match the initial m_tab, Clothing; changing one means changing the other.
    Find<CCtlButton>("clothing").SetChecked(true);
    Find<CCtlButton>("Item").SetChecked(false);
    Find<CCtlButton>("motion").SetChecked(false);

    const auto bar = Find<CCtlScrollBar>("scroll").With([](CCtlScrollBar& scroll) {
        scroll.SetRange(0, kScrollRange);
        scroll.SetPageSize(kPerRow);
        scroll.EnableMouseWheel(true);
    });
    Listen(bar, &CCtlScrollBar::OnPosChanged, [this](CCtlBase*, int row) { OnScroll(row); });
    OnClickEach("check%d", kSlots, [this](int slot) { OnSlotClick(slot); });
    for (int slot = 0; slot < kSlots; ++slot) {
        OnDoubleClick(Format("check%d", slot), [this, slot] { OnSlotDoubleClick(slot); });
        Find<CCtlLabel>(Format("itemNum%d", slot)).Call(&CCtlLabel::SetShadow, OutlineKind::Shadow, kCountShadow);
    }
    OnMessage(this, &CBabyItemGrid::OnItemUsed);
}

// Null for the motion tab, which has no list: Fill then leaves the slots empty and OnScroll counts
// no entries.
const std::vector<CBagItem>* CBabyItemGrid::ListOfTab() const {
    switch (m_tab) {
    case Tab::Clothing: return &CBabyMgr::Get().GetClothes();
    case Tab::Item: return &CBabyMgr::Get().GetItems();
    default: return nullptr;
    }
}

// All slots are cleared first, because the list may fill fewer than before and the rest would keep
// old pictures, counts and tips.
void CBabyItemGrid::Fill() {
    for (int slot = 0; slot < kSlots; ++slot) {
        Find<CCtlButton>(Format("check%d", slot)).SetChecked(false).Disable().SetTipText("");
        Find<CCtlAvtShow>(Format("item%d", slot)).Call(&CCtlAvtShow::SetOverlayPicture, "", kItemPictures);
        Find<CCtlLabel>(Format("itemNum%d", slot)).SetText("");
    }
    const std::vector<CBagItem>* list = ListOfTab();
    if (!list) return;

    const CPackScope pack(kPack);
    const int first = m_nItemRow * kPerRow;
    // With 10 entries and row 2, first is 8 and two slots are filled. A row at or past the end
    // gives zero or less, and the loop does not run.
    const int shown = std::min<int>(kSlots, static_cast<int>(list->size()) - first);
    for (int slot = 0; slot < shown; ++slot) {
        const CBagItem& item = (*list)[static_cast<size_t>(first + slot)];
        const std::string& picture = GetBabyDressTable()[item.code].models[0];
        const auto view = Find<CCtlAvtShow>(Format("item%d", slot));
        // Only items get a count, a tip and an enabled button. Clothes are just pictured, and
        // their buttons stay disabled from the clearing above.
        if (m_tab == Tab::Item) {
            view.Call(&CCtlAvtShow::SetOverlayPicture, picture, kItemPictures);
            Find<CCtlLabel>(Format("itemNum%d", slot)).SetTextF("X%d", item.count);
            Find<CCtlButton>(Format("check%d", slot)).Enable().SetTipText(NameOf(item));
        } else {
            view.Call(&CCtlAvtShow::SetOverlayPicture, picture, kClothesPictures);
        }
    }
}

void CBabyItemGrid::OnTab(Tab tab) {
    m_tab = tab;
    // A row kept from a longer list could lie past the end of this one.
    m_nItemRow = 0;
    Find<CCtlButton>("clothing").SetChecked(tab == Tab::Clothing);
    Find<CCtlButton>("Item").SetChecked(tab == Tab::Item);
    Find<CCtlButton>("motion").SetChecked(tab == Tab::Motion);
    Find<CCtlScrollBar>("scroll").Call(&CCtlScrollBar::SetPos, 0);
    Fill();
}

void CBabyItemGrid::OnScroll(int row) {
    const std::vector<CBagItem>* list = ListOfTab();
    const size_t entries = list ? list->size() : 0;
    // With 10 entries row 2 passes, as it starts at 8, while row 3 would start at 12 and is
    // ignored. Without a list only row 0 passes. Negative rows are caught before the cast, which
    // would wrap them to huge values.
    if (row < 0 || entries < static_cast<size_t>(row) * kPerRow) return;
    m_nItemRow = row;
    Fill();
}

void CBabyItemGrid::CheckSlotAlone(int slot) {
    for (int other = 0; other < kSlots; ++other) Find<CCtlButton>(Format("check%d", other)).SetChecked(other == slot);
}

void CBabyItemGrid::OnSlotClick(int slot) {
    CheckSlotAlone(slot);
}

void CBabyItemGrid::OnSlotDoubleClick(int slot) {
    if (m_tab != Tab::Item) return;
    CheckSlotAlone(slot);
    // Turns the slot into a list index: row 1, slot 2 is entry 6. The test below catches an index
    // past the end of the list.
    m_nSelItem = m_nItemRow * kPerRow + slot;
    const std::vector<CBagItem>& items = CBabyMgr::Get().GetItems();
    const CBabyInfo* baby = m_shownBaby ? m_shownBaby() : nullptr;
    if (!baby || m_nSelItem >= std::ssize(items)) return;

    // The lists may be replaced before the answer; the request is the one that was asked about.
    const CBagItem& item = items[static_cast<size_t>(m_nSelItem)];
    const BabyItemUseReq request{item.code, baby->m_nCode};
    // The request is captured by value and sent only on confirmation. m_nUsedItem is noted at that
    // moment because OnItemUsed needs the item's code to choose its text.
    Ask(MessageKind::OkCancel, Format("要给宝宝%s使用%s吗？", baby->m_szName, NameOf(item)), [this, request] {
        m_nUsedItem = request.itemCode;
        Send(request);
    });
}

void CBabyItemGrid::OnItemUsed(const BabyItemUseAck& ack) {
    if (ack.result != 0) {
        kUseRefusals.Show(ack.result);
        return;
    }
    if (const std::string_view text = UsedText(m_nUsedItem, ack.upset); !text.empty()) Notice(text);
    // A use changes both the item's count and the baby's state, so both lists are fetched again.
    Send(BabyItemsReq{});
    Send(BabyListReq{});
}
