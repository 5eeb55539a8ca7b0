#pragma once

#include <array>
#include <cstdint>
#include <vector>

/// What a game puts on its notes and into its song. The screen that hears the start of the game fills it in.
struct RoomNoteEvents {
    uint8_t battleItemNotes = 0;              ///< In battle rooms: one in each stretch of eight measures.
    int32_t petNotes = 0;                     ///< In pet-dance rooms.
    std::array<uint8_t, 3> itemNoteCounts{};  ///< Of the kinds A, B and C.
    bool eventMark = false;                   ///< One note carries the event's mark.
    bool firstPrize = false;
    bool eventWindow = false;  ///< The song has the mid-song event.
    uint8_t extraMode = 0;     ///< Any but 0 keeps the events away.
};

/// What the item notes of a battle give: a row for each rank, a column for each item note.
struct RoomItemTable {
    static constexpr uint8_t kKindsPerSlot = 64;

    uint8_t rowLength = 0;
    std::vector<uint8_t> items;  ///< The slot times kKindsPerSlot, plus the kind.
};
