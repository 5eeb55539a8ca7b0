#pragma once

#include "net/msg/Shapes.h"

// Alchemy: the player's stock of materials, and an attempt at one recipe.

using RefineDataReq = EmptyMsg<2139>;

/// One material kind and how many of it the player owns.
struct RefineStockPair {
    static constexpr uint8_t kSkipped = 255;  ///< A kind that stands for nothing.

    uint8_t kind = 0;
    uint8_t count = 0;

    void Fields(CFieldIo& io) { io(kind, count); }
};

struct RefineDataAck {
    static constexpr MsgId kId = 2140;
    uint8_t progress = 0;  ///< Recipes the account has made, of 49.
    std::vector<RefineStockPair> stock;

    void Fields(CFieldIo& io) { io(progress).List<uint8_t>(stock); }
};

enum class RefineProtection : uint8_t { None = 0, PerfectStone = 1, KeepStone = 2 };

struct RefineReq {
    static constexpr MsgId kId = 2136;
    int32_t itemCode = 0;  ///< The recipe's item in the column of the player's sex.
    uint8_t lowStones = 0, middleStones = 0, highStones = 0;
    RefineProtection protection = RefineProtection::None;
    uint8_t extraMultiple = 0;  ///< The materials are spent this many times more: 0 to 2.
    uint8_t recipe = 0;

    void Fields(CFieldIo& io) { io(itemCode, lowStones, middleStones, highStones, protection, extraMultiple, recipe); }
};

struct RefineAck {
    static constexpr MsgId kId = 2137;
    static constexpr int32_t kMade = 0, kFailed = 5, kShortOfMaterials = 6, kShortOfStones = 10,
                             kShortOfMagicStones = 11;
    static constexpr uint8_t kProgressUnchanged = 255;

    int32_t result = 0;
    uint8_t recipe = 0;
    uint8_t variant = 0;  ///< 1: the longer-lasting or larger prize.
    uint8_t progress = kProgressUnchanged;

    void Fields(CFieldIo& io) { io(result, recipe, variant, progress); }
};
