#include "data/shop/ShopList.h"

#include <algorithm>

namespace {

constexpr float kFullPrice = 10.0f;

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
    ShopListTotals totals;
    int32_t discountedG = 0, discountedM = 0;
    const bool offered = discount && discount->IsOffer();
    const int32_t percent = offered ? discount->percent : 100;
    for (const ShopListEntry& entry : entries) {
        if (!entry.selected || entry.options.empty()) continue;
        const int32_t price = entry.Chosen().price;
        const int32_t reduced = static_cast<int32_t>(int64_t{price} * percent / 100);
        if (entry.currency == Currency::MCoins) {
            totals.m += price;
            discountedM += reduced;
        } else {
            totals.g += price;
            discountedG += reduced;
        }
    }
    const bool applies = offered && totals.m >= discount->threshold;
    if (applies) {
        totals.discountedG = discountedG;
        totals.discountedM = discountedM;
    }
    totals.leftG = ownG - (applies ? discountedG : totals.g);
    totals.leftM = ownM - (applies ? discountedM : totals.m);
    return totals;
}

std::vector<int32_t> ChosenProductCodes(std::span<const ShopListEntry> entries) {
    std::vector<int32_t> codes;
    for (const ShopListEntry& entry : entries) {
        if (entry.selected && !entry.options.empty()) codes.push_back(entry.Chosen().productCode);
    }
    return codes;
}

bool AllSelectedInMCoins(std::span<const ShopListEntry> entries) {
    return std::ranges::all_of(
        entries, [](const ShopListEntry& entry) { return !entry.selected || entry.currency == Currency::MCoins; });
}
