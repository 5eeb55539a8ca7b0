#pragma once

#include <string>
#include <vector>

#include "net/Msg.h"
#include "net/msg/Shapes.h"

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

/// The own Crazy gauge was spent on a finishing bar, with the points it held.
struct CrazyGaugeUseReq {
    static constexpr MsgId kId = 4084;
    uint32_t points = 0;

    void Fields(CFieldIo& io) { io(points); }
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

/// A result dialog is up and asks for its rows: a stage match's round with 1 first, a key-sequence game with 0.
struct ResultRowsReq {
    static constexpr MsgId kId = 4016;
    uint8_t stageMatch = 0;
    uint8_t taskFree = 0;  ///< 1 when the own level has no task pending.

    void Fields(CFieldIo& io) { io(stageMatch, taskFree); }
};

/// One player's line of a key-sequence game's results. The pet's three fields come only in the pet modes.
struct VQResultRow {
    static constexpr uint8_t kNoPlacement = 255;

    uint8_t slot = 0;
    int32_t perfect = 0, great = 0, cool = 0, bad = 0, miss = 0;
    int32_t combo = 0;
    int32_t score = 0;
    uint8_t placement = kNoPlacement;  ///< From 1.
    uint16_t firstShort = 0;           ///< The family mode's emblem.
    uint16_t secondShort = 0;          ///< The family mode's emblem count, else bonus experience.
    int32_t experience = 0;
    int32_t reward = 0;
    uint8_t levels = 0;  ///< Levels gained.
    int32_t value = 0;
    uint8_t taskOpen = 0;
    uint8_t timeExempt = 0;
    int32_t onlineMinutes = 0;
    int32_t lottery = 0;
    int32_t extraExperience = 0;
    int32_t petScore = 0;
    uint8_t petLevel = 0;
    int32_t petExperience = 0;
    uint8_t award = 0;  ///< 1 to 4, the own award item.

    void Fields(CFieldIo& io, bool pet) {
        io(slot, perfect, great, cool, bad, miss, combo, score, placement, firstShort, secondShort, experience);
        io(reward, levels, value, taskOpen, timeExempt, onlineMinutes, lottery, extraExperience);
        if (pet) io(petScore, petLevel, petExperience);
        io(award);
    }
};

/// The results of a key-sequence game: the rows, then the grow kind.
struct VQResultsNotice {
    static constexpr MsgId kId = 4083;
    uint32_t count = 0;
    Bytes rest;

    void Fields(CFieldIo& io) { io(count).Rest(rest); }

    struct Read {
        std::vector<VQResultRow> rows;
        uint8_t growKind = 0;
    };
    /// Fails, as a short message does, if the rows are fewer than `count` says.
    Read ReadRows(bool pet) const;
    static VQResultsNotice Of(std::vector<VQResultRow> rows, bool pet, uint8_t growKind);
};

/// A gift given in the room after a game.
struct GiftEntry {
    int32_t code = 0;
    std::string giver, receiver;
    uint8_t amount = 0;
};

/// The gifts of the room once the giving is over: 2116 without amounts, 2111 with them.
template <MsgId Id, bool Amounts>
struct GiftListMsg {
    static constexpr MsgId kId = Id;
    /// The fewest bytes of a gift: a code and two empty names.
    static constexpr size_t kMinGiftBytes = 6;
    uint32_t count = 0;
    Bytes rest;

    void Fields(CFieldIo& io) { io(count).Rest(rest); }
    /// Fails, as a short message does, if the gifts are fewer than `count` says.
    std::vector<GiftEntry> ReadGifts() const {
        CByteReader reader(rest);
        std::vector<GiftEntry> gifts(reader.CheckCount(count, kMinGiftBytes));
        CFieldIo io(reader);
        for (GiftEntry& gift : gifts) Entry(io, gift);
        return gifts;
    }
    static GiftListMsg Of(std::vector<GiftEntry> gifts) {
        CByteWriter writer;
        CFieldIo io(writer);
        for (GiftEntry& gift : gifts) Entry(io, gift);
        return {static_cast<uint32_t>(gifts.size()), writer.Take()};
    }

private:
    static void Entry(CFieldIo& io, GiftEntry& gift) {
        io(gift.code, gift.giver, gift.receiver);
        if constexpr (Amounts) io(gift.amount);
    }
};
using GiftListNotice = GiftListMsg<2116, false>;
using GiftAmountListNotice = GiftListMsg<2111, true>;

/// A festival gift to another player of the room, from the results: a red bag (2106) or flowers (2114).
template <MsgId Id>
struct FestivalGiftMsg {
    static constexpr MsgId kId = Id;
    int32_t item = 0;
    std::string receiver;

    void Fields(CFieldIo& io) { io(item).Text(receiver, kMaxNicknameBytes); }
};
using RedBagGiftReq = FestivalGiftMsg<2106>;
using FlowerGiftReq = FestivalGiftMsg<2114>;
/// The time to give is over: of the red bags, and of the flowers.
using RedBagGivingOverReq = EmptyMsg<2108>;
using FlowerGivingOverReq = EmptyMsg<2115>;

/// Score bonuses that the server hands out, each with a ring under the dancer and a face over its head.
struct VQBonusNotice {
    static constexpr MsgId kId = 4085;
    struct Entry {
        uint8_t slot = 0;
        int32_t bonus = 0;
        uint8_t ring = 0;        ///< 1 and 2 are rings; others none.
        uint8_t expression = 0;  ///< 1 laugh, 2 cry, 3 happy, 4 surprise; others none.

        void Fields(CFieldIo& io) { io(slot, bonus, ring, expression); }
    };
    std::vector<Entry> entries;

    void Fields(CFieldIo& io) { io.List<uint8_t>(entries); }
};
