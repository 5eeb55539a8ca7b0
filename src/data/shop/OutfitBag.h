#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/shop/ItemInfo.h"

// The bag in which a player buys, at one go, what another player wears: a row for each worn item that the catalogue
// sells in G or M coins, and what the ticked rows come to.

/// The server's offer on a whole outfit: from an M-coin total of `threshold` on, every price counts `percent` per cent.
struct OutfitDiscount {
    uint8_t percent = 100;
    int32_t threshold = 0;
};

struct OutfitBagRow {
    struct Option {
        int32_t id = -1;  ///< What the purchase sends.
        int32_t price = 0;
        std::string text;  ///< `FormatPriceText` at the full price.
    };

    std::string name;
    std::vector<Option> options;
    size_t chosen = 0;  ///< Taken as 0 while it is past the options.
    bool selected = true;
    Currency currency = Currency::GCoins;

    const Option& Chosen() const { return options[chosen < options.size() ? chosen : 0]; }
};

/// In the items' order: those sold in G or M coins that have an option.
std::vector<OutfitBagRow> MakeOutfitBagRows(std::span<const CItemInfo* const> items);

struct OutfitBagTotals {
    int32_t g = 0, m = 0;
    /// What the ticked rows come to after the discount, each row rounded down; none while no discount applies.
    std::optional<int32_t> discountedG, discountedM;
    /// What the player keeps.
    int32_t leftG = 0, leftM = 0;
};

/// The discount applies to both currencies once the M coins reach its threshold; without an offer, none does.
OutfitBagTotals TotalOutfitBag(std::span<const OutfitBagRow> rows, const std::optional<OutfitDiscount>& discount,
                               int32_t ownG, int32_t ownM);
/// The chosen options of the ticked rows, in their order.
std::vector<int32_t> OutfitBagPurchase(std::span<const OutfitBagRow> rows);
