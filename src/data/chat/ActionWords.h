#pragma once

#include <optional>

#include "net/msg/Chat.h"
#include "net/msg/PlayerData.h"

// Lines of chat that make the player's figure, or their pet, do something. The whole line must be the word.

constexpr uint8_t kNoPetWord = 12;

uint8_t FindPetWord(std::string_view line);
/// Also the number of the interaction card that allows it.
std::optional<uint8_t> FindMotionWord(std::string_view line, bool male);

/// Who says an item word, and where. Places are bits.
struct ItemActionScene {
    const Outfit& worn;
    bool male = false;
    int32_t ownPlace = 0;
    int32_t occupiedPlaces = 0;
    bool inHouse = false;
    bool inBubble = false;  ///< Typed over the figure's head, where a few items count otherwise than in the chat bar.
};

/// Nothing unless the line is an item word and its item is worn. One action draws its targets from Rand.
std::optional<ItemActionReq> FindItemAction(std::string_view line, const ItemActionScene& scene);
