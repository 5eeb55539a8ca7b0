#pragma once

#include "data/item/ItemGradeTable.h"
#include "data/player/PlayerInfo.h"
#include "net/msg/Card.h"

// What the player card makes of its reply: the record, the title and the level, as functions of their values.

/// A record filled from nothing by the card's reply; the friend and blacklist marks come from the player's record in
/// the player cache, if it has one.
CPlayerInfo CardRecordOf(const PlayerCardAck& ack, const CPlayerInfo* cached);

/// The level label and, for the five levels drawn as a picture, which of them.
struct CardLevel {
    std::string label;
    std::optional<int> picture;  ///< 0 for the first of the five.
};
CardLevel CardLevelOf(uint16_t level);

/// The decimal value of the leading digits, cut to a byte; 0 without digits.
uint8_t AgeByteOf(std::string_view text);
