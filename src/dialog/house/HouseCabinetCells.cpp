// The wardrobe's nine cells: what each shows of its entry, and the rules of the lists behind them.

#include <algorithm>

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlLabel.h"
#include "avatar/AvatarPacks.h"
#include "avatar/view/CtlAvtShow.h"
#include "base/Format.h"
#include "data/player/DressInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/shop/Renewal.h"
#include "dialog/house/HouseCabinetDlg.h"
#include "net/msg/PlayerData.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"

using namespace Ctl2D;

namespace {

/// Pieces whose tooltip tells of the motion that they bring instead of their price.
constexpr int32_t kCandyPieces[] = {16565, 16568, 22955, 22958};

}  // namespace

namespace Wardrobe {

// A label's own number matches at once, and the later branches only widen some filters. Filter 12,
// for instance, takes part 12 and also part 12 - 11 + 58 = 59, so filters 11 to 18 reach parts 58
// to 65 as well.
bool MatchesCategory(int filter, int part) {
    if (filter == kAllParts || part == filter) return true;
    if (filter == 2) return part == 50;
    if (filter == 7) return part == 51 || part == 57;
    if (filter >= 11 && filter <= 18) return part == filter - 11 + 58;
    return false;
}

int PagesFor(int entries) {
    // Subtracting one before dividing keeps a full page from opening an empty one: 9 entries give
    // 1 page and 10 give 2. Zero or fewer still give 1.
    return entries <= 0 ? 1 : (entries - 1) / kCells + 1;
}

int CellsOnPage(int listSize, int first) {
    // A list of 20 read from 18 fills 2 cells. A start past the end gives a negative difference,
    // which becomes 0, so the drawing loops do not run.
    return std::clamp(listSize - first, 0, kCells);
}

std::string CellTip(const CBagItem& entry) {
    const std::string tail = Format("\r\n等级限制：%d级\r\n到期时间：", entry.levelLimit) + entry.expiry;
    // These pieces lose the currency tag, name and count, but keep the level limit and expiry that
    // both kinds of tooltip end with.
    if (std::ranges::count(kCandyPieces, entry.code) != 0)
        return "装备后在等待房间内输入“糖果”，角色会播放特殊动作" + tail;
    std::string tip(CurrencyTag(entry.priceKind));
    tip += entry.name;
    if (entry.count != CBagItem::kNotCounted) tip += Format("X%d", entry.count);
    return tip + tail;
}

std::vector<CBagItem> SortClothesByPart(const std::vector<CBagItem>& clothes) {
    std::vector<CBagItem> sorted;
    sorted.reserve(clothes.size());
    // One pass over the clothes for each slot keeps pieces of the same slot in their former order.
    // A piece without a slot equals no slot number and so is never copied.
    for (size_t slot = 0; slot < kAvatarSlotCount; ++slot) {
        for (const CBagItem& entry : clothes) {
            if (AvatarSlotOfItem(entry.code) == slot) sorted.push_back(entry);
        }
    }
    return sorted;
}

}  // namespace Wardrobe

// Has to run before a page is drawn: the page methods touch only cells that have an entry, and
// ShowMarks shows marks but never hides them.
void CHouseCabinetDlg::ClearCells() {
    for (int cell = 1; cell <= Wardrobe::kCells; ++cell) {
        Find(Format("CabinetButton%d", cell)).Disable().SetTipText("");
        Find<CCtlAvtShow>(Format("CabinetWear%d", cell)).With([](CCtlAvtShow& view) {
            view.Clear();
            view.SetOverlayPicture("");
            view.SetModelNode(nullptr);
        });
        for (const char* mark : {"EquipFlagBack%d", "EquipFlag%d", "ExpireFlag%d", "ExpireText%d"})
            HideCtrl(Format(mark, cell));
        Find<CCtlLabel>(Format("Time%d", cell)).SetText("");
    }
    CQelUIMgr::Get().HideTooltip();
}

void CHouseCabinetDlg::ShowClothesPage() {
    const CPlayerInfo* own = OwnPlayer();
    const bool male = own && own->IsMale();
    const CPackScope pack(AvatarPack::kPlayers);
    const int cells = Wardrobe::CellsOnPage(static_cast<int>(m_shownClothes.size()), m_nClothesFirst);
    for (int cell = 0; cell < cells; ++cell) {
        const CBagItem& entry = m_shownClothes[static_cast<size_t>(m_nClothesFirst + cell)];
        // The entry still takes up its cell, blank and disabled, so that cell number plus first
        // index keeps pointing at the right entry.
        if (entry.code == kNoItem) continue;
        Find(Format("CabinetButton%d", cell + 1)).Enable().SetTipText(Wardrobe::CellTip(entry));
        Find<CCtlAvtShow>(Format("CabinetWear%d", cell + 1)).Call(&CCtlAvtShow::ShowItem, entry.code, male);
        ShowMarks(cell, entry, true);
    }
}

void CHouseCabinetDlg::ShowItemsPage() {
    const int cells = Wardrobe::CellsOnPage(static_cast<int>(m_items.size()), m_nItemsFirst);
    for (int cell = 0; cell < cells; ++cell) {
        const CBagItem& entry = m_items[static_cast<size_t>(m_nItemsFirst + cell)];
        if (entry.code == kNoItem) continue;
        Find(Format("CabinetButton%d", cell + 1)).Enable().SetTipText(Wardrobe::CellTip(entry));
        Find<CCtlAvtShow>(Format("CabinetWear%d", cell + 1)).Call(&CCtlAvtShow::ShowItem, entry.code, true);
        if (entry.count != CBagItem::kNotCounted)
            Find<CCtlLabel>(Format("Time%d", cell + 1)).SetTextF("X%2d", entry.count);
        ShowMarks(cell, entry, false);
    }
}

void CHouseCabinetDlg::ShowMarks(int cell, const CBagItem& entry, bool worn) {
    if (entry.expired) {
        ShowCtrl(Format("ExpireFlag%d", cell + 1));
        ShowCtrl(Format("ExpireText%d", cell + 1));
    }
    // The items page passes false for worn, so an equipped mark on its entries has no effect
    // there.
    if (worn && entry.equipped) {
        ShowCtrl(Format("EquipFlagBack%d", cell + 1));
        ShowCtrl(Format("EquipFlag%d", cell + 1));
    }
}
