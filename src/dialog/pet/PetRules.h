#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The rules of the pet window, each a function of its arguments.

/// The experience that a pet needs to leave `level`: 0 at level 0 and from level 50 on, which the table does not reach.
int PetExpNeeded(int level);
/// How far the pet is through its level, 0 to 100. A pet past the table's end is shown full.
int PetExpPercent(uint8_t level, int32_t exp);

/// What buying an expired pet for good costs, in M coins; 0 for a kind that is not priced.
int32_t PetRenewalPrice(int32_t kind);

/// The tooltips of the satiety and mood bars.
std::string_view SatietyTip(int satiety);
std::string_view MoodTip(int mood);

/// The expiry tooltip: "永久" for a date whose year is 2031 or later.
std::string PetExpiryTip(std::string_view expiry);

/// How high the bubble's text, the bubble and the expression stand over a pet of that stage; they rise as it grows.
struct BubbleHeights {
    float text, bubble, expression;
};
BubbleHeights BubbleHeightsForStage(int stage);
