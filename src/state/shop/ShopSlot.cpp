/*
 * Binds the numbered controls of a grid to its slots and holds the rules for what a slot shows:
 * its price texts, its hover zoom and whether its model turns. A table of name formats for each
 * grid drives Bind, so one loop serves all three grids and a null format leaves the handle empty.
 * StepZoom and the price and code tests keep no state of their own; the zoom lives in the slot and
 * is passed in. Bind has to run before a preview is zoomed, because it takes the resting position
 * from the control.
 */
#include "state/shop/ShopSlot.h"

#include <algorithm>

#include "2DControl/dialog/UiScope.h"
#include "avatar/CodeList.h"
#include "avatar/dress/DressRecords.h"

namespace {

/// The names of a grid's slot controls, with the slot's number for %d; null for a control that the grid lacks.
struct SlotNames {
    // Controls are numbered from first, slots from 0: with first 1 and count 8, slot 0 owns
    // normal_1 and slot 7 owns normal_8.
    int first, count;
    const char *frame, *preview, *buy, *gift, *cart, *tryOn, *cartCancel;
    const char *name, *price, *oldPrice, *level;
    const char *newMark, *upMark, *hotMark, *saleMark, *evolveMark;
};

constexpr SlotNames kNormalNames{1,
                                 8,
                                 "normal_%d",
                                 "avtnormal_%d",
                                 "buynormal_%d",
                                 "presentnormal_%d",
                                 "shoppingbag_%d",
                                 "fitnormal_%d",
                                 "bagcancel_%d",
                                 "namenormal_%d",
                                 "pricenormal_%d",
                                 "priceold_%d",
                                 "lvnormal_%d",
                                 "new_%d",
                                 "up_%d",
                                 "hot_%d",
                                 "onsale_%d",
                                 "jinhua_%d"};
constexpr SlotNames kRecommendedNames{1,
                                      3,
                                      "recommended_%d",
                                      "rmd_avt_%d",
                                      "rmd_buy_%d",
                                      "rmd_present_%d",
                                      "rmd_shoppingbag_%d",
                                      "rmd_fit_%d",
                                      "rmd_bagcancel_%d",
                                      "rmd_name_%d",
                                      "rmd_price_%d",
                                      "rmd_priceold_%d",
                                      "rmd_lv_%d",
                                      "rmd_new_%d",
                                      nullptr,
                                      "rmd_hot_%d",
                                      "rmd_onsale_%d",
                                      "rmd_jinhua_%d"};
constexpr SlotNames kSuitNames{1,
                               2,
                               "suit_%d",
                               "avtsuit_%d",
                               "buysuit_%d",
                               "presentsuit_%d",
                               "shoppingsuitbag_%d",
                               "fitsuit_%d",
                               nullptr,
                               "namesuit_%d",
                               "pricesuit_%d",
                               nullptr,
                               "lvsuit_%d",
                               "suit_new_%d",
                               nullptr,
                               nullptr,
                               nullptr,
                               nullptr};

const SlotNames& NamesOf(ShopGridKind grid) {
    switch (grid) {
    case ShopGridKind::Recommended: return kRecommendedNames;
    case ShopGridKind::Suit: return kSuitNames;
    default: return kNormalNames;
    }
}

constexpr int32_t kFullPrice = 10;
constexpr int16_t kMonth = 30;
constexpr std::string_view kOldPrice = "原价：", kNewPrice = "现价：";

constexpr CodeRun kUnloadedTools{101242, 101261};
constexpr CodeRun kEvolvingPets{1000120, 1000123};
constexpr CodeRun kUnturnedCodes{21993, 21994};

bool IsPetPart(int32_t kind) {
    return kind == ItemKind::kPetHeadwear || kind == ItemKind::kPetClothes;
}

/// The texts of option `option` of the record's list, as a record on sale shows them.
SlotPrices PricesOfOption(const CItemInfo& record, int option) {
    const std::string current = record.FormatPriceText(option, kFullPrice);
    // Without the numbered flag the old price stays empty and the price carries no label.
    if (!record.numbered) return {current, {}};
    return {Format("%s %s", kNewPrice, current), Format("%s %s", kOldPrice, record.FormatOriginalPriceText(option))};
}

}  // namespace

ZoomFrame StepZoom(SlotZoom& zoom, ZoomFrame frame, Vec2 size, Vec2 saved) {
    if (zoom.counter <= 0) return frame;
    Vec2 scale = frame.scale + Vec2{zoom.step, zoom.step};
    if (scale.x >= 2 || scale.y >= 2) scale = {2, 2};
    // Either axis reaching a limit sets both. This also lets a shrink that starts halfway run its
    // full four steps: from 1.14 it goes to 1.07 and then stays at 1.
    if (scale.x <= 1 || scale.y <= 1) scale = {1, 1};
    const Vec2 shift{size.x * (scale.x - 1) * 0.25f, size.y * (scale.y - 1) * 0.25f};
    Vec2 position = zoom.step > 0 ? frame.position - shift : frame.position + shift;
    // The steps back add up to less than the steps out, 5.25 + 3.5 + 1.75 + 0 = 10.5 against 17.5
    // for a width of 100, so the last one sets the saved position outright. Otherwise the preview
    // would drift with each hover.
    if (zoom.step <= 0 && zoom.counter == 1) position = saved;
    --zoom.counter;
    return {scale, position};
}

void CShopSlotSet::Bind(const CUiScope& scope, ShopGridKind gridKind) {
    kind = gridKind;
    const SlotNames& names = NamesOf(gridKind);
    // Fresh slots replace the old ones, so records and zooms from an earlier binding are gone.
    slots.assign(static_cast<size_t>(names.count), {});
    for (int i = 0; i < names.count; ++i) {
        const int number = names.first + i;
        // The type of the handle selects the type of control to look for.
        const auto find = [&]<class T = Ctl2D::CCtlBase>(const char* format, CtlHandle<T>& handle) {
            if (format) handle = scope.Find<T>(Format(format, number));
        };
        CShopSlot& slot = slots[static_cast<size_t>(i)];
        find(names.frame, slot.frame);
        find(names.preview, slot.preview);
        // The pairs of a braced list must share one type, hence separate loops for buttons, labels
        // and marks.
        for (auto [format, button] : {std::pair{names.buy, &slot.buy},
                                      {names.gift, &slot.gift},
                                      {names.cart, &slot.cart},
                                      {names.tryOn, &slot.tryOn},
                                      {names.cartCancel, &slot.cartCancel}}) {
            find(format, *button);
        }
        for (auto [format, label] : {std::pair{names.name, &slot.name},
                                     {names.price, &slot.price},
                                     {names.oldPrice, &slot.oldPrice},
                                     {names.level, &slot.level}}) {
            find(format, *label);
        }
        for (auto [format, mark] : {std::pair{names.newMark, &slot.newMark},
                                    {names.upMark, &slot.upMark},
                                    {names.hotMark, &slot.hotMark},
                                    {names.saleMark, &slot.saleMark},
                                    {names.evolveMark, &slot.evolveMark}}) {
            find(format, *mark);
        }
        if (const auto* preview = slot.preview.Get()) slot.savedPosition = preview->GetPosition();
    }
}

// Compares the try-on button and the preview only; the other controls give -1. The null test
// matters because a null control would otherwise match the first slot with an empty handle.
int CShopSlotSet::SlotOf(const Ctl2D::CCtlBase* control) const {
    const auto owns = [control](const CShopSlot& slot) {
        return control && (slot.tryOn.Get() == control || slot.preview.Get() == control);
    };
    const auto found = std::ranges::find_if(slots, owns);
    return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

SlotPrices SlotPricesOf(const CItemInfo& record, int32_t priceKind) {
    constexpr int32_t kGFilter = 0, kMFilter = 255;
    // Points and gold leaf records skip the option lists and have no old price.
    if (record.currency == Currency::Points || record.currency == Currency::GoldLeaves)
        return {record.FormatPriceText(-1, kFullPrice), {}};

    SlotPrices prices = PricesOfOption(record, 0);
    if (priceKind != kGFilter && priceKind != kMFilter) return prices;
    // FormatPriceText counts the options of the list in the record's own currency.
    const bool inM = record.currency == Currency::MCoins;
    // The filter has to name the record's own currency, or the option index would count in the
    // wrong list. An M record under filter 0 therefore keeps its first option.
    if (inM != (priceKind == kMFilter)) return prices;
    const auto& options = inM ? record.mOptions : record.gOptions;
    // With options of 7, 30 and 90 days the index is 1; without a 30-day option the first one
    // stays.
    const auto month = std::ranges::find(options, kMonth, &CItemPriceOption::days);
    if (month == options.end()) return prices;
    return PricesOfOption(record, static_cast<int>(month - options.begin()));
}

std::string PackagePriceOf(const CItemInfo& record) {
    return Format("%d %s", record.price, record.currency == Currency::GCoins ? "G" : "M");
}

// Kinds from kTool upwards keep still, except the pet's headwear and clothes. The code and kind
// exclusions after that hold in all grids; the last test alone depends on the grid.
bool TurnsOnHover(const CItemInfo& record, ShopGridKind grid) {
    if (record.kind >= ItemKind::kTool && !IsPetPart(record.kind)) return false;
    if (kUnturnedCodes.Has(record.code)) return false;
    const int32_t kind = record.kind;
    if (kind == 7 || kind == 57 || kind == 107 || kind == 157) return false;
    // The recommended slots turn the bells that the item grid keeps still.
    return grid == ShopGridKind::Recommended || (kind != 9 && kind != 109);
}

bool IsUnloadedPreview(int32_t code) {
    return IsPictureClothing(code) || kUnloadedTools.Has(code);
}

bool IsEvolvingPet(int32_t code) {
    return kEvolvingPets.Has(code);
}
