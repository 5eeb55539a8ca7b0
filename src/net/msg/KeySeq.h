#pragma once

#include "net/Msg.h"

/// One judged bar of the key-sequence mode, as a player reports it and as the server relays it to the room.
struct VQBarFields {
    uint8_t slot = 0;
    uint8_t unused = 0;
    uint8_t freeStyle2 = 0;     ///< The second free-style phase ran when the bar was judged.
    uint8_t finishPending = 0;  ///< The bar was a finishing move.
    uint8_t freeStyle = 0;
    uint8_t freePoints = 0;  ///< The low byte.
    uint8_t level = 0;       ///< After the judgement, at most 11; some modes give the level before it.
    int16_t reportedIndex = 0;
    int16_t danceIndex = 0;  ///< The step that the dancer performs.
    int32_t score = 0;       ///< 0 in the report; the server's score in the relay.
    uint8_t levelBefore = 0;
    uint8_t grade = 0;  ///< 0 perfect to 4 miss.
    uint16_t halfBar = 0;
    uint8_t combo = 0;
    uint8_t switchA = 0;
    uint8_t switchB = 0;
    float weight = 0;  ///< Negative for a press in the bar's second half.

    void Fields(CFieldIo& io) {
        io(slot, unused, freeStyle2, finishPending, freeStyle, freePoints, level, reportedIndex, danceIndex, score);
        io(levelBefore, grade, halfBar, combo, switchA, switchB, weight);
    }
};

struct VQBarReport : VQBarFields {
    static constexpr MsgId kId = 4080;
};

struct VQBarNotice : VQBarFields {
    static constexpr MsgId kId = 4081;
};

/// The bar that follows a missed one, in the sync and crazy modes.
struct VQMissedBarReport {
    static constexpr MsgId kId = 4086;
};

/// A bar that a player typed for their pet.
struct VQPetBarReport {
    static constexpr MsgId kId = 4094;
    uint8_t slot = 0;
    int16_t danceIndex = 0;
    uint8_t petLevel = 0;  ///< The level before the judgement, less 3.
    uint8_t grade = 0;
    uint16_t halfBar = 0;
    uint8_t combo = 0;
    float weight = 0;

    void Fields(CFieldIo& io) { io(slot, danceIndex, petLevel, grade, halfBar, combo, weight); }
};

/// The server's relay of a pet's bar to the room, with its score.
struct VQPetBarNotice {
    static constexpr MsgId kId = 4095;
    uint8_t slot = 0;  ///< The pet's owner.
    int16_t danceIndex = 0;
    uint8_t unused = 0;
    uint8_t grade = 0;
    uint16_t halfBar = 0;
    uint8_t combo = 0;
    int32_t score = 0;
    float weight = 0;

    void Fields(CFieldIo& io) { io(slot, danceIndex, unused, grade, halfBar, combo, score, weight); }
};

/// The pet's bar after a missed own one.
struct VQPetBarPass {
    static constexpr MsgId kId = 4096;
    uint8_t slot = 0;

    void Fields(CFieldIo& io) { io(slot); }
};
