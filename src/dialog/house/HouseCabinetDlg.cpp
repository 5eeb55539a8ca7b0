/*
 * Fills and pages the wardrobe's two lists, clothes and items, and keeps the player's own figure
 * in step with the pieces worn. Load binds the controls and requests the list; OnItemListAck
 * gathers the parts of the answer, and the last part sorts, redraws and unlocks the controls. Tabs
 * and page buttons only change the state that RedrawPage reads, while a category label requests
 * the list again, because the filter is applied as entries arrive. List pages count from 1, and
 * selections are indexes into the lists, not cell numbers.
 */
#include "dialog/house/HouseCabinetDlg.h"

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlLabel.h"
#include "avatar/AvatarBuilder.h"
#include "avatar/AvatarPacks.h"
#include "avatar/view/CtlAvtShow.h"
#include "base/Format.h"
#include "data/player/DressInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/msg/Player.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"

using namespace Ctl2D;

namespace {

constexpr float kOwnFigureScale = 2.0f;
constexpr int kOwnFigureAction = 3;
// Load locks these until the last part of the list has come, so that tab and page do not change
// over half-filled lists.
constexpr const char* kLoadingControls[] = {"coat", "gift", "leftarrow", "rightarrow"};

}  // namespace

CHouseCabinetDlg::CHouseCabinetDlg()
    : CDlgBase({.layout = "MyHouseDlg\\HouseCabinetDlg.xml", .effects = DlgEffect::Fade, .closeOnEscape = true}) {}

CHouseCabinetDlg::~CHouseCabinetDlg() = default;

// An index of -1, meaning no selection, gives null like any other index out of range. The pointer
// leads into the vector itself, so it must not be kept across a list answer, which clears and
// refills that vector.
const CBagItem* CHouseCabinetDlg::ClothesAt(int index) const {
    return index >= 0 && index < std::ssize(m_shownClothes) ? &m_shownClothes[static_cast<size_t>(index)] : nullptr;
}

const CBagItem* CHouseCabinetDlg::ItemAt(int index) const {
    return index >= 0 && index < std::ssize(m_items) ? &m_items[static_cast<size_t>(index)] : nullptr;
}

void CHouseCabinetDlg::Load() {
    for (const char* close : {"cLose", "close"}) OnClick(close, [this] { Close(); });
    OnClick("coat", [this] { OnTab(Tab::Clothes); });
    OnClick("gift", [this] { OnTab(Tab::Items); });
    Find<CCtlButton>("coat").SetChecked(true);
    Find<CCtlButton>("gift").SetChecked(false);
    Find("WearWin").Enable().Show();
    Find("OtherWin").Disable();
    OnClick("OtherAllSlot", [this] { OnAllItems(); }).Hide();
    for (size_t i = 0; i < std::size(Wardrobe::kCategories); ++i) {
        OnClick(Wardrobe::kCategories[i].label, [this, i] { OnCategoryLabel(i); });
        Find<CCtlButton>(Wardrobe::kCategories[i].label).SetChecked(i == 0);
    }
    OnClick("classup", [this] {
        // Label pages count from 0, unlike the list pages, and stop at both ends instead of
        // wrapping round.
        m_nLabelPage = std::max(m_nLabelPage - 1, 0);
        ShowCategoryPage();
    });
    OnClick("classdown", [this] {
        m_nLabelPage = std::min(m_nLabelPage + 1, Wardrobe::kCategoryPages - 1);
        ShowCategoryPage();
    });
    OnClick("leftarrow", [this] { OnPrevPage(); });
    OnClick("rightarrow", [this] { OnNextPage(); });
    HideCtrl("WearCurrentPage");
    HideCtrl("WearTotalPage");
    Find<CCtlLabel>("lblPage").With([](CCtlLabel& label) {
        label.SetAlign(TextFlags::Right);
        label.SetTextColor(Color{0xFFFFFFFF});
    });
    BindCells();
    BindActions();
    ShowCategoryPage();

    ShowOwnAvatar();
    ShowBalances();
    const CPlayerInfo* own = OwnPlayer();
    // The clothes pages follow the wardrobe's space, not the number of pieces: a space of 30 gives
    // 4 pages even when few are filled. Later pages can therefore be empty, which RedrawPage
    // allows for.
    m_nClothesPages = Wardrobe::PagesFor(own ? own->m_wWardrobeSpace : 0);
    ShowPageNumbers();

    // The handlers are in place before the request goes out, so that the answer finds them.
    OnMessage(this, &CHouseCabinetDlg::OnItemListAck);
    OnMessage(this, &CHouseCabinetDlg::OnPlayerInfoAck);
    OnMessage(this, &CHouseCabinetDlg::OnMoneyAck);
    Send(ItemListReq{0});
    SetListLoading(true);
}

void CHouseCabinetDlg::BindCells() {
    for (int cell = 0; cell < Wardrobe::kCells; ++cell) {
        const std::string button = Format("CabinetButton%d", cell + 1);
        // The handlers capture the cell from 0, while control names count from 1. They add the
        // page's first index when they run, so turning a page needs no new binding.
        OnClick(button, [this, cell] { OnCellClick(cell); });
        OnDoubleClick(button, [this, cell] { OnCellDoubleClick(cell); });
        OnRightDown(button, [this, cell] { OnCellRightPress(cell); });
        Find<CCtlAvtShow>(Format("CabinetWear%d", cell + 1)).Disable();
    }
    for (std::string_view view :
         {"AvatarItem", "AvatarItem1", "AvatarItem2", "AvatarItem3", "AvatarItem4", "AvatarItem5", "AvatarItem6"}) {
        Find<CCtlAvtShow>(view).Call(&CCtlAvtShow::SetLayoutMode, ShowLayout::Item);
    }
    ClearCells();
}

void CHouseCabinetDlg::OnShow() {
    ShowPreviews(true);
}

void CHouseCabinetDlg::OnHide() {
    ShowPreviews(false);
}

void CHouseCabinetDlg::ShowPreviews(bool visible) {
    ShowCtrl("AvatarShow", visible);
    ShowCtrlRange("CabinetWear", 1, Wardrobe::kCells, visible);
}

// Builds the model anew from the player's record, so a change to m_anEquip is seen only after
// another call. Callers finish the record first.
void CHouseCabinetDlg::ShowOwnAvatar() {
    const CPlayerInfo* own = OwnPlayer();
    if (!own) return;
    const CPackScope pack(AvatarPack::kPlayers);
    Find<CCtlAvtShow>("AvatarShow").With([own](CCtlAvtShow& view) {
        view.AttachModel(CreateAvatar(*own), own->IsMale());
        view.SetViewOffset(0, 0, 0);
        view.SetViewScale(kOwnFigureScale);
        view.PlayAction(kOwnFigureAction, true);
    });
}

void CHouseCabinetDlg::ShowBalances() {
    const CPlayerInfo* own = OwnPlayer();
    if (!own) return;
    Find<CCtlLabel>("Money_G").SetTextF("%d", own->m_nGCoin);
    Find<CCtlLabel>("Money_M").SetTextF("%d", own->m_nMCoin);
    Find<CCtlLabel>("Money_J").SetTextF("%d", own->m_nYPoint);
    Find<CCtlLabel>("Money_P").SetTextF("%d", own->m_nPPoint);
}

void CHouseCabinetDlg::SetListLoading(bool loading) {
    for (const char* control : kLoadingControls) EnableCtrl(control, !loading);
}

void CHouseCabinetDlg::OnItemListAck(const ItemListAck& ack) {
    CPlayerInfo* own = OwnPlayer();
    if (!own) return;
    // A list may come in several parts, and only the first empties the lists; later parts add to
    // them. The worn codes are emptied too, since they are rebuilt from the equipped marks and a
    // piece taken off would otherwise stay on the figure.
    if (ack.first) {
        m_allClothes.clear();
        m_items.clear();
        m_shownClothes.clear();
        own->m_anEquip.fill(kNoItem);
    }
    const IDressInfo* dress = IDressInfo::TryGet();
    for (const CBagItem& entry : ack.items) {
        if (entry.slot == Wardrobe::kClothesSlot) {
            m_allClothes.push_back(entry);
            // The last two digits of the kind are the part: kind 1203 gives part 3, listed under
            // filter 3 and under all. Without dress data the all filter still lists every piece.
            const int part = dress ? dress->GetPartKind(entry.code) % 100 : IDressInfo::kUnknownKind;
            if (Wardrobe::MatchesCategory(m_nCategory, part)) {
                // Worn pieces go to the front, each before the one that came earlier. If A (worn),
                // B and C (worn) arrive in that order, the page shows C, A, B.
                if (entry.equipped) m_shownClothes.insert(m_shownClothes.begin(), entry);
                else m_shownClothes.push_back(entry);
            }
            // A worn piece of no avatar slot is not put on.
            if (const auto slot = AvatarSlotOfItem(entry.code); entry.equipped && slot)
                own->m_anEquip[*slot] = entry.code;
        } else if (entry.slot == Wardrobe::kItemsSlot) {
            m_items.push_back(entry);
        }
    }
    // The item bag asks for the rest of the list; the last part finishes it.
    if (ack.more) return;
    Send(BagListReq{});
    // Sorting waits for the last part because it needs the whole list. It also drops pieces
    // without an avatar slot from m_allClothes, while m_shownClothes, filled above, keeps them and
    // its own order.
    m_allClothes = Wardrobe::SortClothesByPart(m_allClothes);
    m_nItemsPages = Wardrobe::PagesFor(static_cast<int>(m_items.size()));
    // The list may have shrunk since the page was chosen. With 10 items left there are 2 pages, so
    // page 3 becomes page 2 and its first index 9.
    m_nItemsPage = std::min(m_nItemsPage, m_nItemsPages);
    m_nItemsFirst = (m_nItemsPage - 1) * Wardrobe::kCells;
    // Comes after the worn codes are written and before the figure is built from the record.
    own->FillDefaultAvatar();
    ShowOwnAvatar();
    RedrawPage();
    ShowPageNumbers();
    SetListLoading(false);
}

void CHouseCabinetDlg::OnPlayerInfoAck(const OwnRecordAck& ack) {
    CPlayerInfo* own = OwnPlayer();
    if (ack.result != 0 || !own) return;
    // The worn pieces are those that the list marks as worn.
    own->m_anEquip.fill(kNoItem);
    // Reads the full list and not m_shownClothes, which holds only the chosen category and would
    // leave worn pieces of other categories off the figure.
    for (const CBagItem& entry : m_allClothes) {
        if (const auto slot = AvatarSlotOfItem(entry.code); entry.equipped && slot) own->m_anEquip[*slot] = entry.code;
    }
    own->FillDefaultAvatar();
    ShowOwnAvatar();
    RedrawPage();
}

void CHouseCabinetDlg::OnMoneyAck(const BalancesAck& ack) {
    CPlayerInfo* own = OwnPlayer();
    if (!own) return;
    own->m_nDiscountCard = ack.discountCard;
    own->m_nMCoin = ack.mCoins;
    own->m_nGCoin = ack.gCoins;
    own->m_nPPoint = ack.points;
    Find<CCtlLabel>("Money_G").SetTextF("%d", own->m_nGCoin);
    Find<CCtlLabel>("Money_M").SetTextF("%d", own->m_nMCoin);
    Find<CCtlLabel>("Money_P").SetTextF("%d", own->m_nPPoint);
}

// Clearing comes first, so a page whose first index lies past the end of its list stays blank.
// That happens with clothes when the space allows more pages than there are pieces.
void CHouseCabinetDlg::RedrawPage() {
    ClearCells();
    if (IsClothesTab()) {
        if (m_nClothesFirst < std::ssize(m_shownClothes)) ShowClothesPage();
    } else if (m_nItemsFirst < std::ssize(m_items)) {
        ShowItemsPage();
    }
}

void CHouseCabinetDlg::OnTab(Tab tab) {
    // Only the check marks go. Each tab keeps its own page and selected index, so coming back to
    // it shows the page that was left.
    UncheckCells();
    Find<CCtlButton>("coat").SetChecked(false);
    Find<CCtlButton>("gift").SetChecked(false);
    Find("WearWin").SetActive(false);
    Find("OtherWin").SetActive(false);
    // Set before the page numbers and cells are drawn, since both choose their list by the current
    // tab.
    m_tab = tab;
    if (tab == Tab::Clothes) {
        Find("other_all_coat").SetActive(true);
        Find<CCtlButton>("coat").SetChecked(true);
        Find("WearWin").SetActive(true);
        ShowCategoryLabels(true);
        HideCtrl("OtherAllSlot");
    } else {
        DisableCtrl("DeleteCostume");
        Find("other_all_coat").Show().Disable();
        Find<CCtlButton>("gift").SetChecked(true);
        Find("OtherWin").SetActive(true);
        ShowCategoryLabels(false);
        Find<CCtlButton>("OtherAllSlot").Show().SetChecked(true);
    }
    ShowPageNumbers();
    RedrawPage();
}

void CHouseCabinetDlg::OnPrevPage() {
    MovePage(-1);
}

void CHouseCabinetDlg::OnNextPage() {
    MovePage(1);
}

void CHouseCabinetDlg::MovePage(int step) {
    // A reference, so that the step below is written to the current tab's own page member.
    int& page = IsClothesTab() ? m_nClothesPage : m_nItemsPage;
    const int pages = IsClothesTab() ? m_nClothesPages : m_nItemsPages;
    if (page + step < 1 || page + step > pages) return;
    page += step;
    (IsClothesTab() ? m_nClothesFirst : m_nItemsFirst) = (page - 1) * Wardrobe::kCells;
    RedrawPage();
    ShowPageNumbers();
    UncheckCells();
    const int selection = IsClothesTab() ? m_nClothesSel : m_nItemsSel;
    // The selection outlives page turns: index 13 belongs to page 2, as 13 / 9 is 1, and to button
    // 13 % 9 + 1 = 5. The test against 0 is needed because -1 / 9 is 0 in C++, which would pass
    // for the first page and name a button 0.
    if (selection >= 0 && selection / Wardrobe::kCells == page - 1)
        Find<CCtlButton>(Format("CabinetButton%d", selection % Wardrobe::kCells + 1)).SetChecked(true);
}

void CHouseCabinetDlg::ShowPageNumbers() {
    const int page = IsClothesTab() ? m_nClothesPage : m_nItemsPage;
    const int pages = IsClothesTab() ? m_nClothesPages : m_nItemsPages;
    Find<CCtlLabel>("WearCurrentPage").SetNumber(page);
    Find<CCtlLabel>("WearTotalPage").SetNumber(pages);
    Find<CCtlLabel>("lblPage").SetTextF("%d / %d", page, pages);
}

void CHouseCabinetDlg::OnCategoryLabel(size_t index) {
    DisableCtrl("DeleteCostume");
    for (const Wardrobe::Category& category : Wardrobe::kCategories) Find<CCtlButton>(category.label).SetChecked(false);
    // Must be set before the answer to the request below arrives, because OnItemListAck filters
    // each entry by it. Until then the cells still show the old category.
    m_nCategory = Wardrobe::kCategories[index].filter;
    Find<CCtlButton>(Wardrobe::kCategories[index].label).SetChecked(true);
    m_nClothesFirst = 0;
    m_nClothesPage = 1;
    // The selection is an index into m_shownClothes, which is about to be refilled, so the old
    // number could mean another piece.
    m_nClothesSel = -1;
    ShowPageNumbers();
    UncheckCells();
    Send(ItemListReq{0});
}

void CHouseCabinetDlg::ShowCategoryPage() {
    for (const Wardrobe::Category& category : Wardrobe::kCategories)
        ShowCtrl(category.label, category.page == m_nLabelPage);
}

void CHouseCabinetDlg::ShowCategoryLabels(bool visible) {
    // Only the labels of the current label page come back, not the whole table.
    if (visible) return ShowCategoryPage();
    for (const Wardrobe::Category& category : Wardrobe::kCategories) HideCtrl(category.label);
}

void CHouseCabinetDlg::OnAllItems() {
    UncheckCells();
    DisableCtrl("DeleteCostume");
    Find<CCtlButton>("OtherAllSlot").SetChecked(true);
    // The item page is left alone here; OnItemListAck pulls it back if the new list is too short
    // for it.
    Send(ItemListReq{0});
}

void CHouseCabinetDlg::OnCellClick(int cell) {
    if (IsClothesTab()) EnableCtrl("DeleteCostume");
    UncheckCells();
    Find<CCtlButton>(Format("CabinetButton%d", cell + 1)).SetChecked(true);
    if (IsClothesTab()) {
        // Turns the cell into a list index: cell 4 on page 2 is 9 + 4 = 13. If no entry stands
        // there, m_nSelectedCode keeps its earlier value.
        m_nClothesSel = m_nClothesFirst + cell;
        if (const CBagItem* entry = ClothesAt(m_nClothesSel)) m_nSelectedCode = entry->code;
    } else {
        m_nItemsSel = m_nItemsFirst + cell;
        if (const CBagItem* entry = ItemAt(m_nItemsSel)) m_nSelectedCode = entry->code;
    }
}

void CHouseCabinetDlg::UncheckCells() {
    for (int cell = 1; cell <= Wardrobe::kCells; ++cell)
        Find<CCtlButton>(Format("CabinetButton%d", cell)).SetChecked(false);
}

void CHouseCabinetDlg::ClearSelection() {
    // The selected piece may be on another page, where it has no button to uncheck: index 13 seen
    // from page 1 would give button 14.
    if (m_nClothesSel >= m_nClothesFirst && m_nClothesSel < m_nClothesFirst + Wardrobe::kCells)
        Find<CCtlButton>(Format("CabinetButton%d", m_nClothesSel - m_nClothesFirst + 1)).SetChecked(false);
    DisableCtrl("DeleteCostume");
    m_nClothesSel = -1;
}
