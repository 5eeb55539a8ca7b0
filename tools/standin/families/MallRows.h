#pragma once

#include <vector>

#include "net/msg/Catalogue.h"

// The item mall's rows of the sale list, by the part of the mall that shows them. Each keeps to its own range of row
// ids, which are also the products' codes, so that adding rows to one range moves none of another's.

namespace MallRows {
constexpr int32_t kBrowsing = 1000, kPets = 2000, kStars = 3000, kSale = 4000, kGarmentsInM = 5000;
}  // namespace MallRows

using OfferList = std::vector<ItemOffer>;

/// Garments with their options and marks, tools, pet food, points and gold leaves (MallCatalogue.cpp).
void AddBrowsingRows(OfferList& offers);
/// What the boutique's suits and the package hold (MallCatalogue.cpp).
void AddBrowsingSuits(std::vector<SuitOffer>& suits);
/// The pets and the pet items (MallPets.cpp).
void AddPetRows(OfferList& offers);
/// The star agency's costumes (MallStars.cpp).
void AddStarRows(OfferList& offers);
/// The flash sale's products, unlisted (MallSale.cpp).
void AddSaleRows(OfferList& offers);
