#include "dialog/star/ProductionFigures.h"

#include "data/star/SaleIncome.h"

ProductionFigures CalcProduction(int durationRow, const ProductionTerms& terms, float attribute) {
    // Unsigned 32-bit products, as the server reckons.
    const uint32_t halfHours = static_cast<uint32_t>(durationRow + 1);
    ProductionFigures figures;
    figures.output = halfHours * terms.outputPerHalfHour * static_cast<uint32_t>(terms.outputBonus + 100) / 100;
    figures.cost = static_cast<uint32_t>(100 - terms.costCut) * static_cast<uint32_t>(static_cast<int32_t>(attribute)) *
                   figures.output / 100;
    figures.profit = figures.output * static_cast<uint32_t>(CalcSaleIncome(attribute));
    return figures;
}

int32_t ProducedSoFar(uint32_t secondsLeft, int32_t minutes, int32_t amount) {
    if (minutes <= 0) return 0;
    const double share = 1.0 - static_cast<double>(secondsLeft) / (minutes * 60.0);
    return static_cast<int32_t>(share * amount);
}
