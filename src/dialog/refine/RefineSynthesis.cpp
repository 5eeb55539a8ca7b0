// The window in which an attempt is prepared: stones in five slots, a protection stone, a multiple of the materials.

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlNumLabel.h"
#include "2DControl/dialog/NoticeDlg.h"
#include "2DControl/effects/CircumgyrateEffect.h"
#include "2DControl/effects/TweenEffects.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/refine/RefineDlg.h"
#include "sound/PlaySE.h"
#include "system/InstanceMgr.h"
#include "system/Screens.h"

using namespace Ctl2D;

namespace {

constexpr int kCastSound = 335, kSendSound = 333;
// Milliseconds. The two stages run one after the other, so the request leaves about five seconds
// after the confirmation.
constexpr uint32_t kCastMs = 3000, kSendMs = 2000;
constexpr int kCastEffect = 196, kSendEffect = 186;
// Caps only what the player reads, so that success is not shown as certain.
constexpr int kMaxShownPercent = 99;
constexpr size_t kBonusPlace = 4;

/// The stones a slot takes, in the order in which its right arrow steps through them; its left arrow goes back.
std::span<const AlchemyStone> SlotCycle(int slot) {
    using enum AlchemyStone;
    // These arrays are static because the returned span only points into them. Each contains None,
    // which guarantees that the search in OnSlotArrow comes to an end.
    static constexpr AlchemyStone kAny[] = {None, Low, Middle, High};
    static constexpr AlchemyStone kMiddleUp[] = {None, Middle, High};
    static constexpr AlchemyStone kHighOnly[] = {None, High};
    if (slot < 2) return kAny;
    return slot < 4 ? std::span<const AlchemyStone>(kMiddleUp) : std::span<const AlchemyStone>(kHighOnly);
}

/// Which picture list a slot draws from, and which stone it lacks when none can go in.
int SlotClass(int slot) {
    // Slots 0 and 1 give 0, slots 2 and 3 give 1, slot 4 gives 2. The split must match SlotCycle,
    // since the result also picks the notice naming the lowest stone the slot takes.
    return slot < 2 ? 0 : slot < 4 ? 1 : 2;
}

// Both effects are handed the address of this camera, so it is a static built on the first call
// and not a temporary. The projection is orthographic: depth does not change the size of an
// effect.
const EffectCamera& DialogCamera() {
    static const EffectCamera camera{Matrix::LookAt({0, 0, -1000}, {}, {0, 1, 0}),
                                     Matrix::Ortho(kScreenWidth, kScreenHeight, 100, 10000)};
    return camera;
}

// Without an own player there is no bonus.
bool WearsBonusItem() {
    const CPlayerInfo* own = OwnPlayer();
    return own && IsRefineBonusItem(own->m_anEquip[kBonusPlace]);
}

}  // namespace

// The arrow pairs 1 to 5 serve the slots, which count from 0 in code; the sixth pair steps through
// the protection stones.
void CRefineDlg::BindSynthesis() {
    HideCtrl("xuanwo");
    for (const char* picture : {"wanbishi", "wanbishitou", "wanbishi2", "wanbishitou2"}) HideCtrl(picture);
    OnClick("dohecheng", [this] { OnOpenSynthesis(); });
    OnClickEach(
        "lgou%d", kSlots, [this](int slot) { OnSlotArrow(slot - 1, false); }, 1);
    OnClickEach(
        "rgou%d", kSlots, [this](int slot) { OnSlotArrow(slot - 1, true); }, 1);
    OnClick("lgou6", [this] { OnProtectionArrow(false); });
    OnClick("rgou6", [this] { OnProtectionArrow(true); });
    OnClick("time2", [this] { OnMultipleClick(2); });
    OnClick("time3", [this] { OnMultipleClick(3); });
    OnClick("hhecheng", [this] { OnSynthesizeClick(); });
    OnClick("refineClose", [this] { OnCloseSynthesis(); });
}

// Starts each preparation from nothing: no stones, no protection, single materials. If no recipe
// row is checked, the window stays shut and SelectedRecipe gives -1, which the other methods here
// treat as nothing to do.
void CRefineDlg::OnOpenSynthesis() {
    m_byExtraMultiple = 0;
    m_protection = RefineProtection::None;
    ShowProtection();
    m_nSelectedRow = -1;
    // The first checked row wins. With the list scrolled to 4, the third row (index 2) stands for
    // recipe 6.
    for (int row = 0; row < kRows && m_nSelectedRow < 0; ++row) {
        if (Find<CCtlButton>("check" + std::to_string(row + 1)).IsChecked()) m_nSelectedRow = row;
    }
    if (m_nSelectedRow < 0) return;
    DisableCtrl("win_refine");
    ShowCtrl("win_refineWay");
    EnableCtrl("win_refineWay");

    const RefineRecipeRow& recipe = RefineRecipe(SelectedRecipe());
    WriteAttemptMaterials();
    Find<CCtlButton>("time2").SetChecked(false);
    Find<CCtlButton>("time3").SetChecked(false);
    Find<CCtlLabel>("itemname").SetText(recipe.name);
    m_slots.fill(AlchemyStone::None);
    for (int slot = 0; slot < kSlots; ++slot) ShowSlot(slot);
    // Must come before ShowPercent, which reads the counts and not the slots; the notice below in
    // turn reads the percentage that ShowPercent stores.
    RecountStones();
    ShowPercent(true);
    Notice(Format("目前%s合成成功率为%d%%,使用界面下方炼金石可提高合成成功率", recipe.name,
                  std::min(m_nSuccessPercent, kMaxShownPercent)));
    StopEffects();
}

// The numeric value of the stone indexes both picture lists, so their frames must follow the order
// of AlchemyStone. A frame that is absent is skipped.
void CRefineDlg::ShowSlot(int slot) {
    const auto value = static_cast<size_t>(m_slots[static_cast<size_t>(slot)]);
    const PictureFrames& stones = m_slotFrames[static_cast<size_t>(SlotClass(slot))];
    const std::string number = std::to_string(slot + 1);
    if (value < m_levelFrames.size()) Find("stone" + number).SetBackgroundFrames({m_levelFrames[value]});
    if (value < stones.size()) Find("baoshi" + number).SetBackgroundFrames({stones[value]});
}

// Derives the counts per level from the slots, with None left out: Low, Low, Middle, None, High
// gives 2, 1, 1. Call it after every change to a slot, because the percentage, the stock check and
// the request all use these counts.
void CRefineDlg::RecountStones() {
    m_stonesUsed.fill(0);
    for (const AlchemyStone stone : m_slots) {
        if (stone != AlchemyStone::None) ++m_stonesUsed[static_cast<size_t>(stone) - 1];
    }
}

// Stores the uncapped result and caps only the number on display. The equipment is looked at on
// each call, so a change of the bonus item counts from the next one.
void CRefineDlg::ShowPercent(bool opening) {
    const int recipe = SelectedRecipe();
    if (recipe < 0) return;
    m_nSuccessPercent =
        RefinePercent({RefineRecipe(recipe).baseRate, m_stonesUsed, m_byExtraMultiple, WearsBonusItem()}, opening);
    Find<CCtlNumLabel>("numper").SetNumber(std::min(m_nSuccessPercent, kMaxShownPercent));
}

void CRefineDlg::OnSlotArrow(int slot, bool right) {
    const std::span<const AlchemyStone> cycle = SlotCycle(slot);
    // Indexed by the stone's own value, with None at 0, unlike m_stonesUsed, which starts at the
    // lowest level.
    std::array<int, kAlchemyStoneLevels + 1> placed{};
    for (const AlchemyStone stone : m_slots) ++placed[static_cast<size_t>(stone)];
    const AlchemyStone old = m_slots[static_cast<size_t>(slot)];
    const auto start = static_cast<int>(std::ranges::find(cycle, old) - cycle.begin());

    // Round the cycle to the next stone of which one is left over, or back to empty.
    const auto size = static_cast<int>(cycle.size());
    AlchemyStone next = AlchemyStone::None;
    for (int step = 1; step <= size; ++step) {
        // A remainder in C++ can be negative, hence the second addition: from index 0 in a cycle
        // of 4, one step left gives -1, then 3, the last stone.
        next = cycle[static_cast<size_t>(((right ? start + step : start - step) % size + size) % size)];
        if (next == AlchemyStone::None) break;
        const uint8_t owned = m_stock[HandbookStones()[static_cast<size_t>(next) - 1].kind];
        // One more than those already placed must be owned. With two middle stones owned and both
        // in slots, 2 >= 3 fails and the search moves on to the next stone.
        if (owned >= placed[static_cast<size_t>(next)] + 1) break;
    }
    // An empty slot that comes round to empty again means that no stone it takes is left over. A
    // filled slot that reaches None is simply emptied.
    if (next == AlchemyStone::None && old == AlchemyStone::None) {
        static constexpr std::array<std::string_view, 3> kShort = {"您的低级炼金石不够，请到炼金手册购买",
                                                                   "您的中级炼金石不够，请到炼金手册购买",
                                                                   "您的高级炼金石不够，请到炼金手册购买"};
        return Notice(kShort[static_cast<size_t>(SlotClass(slot))]);
    }
    m_slots[static_cast<size_t>(slot)] = next;
    ShowSlot(slot);
    RecountStones();
    ShowPercent(false);
}

void CRefineDlg::OnProtectionArrow(bool right) {
    constexpr int kChoices = 3;
    // Adding 2 modulo 3 is one step back without a negative value: 0 goes to 2, and 1 goes to 0.
    const auto target =
        static_cast<RefineProtection>((static_cast<int>(m_protection) + (right ? 1 : kChoices - 1)) % kChoices);
    // Refusing before the assignment keeps the earlier choice and its pictures.
    if (target == RefineProtection::PerfectStone && m_stock[MaterialKindOf::kPerfectStone] == 0)
        return Notice("您没有完璧石，请到炼金手册购买");
    if (target == RefineProtection::KeepStone && m_stock[MaterialKindOf::kKeepingStone] == 0)
        return Notice("您没有保留石，请到炼金手册购买");
    m_protection = target;
    ShowProtection();
    if (target == RefineProtection::PerfectStone) Notice("装备完璧石后，您的所有炼金石在炼金失败后都将被保留");
    else if (target == RefineProtection::KeepStone) Notice("装备保留石后，合成失败将不扣除相关素材");
}

void CRefineDlg::ShowProtection() {
    ShowCtrl("wanbishiguan", m_protection == RefineProtection::None);
    for (const char* picture : {"wanbishi", "wanbishitou"})
        ShowCtrl(picture, m_protection == RefineProtection::PerfectStone);
    for (const char* picture : {"wanbishi2", "wanbishitou2"})
        ShowCtrl(picture, m_protection == RefineProtection::KeepStone);
}

// The two boxes exclude each other, and clearing the checked one returns to single materials. The
// field holds the multiples beyond the first: 0, 1 or 2.
void CRefineDlg::OnMultipleClick(int multiple) {
    const auto clicked = Find<CCtlButton>(Format("time%d", multiple));
    if (clicked.IsChecked()) Find<CCtlButton>(Format("time%d", multiple == 2 ? 3 : 2)).SetChecked(false);
    m_byExtraMultiple = Find<CCtlButton>("time3").IsChecked() ? 2 : Find<CCtlButton>("time2").IsChecked() ? 1 : 0;
    if (m_byExtraMultiple != 0) Notice(Format("您将使用%d倍素材来提高合成成功率", m_byExtraMultiple + 1));
    WriteAttemptMaterials();
    ShowPercent(false);
}

void CRefineDlg::WriteAttemptMaterials() {
    const int recipe = SelectedRecipe();
    for (int line = 0; line < kMaxRecipeMaterials; ++line) {
        const auto label = Find<CCtlLabel>(Format("ditem%d", line + 1));
        // Without a recipe the list of needs is empty, so every line is blanked.
        const std::span<const RefineNeed> needs =
            recipe < 0 ? std::span<const RefineNeed>{} : RefineRecipe(recipe).Needs();
        // Clears lines left over from a recipe with more materials.
        if (line >= std::ssize(needs)) {
            label.SetText("");
            continue;
        }
        const RefineNeed& need = needs[static_cast<size_t>(line)];
        // A need of 4 with the triple box checked reads 4 * (2 + 1) = 12.
        label.SetText(Format("%s X%d", MaterialKinds()[need.kind].name, need.count * (m_byExtraMultiple + 1)));
    }
}

void CRefineDlg::OnSynthesizeClick() {
    const int recipe = SelectedRecipe();
    if (recipe < 0) return;
    if (!HasMaterialsFor(recipe, m_byExtraMultiple + 1))
        return Notice("对不起您现有的素材量不够您所选的倍数，请继续收集");
    const int percent = m_nSuccessPercent;
    m_nSuccessPercent = std::min(m_nSuccessPercent, kMaxShownPercent);
    const bool pieces = IsCountedInPieces(recipe);
    // The larger amount, 10 pieces or 30 days, has a fifth of the chance, in whole numbers: 64 is
    // shown as 64% and 12%.
    const std::string question =
        Format(pieces ? "该道具您拥有5个的成功率为%d%%,\n" : "该道具您拥有7天的成功率为%d%%,\n", m_nSuccessPercent) +
        Format(pieces ? "该道具您拥有10个的成功率为%d%%,\n" : "该道具您拥有30天的成功率为%d%%,\n", percent / 5) +
        "您确定合成吗？";
    Ask(question, [this] { OnSynthesizeConfirm(); });
}

// Repeats the stock checks because the stock may have changed while the question was open. Passing
// them only starts the effects; OnCastEnd and then OnSendEnd follow by timer, and the last one
// sends the request.
void CRefineDlg::OnSynthesizeConfirm() {
    const int recipe = SelectedRecipe();
    if (recipe < 0) return;
    for (int level = 0; level < kAlchemyStoneLevels; ++level) {
        const uint8_t kind = HandbookStones()[static_cast<size_t>(level)].kind;
        if (m_stock[kind] < m_stonesUsed[static_cast<size_t>(level)])
            return Notice(Format("你的%s不够", MaterialKinds()[kind].name));
    }
    constexpr uint8_t perfect = MaterialKindOf::kPerfectStone;
    if (m_protection == RefineProtection::PerfectStone && m_stock[perfect] == 0)
        return Notice(Format("你的%s不够", MaterialKinds()[perfect].name));
    if (!HasMaterialsFor(recipe, m_byExtraMultiple + 1))
        return Notice("对不起您现有的素材量不够您所选的倍数，请继续收集");

    PlaySE(kCastSound);
    ShowCtrl("xuanwo");
    FindEffect<CAlphaBlendEffect>("AlphaShowTimeLean").Restart();
    FindEffect<CCircumgyrateEffect>("Cirwin").Start();
    m_castEffect.Play(kCastEffect, EffectClass::Always, EffectPass::Overlay, &DialogCamera());
    m_castEffect.SetTransform({8, 55, 20}, {}, {50, 50, 50});
    m_nAttemptRecipe = recipe;
    // The request reads stones, protection and multiple from the fields when it is sent, so the
    // window is disabled to keep them as confirmed.
    DisableCtrl("win_refineWay");
    After(kCastMs, [this] { OnCastEnd(); });
}

// Swaps the first effect for the second and starts the timer for the sending.
void CRefineDlg::OnCastEnd() {
    HideCtrl("xuanwo");
    FindEffect<CCircumgyrateEffect>("Cirwin").Reset();
    m_castEffect.Stop();
    m_sendEffect.Play(kSendEffect, EffectClass::Always, EffectPass::Overlay, &DialogCamera());
    m_sendEffect.SetTransform({10, 45, 20}, {}, {40, 40, 40});
    PlaySE(kSendSound);
    After(kSendMs, [this] { OnSendEnd(); });
}

void CRefineDlg::OnSendEnd() {
    m_sendEffect.Stop();
    // Taking the recipe and clearing it in one step lets one confirmation send at most one
    // request.
    const int recipe = std::exchange(m_nAttemptRecipe, -1);
    if (recipe < 0) return;
    Send(RefineReq{RefineRecipe(recipe).ItemCode(IsMale()), m_stonesUsed[0], m_stonesUsed[1], m_stonesUsed[2],
                   m_protection, m_byExtraMultiple, static_cast<uint8_t>(recipe)});
}

// Hands input back to the list window, which OnOpenSynthesis disabled. The choices stay in the
// fields until the next opening resets them.
void CRefineDlg::OnCloseSynthesis() {
    HideCtrl("win_refineWay");
    EnableCtrl("win_refine");
}

void CRefineDlg::StopEffects() {
    m_castEffect.Stop();
    m_sendEffect.Stop();
}
