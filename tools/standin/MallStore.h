#pragma once

#include <vector>

#include "net/msg/Catalogue.h"

struct StandInPlayer;

// What the mall's purchases, gifts and bills have in common: finding the product, taking its price and handing over
// what it sells.

/// The row of the sale list that sells `productCode`; null for a product that it does not have.
const ItemOffer* FindOffer(const std::vector<ItemOffer>& offers, int32_t productCode);
/// The row would outlive a list made for the call.
const ItemOffer* FindOffer(std::vector<ItemOffer>&& offers, int32_t productCode) = delete;
/// What the mall takes off a row's price for a player.
struct MallTerms {
    /// The discount card's factor in tenths of the full price; it lowers M coins alone.
    float card = 10.0f;
    /// The new player's discount: the per cent of the price paid, 0 for none.
    int32_t levelDiscount = 0;
    /// Vouchers that pay M coins: the full price less 500 each, with no change.
    uint8_t vouchers = 0;
};
/// What `offer` costs on `terms`, as the mall's purchase dialogs show it.
int32_t PriceToPay(const ItemOffer& offer, const MallTerms& terms);
/// Takes `price` from the player's money of that currency; false, and nothing taken, when it is short.
bool Charge(StandInPlayer& payer, Currency currency, int32_t price);
/// Avatar parts and suits go into the wardrobe, everything else into the bag. Returns the fame that it brings.
int32_t Deliver(StandInPlayer& receiver, const ItemOffer& offer);
/// A pet is delivered with a name of its own.
bool IsPet(const ItemOffer& offer);
/// Into the first free slot, resting. Returns the fame that it brings.
int32_t AdoptPet(StandInPlayer& owner, const ItemOffer& offer, std::string name);
