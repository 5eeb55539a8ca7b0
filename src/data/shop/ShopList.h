#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/shop/ItemInfo.h"

// The lists in which several items are bought at one go: what another player wears (on his card), what was tried on
// and what was put in the cart (in the mall). A row for each item that the catalogue sells in G or M coins, and what
// the ticked rows come to.

/// The server's offer on such a purchase: from an M-coin total of `threshold` on, every price counts `percent` per
/// cent.
struct ShopListDiscount {
    uint8_t percent = 100;
    int32_t threshold = 0;

    /// Only a share of the price from 1 to 100 per cent is an offer; anything else would give the goods away or
    /// charge more than they cost.
    bool IsOffer() const { return percent >= 1 && percent <= 100; }
};

struct ShopListOption {
    int32_t productCode = -1;  ///< What the purchase sends.
    int32_t price = 0;
    std::string text;  ///< `FormatPriceText` at the full price.
};

struct ShopListEntry {
    std::string name;
    int32_t itemCode = -1;  ///< What the row's view shows.
    std::vector<ShopListOption> options;
    size_t chosen = 0;  ///< Taken as 0 while it is past the options.
    bool selected = true;
    Currency currency = Currency::GCoins;

    const ShopListOption& Chosen() const { return options[chosen < options.size() ? chosen : 0]; }
};

/// In the items' order: those sold in G or M coins that have an option.
std::vector<ShopListEntry> MakeShopListEntries(std::span<const CItemInfo* const> items);

struct ShopListTotals {
    int32_t g = 0, m = 0;
    /// What the discount takes off the ticked rows, each row rounded down; none while no discount applies.
    std::optional<int32_t> discountedG, discountedM;
    /// What the player keeps.
    int32_t leftG = 0, leftM = 0;
};

/// The discount applies to both currencies once the M coins reach its threshold; without an offer, none does.
ShopListTotals TotalShopList(std::span<const ShopListEntry> entries, const std::optional<ShopListDiscount>& discount,
                             int32_t ownG, int32_t ownM);
/// The chosen options of the ticked rows, in their order.
std::vector<int32_t> ChosenProductCodes(std::span<const ShopListEntry> entries);
/// Every ticked row is priced in M coins, which a friend may pay: true for none ticked.
bool AllSelectedInMCoins(std::span<const ShopListEntry> entries);
