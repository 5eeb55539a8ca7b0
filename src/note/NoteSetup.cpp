/*
 * Gathers the room, the own player and the client's settings into one value, and derives a board's
 * layout and judging limits from it. Apart from Current, the methods read nothing but the fields,
 * so their answers hold as long as the setup does. The layout methods test kelpoCharts before the
 * play mode. LaneX builds on BoardX and BoardX on IsPadCentred, so a change to the centring rule
 * also moves the lanes.
 */
#include "note/NoteSetup.h"

#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"

NoteSetup NoteSetup::Current() {
    constexpr uint8_t kKelpoMatchMode = 2;
    const CRoomData& room = CRoomData::Get();
    CClientConfig& config = CClientConfig::Get();
    const CPlayerInfo* own = OwnPlayer();
    // Both pointers may be null. The lane seed is then 0, and an empty bonus item has code 0,
    // which is none of the codes that LuckyPercent accepts.
    const CPetInfo* pet = own ? own->GetCurPet() : nullptr;
    // The tilted mode's tilt is the note direction's: its rooms play the arrow charts on the tilted board, since the
    // board has no lanes and no keys of its own for that play mode.
    const bool tiltedRoom = room.m_playMode == PlayMode::Tilt;
    // Designated initialisers must follow the order in which NoteSetup declares its fields.
    return {
        .playMode = tiltedRoom ? PlayMode::Normal : room.m_playMode,
        .roomKind = room.m_roomKind,
        .specialMode = room.m_specialMode,
        .areaId = room.m_wAreaId,
        .showTimeRoom = room.m_bShowTime,
        // The seven-lane mode on the keyboard plays the Kelpo family's charts in any room, and needs their board and
        // skins: without them its notes would have no pictures.
        .kelpoCharts = room.m_byMatchMode == kKelpoMatchMode ||
                       (room.m_playMode == PlayMode::Kelpo && room.m_byDevice == InputDeviceMode::Keyboard),
        .danceMat = room.m_byDevice == InputDeviceMode::DanceMat,
        .moveUpNoMiss = room.m_bMoveUpNoMiss,
        .drumSoundSet = room.m_nDrumSoundSet,
        .roomSeed = room.m_nRoomSeed,
        .laneSeed = own ? own->m_nLaneSeed : 0,
        .events = room.m_noteEvents,
        .markedNoteEvent = config.Session().eventKind == SessionValues::kMarkedNoteEvent,
        .bonusItem = pet ? NoteBonusItem{pet->m_nKind, pet->m_byLevel} : NoteBonusItem{},
        .direction = tiltedRoom ? NoteDirection::Tilted : config.GetNoteDirection(),
        .downScroll = !tiltedRoom && config.Session().downScroll,
        .wantsCentredPad = !config.GetNotesPadLeft(),
        .kelpoNoteShape = config.Session().kelpoNoteShape,
    };
}

// A tilted room can pass as plain, because Current has already turned its play mode into Normal.
bool NoteSetup::IsPlainRoom() const {
    return (roomKind == RoomMode::Normal || roomKind == RoomMode::Free) && playMode == PlayMode::Normal &&
           !showTimeRoom && specialMode == RoomSpecialMode::None && events.extraMode == 0;
}

bool NoteSetup::IsPadCentred() const {
    return wantsCentredPad && !showTimeRoom && roomKind != RoomMode::Battle &&
           specialMode != RoomSpecialMode::MonsterHunt && areaId != Area::kStageMatch;
}

int NoteSetup::JudgeLineY() const {
    if (kelpoCharts) return 497;
    if (playMode == PlayMode::SixKey) return direction == NoteDirection::Down ? 502 : 492;
    return downScroll ? 482 : 484;
}

// Arrow is centred whatever the player wishes, unless it is tilted; Reverse follows the wish and
// ignores the tilt.
int NoteSetup::BoardX() const {
    constexpr int kCentredX = 243;
    if (kelpoCharts) return 0;
    switch (playMode) {
    case PlayMode::Normal:
    case PlayMode::SixKey:
    case PlayMode::Kelpo: return IsPadCentred() && !IsTilted() ? kCentredX : 0;
    case PlayMode::Reverse: return IsPadCentred() ? kCentredX : 0;
    case PlayMode::Arrow: return IsTilted() ? 0 : kCentredX;
    default: return 0;
    }
}

std::array<int, kLaneCount> NoteSetup::LaneX() const {
    const auto evenly = [](int first, int step) {
        std::array<int, kLaneCount> x{};
        for (int lane = 0; lane < kLaneCount; ++lane) x[lane] = first + lane * step;
        return x;
    };
    if (kelpoCharts) return {8, 36, 58, 86, 118, 146, 168};
    switch (playMode) {
    case PlayMode::Tilt: return {};
    case PlayMode::MoveUp: return evenly(245, 35);
    case PlayMode::SixKey:
    case PlayMode::Kelpo: return evenly(BoardX() - 13, 46);
    // A centred board puts its first four lanes at 242, 311, 380 and 449.
    default: return evenly(BoardX() - 1, 69);
    }
}

JudgeThresholds NoteSetup::Thresholds() const {
    // The mat goes first, so Kelpo charts danced on it get 15 and not 18. A long note pressed 12
    // ticks off is held here, but not under the usual {20, 10}.
    if (danceMat) return {25, 15};
    if (kelpoCharts) return {25, 18};
    return playMode == PlayMode::Drum ? JudgeThresholds{23, 13} : JudgeThresholds{20, 10};
}
