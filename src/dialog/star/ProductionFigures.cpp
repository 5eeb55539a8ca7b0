#include "dialog/star/ProductionFigures.h"

#include "base/Math.h"
#include "data/star/SaleIncome.h"

ProductionFigures CalcProduction(int durationRow, const ProductionTerms& terms, float attribute) {
    // Unsigned 32-bit products, as the server reckons.
    const uint32_t halfHours = static_cast<uint32_t>(durationRow + 1);
    ProductionFigures figures;
    // The percentages come from effect texts and the attribute from the server: any value is reckoned with, never
    // outside the range of its type.
    figures.output =
        halfHours * terms.outputPerHalfHour * static_cast<uint32_t>(SaturatingAdd(terms.outputBonus, 100)) / 100;
    figures.cost = static_cast<uint32_t>(SaturatingSub(100, terms.costCut)) *
                   static_cast<uint32_t>(TruncToInt(attribute)) * figures.output / 100;
    figures.profit = figures.output * static_cast<uint32_t>(CalcSaleIncome(attribute));
    return figures;
}

int32_t ProducedSoFar(uint32_t secondsLeft, int32_t minutes, int32_t amount) {
    if (minutes <= 0) return 0;
    const double share = 1.0 - static_cast<double>(secondsLeft) / (minutes * 60.0);
    // More time left than the production's length would make the share far below 0.
    return TruncToInt(share * amount);
}
