/*
 * Runs the star view of the mall: it covers the ordinary windows, dresses the chosen star on the
 * preview and fills eight slots with costumes for that star's gender. EnterStarShop counts the
 * stars and calls ShowStar, which resets the page and the tried costumes and then rebuilds preview
 * and grid. Scrolling refills only the grid, and trying on rebuilds only the preview. Each slot
 * keeps the costume it shows, and the try-on and buy handlers read it from there by slot index.
 */
#include "state/shop/ShopStarView.h"

#include "avatar/view/StarModel.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/star/SuperStarData.h"
#include "state/shop/StateShop.h"

namespace {

/// In the order of the costume types: hair, upper, under and shoes come first.
constexpr std::array<std::string_view, 7> kPartTabs = {"Star_hair", "Star_upper", "Star_under", "Star_shoe",
                                                       "Star_hand", "Star_expr",  "Star_wing"};
constexpr size_t kUpperTab = 1;
/// The marks of the mall's own slots, which star costumes never have.
constexpr std::string_view kUnusedMarks[] = {"StarLvnormal_%d", "StarNew_%d", "StarJinhua_%d", "StarHot_%d",
                                             "StarOnsale_%d"};

// What the star view covers of the mall. The other parts may lay these out or not.
constexpr std::string_view kCoveredWindows[] = {
    "Exclusive", "Clothing", "Cosmetology", "Property", "Recent",   "Elaboratewin", "normalwin",      "suitwin",
    "male",      "female",   "AvtBaby",     "AvtMan",   "AvtWoman", "shop_scroll",  "ela_shop_scroll"};
constexpr int kMallTopTabs = 9;
constexpr int kGoldLeafTabs[] = {7, 8};

}  // namespace

void CShopStarView::Bind() {
    m_view = Find<Ctl2D::CCtlAvtShow>("AvtSuperStar");
    // The star stands in its window as the player's figure does on the player card.
    m_view.With([](Ctl2D::CCtlAvtShow& view) {
        view.SetViewOffset(0, -4, 50);
        view.SetViewScale(2.3f);
    });
    m_scroll = Find<Ctl2D::CCtlScrollBar>("star_scroll");
    Listen(m_scroll, &Ctl2D::CCtlScrollBar::OnPosChanged, [this](Ctl2D::CCtlBase*, int page) { OnStarScroll(page); });
    m_left = OnClick("BtnStarLeft", [this] { OnStarPrev(); });
    m_right = OnClick("BtnStarRight", [this] { OnStarNext(); });
    for (size_t tab = 0; tab < kPartTabs.size(); ++tab) {
        m_partTabs[tab] = Find<Ctl2D::CCtl3StateButton>(kPartTabs[tab]);
        OnClick(m_partTabs[tab], [this, tab] { OnStarPartTab(tab); });
    }
    for (int i = 0; i < kSlots; ++i) {
        Slot& slot = m_slots[i];
        const int number = i + 1;
        slot.preview = Find<Ctl2D::CCtlAvtShow>(Format("StarAvtnormal_%d", number));
        slot.buy = OnClick(Format("StarBuynormal_%d", number), [this, i] { OnStarBuy(i); });
        slot.tryOn = OnClick(Format("StarBagcancel_%d", number), [this, i] { OnStarTryOn(i); });
        slot.name = Find<Ctl2D::CCtlLabel>(Format("StarNamenormal_%d", number));
        slot.price = Find<Ctl2D::CCtlLabel>(Format("StarPricenormal_%d", number));
        // Hidden once here, since SlotControls leaves these marks out and filling the grid does
        // not bring them back.
        for (const std::string_view mark : kUnusedMarks) HideCtrl(Format(mark, number));
    }
    OnClick("Shop_9", [this] { OnStarTab(); });
    for (const char* name : {"Star", "win_SuperStar", "WinStar"}) HideCtrl(name);
    BuildStarCostumeLists();
}

// The index is checked against the count taken on entry, so the result is null before the first
// entry and for a player without stars.
StarInfo* CShopStarView::ShownStar() const {
    return m_starIndex < m_starCount ? CSuperStarData::Get().GetStarAt(OwnName(), m_starIndex) : nullptr;
}

void CShopStarView::EnterStarShop() {
    BuildStarCostumeLists();
    m_shop.Browser().ResetCategoryTabs();
    for (const std::string_view name : kCoveredWindows) FindOptional(name).Hide();
    ShowCtrl("win_SuperStar");

    for (const auto& tab : m_partTabs) tab.SetChecked(false);
    for (int tab = 0; tab < kMallTopTabs; ++tab) {
        FindOptional<Ctl2D::CCtlButton>(Format("Shop_%d", tab)).SetChecked(false);
    }
    for (const int tab : kGoldLeafTabs) FindOptional(Format("Shop_%d", tab)).Hide();
    Find<Ctl2D::CCtl3StateButton>("Shop_9").SetChecked(true);
    m_partTabs[kUpperTab].SetChecked(true);
    m_shop.Context().topTab = kTopTab;

    // The count must be set before ShowStar, because ShownStar compares the index with it.
    m_starCount = static_cast<int>(CSuperStarData::Get().GetStarCount(OwnName()));
    ShowStar(0);
}

void CShopStarView::ShowStar(int index) {
    m_starIndex = index;
    m_starTryOn.clear();
    // The page is set to 0 before the bar moves, so that a report of position 0 from the bar finds
    // nothing changed in OnStarScroll and does not fill the grid again.
    m_starPage = 0;
    m_scroll.With([](Ctl2D::CCtlScrollBar& bar) { bar.SetPos(bar.GetMin()); });
    BuildStarPreview();
    FillStarGrid();
}

// Builds the outfit in three layers, each overriding the one before by costume type: the default
// wear of the gender, the star's own costumes that are worn, and the costumes tried on. A type
// that no later layer touches keeps its default, so the figure has an entry for every type.
void CShopStarView::BuildStarPreview() {
    if (const StarInfo* star = ShownStar()) {
        CSuperStarData& agency = CSuperStarData::Get();
        StarOutfit outfit{};
        for (int32_t type = 0; type < StarCostumeType::kCount; ++type) {
            outfit[type] = agency.GetDefaultWear(star->gender, type);
        }
        std::vector<StarItem> worn;
        agency.GetOwnStarItemsWorn(static_cast<size_t>(m_starIndex), StarCostumeType::kAll, 1, worn);
        for (const StarItem& item : worn) {
            const int32_t type = StarCostumeType::Of(item.slot);
            // The type indexes the outfit array, so a slot that maps outside it is skipped.
            if (type >= 0 && type < StarCostumeType::kCount) outfit[type] = item.code;
        }
        for (const auto& [type, code] : m_starTryOn) {
            if (type >= 0 && type < StarCostumeType::kCount) outfit[type] = code;
        }
        // Kept for the purchase request, which names the star by it.
        m_starName = star->name;
        m_view.With([&](Ctl2D::CCtlAvtShow& view) { ShowStarFigure(view, MakeStarFigure(*star, outfit)); });
        ShowCtrl("WinStar");
        ShowCtrl("win_SuperStar");
    }
    // Of three stars, index 0 disables the left button and index 2 the right one.
    m_left.SetEnabled(m_starIndex != 0);
    m_right.SetEnabled(m_starIndex != m_starCount - 1);
}

void CShopStarView::HideStarGrid() {
    for (const Slot& slot : m_slots) {
        for (const auto& control : SlotControls(slot)) control.Hide();
    }
}

void CShopStarView::FillStarGrid() {
    // Hiding everything first leaves the slots beyond the last costume empty on a short page.
    HideStarGrid();
    const StarInfo* star = ShownStar();
    if (!star) return;

    m_starCostumes = star->IsMale() ? GetMaleStarCostumes() : GetFemaleStarCostumes();
    const int count = static_cast<int>(m_starCostumes.size());
    if (count > 0) {
        // A page starts three costumes after the one before while eight are visible, so pages
        // overlap. With 20 costumes the last position is 12 / 3 + 1 = 5, which starts at costume
        // 15 and shows the remaining five; fewer than eight costumes give 0.
        const int last = count >= kSlots ? (count - kSlots) / kCostumesPerRow + 1 : 0;
        m_scroll.With([last](Ctl2D::CCtlScrollBar& bar) { bar.SetRange(0, last); });
    }
    const int first = m_starPage * kCostumesPerRow;
    // A page beyond the end makes count - first zero or negative, and the loop does not run.
    for (int k = 0; k < std::min(kSlots, count - first); ++k) {
        Slot& slot = m_slots[k];
        slot.costume = m_starCostumes[first + k];
        slot.preview.With([&](Ctl2D::CCtlAvtShow& view) { view.ShowItem(slot.costume.code, star->IsMale()); });
        slot.name.SetText(slot.costume.name);
        slot.price.SetTextF("%d MB", slot.costume.price);
        for (const auto& control : SlotControls(slot)) control.Show();
    }
}

void CShopStarView::OnStarPrev() {
    if (m_starIndex > 0) ShowStar(m_starIndex - 1);
}

void CShopStarView::OnStarNext() {
    if (m_starIndex < m_starCount - 1) ShowStar(m_starIndex + 1);
}

void CShopStarView::OnStarScroll(int position) {
    // Only a real change of page refills the grid.
    if (position == m_starPage) return;
    m_starPage = position;
    FillStarGrid();
}

void CShopStarView::OnStarTryOn(int slot) {
    const StarCostume& costume = m_slots[slot].costume;
    // Keyed by the costume's slot, so a second try for the same slot replaces the first while
    // tries for other slots stay on. ShowStar clears them all.
    m_starTryOn[costume.slot] = costume.code;
    BuildStarPreview();
}

void CShopStarView::OnStarBuy(int slot) {
    const StarInfo* star = ShownStar();
    if (!star) return;
    // Id and name are copied because the answer comes through a callback; it then applies to the
    // costume asked about even if the slot has been refilled.
    m_starBuyId = m_slots[slot].costume.catalogueId;
    m_starBuyName = m_slots[slot].costume.name;
    ShowMsgBox(MessageKind::YesNo,
               Format("是否要为 %s 购买 %s ？购买的道具只能给此明星一人使用。", star->name, m_starBuyName),
               [this](Answer answer) { OnStarBuyConfirm(answer); });
}

void CShopStarView::OnStarBuyConfirm(Answer answer) {
    if (answer == Answer::Yes) CSuperStarData::RequestBuyItem(m_starBuyId, m_starName);
}

void CShopStarView::OnStarPartTab(size_t tab) {
    // Sets all seven tabs, so exactly one is checked whatever state the click left its button in.
    for (size_t i = 0; i < m_partTabs.size(); ++i) m_partTabs[i].SetChecked(i == tab);
}
