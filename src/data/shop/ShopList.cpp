/*
 * Turns catalogue rows into the rows of a several-item purchase, then works out what the ticked
 * ones cost and which product codes they send. MakeShopListEntries builds the entries; the other
 * functions only read them, with `selected` and `chosen` as they stand at the call. Sums are kept
 * in 64 bits and narrowed at the end.
 */
#include "data/shop/ShopList.h"

#include <algorithm>
#include <limits>

namespace {

constexpr float kFullPrice = 10.0f;

// Clamped before the cast, so a sum of 3,000,000,000 shows as 2,147,483,647 rather than wrapping
// to a negative number.
int32_t Saturated(int64_t amount) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(amount, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

std::vector<ShopListEntry> MakeShopListEntries(std::span<const CItemInfo* const> items) {
    std::vector<ShopListEntry> entries;
    for (const CItemInfo* item : items) {
        if (!item || (item->currency != Currency::GCoins && item->currency != Currency::MCoins)) continue;
        const auto& offers = item->currency == Currency::MCoins ? item->mOptions : item->gOptions;
        if (offers.empty()) continue;
        ShopListEntry entry{.name = item->name, .itemCode = item->code, .currency = item->currency};
        for (size_t i = 0; i < offers.size(); ++i) {
            entry.options.push_back(
                {offers[i].rowId, offers[i].price, item->FormatPriceText(static_cast<int>(i), kFullPrice)});
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

ShopListTotals TotalShopList(std::span<const ShopListEntry> entries, const std::optional<ShopListDiscount>& discount,
                             int32_t ownG, int32_t ownM) {
    // The catalogue's prices are the server's: summed wide, and shown at the end of the range should they pass it.
    int64_t g = 0, m = 0, discountedG = 0, discountedM = 0;
    const bool offered = discount && discount->IsOffer();
    const int64_t percent = offered ? discount->percent : 100;
    for (const ShopListEntry& entry : entries) {
        if (!entry.selected || entry.options.empty()) continue;
        const int64_t price = entry.Chosen().price;
        // Rounding happens row by row: two rows of 15 at 90 per cent come to 13 + 13 = 26, where
        // their sum would give 27.
        const int64_t reduced = price * percent / 100;
        if (entry.currency == Currency::MCoins) {
            m += price;
            discountedM += reduced;
        } else {
            g += price;
            discountedG += reduced;
        }
    }
    ShopListTotals totals{.g = Saturated(g), .m = Saturated(m)};
    // The threshold is held against the M coins before any reduction; G coins do not help to reach
    // it.
    const bool applies = offered && m >= discount->threshold;
    if (applies) {
        totals.discountedG = Saturated(discountedG);
        totals.discountedM = Saturated(discountedM);
    }
    // Taken from the wide sums, not the clamped ones. A negative result is the shortfall: owning
    // 100 with 150 to pay leaves -50.
    totals.leftG = Saturated(ownG - (applies ? discountedG : g));
    totals.leftM = Saturated(ownM - (applies ? discountedM : m));
    return totals;
}

std::vector<int32_t> ChosenProductCodes(std::span<const ShopListEntry> entries) {
    std::vector<int32_t> codes;
    for (const ShopListEntry& entry : entries) {
        // Chosen() reads option 0 at the least, so an entry without options has to be passed over
        // first.
        if (entry.selected && !entry.options.empty()) codes.push_back(entry.Chosen().productCode);
    }
    return codes;
}

bool AllSelectedInMCoins(std::span<const ShopListEntry> entries) {
    return std::ranges::all_of(
        entries, [](const ShopListEntry& entry) { return !entry.selected || entry.currency == Currency::MCoins; });
}
