/*
 * Lets the player page through the plants for one pot, shows the product, growth and price of the
 * current one, and sends the choice with the way of paying. Load fills the controls for the first
 * entry; Page moves the index and refills them through ShowEntry. The check boxes M, J and
 * Chk_Zhongzi hold the way of paying: OnPayment switches between them and rewrites the cost and
 * the remainder, and Plant reads them back when it sends. The seed box is used only when
 * m_bOwnHouse is set.
 */
#include "dialog/plant/PlantDlg.h"

#include <algorithm>

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlLabel.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/house/GrowLog.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/security/SecurityPassword.h"
#include "dialog/plant/PlantStore.h"
#include "dialog/plant/PlantViews.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

constexpr Color kTooDear = 0xFFCF2128;
constexpr std::string_view kGoldLeaves = "金叶子";
constexpr size_t kOwnHouseStart = 13, kLoveHouseStart = 12;
constexpr Vec3 kPreviewOffset{0, 2.5f, 0};
constexpr float kPreviewScale = 1.45f;

bool IsMale() {
    const CPlayerInfo* own = OwnPlayer();
    return own && own->IsMale();
}

}  // namespace

// The list size and the first index read m_bOwnHouse, so it must stay declared before them in the
// class: members are initialised in the order of declaration. The first index must lie inside the
// list, as BuildPreviews uses it without a check.
CPlantDlg::CPlantDlg(uint8_t pot, int32_t mCoins, int32_t gCoins, int32_t goldLeaves, int32_t percent, uint8_t richTree)
    : CDlgBase({.closeButton = "close"}),
      m_byPot(pot),
      m_nMCoins(mCoins),
      m_nGCoins(gCoins),
      m_nGoldLeaves(goldLeaves),
      m_nPercent(percent),
      m_byRichTree(richTree),
      m_bOwnHouse(PlantStore::IsOwnHouse()),
      m_nListSize(m_bOwnHouse ? kPlantListSize : kLoveHousePlantListSize),
      m_nIndex(m_bOwnHouse ? kOwnHouseStart : kLoveHouseStart),
      m_byStyle(PlantStore::Style()) {}

int32_t CPlantDlg::Price(size_t entry) const {
    return ScaledBy(kPlantPrices[entry], m_nPercent);
}

int32_t CPlantDlg::LeafPrice(size_t entry) const {
    return ScaledBy(kPlantLeafPrices[entry], m_nPercent);
}

// Only the figure on display is forced to 0. The comparison with the balance and the remainder go
// by Price, whatever is shown.
int32_t CPlantDlg::ShownPrice(size_t entry) const {
    return entry == kRichTreeEntry && m_byRichTree != 1 ? 0 : Price(entry);
}

int32_t CPlantDlg::ShownLeafPrice(size_t entry) const {
    return entry == kRichTreeEntry && m_byRichTree != 1 ? 0 : LeafPrice(entry);
}

int32_t CPlantDlg::SeedCount() const {
    // Tested first because the index is unsigned: below the first flower the subtraction would
    // wrap to a huge number. The cast gives a count from 0 to 255.
    if (!IsFlowerEntry(m_nIndex)) return 0;
    return static_cast<uint8_t>(CGrowLog::Get().m_anSeedCount[m_nIndex - kFirstFlowerEntry]);
}

void CPlantDlg::SetCost(std::string_view text, bool tooDear) const {
    Find<CCtlLabel>("CostMoney").SetText(text).SetTextColor(tooDear ? kTooDear : kBlack);
}

void CPlantDlg::Load() {
    LoadDlgLayout(PlantStore::LayoutOf("Plant.xml"));
    Find("win_plantui");
    FindOptional("background");
    FindOptional("LabMshName");
    StyleLabels();
    HideCtrl("none1");
    HideCtrl("suiji");
    Find<CCtlLabel>("item2").SetText(kGoldLeaves);
    Find<CCtlLabel>("item1").SetText(kPlantProducts[m_nIndex]);

    OnClick("planting", [this] { Plant(); });
    OnClick("rightarrow", [this] { Page(1); });
    OnClick("leftarrow", [this] { Page(-1); });
    OnClick("M", [this] { OnPayment(Pay::Coins); });
    OnClick("J", [this] { OnPayment(Pay::GoldLeaves); });
    if (m_bOwnHouse) OnClick("Chk_Zhongzi", [this] { OnPayment(Pay::Seed); });
    Find<CCtlButton>("M").SetChecked(true);
    Find<CCtlButton>("J").SetChecked(false);
    if (m_bOwnHouse && FindOptional("LeftPayType") && FindOptional("RightPayType")) {
        Find<CCtlLabel>("LeftPayType").SetText("G币");
        Find<CCtlLabel>("RightPayType").SetText(kGoldLeaves);
    }

    // The list opens on an entry paid in G coins.
    Find<CCtlLabel>("moneys").SetTextF("%dG", m_nGCoins - Price(m_nIndex));
    Find<CCtlAvtShow>("get").Call(&CCtlAvtShow::ShowItem, kPlantProductItemCodes[m_nIndex], IsMale());
    BuildPreviews();
    Find("NewLabel").SetVisible(m_nIndex >= kFirstGCoinEntry);
    Find<CCtlLabel>("name").SetText(kPlantListNames[m_nIndex]);
    Find<CCtlLabel>("GrowUpExp").SetTextF("%d点", PlantListGrowthPoints(m_nIndex, m_byStyle));
    SetCost(Format("%dG", ShownPrice(m_nIndex)), m_nGCoins < Price(m_nIndex));

    if (!m_bOwnHouse) return;
    HideCtrl("getTmp");
    ShowCtrl("jin");
    Find("Chk_Zhongzi").SetVisible(IsFlowerEntry(m_nIndex));
    if (IsFlowerEntry(m_nIndex)) {
        Find<CCtlLabel>("item2").SetText("");
        Find<CCtlAvtShow>("getTmp").Show().Call(&CCtlAvtShow::ShowItem, kPlantProductItemCodes[m_nIndex], IsMale());
        HideCtrl("jin");
        ShowFlowerPayment();
        ChooseSeedByDefault();
    }
}

void CPlantDlg::StyleLabels() const {
    // The name keeps the size its layout gives it; the figures are all 12 pixels.
    Find<CCtlLabel>("name").With([](CCtlLabel& label) {
        FontSpec bold = label.GetFontSpec();
        bold.weight = FontSpec::kBold;
        label.SetFontSpec(bold);
    });
    const FontSpec figures{.height = 12, .weight = FontSpec::kBold};
    for (const char* name : {"CostMoney", "SocialNum", "GetMoney"})
        Find<CCtlLabel>(name).Call(&CCtlLabel::SetFontSpec, figures);
}

void CPlantDlg::BuildPreviews() {
    // The previews are all built here and hidden, so paging only has to hide them and show the one
    // at the new index. The views stand in the order of the entries.
    m_views = FindAll<CCtlAvtShow>("PetShow%d", static_cast<int>(m_nListSize), 1);
    for (size_t entry = 0; entry < m_views.size(); ++entry) {
        m_views[entry].Hide().With([&](CCtlAvtShow& view) {
            PlantViews::ShowPlant(view, PlantViews::PreviewMesh(entry, m_byStyle));
            view.SetViewOffset(kPreviewOffset.x, kPreviewOffset.y, kPreviewOffset.z);
            view.SetViewScale(kPreviewScale);
        });
    }
    m_views[m_nIndex].Show();
}

void CPlantDlg::Page(int step) {
    ShowCtrl("none1");
    // The product view has to be cleared here because ShowEntry does not fill it for the mystery
    // tree.
    Find<CCtlAvtShow>("get").Call(&CCtlAvtShow::Clear);
    for (const char* name : {"name", "GrowUpExp", "SocialNum"}) Find<CCtlLabel>(name).SetText("");
    Find<CCtlButton>("M").SetChecked(true);
    Find<CCtlButton>("J").SetChecked(false);
    if (m_bOwnHouse) {
        HideCtrl("Chk_Zhongzi");
        ShowCtrl("J");
    }
    for (const auto& view : m_views) view.Hide();

    // The new player's peach tree is never offered.
    const int size = static_cast<int>(m_nListSize);
    int index = static_cast<int>(m_nIndex) + step;
    // Another step in the same direction passes over it: with the unoffered entry at 5, a step
    // from 4 lands on 6 and a step back from 6 lands on 4.
    if (index == static_cast<int>(kUnofferedEntry)) index += step;
    // Adding the size first keeps the remainder from going negative: in a list of 20, stepping
    // back from 0 gives (-1 + 20) % 20 = 19, and stepping on from 19 gives 40 % 20 = 0.
    m_nIndex = static_cast<size_t>((index + size) % size);
    ShowEntry(true);
}

// Refills the controls from m_nIndex; Page has already hidden the previews and reset the payment
// to M. With clampRemainder a balance below the price reads 0 left, and ShowCoinPrice then leaves
// that figure alone.
void CPlantDlg::ShowEntry(bool clampRemainder) {
    const bool mystery = m_nIndex == kMysteryTreeEntry;
    Find("suiji").SetVisible(mystery);
    if (!mystery) Find<CCtlAvtShow>("get").Call(&CCtlAvtShow::ShowItem, kPlantProductItemCodes[m_nIndex], IsMale());
    Find("none1").SetVisible(m_nIndex == kRichTreeEntry && m_byRichTree != 1);
    Find<CCtlLabel>("item1").SetText(kPlantProducts[m_nIndex]);
    if (m_bOwnHouse) {
        ShowCtrl("jin");
        HideCtrl("getTmp");
        Find<CCtlLabel>("item2").SetText(kGoldLeaves);
    }

    const bool fromG = m_nIndex >= kFirstGCoinEntry;
    const int32_t balance = fromG ? m_nGCoins : m_nMCoins;
    const int32_t remainder = balance - Price(m_nIndex);
    Find<CCtlLabel>("moneys").SetTextF(fromG ? "%dG" : "%d M", clampRemainder ? std::max(0, remainder) : remainder);
    if (m_bOwnHouse) {
        FindOptional<CCtlLabel>("LeftPayType").SetText(fromG ? "G币" : "M币");
        FindOptional<CCtlLabel>("RightPayType").SetText(kGoldLeaves);
    }
    Find("NewLabel").SetVisible(fromG);

    m_views[m_nIndex].Show();
    Find<CCtlLabel>("name").SetText(kPlantListNames[m_nIndex]);
    Find<CCtlLabel>("GrowUpExp").SetTextF("%d点", PlantListGrowthPoints(m_nIndex, m_byStyle));
    ShowCoinPrice(clampRemainder);

    if (m_bOwnHouse && IsFlowerEntry(m_nIndex)) {
        Find<CCtlLabel>("item2").SetText("");
        Find<CCtlAvtShow>("getTmp").Show().Call(&CCtlAvtShow::ShowItem, kPlantProductItemCodes[m_nIndex], IsMale());
        HideCtrl("jin");
        ShowFlowerPayment();
        ChooseSeedByDefault();
    }
}

// Writes the coin price and, without clampRemainder, the remainder as well. The remainder may then
// be negative: a balance of 50 and a price of 80 read -30.
void CPlantDlg::ShowCoinPrice(bool clampRemainder) const {
    const bool inG = IsPaidInGCoins(m_nIndex);
    const int32_t balance = inG ? m_nGCoins : m_nMCoins;
    SetCost(Format(inG ? "%dG" : "%dM", ShownPrice(m_nIndex)), balance < Price(m_nIndex));
    if (clampRemainder) return;
    Find<CCtlLabel>("moneys").SetTextF(inG ? "%dG" : "%d M", balance - Price(m_nIndex));
}

// A flower trades the gold leaf box for the seed box, so J is hidden and the right label names the
// flower. The price is written without SetCost and keeps the colour of the SetCost call that came
// before it in Load or ShowEntry.
void CPlantDlg::ShowFlowerPayment() const {
    HideCtrl("J");
    const auto left = FindOptional<CCtlLabel>("LeftPayType"), right = FindOptional<CCtlLabel>("RightPayType");
    right.SetText(kPlantListNames[m_nIndex]);
    ShowCtrl("Chk_Zhongzi");
    const bool inG = IsPaidInGCoins(m_nIndex);
    const int32_t balance = inG ? m_nGCoins : m_nMCoins;
    left.SetText(inG ? "G币" : "M币");
    Find<CCtlLabel>("moneys").SetTextF(inG ? "%d G" : "%d M", balance - Price(m_nIndex));
    Find<CCtlLabel>("CostMoney").SetTextF(inG ? "%dG" : "%dM", Price(m_nIndex));
    HideCtrl("jin");
    Find<CCtlLabel>("item2").SetText("");
}

void CPlantDlg::ChooseSeedByDefault() {
    const auto seed = Find<CCtlButton>("Chk_Zhongzi");
    // With a seed in stock the seed is preselected and its cost shown; with none the choice falls
    // to M. ShowFlowerPayment has to run first, because it shows the seed box and a hidden box is
    // skipped here.
    if (SeedCount() != 0) {
        if (seed.IsVisible()) {
            seed.SetChecked(true);
            OnPayment(Pay::Seed);
        }
        for (const char* name : {"J", "M"}) {
            if (const auto box = Find<CCtlButton>(name); box.IsVisible()) box.SetChecked(false);
        }
        return;
    }
    if (seed.IsVisible()) seed.SetChecked(false);
    Find<CCtlButton>("M").SetChecked(true);
    if (const auto leaves = Find<CCtlButton>("J"); leaves.IsVisible()) leaves.SetChecked(true);
}

void CPlantDlg::OnPayment(Pay pay) {
    const auto coins = Find<CCtlButton>("M"), leaves = Find<CCtlButton>("J");
    // Chk_Zhongzi belongs to the single house, so elsewhere it is looked up as optional; the Seed
    // case is reached only from that house.
    const auto seed = m_bOwnHouse ? Find<CCtlButton>("Chk_Zhongzi") : FindOptional<CCtlButton>("Chk_Zhongzi");
    switch (pay) {
    case Pay::Coins:
        coins.SetChecked(true);
        leaves.SetChecked(false);
        if (m_bOwnHouse) seed.SetChecked(false);
        ShowCoinPrice(false);
        return;
    case Pay::GoldLeaves:
        // An entry with no leaf price cannot be paid in gold leaves: the choice goes back to M,
        // and the cost and the remainder stay as they were.
        if (kPlantLeafPrices[m_nIndex] == kNoLeafPrice) {
            coins.SetChecked(true);
            leaves.SetChecked(false);
            return;
        }
        coins.SetChecked(false);
        leaves.SetChecked(true);
        if (m_bOwnHouse) seed.SetChecked(false);
        SetCost(Format("%d%s", ShownLeafPrice(m_nIndex), kGoldLeaves), m_nGoldLeaves < LeafPrice(m_nIndex));
        Find<CCtlLabel>("moneys").SetTextF("%d %s", m_nGoldLeaves - LeafPrice(m_nIndex), kGoldLeaves);
        return;
    case Pay::Seed:
        coins.SetChecked(false);
        leaves.SetChecked(false);
        seed.SetChecked(true);
        SetCost(Find<CCtlLabel>("CostMoney").GetText(), m_nGoldLeaves < LeafPrice(m_nIndex));
        if (!IsFlowerEntry(m_nIndex)) return;
        const std::string_view flower = kPlantListNames[m_nIndex];
        SetCost(Format("%d%s", 1, flower), m_nGoldLeaves < LeafPrice(m_nIndex));
        // One seed is spent on the planting, so 3 seeds read 2 left; the floor keeps a stock of 0
        // from reading -1.
        Find<CCtlLabel>("moneys").SetTextF("%d%s", std::max(0, SeedCount() - 1), flower);
        return;
    }
}

void CPlantDlg::Plant() {
    // M has to be tested first: Page checks M but only hides the seed box, which may still be
    // ticked from the entry before.
    if (Find<CCtlButton>("M").IsChecked()) m_byPayment = PlantPayment::kMCoins;
    else if (Find<CCtlButton>("J").IsChecked()) m_byPayment = PlantPayment::kGoldLeaves;
    else if (FindOptional<CCtlButton>("Chk_Zhongzi").IsChecked()) m_byPayment = PlantPayment::kSeed;
    // M stands for both kinds of coin, so the entry decides which one is meant. With no box
    // checked m_byPayment keeps its earlier value, which is 255 at first.
    if (Find<CCtlButton>("M").IsChecked() && IsPaidInGCoins(m_nIndex)) m_byPayment = PlantPayment::kGCoins;
    const PlantSeed seed{
        .kind = PlantListKind(m_nIndex), .pot = m_byPot, .payment = m_byPayment, .house = PlantStore::House()};
    // A plant bought with M coins waits for the security password; the other payments go at once.
    if (m_byPayment == PlantPayment::kMCoins) CSecurityPassword::Get().Send(seed);
    else Send(seed);
    Close();
}
