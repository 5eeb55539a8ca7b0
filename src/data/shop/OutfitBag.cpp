/*
 * Builds the bag's rows from catalogue items, adds up the ticked ones and gives the ids to buy.
 * The functions share no state but the rows passed in, and the total and the purchase skip the
 * same rows, so the sum covers just what is bought.
 */
#include "data/shop/OutfitBag.h"

namespace {

constexpr float kFullPrice = 10.0f;

}  // namespace

std::vector<OutfitBagRow> MakeOutfitBagRows(std::span<const CItemInfo* const> items) {
    std::vector<OutfitBagRow> rows;
    for (const CItemInfo* item : items) {
        if (!item || (item->currency != Currency::GCoins && item->currency != Currency::MCoins)) continue;
        const auto& offers = item->currency == Currency::MCoins ? item->mOptions : item->gOptions;
        if (offers.empty()) continue;
        OutfitBagRow row{.name = item->name, .currency = item->currency};
        for (size_t i = 0; i < offers.size(); ++i) {
            // FormatPriceText picks its list by the same currency, so index i means the same offer
            // there.
            row.options.push_back(
                {offers[i].rowId, offers[i].price, item->FormatPriceText(static_cast<int>(i), kFullPrice)});
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

OutfitBagTotals TotalOutfitBag(std::span<const OutfitBagRow> rows, const std::optional<OutfitDiscount>& discount,
                               int32_t ownG, int32_t ownM) {
    OutfitBagTotals totals;
    int32_t discountedG = 0, discountedM = 0;
    const int32_t percent = discount ? discount->percent : 100;
    for (const OutfitBagRow& row : rows) {
        if (!row.selected || row.options.empty()) continue;
        const int32_t price = row.Chosen().price;
        // The product needs 64 bits. Rounding goes row by row: 55 and 55 at 90 per cent give 49 +
        // 49 = 98, not 99.
        const int32_t reduced = static_cast<int32_t>(int64_t{price} * percent / 100);
        if (row.currency == Currency::MCoins) {
            totals.m += price;
            discountedM += reduced;
        } else {
            totals.g += price;
            discountedG += reduced;
        }
    }
    // The full M total is compared, not the reduced one.
    const bool applies = discount && totals.m >= discount->threshold;
    if (applies) {
        totals.discountedG = discountedG;
        totals.discountedM = discountedM;
    }
    // Goes below 0 when the player has too little.
    totals.leftG = ownG - (applies ? discountedG : totals.g);
    totals.leftM = ownM - (applies ? discountedM : totals.m);
    return totals;
}

std::vector<int32_t> OutfitBagPurchase(std::span<const OutfitBagRow> rows) {
    std::vector<int32_t> ids;
    for (const OutfitBagRow& row : rows) {
        if (row.selected && !row.options.empty()) ids.push_back(row.Chosen().id);
    }
    return ids;
}
