#include "data/star/SaleIncome.h"

#include <array>
#include <cmath>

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
    const auto value = static_cast<int32_t>(attribute);
    const IncomeRow* row = &kIncomeRows.back();
    for (const IncomeRow& candidate : kIncomeRows) {
        if (candidate.bound >= value) {
            row = &candidate;
            break;
        }
    }
    return static_cast<int32_t>(std::trunc(value * row->multiplier + 0.5)) + row->addend;
}
