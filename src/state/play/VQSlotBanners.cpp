/*
 * Hangs a set of judge banners on the name window of each seated dancer and plays them by grade.
 * The constructor loads one layout for each such seat, FindSeat stores its handles and hides them,
 * and ChainBanner links the effects so that Show only has to restart the first. The number beside
 * a run of perfects follows the own banners' rule through ComboDigitsOf.
 */
#include "state/play/VQSlotBanners.h"

#include "2DControl/QelUIMgr.h"
#include "base/Format.h"
#include "note/keyseq/VQRules.h"
#include "state/play/VQJudgeBanners.h"
#include "system/files/Pack.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

// The index is the grade that Show receives, so the order is fixed, and the names are parts of the
// layout's control names.
constexpr const char* kGradeNames[] = {"Perfect", "Great", "Cool", "Bad", "Miss"};
constexpr int kPerfect = 0;

}  // namespace

CVQSlotBanners::CVQSlotBanners(int variant, CPlayCast& cast) {
    const std::string layout = VQLayoutOf(variant);
    // Keeps the path up to and including its last backslash. Without one, rfind gives npos, adding
    // 1 wraps to 0, and the folder is empty.
    const std::string folder = layout.substr(0, layout.rfind('\\') + 1);
    const CPackScope pack(kUiPack);
    const CUIFolderScope pictures("");
    for (size_t slot = 0; slot < kSeatCount; ++slot) {
        CStageDancer* dancer = cast.DancerOfSlot(slot);
        CCtlBase* overhead = dancer ? dancer->m_pNameWindow.Get() : nullptr;
        // A slot without a dancer or a name window gets no layout, and its seat is never marked as
        // loaded.
        if (!overhead) continue;
        // A seat's names end in its number, so the seat is found as soon as its layout is read.
        CQelUIMgr::Get().CreateWindowFromXml(*overhead, Format("%sWinPlayer%d.xml", folder, static_cast<int>(slot)));
        FindSeat(m_seats[slot], static_cast<int>(slot));
    }
}

void CVQSlotBanners::FindSeat(Seat& seat, int slot) {
    const CQelUIMgr& ui = CQelUIMgr::Get();
    const auto control = [&](const std::string& name) { return CtlHandle<>(ui.FindControlIndexed(name, slot)); };
    const auto effect = [&](const std::string& name) { return EffectRef<>(ui.FindEffectIndexed(name, slot)); };
    for (size_t grade = 0; grade < kGradeCount; ++grade) {
        const char* name = kGradeNames[grade];
        Banner& banner = seat.banners[grade];
        banner = {.window = control(Format("WinEft%s", name)),
                  .star = control(Format("WinEft%sStar", name)),
                  .scaleIn = effect(Format("Scale%sIn", name)),
                  .scaleOut = effect(Format("Scale%sOut", name)),
                  .alphaOut = effect(Format("Alpha%sOut", name)),
                  .starIn = effect(Format("Alpha%sStarIn", name)),
                  .starOut = effect(Format("Alpha%sStarOut", name))};
        banner.window.SetVisible(false);
        banner.star.SetVisible(false);
        ChainBanner(banner);
    }
    seat.combo = control("WinCombo");
    seat.combo.SetVisible(false);
    for (size_t digit = 0; digit < seat.digits.size(); ++digit) {
        // A control of another type turns into null in the cast, so the handle holds a number
        // label or nothing.
        seat.digits[digit] = CtlHandle<CCtlNumLabel>(dynamic_cast<CCtlNumLabel*>(
            ui.FindControlIndexed(Format("NumCombo%d", static_cast<int>(digit) + 1), slot)));
        seat.digits[digit].SetNumber(0);
        seat.digits[digit].SetVisible(false);
    }
    seat.loaded = true;
}

// The listeners refer to the banner itself, so it must stay at its place in m_seats while
// m_lifetime lasts.
void CVQSlotBanners::ChainBanner(const Banner& banner) {
    const auto then = [this](const EffectRef<>& effect, auto action) {
        // An effect that the layout lacks gets no listener, and the chain ends at that point.
        if (CCtlEffect* ended = effect.Get()) ended->OnFinish.Add(m_lifetime, [action](CCtlEffect*) { action(); });
    };
    then(banner.scaleIn, [&banner] {
        banner.starIn.Restart();
        banner.star.SetVisible(true);
    });
    then(banner.starIn, [&banner] { banner.starOut.Restart(); });
    then(banner.starOut, [&banner] {
        banner.star.SetVisible(false);
        banner.alphaOut.Restart();
        banner.scaleOut.Restart();
    });
    // The window goes when the shrinking ends; alphaOut runs beside it without a listener.
    then(banner.scaleOut, [&banner] { banner.window.SetVisible(false); });
}

void CVQSlotBanners::Show(size_t slot, int grade, uint8_t combo) {
    if (!HasSeat(slot) || grade < 0 || grade >= static_cast<int>(kGradeCount)) return;
    Seat& seat = m_seats[slot];
    for (const Banner& banner : seat.banners) banner.window.SetVisible(false);
    const Banner& banner = seat.banners[static_cast<size_t>(grade)];
    // Rewinds the whole chain, so that the same grade twice in a row plays from its first step.
    for (const EffectRef<>* effect :
         {&banner.scaleIn, &banner.scaleOut, &banner.alphaOut, &banner.starIn, &banner.starOut})
        effect->Reset();
    banner.scaleIn.Restart();
    banner.window.SetVisible(true);
    // A lower grade leaves the combo window and its digits as they are.
    if (grade != kPerfect) return;
    seat.combo.SetVisible(combo >= 2);
    if (combo < 2) return;
    const std::optional<ComboDigits> digits = ComboDigitsOf(combo);
    // Above a combo of 100 the window stays visible and the digits keep their last state.
    if (!digits) return;
    // Place 0 is the single digit, places 1 and 2 are tens and units. A combo of 8 shows 7 in
    // place 0; a combo of 25 shows 2 and 4 in the other two and hides place 0.
    const std::array<std::optional<int>, 3> shown = {digits->twoPlaces ? std::nullopt : std::optional(digits->single),
                                                     digits->twoPlaces ? std::optional(digits->tens) : std::nullopt,
                                                     digits->twoPlaces ? std::optional(digits->units) : std::nullopt};
    for (size_t place = 0; place < shown.size(); ++place) {
        if (shown[place]) seat.digits[place].SetNumber(*shown[place]);
        seat.digits[place].SetVisible(shown[place].has_value());
    }
}
