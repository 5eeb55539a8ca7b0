#pragma once

#include <string_view>
#include <vector>

#include "data/shop/ItemInfo.h"

class CResultTexts;

// How owned pieces speak of their price, and what renewing an expired one offers.

/// Renewals cost 88 per cent of the catalogue's price, in tenths as FormatPriceText takes it.
constexpr float kRenewalDiscountTenths = 8.8f;

/// "G币", "M币" or "积分"; nothing for another currency.
std::string_view CurrencyName(Currency currency);
/// The same in brackets, as tooltips put it before a name.
std::string_view CurrencyTag(Currency currency);
/// The offers that a renewal lists: those of the row's currency, G or M coins; null for a row of a single price.
const std::vector<CItemPriceOption>* RenewalOptions(const CItemInfo& row);
/// Why the server refused a renewal.
const CResultTexts& RenewalRefusals();
