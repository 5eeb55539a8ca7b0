#pragma once

#include <climits>
#include <vector>

#include "2DControl/dialog/DlgBase.h"
#include "net/msg/Item.h"

struct BalancesAck;
struct CItemInfo;
struct CItemSetInfo;
struct DeleteItemAck;
struct ExpandBagAck;
struct ItemListAck;
struct OwnRecordAck;
struct RenewItemAck;
struct SellItemAck;
struct SellPriceNotice;
struct UseItemAck;

/// The rules of the wardrobe's lists that hold whatever the dialog shows.
namespace Wardrobe {

constexpr int kCells = 9;
constexpr int kCategoryPages = 3;
constexpr int kAllParts = 20;
/// Where the wardrobe's entries stand in the list of clothes: worn things, and the other items kept there.
constexpr int16_t kClothesSlot = -1, kItemsSlot = -2;

/// A category label, the parts that it lists and the page of labels on which it stands.
struct Category {
    const char* label;
    int filter;
    int page;
};
inline constexpr Category kCategories[] = {
    {"label_all", kAllParts, 0}, {"label_head", 1, 0},   {"label_upcoat", 2, 0}, {"label_downcoat", 3, 0},
    {"label_hand", 4, 0},        {"label_shoes", 5, 0},  {"label_face", 6, 0},   {"label_glasses", 7, 0},
    {"label_necklace", 9, 1},    {"label_wing", 8, 1},   {"label_tail", 11, 1},  {"label_pate", 12, 1},
    {"label_shoulder", 13, 1},   {"label_waist", 14, 1}, {"label_knee", 15, 1},  {"label_ring", 16, 1},
    {"label_arm", 17, 2},        {"label_uparm", 18, 2},
};

/// Whether a piece of part number `part` (its dress kind modulo 100) is listed under the filter.
bool MatchesCategory(int filter, int part);
/// Pages of nine for `entries` places, at least one.
int PagesFor(int entries);
/// How many of the nine cells a page from `first` fills.
int CellsOnPage(int listSize, int first);
/// What a cell's tooltip says of the piece.
std::string CellTip(const CBagItem& entry);
/// The clothes, put in the order of the avatar slots that they fill; pieces of no slot are left out.
std::vector<CBagItem> SortClothesByPart(const std::vector<CBagItem>& clothes);

}  // namespace Wardrobe

/// The house's wardrobe: the own clothes and items, nine to a page, worn, renewed, opened, sold, split and given more
/// room. It knows nothing of the screen that opened it.
class CHouseCabinetDlg final : public CDlgBase {
public:
    CHouseCabinetDlg();
    ~CHouseCabinetDlg() override;

    /// Read by the screen once the dialog has closed: the player asked to split the selected piece.
    bool IsSplitRequested() const { return m_bSplitRequested; }
    /// The clothes entry that the split is for; null when none is selected.
    const CBagItem* SplitPiece() const { return SelectedClothes(); }
    /// The code of the cell clicked last, INT_MAX before any.
    int32_t SelectedCode() const { return m_nSelectedCode; }

    // What a test may look at.
    const std::vector<CBagItem>& ShownClothes() const { return m_shownClothes; }
    const std::vector<CBagItem>& AllClothes() const { return m_allClothes; }
    const std::vector<CBagItem>& Items() const { return m_items; }
    int ClothesPages() const { return m_nClothesPages; }
    int ClothesPage() const { return m_nClothesPage; }
    int ItemsPages() const { return m_nItemsPages; }

private:
    enum class Tab { Clothes, Items };

    // The lists, tabs, pages and labels (HouseCabinetDlg.cpp).
    void Load() override;
    void OnShow() override;
    void OnHide() override;
    void ShowPreviews(bool visible);
    void BindCells();
    void ShowOwnAvatar();
    void ShowBalances();
    void OnItemListAck(const ItemListAck& ack);
    void OnPlayerInfoAck(const OwnRecordAck& ack);
    void OnMoneyAck(const BalancesAck& ack);
    void SetListLoading(bool loading);
    /// The checked tab's page, drawn into cleared cells.
    void RedrawPage();
    void OnTab(Tab tab);
    void OnPrevPage();
    void OnNextPage();
    void MovePage(int step);
    void ShowPageNumbers();
    void OnCategoryLabel(size_t index);
    void ShowCategoryPage();
    void ShowCategoryLabels(bool visible);
    void OnAllItems();
    void OnCellClick(int cell);
    void UncheckCells();
    void ClearSelection();

    // The nine cells (HouseCabinetCells.cpp).
    void ClearCells();
    void ShowClothesPage();
    void ShowItemsPage();
    void ShowMarks(int cell, const CBagItem& entry, bool worn);

    // What the cells and buttons start (HouseCabinetActions.cpp).
    void BindActions();
    void OnCellDoubleClick(int cell);
    void OnCellRightPress(int cell);
    /// The menu's first entry splits; the others stay hidden.
    void SetupSplitMenuEntry();
    void ShowPackageWindow(const CItemSetInfo& package);
    void OnOpen();
    void OnOpenCancel();
    void CloseSideWindow(std::string_view window);
    void OnUseItemAck(const UseItemAck& ack);
    void ShowRenewWindow(const CItemInfo& record, bool goldLeaves);
    void OnPriceButton();
    void OnPriceOption(int option);
    void OnRenew();
    void OnRenewCancel();
    void OnRenewAck(const RenewItemAck& ack);
    void OnPriceNotice(const SellPriceNotice& notice);
    void OnRenewAnswer(Answer answer);
    void OnSellAnswer(Answer answer);
    void OnSellAck(const SellItemAck& ack);
    void OnSplitButton();
    void OnSplitMenu();
    void OnExpand();
    void OnExpandAnswer(Answer answer);
    void OnExpandAck(const ExpandBagAck& ack);
    void OnRemoveItemAck(const DeleteItemAck& ack);

    /// Entries that exist, or null.
    const CBagItem* ClothesAt(int index) const;
    const CBagItem* ItemAt(int index) const;
    const CBagItem* SelectedClothes() const { return ClothesAt(m_nClothesSel); }
    bool IsClothesTab() const { return m_tab == Tab::Clothes; }

    std::vector<CBagItem> m_allClothes, m_shownClothes, m_items;
    Tab m_tab = Tab::Clothes;
    int m_nCategory = Wardrobe::kAllParts;
    int m_nClothesPage = 1, m_nClothesPages = 1, m_nClothesFirst = 0, m_nClothesSel = -1;
    int m_nItemsPage = 1, m_nItemsPages = 1, m_nItemsFirst = 0, m_nItemsSel = -1;
    int m_nLabelPage = 0;
    int32_t m_nSelectedCode = INT_MAX;
    bool m_bSplitRequested = false;

    // The actions' state.
    bool m_bRenewMode = false;  ///< A renewal was started; the next price notice asks to renew.
    int m_nRenewIndex = -1;     ///< In m_shownClothes.
    int32_t m_nRenewPrice = 0;
    Currency m_renewPriceKind = Currency::GCoins;
    int32_t m_nSellPrice = 0;
    bool m_bExpandAsked = false;
    int32_t m_nOpenedCode = kNoItem;
    int32_t m_nProductCode = 0;
    int m_nOptionCount = 0;
    const CItemInfo* m_pRenewRecord = nullptr;
};
