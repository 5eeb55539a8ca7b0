#pragma once

#include "2DControl/dialog/AnswerDebt.h"
#include "base/Delegate.h"
#include "base/Singleton.h"
#include "data/room/RoomMonster.h"
#include "data/room/RoomState.h"
#include "net/MessageTable.h"
#include "net/msg/Room.h"

/// The room that the player is in, kept up to date from the server's messages before any screen sees them. Create it
/// after the player cache. Main thread, or a screen's loader.
class CRoomData final : public RoomState, public CSingleton<CRoomData> {
public:
    static constexpr uint8_t kPrizesCleared = 0;
    static constexpr uint8_t kPrizesShown = 3;
    static constexpr int32_t kMaxIntimacy = 3000;

    CRoomData();

    /// Whether the current screen is to see the message too.
    bool OnNetMessage(const CMsg& msg);
    /// Forgets the room; for the screens that lie outside one.
    void ResetRoom();

    /// Null for an empty place, and for a number that is no place.
    CPlayerInfo* GetPlayer(size_t place) const { return place < kPlaceCount ? m_apPlayer[place] : nullptr; }
    /// The record in the own place: in a room that is OwnPlayer(), but it is null outside one and once the player has
    /// been put out.
    CPlayerInfo* GetPlayerInOwnPlace() const { return GetPlayer(m_byOwnSlot); }
    bool IsMaster() const { return m_byOwnSlot != kNoPlace && m_byOwnSlot == m_byMasterSlot; }
    bool IsSpectator() const { return m_byOwnSlot >= kSeatCount; }
    /// Both look at the seats only. Free players count as one team.
    int CountPlayers() const;
    int CountTeams() const;
    const std::vector<IntimacyEntry>& GetIntimacies() const { return m_intimacies; }

    /// Both ask the server for a song drawn at random, if there is one to draw; its answer changes the room.
    void PickRandomSong(PlayMode mode, uint8_t difficulty) const;
    void PickRandomKeySeqSong(uint8_t band);

    uint8_t GetPrizeState() const { return m_byPrizeState; }
    void SetPrizeState(uint8_t state) { m_byPrizeState = state; }
    void ClearActivityPrizes();

    CRoomMonster& Monster() { return m_monster; }

    /// A screen that asked to enter a room goes before `count` answers have come, those that it gave up on included:
    /// the server may still seat the player, and the screen that hears it then may not follow.
    void OweEntries(uint32_t count) { m_entriesOwed.Carry(count); }
    /// For the screen that follows the player into the room that the server has seated them in.
    void FollowEntry() { m_bEntryUnfollowed = false; }
    /// For a screen that hears an entry as it leaves for somewhere else: the entry is left again.
    void MissEntry() { m_bEntryUnfollowed = true; }
    /// Once the screen has heard a message: an owed entry that it did not follow is left again on the server, so
    /// that the server does not keep the player in a room that the client is not in.
    void LeaveUnfollowedEntry();

    /// Puts a challenge task's text into the message box.
    static void OnChallengeTaskAck(const ChallengeTaskAck& ack);

    /// Masks the words that players may not use.
    std::function<std::string(std::string_view)> m_filterWords = [](std::string_view text) {
        return std::string(text);
    };
    /// The id of the own player's love house.
    std::function<int32_t()> m_getOwnHouseId = [] { return -1; };
    /// The room is in a love house: its style, garden and photo belong to the house's data.
    CDelegateList<const RoomHouseBlock&> m_onHouseBlock;
    CDelegateList<> m_onClearActivityPrizes;

private:
    // RoomPlaces.cpp
    void ListenForPlaces();
    void OnCreateRoomAck(const CreateRoomAck& ack);
    void OnIntoRoomAck(const IntoRoomAck& ack);
    void OnIntoRoomBCAck(const IntoRoomNotice& notice);
    void OnRoomRefreshAck(const RoomRefreshAck& ack);
    void OnLeaveRoomAck(const LeaveRoomAck& ack);
    void OnPutOut();
    void OnPlayerLeft(const PlayerLeftNotice& notice);
    void OnPlaceState(const PlaceStateNotice& notice);
    void OnPlayerMoved(const PlayerMovedNotice& notice);
    void OnPlacesSwapped(const PlacesSwappedNotice& notice);
    void ApplyPlaces(const RoomPlaces& places, const std::function<CPlayerInfo&(const PlayerSheet&, size_t)>& admit);
    void SetPlace(size_t place, CPlayerInfo* player, SlotState state);
    void SetMaster(uint8_t place, uint8_t waitingStage);
    void EmptySeats();

    // RoomSettings.cpp
    void ListenForSettings();
    void OnRoomName(const RoomNameNotice& notice);
    void OnSong(const SongNotice& notice);
    void OnMode(const RoomModeNotice& notice);
    void ApplySettings(const RoomSettings& settings);
    void ApplyModeFamily(ModeFamily family);
    void ApplyRoomKind(RoomMode kind);
    void ApplySong(int32_t wireId, uint8_t difficulty, LevelBand band);
    void ApplyFormation(int32_t wire);
    void ApplyRings(const RoomRings& rings, uint32_t laneSeed);
    void ApplyHouse(const RoomHouseBlock& house, int32_t houseId);
    void RememberMode();
    bool HasCurrentSong() const;

    /// A place from a message, made safe to keep.
    static uint8_t CheckedPlace(uint8_t place) { return place < kPlaceCount ? place : kNoPlace; }

    CAnswerDebt m_entriesOwed;
    bool m_bEntryUnfollowed = false;
    CMessageTable m_gated;  ///< Heard only while m_bRoomMessages is set.
    CMessageTable m_ungated;
    CRoomMonster m_monster;
    std::vector<IntimacyEntry> m_intimacies;
    uint8_t m_byPrizeState = kPrizesShown;
    CLifetime m_lifetime;
};
