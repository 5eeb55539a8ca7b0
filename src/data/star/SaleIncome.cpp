/*
 * Prices a sale by the first row whose bound is not below the truncated attribute, so the rows
 * must stay in ascending order of bound.
 */
#include "data/star/SaleIncome.h"

#include <array>
#include <cmath>

#include "base/Math.h"

namespace {

struct IncomeRow {
    int32_t bound;  ///< The highest attribute of the row.
    double multiplier;
    int32_t addend;
};
constexpr std::array<IncomeRow, 7> kIncomeRows = {{
    {10, 1.5, 0},
    {30, 1.4, 0},
    {38, 1.35, 1},
    {79, 1.35, 0},
    {200, 1.3, 0},
    {299, 1.25, 10},
    {INT32_MAX, 1.2, 25},
}};

}  // namespace

int32_t CalcSaleIncome(float attribute) {
    const int32_t value = TruncToInt(attribute);
    const IncomeRow* row = &kIncomeRows.back();
    for (const IncomeRow& candidate : kIncomeRows) {
        if (candidate.bound >= value) {
            row = &candidate;
            break;
        }
    }
    // Rounded before the addend: 38.9 counts as 38, 38 * 1.35 + 0.5 = 51.8 gives 51, and the
    // addend makes 52.
    return SaturatingAdd(TruncToInt(std::trunc(value * row->multiplier + 0.5)), row->addend);
}
