#pragma once

#include <string>
#include <string_view>

#include "net/msg/Plant.h"

// Where the plant dialogs find the plants: the single house's one pot in the grow log, or the love house's six. The
// grow log's house flag decides, and so the dialogs know nothing of the screen that opened them.
namespace PlantStore {

/// The single house is loaded.
bool IsOwnHouse();
PlantHouse House();
/// `file` in the layout folder of the house.
std::string LayoutOf(std::string_view file);
/// The pot's record, from 1; null for a pot that the house does not have.
PlantSlot* SlotOf(uint8_t pot);
/// 0 to 2, or 255 while the love house has not said.
uint8_t Style();

/// A care that costs the player (the fertiliser's 500 G coins) has gone out. Its answer takes the price once; a
/// repeated or late answer, or one that tells of another player's care, takes nothing.
void PaidCareSent();
/// For a paid care's answer: true once for each such care that has gone out.
bool TakePaidCareAnswer();
/// A house is entered: what went out before will be answered no more.
void ForgetPaidCares();

}  // namespace PlantStore
