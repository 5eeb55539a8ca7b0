#pragma once

#include <map>

#include "base/Delegate.h"
#include "net/msg/Lobby.h"

class CStandIn;
struct StandInPlayer;

struct StandInRoom {
    /// What is true of the whole room; the own place and team are filled in for each player who is told.
    RoomSettings settings;
    std::string password;
    RoomStatus status = RoomStatus::Waiting;
    /// A player sits in one room at a time, a computer player too: his record says where he stands and in which team.
    std::array<StandInPlayer*, kPlaceCount> places{};
    /// Its computer players sit there only for its people: it closes when the last of them leaves.
    bool closesWithItsPeople = false;
    /// A plain match's room holds one match: set once its results have gone out, after which each player who danced it
    /// is sent back to the match lobby.
    bool matchOver = false;
    /// A match room's camera stands farther back than a game room's, so its seats stand wider apart.
    bool wideSeats = false;

    /// The key-sequence mode's game of two families, whose teams A and B are its sides.
    static constexpr uint8_t kFamilyGameKind = 9;
    static constexpr size_t kFamilySideSeats = 3;
    bool IsFamilyGame() const {
        return settings.modeFamily == ModeFamily::SkyDance && settings.keySeqKind == kFamilyGameKind;
    }

    /// The first empty seat.
    std::optional<uint8_t> FreeSeat() const;
    /// The team of someone who sits down in a dancer's seat: in a family game, the side of his family, or the other
    /// side while his own is full; elsewhere none, until he picks one.
    Team TeamOnSitting(const StandInPlayer& player) const;
    /// kNoPlace for someone who is not in the room.
    uint8_t PlaceOf(const StandInPlayer& player) const;
    /// The team of whoever sits at `place`, Free for nobody.
    Team TeamAt(uint8_t place) const;
    /// The record of whoever sits at `place`, as the room's people are told it; `place` must be taken.
    PlayerSheet SheetAt(uint8_t place) const;
    /// The room's settings as the player at `place` is told them.
    RoomSettings SettingsFor(uint8_t place) const;
    RoomPlaces Places() const;
    HallRoomEntry Listing() const;
    /// What the player at `place` is told on coming in.
    IntoRoomAck Entry(uint8_t place) const;
    RoomInfoRecord Information() const;
    /// To the people in it; computer players hear nothing.
    void Tell(const CMsg& msg) const;
};

/// The game rooms, which all channels share. Every change is announced to the lobbies. Reach them as
/// `server.State<CStandInRooms>()`.
class CStandInRooms {
public:
    /// Opens the computer players' rooms.
    explicit CStandInRooms(CStandIn& server);

    const std::map<uint8_t, StandInRoom>& All() const { return m_rooms; }
    /// These two give null if there is none. A room keeps its address until its last player leaves.
    StandInRoom* Find(uint8_t number);
    StandInRoom* RoomOf(const StandInPlayer& player);

    /// With `master` in the first seat; null if every number is taken.
    StandInRoom* Open(StandInPlayer& master, const CreateRoomReq& request);
    /// The seat must be free. The player stands at the seat's own spot, in no team and not ready.
    void Seat(StandInRoom& room, StandInPlayer& player, uint8_t seat);
    /// Where and how a seat's player stands on entering or moving to it: at the seat's own spot, facing the front;
    /// `wideSeats` for a room that holds a match.
    static WalkPose SeatPose(uint8_t seat, bool wideSeats);
    /// The room holds a match: those who sit in it already move to its wider seats.
    static void MakeMatchRoom(StandInRoom& room);
    /// Does nothing for a player who is in no room.
    void Unseat(StandInPlayer& player);
    /// After a change to the room's settings or status.
    void Announce(const StandInRoom& room) const;
    /// After a change to who sits in its seats.
    void AnnounceCounts(const StandInRoom& room) const;

    /// To everyone who is in a channel.
    void TellLobbies(const CMsg& msg, const StandInPlayer* except = nullptr) const;

    /// The number of a room that its last player has left: whatever is kept under it belongs to no room now, and a
    /// room that opens under it later must not find it.
    CDelegateList<uint8_t> Closed;

private:
    void Locate(StandInPlayer& player, uint8_t location) const;
    void PlayOnAndOff(uint8_t number);

    CStandIn& m_server;
    std::map<uint8_t, StandInRoom> m_rooms;
    CLifetime m_lifetime;
};
