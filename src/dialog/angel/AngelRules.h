#pragma once

#include <array>
#include <optional>
#include <string>

#include "net/msg/Angel.h"

/// The devotion that completes each angel level, by level; the texts at level 5 still count toward the last.
constexpr std::array<int32_t, 6> kAngelLevelPoints = {0, 100, 300, 600, 1000, 1500};
constexpr int kAngelLevels = 5;

/// The points of a level from 1 to 5; nothing for any other, which the server should not send.
constexpr std::optional<int32_t> AngelLevelPoints(uint8_t level) {
    if (level < 1 || level > kAngelLevels) return std::nullopt;
    return kAngelLevelPoints[level];
}

/// What a successful wish brought, then how the angels' devotion moved.
std::string WishResultText(const WishAck& ack, AngelSide angel, uint8_t penalty);

/// "天使花束：%d"
std::string BouquetTip(int32_t bouquets);
