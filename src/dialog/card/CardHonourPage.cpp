/*
 * Draws the shown player's honours from the lists in the player cache and sends the requests that
 * put one on or take it off. Opening the panel, a successful wear reply and a player-info reply
 * lead to RefreshHonourSlotPanel, which lays out the slots and refills slots and grid; scrolling
 * only refills them. m_anGrid and m_anSlots remember the id behind each button, so Choose can turn
 * a clicked position into the id that Wear sends. A click changes no list; that waits for the
 * reply.
 */
#include "dialog/card/CardHonourPage.h"

#include <algorithm>

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlProgressBar.h"
#include "2DControl/controls/CtlScrollBar.h"
#include "avatar/dress/DressTables.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/player/FriendBadges.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/card/PlayerInformationDlg.h"
#include "net/msg/Player.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

constexpr std::string_view kWearTip = "如果同时装备称号、成就图标、徽章图标，则优先显示徽章图标";
constexpr std::string_view kPanelTip = "商城购买扩充卡可以扩充装备栏";
constexpr std::string_view kTableFailure = "徽章表 HonourInfo.txt 缺失或损坏，无法显示徽章";
constexpr int kDefaultSlots = 5;
constexpr int kLastScrollRow = 10;
/// What an arrow moves the list by, in rows.
constexpr int kScrollLineStep = 7;
constexpr float kSlotY = -1.0f, kPictureDx = 6.0f, kPictureY = 5.0f;

constexpr float kFiveSlots[] = {-1, 53, 108, 162, 216};
constexpr float kSixSlots[] = {-1, 46, 93, 139, 186, 233};
constexpr float kSevenSlots[] = {-1, 46, 93, 139, 186, 233, 281};

/// The panel behind the slots: its rectangle and its picture, by slot count.
struct SlotPanel {
    int slots;
    // These are edges, not sizes: RefreshHonourSlotPanel subtracts them, so the panel for five
    // slots is 304 - 45 = 259 wide.
    int left, top, right, bottom;
    std::string_view picture;
};
constexpr SlotPanel kSlotPanels[] = {{5, 45, 95, 304, 100, "HonourDlgEquip5Panel.an"},
                                     {6, 25, 95, 284, 100, "HonourDlgEquip6Panel.an"},
                                     {7, 25, 95, 284, 100, "HonourDlgEquip7Panel.an"}};

std::string GridName(std::string_view kind, int cell) {
    // Control names carry row and column, both from 0: cell 9 is row 1, column 2, so "Btn" gives
    // "Btn_HonourItem_1_2".
    return Format("%s_HonourItem_%d_%d", kind, cell / CCardHonourPage::kColumns, cell % CCardHonourPage::kColumns);
}

std::string SlotName(std::string_view kind, int slot) {
    return Format("%s_Equip7Item_%d", kind, slot);
}

void ShowHonourPicture(const CtlHandle<CCtlAvtShow>& view, int32_t honour) {
    // Id 0 stands for an empty cell. It clears the picture and is not looked up in the dress
    // table.
    view.With([honour](CCtlAvtShow& shown) { shown.SetOverlayPicture(honour ? GetDressTable()[honour].preview : ""); });
}

}  // namespace

std::span<const float> HonourSlotPlaces(int slots) {
    switch (slots) {
    case 5: return kFiveSlots;
    case 6: return kSixSlots;
    case 7: return kSevenSlots;
    default: return {};
    }
}

const std::string& CCardHonourPage::ShownName() const {
    return m_card.Shown().m_szName;
}

void CCardHonourPage::Bind() {
    // The card's texts leave out more than the hall's, so it reads the table for itself.
    m_bTableRead = m_table.LoadHonourTable(kCardBlankHonours);
    Find("BtnCertificateDlg").SetTipText("情侣登记证");
    FindOptional("BtnHonourShow").SetTipText("徽章系统");
    FindOptional("Win_Equip7").SetTipText(kPanelTip);
    // The layout may lack the buttons; the page then has no way in or out.
    if (FindOptional("BtnHonourShow").Get() && FindOptional("Btn_HonourClose").Get())
        BindSubWindow("BtnHonourShow", "playerHonour", "Btn_HonourClose", "WinPlayerInfo",
                      [this] { OnHonourShowClick(); });
    HideCtrl("playerHonour");
    EnableCtrl("WinPlayerInfo");
    for (const char* button : {"Btn_HonourEquip", "Btn_HonourUnlade"})
        FindOptional(button).Disable().SetTipText(kWearTip);
    OnClick(FindOptional("Btn_HonourEquip"), [this] { Wear(true); });
    OnClick(FindOptional("Btn_HonourUnlade"), [this] { Wear(false); });
    ResetHonourDetails();

    const auto scroll = Find<CCtlScrollBar>("Scr_HonourList");
    scroll.With([](CCtlScrollBar& bar) {
        bar.SetRange(0, kLastScrollRow);
        bar.SetLineStep(kScrollLineStep);
        bar.SetPageSize(kRows);
        bar.SetPos(bar.GetPos());
    });
    Listen(scroll, &CCtlScrollBar::OnPosChanged, [this](CCtlBase*, int position) {
        // The position counts rows, not honours; FillCells multiplies it by the seven columns. It
        // is stored first because FillCells reads it from the member.
        m_nScrollRow = position;
        ClearCells();
        FillCells();
    });
    for (int cell = 0; cell < kGridCells; ++cell)
        OnClick(GridName("Btn", cell), [this, cell] { Choose(From::Grid, cell); });
    for (int slot = 0; slot < kMaxSlots; ++slot)
        OnClick(SlotName("Btn", slot), [this, slot] { Choose(From::Slots, slot); });
    OnMessage(this, &CCardHonourPage::OnWearAck);
    OnMessage(this, &CCardHonourPage::OnHonours);

    // Comes last, when the reply handlers above are in place.
    RequestHonourData();
}

void CCardHonourPage::RequestHonourData() {
    // A player of the lists is asked for afresh; of anyone else the card shows what the cache has.
    const CPlayerInfo* shown = CPlayerInfoMgr::Get().FindPlayer(ShownName());
    if (shown && shown->m_bOnline) CPlayerInfoMgr::RequestPlayerInfo(ShownName());
}

void CCardHonourPage::OnHonourShowClick() {
    // The notice does not stop the opening. The slots are still laid out, but FillCells returns
    // early without the table, so the cells stay empty and disabled.
    if (!m_bTableRead) Notice(kTableFailure);
    RefreshHonourSlotPanel();
}

// Rebuilds the whole panel for the shown player, with five slots when the cache knows no count.
// The scroll row is kept, so the grid comes back at the same place. The choice is dropped in
// effect: ResetHonourDetails disables both action buttons until Choose runs again.
void CCardHonourPage::RefreshHonourSlotPanel() {
    const int slots = CPlayerInfoMgr::Get().Honours().GetHonourSlots(ShownName()).value_or(kDefaultSlots);
    const auto panel = std::ranges::find(kSlotPanels, slots, &SlotPanel::slots);
    const auto label = Find("Lab_Equip7Panel").SetTipText(kPanelTip);
    // A count without an entry here leaves the panel's place, size and picture as they were.
    if (panel != std::end(kSlotPanels)) {
        label.SetPosition(static_cast<float>(panel->left), static_cast<float>(panel->top))
            .SetPicture(Format("PlayerInformationDlg\\%s", panel->picture))
            .With([&](CCtlBase& shown) { shown.SetSize(panel->right - panel->left, panel->bottom - panel->top); });
    }
    LayoutEquipRow(slots);
    ResetHonourDetails();
    ClearCells();
    FillCells();
}

void CCardHonourPage::LayoutEquipRow(int slots) {
    // A count the panel has no places for puts its slots at the panel's left edge.
    const std::span<const float> places = HonourSlotPlaces(slots);
    // Runs over all seven controls whatever the count, so slots left visible by a player with more
    // of them are hidden again. A count above seven shows just the seven that exist.
    for (int slot = 0; slot < kMaxSlots; ++slot) {
        const auto button = Find(SlotName("Btn", slot));
        const auto picture = Find(SlotName("Avt", slot));
        if (slot >= slots) {
            button.Hide();
            picture.Hide();
            continue;
        }
        const auto index = static_cast<size_t>(slot);
        // With five slots, slot 1 puts its button at x 53 and its picture at 53 + 6 = 59.
        const float x = index < places.size() ? places[index] : 0.0f;
        button.SetPosition(x, kSlotY).Show();
        picture.SetPosition(x + kPictureDx, kPictureY).Show();
    }
}

// Resets button, picture and remembered id together, so that a cell without an honour cannot be
// clicked and holds id 0. FillCells touches only the cells it has an honour for, so this has to
// run before it or old honours would remain in the rest.
void CCardHonourPage::ClearCells() {
    const auto clear = [](const CtlHandle<>& button, const CtlHandle<CCtlAvtShow>& view, int32_t& id) {
        button.Disable();
        ShowHonourPicture(view, id = 0);
    };
    for (int cell = 0; cell < kGridCells; ++cell)
        clear(Find(GridName("Btn", cell)), Find<CCtlAvtShow>(GridName("Avt", cell)),
              m_anGrid[static_cast<size_t>(cell)]);
    for (int slot = 0; slot < kMaxSlots; ++slot)
        clear(Find(SlotName("Btn", slot)), Find<CCtlAvtShow>(SlotName("Avt", slot)),
              m_anSlots[static_cast<size_t>(slot)]);
}

void CCardHonourPage::FillCells() {
    const HonourLists* lists = CPlayerInfoMgr::Get().Honours().GetHonourLists(ShownName());
    if (!lists || !m_bTableRead) return;
    const auto fill = [](const HonourEntry& entry, const CtlHandle<>& button, const CtlHandle<CCtlAvtShow>& view,
                         int32_t& id) {
        button.Enable();
        ShowHonourPicture(view, id = entry.m_nId);
    };
    // The cap keeps the index inside m_anSlots, however long the worn list is.
    const size_t worn = std::min<size_t>(kMaxSlots, lists->m_vecEquipped.size());
    for (size_t slot = 0; slot < worn; ++slot) {
        const int index = static_cast<int>(slot);
        fill(lists->m_vecEquipped[slot], Find(SlotName("Btn", index)), Find<CCtlAvtShow>(SlotName("Avt", index)),
             m_anSlots[slot]);
    }
    // Scroll row 2 starts at honour 14. With 30 honours the end is min(14 + 21, 30) = 30, so cells
    // 0 to 15 are filled and the last five stay clear. Row 10 starts at 70, past the end, and the
    // loop does not run.
    const size_t first = static_cast<size_t>(std::max(m_nScrollRow, 0)) * kColumns;
    const size_t end = std::min(first + kGridCells, lists->m_vecAll.size());
    for (size_t i = first; i < end; ++i) {
        const int cell = static_cast<int>(i - first);
        fill(lists->m_vecAll[i], Find(GridName("Btn", cell)), Find<CCtlAvtShow>(GridName("Avt", cell)),
             m_anGrid[static_cast<size_t>(cell)]);
    }
}

void CCardHonourPage::ResetHonourDetails() {
    Find<CCtlProgressBar>("Pro_HonourPlan").With([](CCtlProgressBar& bar) { bar.SetPos(bar.GetMin()); });
    FindOptional<CCtlLabel>("HonourName").SetText("");
    FindOptional<CCtlLabel>("HonourDesc").SetText("");
    FindOptional("Btn_HonourEquip").Disable();
    FindOptional("Btn_HonourUnlade").Disable();
}

// Takes the id behind the clicked cell, checks that button alone among grid and slots, and shows
// the honour's texts and progress. Does nothing while the cache has no lists for the shown player.
// The cell is a grid index below 21 or a slot index below 7, depending on where the click came
// from.
void CCardHonourPage::Choose(From from, int cell) {
    CHonours& honours = CPlayerInfoMgr::Get().Honours();
    if (!honours.GetHonourLists(ShownName())) return;
    const bool grid = from == From::Grid;
    const int32_t id = grid ? m_anGrid[static_cast<size_t>(cell)] : m_anSlots[static_cast<size_t>(cell)];
    for (int i = 0; i < kGridCells; ++i) Find<CCtlButton>(GridName("Btn", i)).SetChecked(false);
    for (int i = 0; i < kMaxSlots; ++i) Find<CCtlButton>(SlotName("Btn", i)).SetChecked(false);
    Find<CCtlButton>(grid ? GridName("Btn", cell) : SlotName("Btn", cell)).SetChecked(true);
    if (const HonourTexts* texts = m_table.GetHonourTexts(id)) {
        FindOptional<CCtlLabel>("HonourName").SetText(texts->name);
        FindOptional<CCtlLabel>("HonourDesc").SetText(texts->text);
    }
    // A pointer to member picks the list in which the progress is looked up, matching the place
    // that was clicked.
    const auto list = grid ? &HonourLists::m_vecAll : &HonourLists::m_vecEquipped;
    if (const auto progress = honours.FindHonourProgress(ShownName(), list, id)) {
        Find<CCtlProgressBar>("Pro_HonourPlan").With([&](CCtlProgressBar& bar) {
            // Keeps progress outside the bar's own limits from being set as a position.
            bar.SetPos(std::clamp(*progress, bar.GetMin(), bar.GetMax()));
        });
    }
    if (m_card.IsOwnCard()) {
        // A grid choice can only be put on and a slot choice only taken off. On another player's
        // card neither line runs, so both buttons stay disabled as ResetHonourDetails left them.
        FindOptional("Btn_HonourEquip").SetEnabled(grid);
        FindOptional("Btn_HonourUnlade").SetEnabled(!grid);
    }
    // Holds the id rather than the cell, so scrolling the grid afterwards does not change what
    // Wear sends.
    m_nChosen = id;
}

void CCardHonourPage::Wear(bool wear) {
    for (int i = 0; i < kGridCells; ++i) Find<CCtlButton>(GridName("Btn", i)).SetChecked(false);
    for (int i = 0; i < kMaxSlots; ++i) Find<CCtlButton>(SlotName("Btn", i)).SetChecked(false);
    // Only asks; the worn list and the slots change in OnWearAck once the request is granted.
    Send(HonourWearReq{m_nChosen, wear});
}

// Applies a granted change to the own player's cached lists, whoever the card shows. The panel is
// redrawn and m_bHonourChanged raised only when SetHonourEquipped returns true, while the own
// player's information is requested again in either case.
void CCardHonourPage::OnWearAck(const HonourWearAck& ack) {
    if (ack.result != 0) return ShowHonourWearRefusal(ack);
    const CPlayerInfo* own = OwnPlayer();
    if (!own) return;
    CPlayerInfoMgr& players = CPlayerInfoMgr::Get();
    if (players.Honours().SetHonourEquipped(own->m_szName, ack.honour, ack.worn)) {
        RefreshHonourSlotPanel();
        players.m_bHonourChanged = true;
    }
    CPlayerInfoMgr::RequestPlayerInfo(own->m_szName);
}

// Replies about other players are ignored. With the panel closed nothing is redrawn either,
// because OnHonourShowClick refreshes it at the next opening.
void CCardHonourPage::OnHonours(const PlayerInfoAck& ack) {
    // The cache has taken the lists in already.
    if (ack.result == 0 && ack.name == ShownName() && Find("playerHonour").IsVisible()) RefreshHonourSlotPanel();
}
