/*
 * Lays out the messages about a game room: entering it, returning to it, and the changes of place,
 * team, song, mode and rings in between. A record's Fields names the members in wire order and
 * serves both reading and writing, depending on the CFieldIo it gets. A value that decides what
 * follows, such as a result, a slot state or a mode family, therefore goes before whatever depends
 * on it. CreateRoomAck, IntoRoomAck and RoomRefreshAck share the settings and house block, while
 * the smaller notices carry just the values that changed.
 */
#pragma once

#include "net/msg/HouseBlock.h"
#include "net/msg/RoomTypes.h"

// A game room: its settings and who is in which place. A result of 0 is success.

constexpr size_t kMaxRoomNameBytes = 24;

/// Song ids and the scene are in their wire form.
struct RoomSettings {
    uint8_t roomNumber = kNoRoom;
    uint8_t ownPlace = 0;
    Team ownTeam = Team::Free;
    std::string name;
    uint8_t waitingStage = 0;
    // The default is the wire form of song 0, as an id travels with kSongIdOffset added.
    // keySeqSongId below starts at a plain 0, since key-sequence songs go without the offset.
    int32_t songId = kSongIdOffset;
    int32_t keySeqSongId = 0;
    int32_t kelpoSongId = kSongIdOffset;
    int32_t colourSongId = kSongIdOffset;
    int32_t scene = 0;
    // Formation 3 is held as 6 when it was chosen and as 7 when chance picked it.
    int32_t formation = 0;  ///< Twice the formation, and 1 more if it was left to chance.
    ModeFamily modeFamily = ModeFamily::None;
    uint8_t keySeqKind = 0;
    RoomMode roomKind = RoomMode::Normal;
    uint8_t kelpoSetting = 0;
    PlayMode playMode = PlayMode::Normal;
    uint8_t difficulty = 0;
    uint8_t masterPlace = 0;
    LevelBand levelBand = LevelBand::Off;
    uint8_t bpmBand = kNoBpmBand;
    LevelBand kelpoBand = LevelBand::Off;

    // Kept apart from Fields so that RoomRefreshAck can read the room number alone and stop there
    // if it is kNoRoom. Both ways share this one order, so a change here alters the create, enter
    // and refresh messages together.
    void FieldsAfterNumber(CFieldIo& io) {
        io(ownPlace, ownTeam).Text(name, kMaxRoomNameBytes)(waitingStage);
        io(songId, keySeqSongId, kelpoSongId, colourSongId, scene, formation);
        io(modeFamily, keySeqKind, roomKind, kelpoSetting, playMode, difficulty, masterPlace);
        io(levelBand, bpmBand, kelpoBand);
    }
    void Fields(CFieldIo& io) {
        io(roomNumber);
        FieldsAfterNumber(io);
    }
};

struct RoomPlace {
    uint8_t number = 0;
    SlotState state = SlotState::Open;
    PlayerSheet player;  ///< If it is occupied.

    // The layout is a pointer to one of PlayerSheet's own field methods, because the same sheet
    // travels differently on entering and on returning. A place that is not occupied takes up just
    // its number and state, and reading it leaves the player as it was.
    void Fields(CFieldIo& io, PlayerSheet::Layout layout) {
        io(number, state);
        if (state == SlotState::Occupied) (player.*layout)(io);
    }
};
using RoomPlaces = std::array<RoomPlace, kPlaceCount>;

/// The option cards in use, as item codes; 0 is none.
struct RoomRings {
    int32_t first = 0;
    int32_t second = 0;

    void Fields(CFieldIo& io) { io(first, second); }
};

struct CreateRoomAck {
    static constexpr MsgId kId = 2005;
    int32_t result = 0;
    RoomSettings settings;
    RoomHouseBlock house;
    PlayerSheet creator;

    void Fields(CFieldIo& io) {
        io(result);
        if (result != 0) return;
        // The creator's pose travels ahead of the house block and CreatorFields after it, so the
        // sheet is filled in two steps that must keep this order.
        io(settings, creator.m_pose);
        house.Fields(io, false);
        creator.CreatorFields(io);
    }
};

struct RoomNameNotice {
    static constexpr MsgId kId = 3001;
    static constexpr size_t kMaxNameBytes = 27;
    std::string name;
    ModeFamily modeFamily = ModeFamily::None;
    std::string secondText;

    // The name may be longer here than kMaxRoomNameBytes, 27 bytes against 24, so it need not fit
    // where a RoomSettings name does.
    void Fields(CFieldIo& io) { io.Text(name, kMaxNameBytes)(modeFamily, secondText); }
};

struct IntoRoomAck {
    static constexpr MsgId kId = 3003;
    int32_t result = 0;
    int32_t reason = 0;  ///< Of a refusal.
    RoomSettings settings;
    uint8_t roomOption = 0;
    RoomRings rings;
    uint32_t laneSeed = 0;
    RoomHouseBlock house;
    RoomPlaces places;
    /// By place, for the match rooms' heads; a server may leave them out.
    std::optional<std::array<PlantTips, kPlaceCount>> plantTips;

    void Fields(CFieldIo& io) {
        io(result);
        if (result != 0) {
            // A refusal may end right after its result; reason then stays 0.
            if (io.HasMore()) io(reason);
            return;
        }
        io(settings, roomOption, rings, laneSeed, house);
        // Walked by hand because a place needs to be told its layout, which passing the whole
        // array to io could not do.
        for (RoomPlace& place : places) place.Fields(io, &PlayerSheet::OccupantFields);
        // Has to stay last: a part that may be missing can be told only by whether data is left.
        io.Trailing(plantTips);
    }
};

struct IntoRoomNotice {
    static constexpr MsgId kId = 3004;
    uint8_t masterPlace = 0;
    uint8_t place = 0;
    PlayerSheet player;
    std::optional<PlantTips> plantTips;

    void Fields(CFieldIo& io) {
        io(masterPlace, place);
        // The same layout as an occupied place of IntoRoomAck, though no slot state comes before
        // it.
        player.OccupantFields(io);
        io.Trailing(plantTips);
    }
};

using LeaveRoomReq = EmptyMsg<3005>;

struct LeaveRoomAck {
    static constexpr MsgId kId = 3006;
    int32_t result = 0;
    bool houseClosed = false;  ///< The room was in a love house whose owner has left.

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(houseClosed);
    }
};

struct PlayerLeftNotice {
    static constexpr MsgId kId = 3007;
    uint8_t place = 0, masterPlace = 0, waitingStage = 0;

    void Fields(CFieldIo& io) { io(place, masterPlace, waitingStage); }
};

struct PlaceStateNotice {
    static constexpr MsgId kId = 3009;
    uint8_t place = 0;
    SlotState state = SlotState::Open;

    // The state is sent as a single byte here, whereas RoomPlace sends it in the enum's own form.
    void Fields(CFieldIo& io) { io(place).As<uint8_t>(state); }
};

using PutOutNotice = EmptyMsg<3010>;
using RoomRefreshReq = EmptyMsg<3013>;

/// The whole room again, for a player who returns from a game.
struct RoomRefreshAck {
    static constexpr MsgId kId = 3014;
    RoomSettings settings;
    uint8_t roomOption = 0;
    RoomHouseBlock house;
    RoomPlaces places;
    uint8_t tailKind = 255;  ///< 0 if roomFlag follows.
    uint8_t roomFlag = 255;
    bool waiting = false;

    void Fields(CFieldIo& io) {
        io(settings.roomNumber);
        // A kNoRoom reply ends here, and the other members keep their defaults, so check the room
        // number before using them.
        if (settings.roomNumber == kNoRoom) return;
        settings.FieldsAfterNumber(io);
        io(roomOption, house);
        for (RoomPlace& place : places) place.Fields(io, &PlayerSheet::ReturnedOccupantFields);
        // The tail may be absent, which leaves tailKind and roomFlag at 255 and waiting false.
        // With a tail of 0, 3, 1 the 3 is roomFlag and waiting is true; with 1, 1 there is no
        // roomFlag and the second value is already waiting.
        if (!io.HasMore()) return;
        io(tailKind);
        if (tailKind == 0) io(roomFlag);
        io(waiting);
    }
};

struct PlaceChange {
    uint8_t from = 0, to = 0, masterPlace = 0, waitingStage = 0;

    void Fields(CFieldIo& io) { io(from, to, masterPlace, waitingStage); }
};

struct PlayerMovedNotice {
    static constexpr MsgId kId = 3022;
    PlaceChange change;
    WalkPose pose;

    void Fields(CFieldIo& io) { io(change, pose); }
};

struct PlacesSwappedNotice {
    static constexpr MsgId kId = 3056;
    PlaceChange change;
    // The pose for the place `to` comes first, the reverse of the order of the two places in
    // PlaceChange.
    WalkPose poseAtTo, poseAtFrom;

    void Fields(CFieldIo& io) { io(change, poseAtTo, poseAtFrom); }
};

struct FormationNotice {
    static constexpr MsgId kId = 3026;
    int32_t formation = 0;  ///< As in RoomSettings.

    void Fields(CFieldIo& io) { io(formation); }
};

struct RoomPetNotice {
    static constexpr MsgId kId = 3032;
    uint8_t place = 0;
    CPetInfo pet;  ///< Its code is kNoPet when the pet was put away.

    void Fields(CFieldIo& io) {
        io(place, pet.m_nCode);
        // The code has to be read first, as it tells whether the pet's block follows. For a pet
        // put away nothing more travels, and the pet's other members are not to be relied on.
        if (pet.m_nCode != kNoPet) pet.BlockFields(io);
    }
};

struct RoomValuesNotice {
    static constexpr MsgId kId = 3037;
    std::array<int32_t, 3> values{};

    void Fields(CFieldIo& io) { io(values); }
};

using PairFinaleNotice = EmptyMsg<3049>;

struct SetRingsReq {
    static constexpr MsgId kId = 3050;
    RoomRings rings;

    void Fields(CFieldIo& io) { io(rings); }
};

struct RingsNotice {
    static constexpr MsgId kId = 3052;
    RoomRings rings;
    uint32_t laneSeed = 0;

    void Fields(CFieldIo& io) { io(rings, laneSeed); }
};

struct HuntBallNotice {
    static constexpr MsgId kId = 3059;
    uint8_t place = 0;
    int32_t ball = kNoItem;

    void Fields(CFieldIo& io) { io(place, ball); }
};

struct SetSongReq {
    static constexpr MsgId kId = 4000;
    ModeFamily modeFamily = ModeFamily::None;
    int32_t songId = 0;  ///< In wire form, unless it is a key-sequence song.
    uint8_t difficulty = 0;
    uint8_t band = 255;  ///< A LevelBand or, for a key-sequence song, a tempo band.

    void Fields(CFieldIo& io) { io(modeFamily, songId, difficulty, band); }
};

// Unlike SetSongReq, this names no mode family and takes the band as a LevelBand in every case.
struct SongNotice {
    static constexpr MsgId kId = 4001;
    int32_t songId = 0;
    uint8_t difficulty = 0;
    LevelBand band = LevelBand::Off;

    void Fields(CFieldIo& io) { io(songId, difficulty, band); }
};

struct SceneNotice {
    static constexpr MsgId kId = 4003;
    int32_t scene = 0;
    uint8_t roomOption = 0;

    void Fields(CFieldIo& io) { io(scene, roomOption); }
};

struct TeamNotice {
    static constexpr MsgId kId = 4005;
    uint8_t place = 0;
    Team team = Team::Free;

    void Fields(CFieldIo& io) { io(place, team); }
};

struct RoomModeNotice {
    static constexpr MsgId kId = 4007;
    ModeFamily modeFamily = ModeFamily::None;
    uint8_t keySeqKind = 0;
    uint8_t kelpoSetting = 0;
    RoomMode roomKind = RoomMode::Normal;
    PlayMode playMode = PlayMode::Normal;
    bool showTime = false;

    // The mode family picks one of three layouts, so a reader and a writer must agree on it first.
    // Members outside the chosen layout do not travel and keep their defaults: after a SkyDance
    // notice, roomKind is Normal whatever the room had before, so look at modeFamily before
    // copying the others.
    void Fields(CFieldIo& io) {
        io(modeFamily);
        if (modeFamily == ModeFamily::SkyDance) io(keySeqKind);
        else if (modeFamily == ModeFamily::MonsterHunt) io(kelpoSetting);
        else io(roomKind, playMode, showTime);
    }
};

struct ReadyNotice {
    static constexpr MsgId kId = 4009;
    uint8_t place = 0;
    bool ready = false;

    void Fields(CFieldIo& io) { io(place, ready); }
};

struct RoomTeamNotice {
    static constexpr MsgId kId = 7522;
    uint8_t value = 0;

    void Fields(CFieldIo& io) { io(value); }
};

struct ChallengeTaskAck {
    static constexpr MsgId kId = 14005;
    int32_t task = 0;

    void Fields(CFieldIo& io) { io(task); }
};

/// Uses the room item in effect on one player of the room, the user included. No answer comes.
struct RoomItemUseReq {
    static constexpr MsgId kId = 3044;
    std::string target;
    int32_t itemCode = 0;

    void Fields(CFieldIo& io) { io.Text(target, kMaxNicknameBytes)(itemCode); }
};

struct IntimacyEntry {
    std::string name;
    int32_t value = 0;

    void Fields(CFieldIo& io) { io.Text(name, kMaxNicknameBytes)(value); }
};

using IntimacyListReq = EmptyMsg<58003>;

struct IntimacyListAck {
    static constexpr MsgId kId = 58004;
    std::vector<IntimacyEntry> friends;  ///< No more than a room has places.

    void Fields(CFieldIo& io) {
        // When writing, this drops the friends beyond kPlaceCount. When reading into a fresh
        // record it is 0 until io(count) replaces it with the received number.
        auto count = static_cast<uint8_t>(std::min(friends.size(), kPlaceCount));
        // The limit is applied again because a received count may be larger than kPlaceCount; no
        // more than that many entries are then read.
        io(count).Items(friends, std::min<int64_t>(count, kPlaceCount));
    }
};
