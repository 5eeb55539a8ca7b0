#pragma once

#include <string>
#include <vector>

#include "net/msg/Catalogue.h"

class CSession;
struct CPetInfo;
struct StandInPlayer;

// What the mall's purchases, gifts and bills have in common: finding the product, taking its price and handing over
// what it sells.

/// The row of the sale list that sells `productCode`; null for a product that it does not have.
const ItemOffer* FindOffer(const std::vector<ItemOffer>& offers, int32_t productCode);
/// The row would outlive a list made for the call.
const ItemOffer* FindOffer(std::vector<ItemOffer>&& offers, int32_t productCode) = delete;
/// What the mall takes off a row's price for a player.
struct MallTerms {
    /// The discount card's factor in tenths of the full price; it lowers M coins alone. Without a card, the pet's.
    float card = 10.0f;
    /// The factor is the pet's, which leaves suits, tools and the pets' own goods at their full price.
    bool petDiscount = false;
    /// The new player's discount: the per cent of the price paid, 0 for none.
    int32_t levelDiscount = 0;
    /// Vouchers that pay M coins: the full price less 500 each, with no change.
    uint8_t vouchers = 0;
};
/// What `offer` costs on `terms`, as the mall's purchase dialogs show it.
int32_t PriceToPay(const ItemOffer& offer, const MallTerms& terms);

// What the accounts are told of their discounts and vouchers, and what a purchase spends of them. By the prefix of the
// account: "discount-" wears the card 101037 (eight tenths); "level5-" has a level's discount of 70 per cent until its
// first purchase; "petowner", whose pet is out, has the pet's discount of 85 per cent when it wears no card (the other
// newcomers keep pets too, but pay the full price). Everyone owns one voucher until it is spent.

/// The discount card that the player wears; kNoItem for none.
int32_t DiscountCardOf(const StandInPlayer& player);
/// Whether the account is the one at a low level that a new level has given a discount.
bool IsLevelAccount(const StandInPlayer& player);
/// The level's discount in per cent while it lasts, 0 when there is none or it was spent.
uint8_t LevelDiscountOf(CSession& session);
/// The pet's discount in per cent of the price.
constexpr int32_t kPetDiscountPercent = 85;
/// Whether the player is offered the pet's discount.
bool HasPetDiscount(const StandInPlayer& player);
/// The vouchers that the player owns.
uint8_t VouchersOf(CSession& session);
/// What the player's purchase of `vouchers` vouchers is charged on: the card, the pet or the level, and the vouchers.
MallTerms TermsOf(CSession& session, uint8_t vouchers);
/// A purchase has been paid on `terms`: the level's discount and the vouchers are spent.
void SpendTerms(CSession& session, const MallTerms& terms);
/// Takes `price` from the player's money of that currency; false, and nothing taken, when it is short.
bool Charge(StandInPlayer& payer, Currency currency, int32_t price);
/// Avatar parts and suits go into the wardrobe, everything else into the bag.
void PutAway(StandInPlayer& receiver, const ItemOffer& offer);
/// Put away as bought by the receiver. Returns the fame that it brings.
int32_t Deliver(StandInPlayer& receiver, const ItemOffer& offer);
/// Whatever is bought with M coins brings a point of fame.
int32_t FameOf(const ItemOffer& offer);
/// How long goods last, as the bag and the pets show it: "永久" for days of -1, or so many days ("30天").
std::string PeriodOf(int32_t days);
/// How long the row's goods last.
std::string PeriodOf(const ItemOffer& offer);
/// The row's name without the catalogue's tags.
std::string NameOf(const ItemOffer& offer);
/// The item codes of pets, which are named as they are delivered.
bool IsPetCode(int32_t code);
/// A pet is delivered with a name of its own.
bool IsPet(const ItemOffer& offer);
/// A new pet of `kind`, resting, under a number that no other pet of the owner has.
CPetInfo& AddPet(StandInPlayer& owner, int32_t kind, std::string name);
/// Into the first free slot, resting. Returns the fame that it brings.
int32_t AdoptPet(StandInPlayer& owner, const ItemOffer& offer, std::string name);
