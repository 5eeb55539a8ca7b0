/*
 * Lets a player look through achievements, wear them in numbered slots and take them off. The
 * server's list fills m_table, and RefreshEffortPage lays out the part at the scroll offset and
 * keeps the result in m_cells, through which a clicked cell is traced back to its achievement.
 * Clicks only change the choice or send a request; the table changes when a successful answer
 * arrives, and the page is then redrawn from it. On another player's card achievements can be
 * chosen but not changed.
 */
#include "dialog/card/CardEffortPage.h"

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlScrollBar.h"
#include "avatar/dress/DressTables.h"
#include "avatar/view/CtlAvtShow.h"
#include "base/Error.h"
#include "dialog/card/PlayerInformationDlg.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

constexpr std::string_view kPictures = "PlayerInformationDlg\\";
constexpr std::string_view kEmptyPicture = "empty.an";
constexpr int kCells = static_cast<int>(kEffortCells), kSlots = kEffortSlots;
constexpr const char* kCellButtons = "BtnEffort%d";
constexpr const char* kSlotButtons = "BtnEqipEffort%d";

// Slots count from 1, while 0 means worn in none. Buttons count from 0, so slot 3 belongs to
// button 2.
bool IsSlot(uint8_t slot) {
    return slot >= 1 && slot <= kEffortSlots;
}

/// The picture that the item's dress record names; the empty one for none.
std::string_view PictureOf(std::optional<int32_t> item) {
    if (!item) return kEmptyPicture;
    // Held by reference because the returned view points into this string; a local copy would be
    // gone once the function returns.
    const std::string& picture = GetDressTable()[*item].preview;
    return picture.empty() ? kEmptyPicture : std::string_view(picture);
}

}  // namespace

CCardEffortPage::CCardEffortPage(CPlayerInformationDlg& card) : CCardPanel(card) {}

// Cells and slots start disabled, and RefreshEffortPage enables those that can be used once the
// list has come. The request goes out last, when its handler is in place.
void CCardEffortPage::Bind() {
    BindSubPages();
    BindChoices();
    for (int cell = 0; cell < kCells; ++cell) Find(Format(kCellButtons, cell)).Disable();
    for (int slot = 0; slot < kSlots; ++slot) Find(Format(kSlotButtons, slot)).Disable();
    DisableCtrl("EffortOk");
    DisableCtrl("EffortUninstall");

    LoadEffortTable();
    Listen(Find<CCtlScrollBar>("Effort_scroll"), &CCtlScrollBar::OnPosChanged,
           [this](CCtlBase*, int position) { OnEffortScroll(position); });
    OnMessage(this, &CCardEffortPage::OnList);
    OnMessage(this, &CCardEffortPage::OnEquipped);
    OnMessage(this, &CCardEffortPage::OnTakenOff);
    Send(EffortListReq{m_card.GetShownName()});
}

void CCardEffortPage::LoadEffortTable() {
    // The rest of the card does without it.
    if (!m_table.Load()) return;
    Find<CCtlScrollBar>("Effort_scroll").With([this](CCtlScrollBar& bar) {
        bar.SetRange(0, m_table.ScrollMax());
        // Starts from where the bar stands, since OnEffortScroll ignores a position equal to
        // m_nOffset.
        m_nOffset = bar.GetPos();
    });
}

void CCardEffortPage::BindSubPages() {
    HideCtrl("SkillStat");
    DisableCtrl("SkillStat");
    Find<CCtlButton>("EffortBtn").SetChecked(true);
    Find<CCtlButton>("SkillBtn").SetChecked(false);
    OnClick("SkillBtn", [this] { ShowSubPage(true); });
    OnClick("EffortBtn", [this] { ShowSubPage(false); });
}

void CCardEffortPage::ShowSubPage(bool skills) const {
    Find("EffortStat").SetActive(!skills);
    Find("SkillStat").SetActive(skills);
    Find<CCtlButton>("SkillBtn").SetChecked(skills);
    Find<CCtlButton>("EffortBtn").SetChecked(!skills);
}

void CCardEffortPage::BindChoices() {
    OnClickEach(kSlotButtons, kSlots, [this](int button) { OnEquippedEffortClick(button); });
    OnClickEach(kCellButtons, kCells, [this](int cell) { OnEffortClick(cell); });
    for (int cell = 0; cell < kCells; ++cell)
        OnDoubleClick(Format(kCellButtons, cell), [this, cell] { OnEffortDoubleClick(cell); });
    OnClick("EffortOk", [this] { OnEffortEquipClick(); });
    OnClick("EffortUninstall", [this] { OnEffortUnloadClick(); });
}

// Clears the checks of `count` numbered buttons but leaves button `except` as it is, which makes a
// row of buttons act as a single choice.
void CCardEffortPage::UncheckAll(std::string_view format, int count, int except) const {
    for (int n = 0; n < count; ++n) {
        if (n != except) Find<CCtlButton>(Format(format, n)).SetChecked(false);
    }
}

void CCardEffortPage::OnEffortScroll(int position) {
    if (position == m_nOffset) return;
    m_nOffset = position;
    RefreshEffortPage();
}

// Choosing a slot drops any choice among the cells, so at most one button stays checked across
// both groups.
void CCardEffortPage::OnEquippedEffortClick(int button) {
    UncheckAll(kCellButtons, kCells);
    UncheckAll(kSlotButtons, kSlots, button);
    // A second click on the chosen slot cancels the choice: button 2 stands for slot 3, so it
    // matches when m_nChosenSlot is already 3.
    if (m_nChosenSlot == button + 1) {
        Find<CCtlButton>(Format(kSlotButtons, button)).SetChecked(false);
        DisableCtrl("EffortOk");
        DisableCtrl("EffortUninstall");
        m_nChosenSlot = -1;
        return;
    }
    Find<CCtlButton>(Format(kSlotButtons, button)).SetChecked(true);
    m_nChosenSlot = button + 1;
    DisableCtrl("EffortOk");
    if (!m_card.IsOwnCard()) return DisableCtrl("EffortUninstall");
    m_nChosenCell = -1;
    EnableCtrl("EffortUninstall");
}

void CCardEffortPage::OnEffortClick(int cell) {
    UncheckAll(kSlotButtons, kSlots);
    UncheckAll(kCellButtons, kCells, cell);
    Find<CCtlButton>(Format(kCellButtons, cell)).SetChecked(true);
    m_nChosenCell = cell;
    if (!m_card.IsOwnCard()) {
        DisableCtrl("EffortOk");
        return DisableCtrl("EffortUninstall");
    }
    const auto key = KeyInCell(cell);
    const EffortEntry* entry = key ? &m_table.Entries().at(*key) : nullptr;
    const bool worn = entry && entry->owned && IsSlot(entry->slot);
    // For a worn achievement its slot becomes the chosen one, so that "EffortUninstall" and a
    // double click know what to take off. Otherwise -1 says that there is nothing to take off.
    m_nChosenSlot = worn ? entry->slot : -1;
    EnableCtrl("EffortOk", !worn);
    EnableCtrl("EffortUninstall", worn);
}

void CCardEffortPage::OnEffortDoubleClick(int cell) {
    if (!m_card.IsOwnCard()) return;
    const auto key = KeyInCell(cell);
    if (!key || !m_table.Entries().at(*key).owned) return;
    // The choice made by OnEffortClick decides the direction: a chosen slot is taken off, and with
    // -1 the achievement is put on.
    if (m_nChosenSlot != -1) return Send(EffortTakeOffReq{static_cast<uint8_t>(m_nChosenSlot)});
    Equip(*key);
    m_nChosenCell = cell;
}

void CCardEffortPage::OnEffortEquipClick() {
    if (const auto key = KeyInCell(m_nChosenCell)) Equip(*key);
}

// Only asks for the first step: the server's answer reaches OnEquipped, which records the slot.
// With no free slot nothing is sent and the player is told to take one off.
void CCardEffortPage::Equip(int32_t key) {
    const std::optional<uint8_t> slot = m_table.FreeSlot();
    if (!slot) {
        ShowMsgBox(MessageKind::OkCancel, "所装备的成就数已满，请先卸下当前装备的成就图标");
        return;
    }
    Send(EffortEquipReq{{key, *slot}});
}

void CCardEffortPage::OnEffortUnloadClick() {
    if (m_nChosenSlot == -1) return;
    // Disabled without waiting for the answer, so a second click cannot send the same request
    // again.
    DisableCtrl("EffortUninstall");
    Send(EffortTakeOffReq{static_cast<uint8_t>(m_nChosenSlot)});
}

void CCardEffortPage::OnList(const EffortListAck& ack) {
    for (const OwnedEffort& effort : ack.efforts) {
        // A slot that the card does not have leaves the achievement owned but in none.
        m_table.SetOwned(effort.key, effort.term, IsSlot(effort.slot) ? effort.slot : 0);
    }
    RefreshEffortPage();
}

void CCardEffortPage::OnEquipped(const EffortEquipAck& ack) {
    if (ack.result != 0) return;
    // Checked before the table is touched, so a bad slot number is not recorded.
    Require(IsSlot(ack.value.slot), "the slot is not one of the six");
    m_table.SetSlot(ack.value.key, ack.value.slot);
    RefreshEffortPage();
}

// Empties the slot's button by hand, because RefreshEffortPage clears the cells but no slots, and
// the old picture and tip would stay.
void CCardEffortPage::OnTakenOff(const EffortTakeOffAck& ack) {
    if (ack.result != 0) return;
    Require(IsSlot(ack.value.slot), "the slot is not one of the six");
    const int button = ack.value.slot - 1;
    ShowSlotPicture(button, kEmptyPicture);
    // The slot is empty now: nothing is left in it to choose or to describe.
    Find(Format(kSlotButtons, button)).SetTipText("").Disable();
    if (m_nChosenSlot == ack.value.slot) m_nChosenSlot = -1;
    // Has to precede the redraw, which would otherwise lay the achievement out in its old slot
    // again.
    m_table.SetSlot(ack.value.key, 0);
    RefreshEffortPage();
}

// Clears every cell, then fills those that the layout for the current offset names. Slots are only
// added or updated here, not cleared.
void CCardEffortPage::RefreshEffortPage() {
    for (int cell = 0; cell < kCells; ++cell) {
        Find<CCtlButton>(Format(kCellButtons, cell)).SetChecked(false).Disable();
        Find(Format("AvtEffortTip%d", cell)).Hide();
        Find<CCtlAvtShow>(Format("AvtEffort%d", cell)).Call(&CCtlAvtShow::SetOverlayPicture, "", kPictures);
    }
    DisableCtrl("EffortOk");
    // After a scroll or a change the same cell may hold another achievement, so the old choice
    // must not carry over.
    m_nChosenCell = -1;

    const EffortPageView page = m_table.LayoutPage(m_nOffset);
    for (const EffortCellView& view : page.cells) {
        const int cell = static_cast<int>(view.cell);
        Find(Format("AvtEffortTip%d", cell)).SetTipText(view.tip).Show();
        Find<CCtlAvtShow>(Format("AvtEffort%d", cell))
            .Call(&CCtlAvtShow::SetOverlayPicture, PictureOf(view.pictureItem), kPictures);
        if (view.enabled) Find(Format(kCellButtons, cell)).Enable();
    }
    for (const EffortSlotView& view : page.slots) {
        const int button = view.slot - 1;
        Find(Format(kSlotButtons, button)).SetTipText(view.tip).Enable();
        ShowSlotPicture(button, PictureOf(view.pictureItem));
    }
    // Kept so that KeyInCell answers for exactly what is on display.
    m_cells = page.cells;
}

// Each slot has two views, and both must get the same picture.
void CCardEffortPage::ShowSlotPicture(int button, std::string_view picture) const {
    for (const char* view : {"AvtEqipEffort%d", "PosEqipEffort%d"})
        Find<CCtlAvtShow>(Format(view, button)).Call(&CCtlAvtShow::SetOverlayPicture, picture, kPictures);
}

// Searches the cells last laid out. An empty cell gives nullopt, and so does -1 for no choice,
// which the cast turns into a huge number that no cell has.
std::optional<int32_t> CCardEffortPage::KeyInCell(int cell) const {
    const auto found = std::ranges::find(m_cells, static_cast<size_t>(cell), &EffortCellView::cell);
    return found == m_cells.end() ? std::nullopt : std::optional(found->key);
}
