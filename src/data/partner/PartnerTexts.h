#pragma once

#include <optional>
#include <string>

#include "net/Msg.h"

// What the player is told when a partner request fails; nothing for a code that has no text.

std::optional<std::string> PartnerRefusalText(MsgId reply, int32_t result);
std::optional<std::string> ContestTimeText(int32_t minutes);
