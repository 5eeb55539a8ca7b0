/*
 * Runs the eight-slot cabinet of the pet window, whose three tabs share one set of slot controls.
 * A redraw clears the slots first and then fills them from the page start of the checked tab. The
 * item reply is split into clothes and consumables when it arrives, and the slot handlers index
 * those copies until the next reply replaces them. Bind connects the tabs, the scroll bar, the
 * slots and the reply to their handlers and passes on to the growth and item parts, which carry
 * out what a double click asks for.
 */
#include "dialog/pet/PetCabinet.h"

#include <utility>

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlScrollBar.h"
#include "avatar/AvatarPacks.h"
#include "avatar/CodeList.h"
#include "avatar/motion/MotionLists.h"
#include "avatar/view/CtlAvtShow.h"
#include "base/Format.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/pet/PetGrowth.h"
#include "dialog/pet/PetWindow.h"
#include "net/msg/Hall.h"
#include "system/files/Pack.h"

using namespace Ctl2D;

namespace {

constexpr CodeRun kClothesCodes{1030000, 1059999};
constexpr CodeRun kConsumableCodes{1090000, 1099998};
constexpr int kMotionScrollRange = 20;
constexpr int kListScrollRange = 316;

// Indexed by the value of Tab, so the order here must follow the enum: Tab::Item is 2 and gives
// "item".
constexpr const char* kTabNames[] = {"motion", "cloth", "item"};

}  // namespace

// The window is held by reference and must outlive the cabinet.
CPetCabinet::CPetCabinet(CUiScope& owner, IPetWindow& window) : CUiComponent(owner), m_window(window) {}

CPetCabinet::~CPetCabinet() = default;

void CPetCabinet::Bind() {
    m_tab = Tab::Cloth;
    for (const Tab tab : {Tab::Motion, Tab::Cloth, Tab::Item}) {
        const char* name = kTabNames[static_cast<int>(tab)];
        OnClick(name, [this, tab] { OnCabinetTab(tab); });
        Find<CCtlButton>(name).SetChecked(tab == Tab::Cloth).Show();
    }
    const auto bar = Find<CCtlScrollBar>("pet_scroll").With([](CCtlScrollBar& scroll) {
        scroll.SetRange(0, kListScrollRange);
        scroll.EnableMouseWheel(true);
    });
    // The listener is attached after the range is set, so a position report raised by that setup
    // does not reach OnCabinetScroll.
    Listen(bar, &CCtlScrollBar::OnPosChanged, [this](CCtlBase*, int position) { OnCabinetScroll(position); });

    // Slots count from 0 in the handlers and from 1 in the control names: CabinetButton1 is slot
    // 0.
    for (int slot = 0; slot < kSlots; ++slot) {
        const std::string button = Format("CabinetButton%d", slot + 1);
        OnClick(button, [this, slot] { OnCabinetClick(slot); });
        OnDoubleClick(button, [this, slot] { OnCabinetDoubleClick(slot); });
        Find<CCtlLabel>(Format("CabinetLabel%d", slot + 1))
            .Hide()
            .Call(&CCtlLabel::SetShadow, OutlineKind::Thin, Color{0xFF252525});
    }
    for (const char* marks : {"yuanquan%d", "gou%d", "motion%d", "levelL%d", "zhuazi%d", "EquipFlagBack%d",
                              "ExpireFlag%d", "ExpireText%d"}) {
        for (int slot = 1; slot <= kSlots; ++slot) HideCtrl(Format(marks, slot));
    }
    for (int view = 0; view < kEquipViews; ++view) Find(Format("EquipButton%d", view)).Hide().Disable();

    OnMessage(this, &CPetCabinet::OnPetItemListAck);
    BindGrowth();
    BindItems();
}

// With pets the equipment views are filled by ShowPetModels; without them views 1 to 5 get the
// empty model and Equip0 is left as it is. The eight slots are emptied and disabled in both cases.
void CPetCabinet::ResetSlots(bool hasPets) {
    // Stays in force until the method returns, so it covers the models of the views and of the
    // slots alike.
    const CPackScope pack(AvatarPack::kPets);
    if (hasPets) ShowPetModels();
    else {
        for (int view = 1; view < kEquipViews; ++view) {
            Find<CCtlAvtShow>(Format("Equip%d", view)).With([](CCtlAvtShow& show) {
                show.LoadModel("chongwu_shop.hrc", false);
                show.SetLayoutMode(ShowLayout::PetItem);
                show.SetCloseUp(false);
            });
        }
    }
    for (int slot = 1; slot <= kSlots; ++slot) {
        Find<CCtlButton>(Format("CabinetButton%d", slot)).Disable().SetTipText("");
        Find<CCtlAvtShow>(Format("CabinetItem%d", slot)).With([](CCtlAvtShow& show) {
            show.LoadModel("chongwu_shop.hrc", false);
            show.SetLayoutMode(ShowLayout::PetItem);
            show.SetCloseUp(false);
        });
    }
}

void CPetCabinet::OnPetChanged() {
    ClearCabinetRows();
    ShowPetModels();
    ShowCheckedPage();
}

void CPetCabinet::StopEffects() {
    m_evolutionEffect.Stop();
}

bool CPetCabinet::HasPets() const {
    const CPlayerInfo* own = OwnPlayer();
    return own && own->m_byPetCount > 0;
}

// Returns a reference because OnCabinetScroll writes the new start through it. Tab::Cloth is
// served by the default branch.
int& CPetCabinet::PageStart(Tab tab) {
    switch (tab) {
    case Tab::Motion: return m_nMotionStart;
    case Tab::Item: return m_nItemsStart;
    default: return m_nClothesStart;
    }
}

void CPetCabinet::OnCabinetTab(Tab tab) {
    for (const char* name : kTabNames) Find<CCtlButton>(name).SetChecked(false);
    m_tab = tab;
    // The page start of each tab is kept; the bar starts again at the top.
    Find<CCtlScrollBar>("pet_scroll").With([this, tab](CCtlScrollBar& scroll) {
        scroll.SetRange(0, tab == Tab::Motion ? kMotionScrollRange : kListScrollRange);
        scroll.SetPos(0);
        m_bMovingBar = true;
    });
    ClearCabinetRows();
    Find<CCtlButton>(kTabNames[static_cast<int>(tab)]).SetChecked(true);
    // OnCabinetScroll checks positions against this maximum, so a limit set while another tab was
    // on show does not carry over.
    m_window.SetScrollMaximum(IPetWindow::kDefaultScrollMaximum);
    ShowCheckedPage();
}

// The position becomes the list index shown by the first slot: at 5 the slots stand for entries 5
// to 12. The flag left by a tab change is used up by the next report whatever its position, and
// that report is dropped only if it says 0, so that it does not overwrite the kept page start.
void CPetCabinet::OnCabinetScroll(int position) {
    // A tab puts the bar back at the top and keeps its own page start.
    if (std::exchange(m_bMovingBar, false) && position == 0) return;
    if (position < 0 || position > m_window.GetScrollMaximum()) return;
    ClearCabinetRows();
    UncheckSlots();
    PageStart(m_tab) = position;
    ShowCheckedPage();
}

// Draws no clothes or items when the page start is at or past the end of the list, as with an
// empty list, or a start of 5 after the list has shrunk to 5 entries. The cabinet then stays
// blank, which relies on the rows having been cleared beforehand.
void CPetCabinet::ShowCheckedPage() {
    switch (m_tab) {
    case Tab::Motion: ShowMotionPage(); break;
    case Tab::Cloth:
        if (m_nClothesStart < std::ssize(m_clothes)) ShowClothesPage();
        break;
    case Tab::Item:
        if (m_nItemsStart < std::ssize(m_items)) ShowItemsPage();
        break;
    }
}

// Replaces all three lists but keeps the page starts. An index or reference into the old lists is
// void after this, which is why questions still open carry codes instead.
void CPetCabinet::OnPetItemListAck(const PetItemListAck& ack) {
    m_allItems.clear();
    m_clothes.clear();
    m_items.clear();
    for (const CBagItem& item : ack.items) {
        m_allItems.push_back(item);
        if (kClothesCodes.Has(item.code)) m_clothes.push_back(item);
        const bool consumable = kConsumableCodes.Has(item.code) || item.code == PetItemCode::kMonsterTimeCard;
        // Used-up consumables with a count of 0 are left out; clothes are listed whatever their
        // count.
        if (consumable && item.count > 0) m_items.push_back(item);
    }
    ClearCabinetRows();
    ShowPetModels();
    ShowCheckedPage();
}

void CPetCabinet::ClearCabinetRows() {
    for (int slot = 1; slot <= kSlots; ++slot) {
        for (const char* marks :
             {"gou%d", "yuanquan%d", "zhuazi%d", "levelL%d", "EquipFlagBack%d", "ExpireFlag%d", "ExpireText%d"}) {
            HideCtrl(Format(marks, slot));
        }
        Find<CCtlLabel>(Format("motion%d", slot)).SetText("");
        Find<CCtlButton>(Format("CabinetButton%d", slot)).SetChecked(false).SetTipText("").Disable().Hide();
        Find<CCtlAvtShow>(Format("CabinetItem%d", slot)).With([](CCtlAvtShow& show) {
            show.Clear();
            show.SetOverlayPicture("");
            show.SetModelNode(nullptr);
        });
        Find<CCtlLabel>(Format("CabinetLabel%d", slot)).SetText("");
    }
    // The tooltip may belong to a slot that has just been emptied.
    CQelUIMgr::Get().HideTooltip();
}

// Makes the eight buttons behave as one group with a single choice. A slot of -1 matches none of
// them and so clears the choice, which is how UncheckSlots uses it.
void CPetCabinet::CheckSlotAlone(int slot) {
    for (int other = 0; other < kSlots; ++other)
        Find<CCtlButton>(Format("CabinetButton%d", other + 1)).SetChecked(other == slot);
}

void CPetCabinet::UncheckSlots() {
    CheckSlotAlone(-1);
}

void CPetCabinet::OnCabinetClick(int slot) {
    CheckSlotAlone(slot);
    if (m_tab != Tab::Motion) return;
    const CPetInfo* pet = m_window.CurrentPet();
    const PetGrowth::Motion* motion = PetGrowth::FindMotion(m_nMotionStart + slot);
    // Below the required level the click merely checks the slot. Whether the motion has been
    // learned is not asked, so a pet of sufficient level previews it before learning.
    if (!pet || !motion || pet->m_byLevel < motion->level) return;
    CCtlAvtShow* view = m_window.CurrentPetView();
    CAvatar* model = view ? view->GetModel() : nullptr;
    if (!model) return;
    const CPackScope pack(MotionPack::kPet);
    model->PlayPetMotion(motion->action, pet->m_nKind, pet->m_byStage, true, false, 0);
}

void CPetCabinet::OnCabinetDoubleClick(int slot) {
    switch (m_tab) {
    case Tab::Motion: AskToLearn(slot); break;
    case Tab::Item: UseItem(slot); break;
    case Tab::Cloth: WearClothes(slot); break;
    }
}
