#pragma once

#include <cstdint>

/// The star coins that one sale of a product brings, by the star's attribute of that product's kind.
int32_t CalcSaleIncome(float attribute);
