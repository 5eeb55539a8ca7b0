/*
 * Keeps two fixed price lists and picks one by the player's gender.
 */
#include "data/item/TreasurePrizes.h"

namespace {

// The cost stands twice in each row, as text and as a number, so both must change together. The
// array type fixes the number of rows.
constexpr std::array<TreasurePrizeRow, kTreasurePrizeCount> kMalePrizes{{
    {15641, "Tarvio天使 男翼", "10张兑换卷", 10},
    {15645, "Tarvio天使 男鞋", "10张兑换卷", 10},
    {15644, "Tarvio天使 男裤", "15张兑换卷", 15},
    {15642, "Tarvio天使 男衣", "20张兑换卷", 20},
    {15643, "Tarvio天使 男发", "30张兑换卷", 30},
}};

constexpr std::array<TreasurePrizeRow, kTreasurePrizeCount> kFemalePrizes{{
    {15636, "Tarvio天使 女翼", "10张兑换卷", 10},
    {15640, "Tarvio天使 女鞋", "10张兑换卷", 10},
    {15639, "Tarvio天使 女裙", "10张兑换卷", 10},
    {15637, "Tarvio天使 女衣", "30张兑换卷", 30},
    {15638, "Tarvio天使 女发", "30张兑换卷", 30},
}};

}  // namespace

const std::array<TreasurePrizeRow, kTreasurePrizeCount>& TreasurePrizes(bool male) {
    return male ? kMalePrizes : kFemalePrizes;
}
