/*
 * Runs the bag's eight item buttons and the description of the selected item. The state lives in
 * the shared BagSession: the page list, the page number, the index of its first item and the
 * selection. Tabs, page turns and server replies change that state, then clear the buttons and
 * draw them again. The order matters, because RefreshItemPage only switches things on and relies
 * on ClearItemViews having switched them off. The equipped panel is redrawn along with a new bag
 * list or own record.
 */
#include "dialog/item/BagPages.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlButton.h"
#include "base/Format.h"
#include "data/item/ItemGradeTable.h"
#include "data/item/ProInfoTable.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/item/EquippedPanel.h"
#include "dialog/item/ItemViews.h"
#include "platform/Clock.h"
#include "sound/PlaySE.h"

namespace {

constexpr const char* kTabs[] = {"funcprop", "pill", "garnish", "effectplayer", "actioncard"};
constexpr int32_t kLuckyBag = 100970;
constexpr int kLuckyBagSound = 257;
constexpr uint32_t kLuckyBagSoundGapMs = 1800;

// Controls are numbered from 1, slots in the code from 0, hence the slot + 1 in the callers.
Ctl2D::CCtlAvtShow* View(const CUiScope& scope, std::string_view format, int number) {
    return scope.Find<Ctl2D::CCtlAvtShow>(Format(format, number)).Get();
}

CtlHandle<Ctl2D::CCtlButton> Button(const CUiScope& scope, std::string_view name) {
    return scope.Find<Ctl2D::CCtlButton>(name);
}

bool IsMale() {
    return OwnPlayer() && OwnPlayer()->IsMale();
}

}  // namespace

// Sets the session back to an empty first page and registers the handlers. The buttons stay
// disabled until OnBagListAck brings items.
void CBagPages::Bind() {
    // Capturing the bare pointer is enough, as the names are literals that last as long as the
    // program.
    for (const char* tab : kTabs) OnClick(tab, [this, tab] { ChooseCategory(tab); });
    Button(*this, kTabs[0]).SetChecked(true);
    for (int slot = 1; slot <= BagLists::kPageSize; ++slot) {
        Button(*this, Format("CabinetButton%d", slot)).Call(&Ctl2D::CCtlButton::EnableClickSound, false);
        OnClick(Format("CabinetButton%d", slot), [this, slot] { OnItemClick(slot - 1); });
        OnHover(Format("CabinetButton%d", slot), [this, slot](bool entering) { OnItemHover(slot - 1, entering); });
        HideCtrl(Format("EquipFlagBack%d", slot));
    }
    OnClick("ItemPageUp", [this] { OnItemPageUp(); });
    OnClick("ItemPageDown", [this] { OnItemPageDown(); });
    for (const char* label : {"ItemCurrentPage", "ItemTotalPage"}) {
        Find<Ctl2D::CCtlLabel>(label).SetTextColor(0xFFFFF3F3);
        RaiseDrawingDepth(*this, label, kLabelDepth);
    }
    for (const char* label : {"ItemName", "LimitLevel", "LimitTime"})
        Find<Ctl2D::CCtlLabel>(label).SetTextColor(0xFF0B527B);
    Find<Ctl2D::CCtlLabel>("ItemDesc").SetTextColor(0xFFBAFFFD);

    const CPlayerInfo* own = OwnPlayer();
    m_session.firstIndex = 0;
    m_session.pageNumber = 1;
    m_session.selectedIndex = BagSession::kNone;
    // Counted from the slots the player owns, not from the items, so the last pages may be empty.
    // Without a record there is one page.
    m_session.pageCount = PageCountOf(own ? own->m_wItemSpace : 0);
    Find<Ctl2D::CCtlLabel>("ItemCurrentPage").SetNumber(m_session.pageNumber);
    ShowPageCount();
    // Nothing to turn to before the first list.
    DisableCtrl("ItemPageUp");
    DisableCtrl("ItemPageDown");
    ClearItemViews();
    ClearItemDetails();

    OnMessage(this, &CBagPages::OnBagListAck);
    OnMessage(this, &CBagPages::OnPlayerRecordAck);
    OnMessage(this, &CBagPages::OnSellAck);
}

void CBagPages::ShowPageCount() {
    Find<Ctl2D::CCtlLabel>("ItemTotalPage").SetNumber(m_session.pageCount);
}

void CBagPages::ChooseCategory(const std::string& tab) {
    DisableCtrl("DeleteItem");
    UncheckTabs();
    const CtlHandle<Ctl2D::CCtlButton> clicked = Button(*this, tab);
    clicked.SetChecked(true);
    // The category is the number in the tab's tag text. A missing tab or a tag without a number
    // gives 0, which shows all items.
    m_session.lists.category = clicked.Get() ? std::atoi(std::string(clicked.Get()->GetTagText()).c_str()) : 0;
    ShowCtrl("BuyItemSlot", m_session.lists.category == 0);
    m_session.pageNumber = 1;
    m_session.firstIndex = 0;
    // A new page list leaves nothing selected: an index into the old one would name another item.
    ClearSelection();
    m_session.lists.RebuildPageList();
    Find<Ctl2D::CCtlLabel>("ItemCurrentPage").SetNumber(m_session.pageNumber);
    ClearItemDetails();
    ClearItemViews();
    RefreshItemPage();
}

// Draws the items from firstIndex on and leaves empty slots untouched. Call ClearItemViews first,
// or buttons, pictures and marks of the former page remain.
void CBagPages::RefreshItemPage() {
    const BagLists& lists = m_session.lists;
    const bool male = IsMale();
    const CPlayerInfo* own = OwnPlayer();
    for (int slot = 0; slot < BagLists::kPageSize; ++slot) {
        const CBagItem* item = lists.At(m_session.firstIndex + slot);
        if (!item || item->code == kNoItem) continue;
        EnableCtrl(Format("CabinetButton%d", slot + 1));
        ShowBagItem(View(*this, "CabinetItem%d", slot + 1), item->code, ItemViewUse::Button, male);
        if (own && IsMarkedInEffect(*own, item->code)) ShowCtrl(Format("EquipFlagBack%d", slot + 1));
    }
}

void CBagPages::ClearItemViews() {
    for (int slot = 1; slot <= BagLists::kPageSize; ++slot) {
        DisableCtrl(Format("CabinetButton%d", slot));
        ClearItemView(View(*this, "CabinetItem%d", slot));
        HideCtrl(Format("EquipFlagBack%d", slot));
    }
}

void CBagPages::ClearItemDetails() {
    HideCtrl("MoneyGPic");
    HideCtrl("MoneyMPic");
    for (const char* label : {"ItemAmount", "ItemName", "LimitLevel", "LimitTime", "ItemDesc"})
        Find<Ctl2D::CCtlLabel>(label).SetText("");
    ClearItemView(Find<Ctl2D::CCtlAvtShow>("ItemSel").Get());
}

void CBagPages::UncheckButtons() {
    for (int slot = 1; slot <= BagLists::kPageSize; ++slot)
        Button(*this, Format("CabinetButton%d", slot)).SetChecked(false);
}

// Code and index are reset together, since both name the same item.
void CBagPages::ClearSelection() {
    UncheckButtons();
    DisableCtrl("DeleteItem");
    m_session.selectedIndex = BagSession::kNone;
    m_session.selectedCode = kNoItem;
}

// Describes the item behind the button and makes it the selection. The selected index counts from
// the start of the page list, not of the visible page: slot 2 on the second page is 8 + 2 = 10.
void CBagPages::OnItemClick(int slot) {
    EnableCtrl("DeleteItem");
    ClearItemDetails();
    UncheckButtons();
    Button(*this, Format("CabinetButton%d", slot + 1)).SetChecked(true);
    const CBagItem* item = m_session.lists.At(m_session.firstIndex + slot);
    if (!item) return;
    m_session.selectedIndex = m_session.firstIndex + slot;
    m_session.selectedCode = item->code;
    // An item with a grade table may not be deleted, so this takes back the enabling above and
    // must come after it.
    if (!CItemGradeTable(OwnPlayer(), item->code).FindTable().empty()) DisableCtrl("DeleteItem");

    ShowBagItem(Find<Ctl2D::CCtlAvtShow>("ItemSel").Get(), item->code, ItemViewUse::Selected, IsMale());
    ShowCtrl("MoneyMPic", item->priceKind == Currency::MCoins);
    ShowCtrl("MoneyGPic", item->priceKind == Currency::GCoins);
    Find<Ctl2D::CCtlLabel>("ItemName").SetText(item->name);
    // Items that are not counted keep the blank amount that ClearItemDetails left.
    if (item->count != CBagItem::kNotCounted) Find<Ctl2D::CCtlLabel>("ItemAmount").SetTextF("X%d", item->count);
    Find<Ctl2D::CCtlLabel>("LimitLevel").SetTextF("等级限制：%d级", item->levelLimit);
    Find<Ctl2D::CCtlLabel>("LimitTime").SetText("到期时间：\r\n" + item->expiry);
    const std::string* text = CProInfoTable::Get().FindText(item->code);
    // An item without a text gets an empty description.
    Find<Ctl2D::CCtlLabel>("ItemDesc").SetText(text ? *text : std::string());
}

void CBagPages::UncheckTabs() {
    for (const char* tab : kTabs) Button(*this, tab).SetChecked(false);
}

void CBagPages::OnItemPageUp() {
    TurnPage(-1);
}

void CBagPages::OnItemPageDown() {
    TurnPage(1);
}

// A step beyond the first or last page does nothing. Number and index move together, so firstIndex
// stays (pageNumber - 1) * 8: page 3 begins at 16. The selection and its description outlast the
// turn.
void CBagPages::TurnPage(int step) {
    const int page = m_session.pageNumber + step;
    if (page < 1 || page > m_session.pageCount) return;
    m_session.pageNumber = page;
    m_session.firstIndex += step * BagLists::kPageSize;
    ClearItemViews();
    RefreshItemPage();
    Find<Ctl2D::CCtlLabel>("ItemCurrentPage").SetNumber(page);
    UncheckButtons();
    // Checks the selected item's button again if it is on this page. With index 10 selected, page
    // 2 gives 10 - 8 = 2 and checks CabinetButton3; page 1 gives 10, outside the eight slots, and
    // checks none.
    const int selected = m_session.selectedIndex - m_session.firstIndex;
    if (selected >= 0 && selected < BagLists::kPageSize)
        Button(*this, Format("CabinetButton%d", selected + 1)).SetChecked(true);
}

// Keeps the category and the page, but drops the selection, because the rebuilt list may hold
// another item at the same index.
void CBagPages::RedrawAll() {
    m_session.lists.RebuildPageList();
    Find<Ctl2D::CCtlLabel>("ItemCurrentPage").SetNumber(m_session.pageNumber);
    ClearItemDetails();
    ClearSelection();
    ClearItemViews();
    RefreshItemPage();
}

void CBagPages::OnBagListAck(const BagListAck& ack) {
    // Comes before both redraws, which would otherwise show the former lists. It also updates the
    // expression card's state, which the marks depend on.
    m_session.lists.Fill(ack.items, OwnPlayer());
    RedrawAll();
    m_panel.Redraw();
    EnableCtrl("ItemPageUp");
    EnableCtrl("ItemPageDown");
}

// On success the marks are drawn again, since they follow the own record. After a failure only the
// money is written, and codeInUse is kept.
void CBagPages::OnPlayerRecordAck(const OwnRecordAck& ack) {
    const CPlayerInfo* own = OwnPlayer();
    if (!own) return;
    if (ack.result == 0) {
        if (m_session.codeInUse != BagSession::kNone) m_panel.BringToPageOf(m_session.codeInUse);
        // Cleared after one use, so that a later record does not turn the panel again.
        m_session.codeInUse = BagSession::kNone;
        m_panel.Redraw();
        RedrawAll();
    }
    Find<Ctl2D::CCtlLabel>("Money_G").SetNumber(own->m_nGCoin);
}

void CBagPages::OnSellAck(const SellItemAck& ack) {
    if (ack.result != 0) return;
    CPlayerInfo* own = OwnPlayer();
    std::vector<CBagItem>& page = m_session.lists.page;
    // The reply names the bag slot, not the position in the page list. The cast lets a signed slot
    // compare with the reply's value as 16 unsigned bits.
    const auto sold =
        std::ranges::find_if(page, [&](const CBagItem& item) { return static_cast<uint16_t>(item.slot) == ack.slot; });
    if (sold != page.end()) {
        const auto position = static_cast<BagPosition>(sold->slot);
        // The record's position is cleared only if it holds this very code; another item in effect
        // there stays. This must precede the erase, which invalidates sold.
        if (own && CItemsInEffect::HasSlot(position) && own->m_inEffect[position] == sold->code)
            own->m_inEffect.Clear(position);
        page.erase(sold);
    }
    if (own) {
        // The exchange sets the price to 0, so a second reply credits nothing unless another price
        // has been set.
        own->Credit(Currency::GCoins, std::exchange(m_session.sellPrice, 0));
        Find<Ctl2D::CCtlLabel>("Money_G").SetNumber(own->m_nGCoin);
    }
    ClearSelection();
    ClearItemDetails();
    ClearItemViews();
    RefreshItemPage();
}

// Plays the lucky bag's sound when the pointer enters it from another item and more than 1800 ms
// have passed since the last time. Leaving does not reset m_nHovered, so coming straight back to
// the bag stays silent.
void CBagPages::OnItemHover(int slot, bool entering) {
    if (!entering) return;
    const CBagItem* item = m_session.lists.At(m_session.firstIndex + slot);
    const int32_t code = item ? item->code : kNoItem;
    const uint32_t now = Clock::Now();
    // The unsigned difference holds even when the clock wraps: from 0xFFFFFF00 to 0x700 is 0x800,
    // or 2048 ms, and the sound plays.
    if (code == kLuckyBag && m_nHovered != kLuckyBag && now - m_nHoverSoundStamp > kLuckyBagSoundGapMs) {
        PlaySE(kLuckyBagSound);
        m_nHoverSoundStamp = now;
    }
    m_nHovered = code;
}
