/*
 * Looks up the currency words, the offers and the refusal texts that a renewal shows.
 */
#include "data/shop/Renewal.h"

#include "2DControl/dialog/ResultTexts.h"

std::string_view CurrencyName(Currency currency) {
    switch (currency) {
    case Currency::GCoins: return "G币";
    case Currency::MCoins: return "M币";
    case Currency::Points: return "积分";
    default: return {};
    }
}

std::string_view CurrencyTag(Currency currency) {
    switch (currency) {
    case Currency::GCoins: return "(G币)";
    case Currency::MCoins: return "(M币)";
    case Currency::Points: return "(积分)";
    default: return {};
    }
}

// The pointer leads into the row and lasts no longer than it. Null means a currency without option
// lists, unlike an empty list.
const std::vector<CItemPriceOption>* RenewalOptions(const CItemInfo& row) {
    switch (row.currency) {
    case Currency::MCoins: return &row.mOptions;
    case Currency::GCoins: return &row.gOptions;
    default: return nullptr;
    }
}

const CResultTexts& RenewalRefusals() {
    // Built on the first call and shared by later ones.
    static const CResultTexts refusals(
        {{-1, "商城数据错误"}, {-2, "没有该物品的信息"}, {-3, "G币/M币不足，续费失败："}, {-4, "该商品没有过期"}});
    return refusals;
}
