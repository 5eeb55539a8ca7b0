#include "standin/Rooms.h"

#include <algorithm>
#include <span>

#include "standin/Channels.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/Songs.h"
#include "standin/StandIn.h"

namespace {

constexpr uint32_t kRoundMs = 40'000;

struct ComputerRoom {
    std::string_view name, password;
    ModeFamily family;
    PlayMode playMode;
    uint8_t difficulty;
    std::string_view master, guest = {};
    bool playsOnAndOff = false;
};

constexpr ComputerRoom kComputerRooms[] = {
    {"一起来跳舞", "", ModeFamily::None, PlayMode::Normal, 0, "小月", "阿峰"},
    {"密码：1234", "1234", ModeFamily::None, PlayMode::SixKey, 2, "夜风"},
    {"飞得更高", "", ModeFamily::SkyDance, PlayMode::Normal, 1, "晓晓"},
    {"糖糖的舞蹈室", "", ModeFamily::None, PlayMode::Drum, 1, "糖糖", "", true},
};

/// A family game of the key-sequence mode between the two families: the rivals on side B, a member of the home family
/// on side A and seats for the home family's people. Its song is long enough for the family's levels.
struct FamilyRoom {
    std::string_view name;
    std::string_view master, rival, member;
    int32_t song;
};
constexpr FamilyRoom kFamilyRoom{"家族对抗", "墨影", "紫萱", "豆芽", 3};

}  // namespace

std::optional<uint8_t> StandInRoom::FreeSeat() const {
    for (uint8_t seat = 0; seat < kSeatCount; ++seat) {
        if (!places[seat]) return seat;
    }
    return std::nullopt;
}

Team StandInRoom::TeamOnSitting(const StandInPlayer& player) const {
    if (!IsFamilyGame()) return Team::Free;
    const Team own = player.sheet.m_nFamilyId == kRivalFamilyId ? Team::B : Team::A;
    const auto seated = std::ranges::count_if(std::span(places).first(kSeatCount), [&](const StandInPlayer* other) {
        return other && other != &player && other->sheet.m_byTeam == own;
    });
    if (static_cast<size_t>(seated) < kFamilySideSeats) return own;
    return own == Team::A ? Team::B : Team::A;
}

uint8_t StandInRoom::PlaceOf(const StandInPlayer& player) const {
    const auto found = std::ranges::find(places, &player);
    return found == places.end() ? kNoPlace : static_cast<uint8_t>(found - places.begin());
}

Team StandInRoom::TeamAt(uint8_t place) const {
    if (place >= kPlaceCount || !places[place]) return Team::Free;
    return places[place]->sheet.m_byTeam;
}

PlayerSheet StandInRoom::SheetAt(uint8_t place) const {
    return SheetOf(*places.at(place));
}

RoomSettings StandInRoom::SettingsFor(uint8_t place) const {
    RoomSettings told = settings;
    told.ownPlace = place;
    told.ownTeam = TeamAt(place);
    return told;
}

RoomPlaces StandInRoom::Places() const {
    RoomPlaces list;
    for (uint8_t place = 0; place < kPlaceCount; ++place) {
        list[place].number = place;
        if (places[place]) list[place] = {place, SlotState::Occupied, SheetAt(place)};
    }
    return list;
}

IntoRoomAck StandInRoom::Entry(uint8_t place) const {
    IntoRoomAck ack;
    ack.settings = SettingsFor(place);
    ack.places = Places();
    auto& tips = ack.plantTips.emplace();
    for (size_t at = 0; at < kPlaceCount; ++at) {
        if (places[at]) tips[at] = places[at]->sheet.m_abyPlantTip;
    }
    return ack;
}

HallRoomEntry StandInRoom::Listing() const {
    HallRoomEntry entry;
    entry.number = settings.roomNumber;
    entry.status = status;
    entry.name = settings.name;
    entry.hasPassword = !password.empty();
    entry.specialKind = settings.modeFamily;
    entry.roomMode = settings.roomKind;
    entry.playMode = settings.playMode;
    entry.capacity = kSeatCount;
    entry.value = settings.songId;
    entry.difficulty = settings.difficulty;
    for (size_t seat = 0; seat < kSeatCount; ++seat) {
        if (!places[seat]) continue;
        ++entry.players;
        if (places[seat]->sheet.IsMale()) ++entry.malePlayers;
    }
    return entry;
}

RoomInfoRecord StandInRoom::Information() const {
    RoomInfoRecord info{.name = settings.name,
                        .status = status,
                        .gameKind = settings.modeFamily,
                        .roomMode = settings.roomKind,
                        .playMode = settings.playMode,
                        .capacity = kSeatCount,
                        .spectatorCapacity = kPlaceCount - kSeatCount,
                        .songId = settings.songId,
                        .difficulty = settings.difficulty};
    for (size_t place = 0; place < kPlaceCount; ++place) {
        const StandInPlayer* player = places[place];
        if (!player) continue;
        if (place < kSeatCount) info.players.push_back({player->sheet.m_bySex, player->Name(), player->sheet.m_wLevel});
        ++(place < kSeatCount ? info.playerCount : info.spectators);
    }
    return info;
}

void StandInRoom::Tell(const CMsg& msg) const {
    for (const StandInPlayer* player : places) {
        if (player && player->session) player->session->Send(msg);
    }
}

CStandInRooms::CStandInRooms(CStandIn& server) : m_server(server) {
    CPlayerDirectory& players = server.State<CPlayerDirectory>();
    for (const ComputerRoom& plan : kComputerRooms) {
        StandInRoom& room =
            *Open(*players.Find(plan.master), {std::string(plan.name), std::string(plan.password), plan.family});
        room.settings.playMode = plan.playMode;
        room.settings.difficulty = plan.difficulty;
        if (!plan.guest.empty()) Seat(room, *players.Find(plan.guest), 1);
        if (plan.playsOnAndOff) PlayOnAndOff(room.settings.roomNumber);
    }
    StandInPlayer& master = *players.Find(kFamilyRoom.master);
    StandInRoom& family = *Open(master, {std::string(kFamilyRoom.name), "", ModeFamily::SkyDance});
    family.settings.keySeqKind = StandInRoom::kFamilyGameKind;
    family.settings.keySeqSongId = kFamilyRoom.song;
    // The master opened the room before it was a family game; whoever sits down takes his family's side.
    master.sheet.m_byTeam = family.TeamOnSitting(master);
    Seat(family, *players.Find(kFamilyRoom.rival), 1);
    Seat(family, *players.Find(kFamilyRoom.member), 2);
}

/// Keeps the list alive: the room plays a round and rests for as long, but waits while a person is in it.
void CStandInRooms::PlayOnAndOff(uint8_t number) {
    StandInRoom* room = Find(number);
    if (!room) return;
    if (std::ranges::none_of(room->places, [](const StandInPlayer* player) { return player && player->session; })) {
        room->status = room->status == RoomStatus::Waiting ? RoomStatus::Playing : RoomStatus::Waiting;
        Announce(*room);
    }
    m_server.After(kRoundMs, m_lifetime, [this, number] { PlayOnAndOff(number); });
}

StandInRoom* CStandInRooms::Find(uint8_t number) {
    const auto found = m_rooms.find(number);
    return found == m_rooms.end() ? nullptr : &found->second;
}

StandInRoom* CStandInRooms::RoomOf(const StandInPlayer& player) {
    return Find(player.sheet.m_byLocation);
}

StandInRoom* CStandInRooms::Open(StandInPlayer& master, const CreateRoomReq& request) {
    uint8_t number = 1;
    while (m_rooms.contains(number)) ++number;
    if (number >= kChannelRoomCount) return nullptr;

    StandInRoom& room = m_rooms[number];
    RoomSettings& settings = room.settings;
    settings.roomNumber = number;
    settings.name = request.name;
    settings.modeFamily = request.gameKind;
    const int32_t song = m_server.State<CStandInSongs>().Of(ChartFamily::Normal).front().id;
    settings.keySeqSongId = song;
    settings.songId = settings.kelpoSongId = settings.colourSongId = SongIdToWire(song);
    room.password = request.password;
    room.places[0] = &master;
    master.sheet.m_pose = SeatPose(0, room.wideSeats);
    master.sheet.m_byTeam = Team::Free;
    master.sheet.m_byReady = false;
    TellLobbies(ListedRoomOpened{room.Listing()});
    Locate(master, number);
    return &room;
}

WalkPose CStandInRooms::SeatPose(uint8_t seat, bool wideSeats) {
    // The camera keeps the own figure in the middle of the window, so from an end seat the other five stand on one
    // side of it: 24 apart (68 pixels there) keeps their cards apart and the farthest card inside the window. The
    // match rooms' camera stands farther back, where 24 apart is under 60 pixels and two cards' levels read as one
    // line: there 26 apart gives 63 pixels, as far apart as the farthest card, with its emblem, still fits the window.
    constexpr float kRowZ = 40;
    const float spacing = wideSeats ? 26 : 24;
    const float firstX = -spacing * static_cast<float>(kSeatCount - 1) / 2;
    return {
        .direction = 2, .kind = 1, .position = {firstX + spacing * static_cast<float>(seat % kSeatCount), 0, kRowZ}};
}

void CStandInRooms::MakeMatchRoom(StandInRoom& room) {
    room.wideSeats = true;
    for (uint8_t seat = 0; seat < kSeatCount; ++seat) {
        if (StandInPlayer* player = room.places[seat]) player->sheet.m_pose = SeatPose(seat, true);
    }
}

void CStandInRooms::Seat(StandInRoom& room, StandInPlayer& player, uint8_t seat) {
    player.sheet.m_pose = SeatPose(seat, room.wideSeats);
    player.sheet.m_byTeam = seat < kSeatCount ? room.TeamOnSitting(player) : Team::Free;
    player.sheet.m_byReady = false;
    room.Tell(IntoRoomNotice{room.settings.masterPlace, seat, SheetOf(player), player.sheet.m_abyPlantTip});
    room.places.at(seat) = &player;
    AnnounceCounts(room);
    Locate(player, room.settings.roomNumber);
}

void CStandInRooms::Unseat(StandInPlayer& player) {
    StandInRoom* room = RoomOf(player);
    if (!room) return;
    const auto placeOf = [room](auto position) { return static_cast<uint8_t>(position - room->places.begin()); };
    const uint8_t place = placeOf(std::ranges::find(room->places, &player));
    room->places.at(place) = nullptr;
    Locate(player, kInLobby);

    RoomSettings& settings = room->settings;
    const uint8_t heir = placeOf(std::ranges::find_if(room->places, std::identity{}));
    if (heir == kPlaceCount) {
        // Its game, if it was playing one, ends with it: a room that opens later under its number starts its own. The
        // lobbies hear only that it closed.
        room->status = RoomStatus::Waiting;
        EndStandInGame(m_server, *room);
        const uint8_t number = settings.roomNumber;
        m_rooms.erase(number);
        Closed.Invoke(number);
        return TellLobbies(ListedRoomClosed{number});
    }
    if (place == settings.masterPlace) settings.masterPlace = heir;
    room->Tell(PlayerLeftNotice{place, settings.masterPlace, settings.waitingStage});
    AnnounceCounts(*room);
    // The computer players do not play on alone: a game that the last person leaves is over, and the room waits for
    // the next one.
    const bool personLeft =
        std::ranges::any_of(room->places, [](const StandInPlayer* seated) { return seated && seated->session; });
    if (personLeft) return;
    EndStandInGame(m_server, *room);
    if (!room->closesWithItsPeople) return;
    // Its computer players go with them, and the last of them closes it.
    const uint8_t number = settings.roomNumber;
    while (const StandInRoom* left = Find(number)) Unseat(**std::ranges::find_if(left->places, std::identity{}));
}

void CStandInRooms::Announce(const StandInRoom& room) const {
    TellLobbies(ListedRoomChanged{room.Listing()});
}

void CStandInRooms::AnnounceCounts(const StandInRoom& room) const {
    const HallRoomEntry entry = room.Listing();
    TellLobbies(ListedRoomCounts{entry.number, entry.players, entry.malePlayers, entry.capacity});
}

void CStandInRooms::Locate(StandInPlayer& player, uint8_t location) const {
    player.sheet.m_byLocation = location;
    TellLobbies(UserStatusNotice{player.Name(), location, player.sheet.m_inEffect[BagPosition::Status]});
}

void CStandInRooms::TellLobbies(const CMsg& msg, const StandInPlayer* except) const {
    for (const auto& session : m_server.Sessions()) {
        if (session->State<ChannelSeat>().entered && &PlayerOf(*session) != except) session->Send(msg);
    }
}
