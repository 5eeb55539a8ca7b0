#pragma once

#include <vector>

#include "net/msg/Catalogue.h"

struct StandInPlayer;

// What the mall's purchases, gifts and bills have in common: finding the product, taking its price and handing over
// what it sells.

/// The row of the sale list that sells `productCode`; null for a product that it does not have.
const ItemOffer* FindOffer(const std::vector<ItemOffer>& offers, int32_t productCode);
/// Takes `price` from the player's money of that currency; false, and nothing taken, when it is short.
bool Charge(StandInPlayer& payer, Currency currency, int32_t price);
/// Avatar parts and suits go into the wardrobe, everything else into the bag. Returns the fame that it brings.
int32_t Deliver(StandInPlayer& receiver, const ItemOffer& offer);
/// A pet is delivered with a name of its own.
bool IsPet(const ItemOffer& offer);
/// Into the first free slot, resting. Returns the fame that it brings.
int32_t AdoptPet(StandInPlayer& owner, const ItemOffer& offer, std::string name);
