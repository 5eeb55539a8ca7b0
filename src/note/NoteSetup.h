#pragma once

#include <array>
#include <cstdint>

#include "data/room/RoomNoteEvents.h"
#include "net/msg/RoomTypes.h"
#include "note/chart/NoteEvent.h"
#include "system/config/ClientConfig.h"

/// The note plane.
constexpr int kNotePlaneHeight = 600;

/// In ticks.
struct JudgeThresholds {
    int reach;      ///< A note can be pressed from this long before its place until this long after it.
    int holdStart;  ///< A long note that is pressed further off than this is not held.
};

/// The equipped item that now and then saves a note.
struct NoteBonusItem {
    int32_t code = 0;
    int32_t level = 0;
};

/// Everything of the room and the player's options that a note board depends on; it stays as it is for a song.
struct NoteSetup {
    /// From the room data, the own player and the client's settings.
    static NoteSetup Current();

    PlayMode playMode = PlayMode::Normal;
    RoomMode roomKind = RoomMode::Normal;
    RoomSpecialMode specialMode = RoomSpecialMode::None;
    uint16_t areaId = 0;
    bool showTimeRoom = false;
    bool kelpoCharts = false;
    bool danceMat = false;
    bool moveUpNoMiss = false;
    int drumSoundSet = 0;
    uint32_t roomSeed = 0;
    uint32_t laneSeed = 0;
    RoomNoteEvents events;
    bool markedNoteEvent = false;  ///< The operator is running the event of the marked notes.
    NoteBonusItem bonusItem;

    NoteDirection direction = NoteDirection::Up;
    bool downScroll = false;
    bool wantsCentredPad = false;
    int kelpoNoteShape = 0;

    bool IsTilted() const { return direction == NoteDirection::Tilted; }
    bool IsLean() const { return specialMode == RoomSpecialMode::Colour && playMode == PlayMode::Arrow; }
    /// An ordinary room with nothing special about its mode: where the operator's events take place.
    bool IsPlainRoom() const;
    /// The player's wish, unless the room needs the middle of the screen.
    bool IsPadCentred() const;

    /// Also the distance that a note travels.
    int JudgeLineY() const;
    /// 0, or 243 for a board in the middle.
    int BoardX() const;
    std::array<int, kLaneCount> LaneX() const;
    JudgeThresholds Thresholds() const;
};
