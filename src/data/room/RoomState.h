#pragma once

#include <optional>

#include "data/room/RoomNoteEvents.h"
#include "net/msg/PlayerData.h"
#include "net/msg/RoomTypes.h"
#include "net/msg/ServerList.h"

class CPlayerInfo;

enum class TeamLayout : int32_t { Free, TwoAgainstTwo, ThreeAgainstThree, ThreeTeamsOfTwo };

constexpr size_t kMatchSongCount = 5;
/// The hunt is danced in a room of its own, which takes the place of the room's stage while the hunt is chosen.
constexpr int32_t kMonsterHuntScene = 38;

/// A seat as it was when the game started.
struct RosterEntry {
    static constexpr uint8_t kNobody = 255;

    std::string name;
    uint8_t team = kNobody;
    uint8_t device = kNobody;
};

/// One song of the game that is starting. Only a match has more than one.
struct GameSong {
    std::optional<KeyBlockBytes> chartKey, bankKey;
    int32_t songId = 0;
    std::string name;
};

/// What the song dialog remembers between visits.
struct SongDialogMemory {
    uint8_t page = 255;
    int32_t settingsCounter = 0;
    std::array<uint8_t, 8> freeModePanel{};
};

/// The love house in which the room is held.
struct RoomHouse {
    bool present = false;
    int32_t id = -1;
    uint8_t district = 0;
    uint8_t type = 0;  ///< 1 to 3 choose the waiting scene.
    int32_t wallpaper = 0;
    int32_t effectItem = 0;
    bool closed = false;  ///< The room has ended because the house's owner left.
};

/// Where the player is, the room's settings and places, and what the screens around a game hand to each other. The
/// screens read and write these members directly. Song ids are those of the song lists, not the wire's.
struct RoomState {
    // The channel.
    uint16_t m_wAreaId = 0, m_wServerId = 0;
    uint16_t m_wSavedAreaId = 0, m_wSavedServerId = 0;  ///< Those of a partner challenge.
    std::string m_strAreaName, m_strServerName;
    InputDeviceMode m_byDevice = InputDeviceMode::Keyboard;
    uint8_t m_byMatchMode = 0;    ///< 0 to 3, from entering the channel.
    uint8_t m_byStadiumFlag = 0;  ///< 1 shows the football stadium by day.

    // The room.
    uint8_t m_byRoomNumber = kNoRoom;
    std::string m_strRoomName;
    std::string m_strSecondText;
    uint8_t m_byWaitingStage = 0;
    RoomHouse m_house;

    // Its places. The own, the chosen and the master's place are each below kPlaceCount, or kNoPlace.
    std::array<CPlayerInfo*, kPlaceCount> m_apPlayer{};  ///< Records of the player cache.
    std::array<SlotState, kPlaceCount> m_aSlotState{};
    uint8_t m_byOwnSlot = kNoPlace;
    uint8_t m_byChosenSlot = kNoPlace;
    uint8_t m_byMasterSlot = kNoPlace;
    Team m_byOwnTeam = Team::Free;
    TeamLayout m_teamLayout = TeamLayout::Free;
    bool m_bMasterReady = false;  ///< The master counts as ready.

    // Its mode.
    RoomMode m_roomKind = RoomMode::Free, m_lastRoomKind = RoomMode::Free;
    PlayMode m_playMode = PlayMode::Normal, m_lastPlayMode = PlayMode::Normal;
    bool m_bShowTime = false, m_bLastShowTime = false;
    RoomSpecialMode m_specialMode = RoomSpecialMode::None;
    ModeFamily m_modeFamily = ModeFamily::None;  ///< Only ever a family that has no special mode.
    ModeFamily m_rawModeFamily = ModeFamily::None;
    uint8_t m_byKeySeqKind = 0;
    uint8_t m_byKelpoSetting = 0;
    uint32_t m_nFirstRing = 0, m_nSecondRing = 0;

    // Its song.
    int32_t m_nSongId = 0, m_nKeySeqSongId = 0, m_nColourSongId = 0, m_nKelpoSongId = 0;
    uint8_t m_byDifficulty = 0;  ///< 0 to 2.
    LevelBand m_levelBand = LevelBand::Off, m_kelpoBand = LevelBand::Off;
    uint8_t m_byBpmBand = kNoBpmBand;
    /// Those in effect in normal, partner and angel rooms.
    int32_t m_nCurSongWireId = kSongIdOffset;
    uint8_t m_byCurDifficulty = 0;
    LevelBand m_curBand = LevelBand::Off;
    LevelBand m_pairBand = LevelBand::From1To5;  ///< In effect in rooms where men meet women, or families.

    // Its stage.
    int32_t m_nScene = 0;
    uint8_t m_byRoomOption = 0;
    int32_t m_nFormation = 0;  ///< 0 to 2.
    bool m_bRandomFormation = false;

    // The own player's options.
    int32_t m_nNoteSkin = 0, m_nKelpoNoteSkin = 0, m_nDrawnNoteSkin = 0;
    uint8_t m_byNoteSpeed = 3;  ///< 0 to 8.
    int32_t m_nHitEffect = 0;
    int32_t m_nDrumSoundSet = 0;
    bool m_bMoveUpNoMiss = false;
    SongDialogMemory m_songDialog;

    // The game.
    std::array<GameSong, kMatchSongCount> m_aGameSong;
    std::array<RosterEntry, kSeatCount> m_aRoster;
    uint32_t m_nRoomSeed = 0;
    /// The family key-sequence mode's three turns: the first dancer's slot of each, then the second's.
    std::array<std::array<uint8_t, 3>, 2> m_aFamilyTurnSlots{
        {{kNoPlace, kNoPlace, kNoPlace}, {kNoPlace, kNoPlace, kNoPlace}}};
    RoomNoteEvents m_noteEvents;
    std::array<RoomItemTable, kMatchSongCount> m_aItemTable;  ///< By round.
    std::array<int32_t, kMatchSongCount> m_nStageRoundValue{};
    std::array<std::array<int32_t, kMatchSongCount>, 2> m_nStageRewardItem{};  ///< By sex, then by round.
    bool m_bInGame = false;
    bool m_bGameEnded = false;
    bool m_bPairFinale = false;

    // Left by messages for the screens.
    uint8_t m_byRoomFlag = 255;
    bool m_bWaiting = false;
    uint8_t m_byTeamNotice = 0;
    std::array<int32_t, 3> m_anRoomValues{};
    std::array<std::string, 5> m_astrNameSlot;  ///< As the match lobby was last told.

    /// While false, most room messages are ignored and kept from the screen. The play screens clear and set it.
    bool m_bRoomMessages = true;
    /// Cleared if the player leaves or is put out meanwhile; the play screens set it again.
    bool m_bStillInRoom = true;
};
