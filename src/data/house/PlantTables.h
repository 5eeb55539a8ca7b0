#pragma once

#include <cstdint>

// The fixed tables of the plants of both houses: kinds, names, prices, growth, products.

/// What a normal harvest of a plant kind gives: an item code, or 0 for none (the new player's peach tree, and kinds
/// past the table).
int32_t HarvestProductOf(uint8_t kind);
/// The fruit badge (1 to 4) that the mystery fruit tree gives for a kind; 0 for a kind that gives none.
int32_t MysteryFruitOf(uint8_t kind);
