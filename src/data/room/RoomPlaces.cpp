/*
 * Applies the server's messages about who is where to the places of the room. Entry and refresh
 * answers go through ApplyPlaces, which fills the places from a list, while single arrivals, moves
 * and departures go through SetPlace. The players themselves live in the cache, and the places
 * only point to them. Settings are taken in before the places, because seating a player copies
 * m_byRoomNumber into the record. Leaving and being put out are heard even while room messages are
 * off.
 */
#include "base/Log.h"
#include "base/Random.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/Rings.h"
#include "data/room/RoomData.h"
#include "system/InstanceMgr.h"

namespace {

constexpr int kFormationCount = 3;

bool InvolvesSpectator(const PlaceChange& change) {
    return change.from >= kSeatCount || change.to >= kSeatCount;
}

void LeaveTeam(CPlayerInfo& player) {
    player.m_byTeam = Team::Free;
    player.m_byReady = false;
}

// A cached record is kept and only given the occupant fields; an unknown name gets a new one made
// from the sheet. The result must be the cache's own record, since a place will point to it.
CPlayerInfo& AdmitOnEntry(const PlayerSheet& sheet, bool isOwnPlace) {
    CPlayerInfoMgr& cache = CPlayerInfoMgr::Get();
    CPlayerInfo* player = cache.FindPlayer(sheet.m_szName);
    if (!player) player = &cache.AddOrUpdatePlayer(CPlayerInfo(sheet));
    player->ApplyOccupant(sheet, &PlayerSheet::OccupantFields, isOwnPlace);
    return *player;
}

CPlayerInfo& AdmitOnReturn(const PlayerSheet& sheet) {
    CPlayerInfo& player = CPlayerInfoMgr::Get().AddOrUpdatePlayer(CPlayerInfo(sheet));
    // For these four, what the cache knows holds.
    auto values = std::tie(player.m_bFamilyMember, player.m_byFamilyFlag, player.m_byLoginByte59, player.m_nFamePoints);
    // std::tie holds references, so the value types are spelled out to take real copies. Assigning
    // them back below writes through those references into the player.
    const std::tuple<bool, uint8_t, uint8_t, int32_t> known = values;
    player.ApplyOccupant(sheet, &PlayerSheet::ReturnedOccupantFields, &player == OwnPlayer());
    values = known;
    return player;
}

}  // namespace

void CRoomData::ListenForPlaces() {
    m_gated.On(this, &CRoomData::OnCreateRoomAck);
    m_gated.On(this, &CRoomData::OnIntoRoomAck);
    m_gated.On(this, &CRoomData::OnIntoRoomBCAck);
    m_gated.On(this, &CRoomData::OnRoomRefreshAck);
    m_gated.On(this, &CRoomData::OnPlayerLeft);
    m_gated.On(this, &CRoomData::OnPlaceState);
    m_gated.On(this, &CRoomData::OnPlayerMoved);
    m_gated.On(this, &CRoomData::OnPlacesSwapped);
    m_gated.On<TeamNotice>([this](const TeamNotice& notice) {
        if (CPlayerInfo* player = GetPlayer(notice.place)) player->m_byTeam = notice.team;
    });
    m_gated.On<ReadyNotice>([this](const ReadyNotice& notice) {
        if (CPlayerInfo* player = GetPlayer(notice.place)) player->m_byReady = notice.ready;
    });
    m_gated.On<RoomPetNotice>([this](const RoomPetNotice& notice) {
        if (CPlayerInfo* player = GetPlayer(notice.place)) player->CarryPet(notice.pet);
    });

    m_ungated.On(this, &CRoomData::OnLeaveRoomAck);
    // The same answer also has a gated handler, which runs earlier if the switch is on. Pay stands
    // first so that a refused entry is counted off the owed answers too.
    m_ungated.On<IntoRoomAck>(
        [this](const IntoRoomAck& ack) { m_bEntryUnfollowed = m_entriesOwed.Pay() && ack.result == 0; });
    m_ungated.On<PutOutNotice>([this] { OnPutOut(); });
    m_ungated.On<HuntBallNotice>([this](const HuntBallNotice& notice) {
        if (CPlayerInfo* player = GetPlayer(notice.place)) player->m_nHuntBall = notice.ball;
    });
}

void CRoomData::SetPlace(size_t place, CPlayerInfo* player, SlotState state) {
    if (place >= kPlaceCount) return;
    m_apPlayer[place] = player;
    m_aSlotState[place] = state;
    if (player) player->m_byLocation = m_byRoomNumber;
}

void CRoomData::SetMaster(uint8_t place, uint8_t waitingStage) {
    m_byMasterSlot = CheckedPlace(place);
    m_byWaitingStage = waitingStage;
}

void CRoomData::EmptySeats() {
    for (size_t seat = 0; seat < kSeatCount; ++seat) SetPlace(seat, nullptr, SlotState::Open);
}

void CRoomData::OnCreateRoomAck(const CreateRoomAck& ack) {
    // Comes before the result is looked at, so a refused room clears the panel too.
    if (m_wAreaId < Area::kMatch) m_songDialog.freeModePanel = {};
    if (ack.result != 0) return;
    m_rawModeFamily = ack.settings.modeFamily;
    ApplySettings(ack.settings);
    m_songDialog.page = SongDialogMemory{}.page;
    if (m_playMode == PlayMode::Normal)
        Send(SetRingsReq{{RingToItemCode(m_nFirstRing), RingToItemCode(m_nSecondRing)}});

    CPlayerInfo* own = OwnPlayer();
    if (!own) return;
    const bool isCertification = m_specialMode == RoomSpecialMode::AngelCertification;
    CopyFields(ack.creator, *own, &PlayerSheet::CreatorFields);
    own->SetRanks(ack.creator.ranks);
    own->m_pose = ack.creator.m_pose;
    own->m_byTeam = m_byOwnTeam;
    own->m_byReady = m_bMasterReady || isCertification;
    ApplyHouse(ack.house, m_getOwnHouseId());
    // Emptying must precede seating, or the creator in place 0 would be cleared again.
    EmptySeats();
    SetPlace(0, own, SlotState::Occupied);
    m_byRoomOption = isCertification ? 0 : 1;
}

void CRoomData::OnIntoRoomAck(const IntoRoomAck& ack) {
    if (ack.result == 0) {
        m_rawModeFamily = ack.settings.modeFamily;
        ApplySettings(ack.settings);
        m_byRoomOption = ack.roomOption;
        ApplyRings(ack.rings, ack.laneSeed);
        ApplyHouse(ack.house, ack.house.houseId);
        // The place passed in is the position in the list, which also picks the plant tips.
        // Without tips in the answer, those in a cached record are cleared.
        ApplyPlaces(ack.places, [this, &ack](const PlayerSheet& sheet, size_t place) -> CPlayerInfo& {
            CPlayerInfo& player = AdmitOnEntry(sheet, place == m_byOwnSlot);
            player.m_abyPlantTip = ack.plantTips ? (*ack.plantTips)[place] : PlantTips{};
            return player;
        });
    }
    // Goes out after a refused entry as well.
    Send(IntimacyListReq{});
}

void CRoomData::OnRoomRefreshAck(const RoomRefreshAck& ack) {
    if (ack.settings.roomNumber == kNoRoom) return;
    ApplySettings(ack.settings);
    if (m_bRandomFormation) m_nFormation = Rand() % kFormationCount;
    m_byRoomOption = ack.roomOption;
    ApplyHouse(ack.house, ack.house.houseId);
    ApplyPlaces(ack.places, [](const PlayerSheet& sheet, size_t) -> CPlayerInfo& { return AdmitOnReturn(sheet); });
    if (ack.tailKind == 0) m_byRoomFlag = ack.roomFlag;
    m_bWaiting = ack.waiting;
    m_byTeamNotice = 0;
}

void CRoomData::ApplyPlaces(const RoomPlaces& places,
                            const std::function<CPlayerInfo&(const PlayerSheet&, size_t)>& admit) {
    // An entry's state goes to the place that it names, and its player to the place at which it stands in the list.
    for (size_t index = 0; index < kPlaceCount; ++index) {
        // An entry at index 0 that names place 1 as occupied sets state 1 and pointer 0. A number
        // out of range drops the whole entry, and a state other than Open, Closed and Occupied
        // leaves the pointer as it was.
        const RoomPlace& place = places[index];
        if (place.number >= kPlaceCount) continue;
        m_aSlotState[place.number] = place.state;
        if (place.state == SlotState::Open || place.state == SlotState::Closed) m_apPlayer[index] = nullptr;
        if (place.state != SlotState::Occupied) continue;
        m_apPlayer[index] = &admit(place.player, index);
        m_apPlayer[index]->m_byLocation = m_byRoomNumber;
    }
}

// The record handed to the cache has just the name and the online mark; the occupant fields follow
// from the notice, and more is requested from the server at the end. A bad place number drops the
// whole notice, its master place included.
void CRoomData::OnIntoRoomBCAck(const IntoRoomNotice& notice) {
    if (notice.place >= kPlaceCount) return;
    m_byMasterSlot = CheckedPlace(notice.masterPlace);

    CPlayerInfo newcomer(notice.player.m_szName);
    newcomer.m_bOnline = true;
    CPlayerInfo& player = CPlayerInfoMgr::Get().AddOrUpdatePlayer(newcomer);
    player.ApplyOccupant(notice.player, &PlayerSheet::OccupantFields, &player == OwnPlayer());
    player.m_abyPlantTip = notice.plantTips.value_or(PlantTips{});
    SetPlace(notice.place, &player, SlotState::Occupied);
    CPlayerInfoMgr::RequestPlayerInfo(player.m_szName);
}

void CRoomData::LeaveUnfollowedEntry() {
    // Clears the mark as it reads it, so one missed entry sends one request.
    if (!std::exchange(m_bEntryUnfollowed, false)) return;
    LogWarning("CRoomData::LeaveUnfollowedEntry", "the server seated the player where no screen follows");
    Send(LeaveRoomReq{});
}

void CRoomData::OnLeaveRoomAck(const LeaveRoomAck& ack) {
    // While room messages are off, any answer clears this flag, even a refusal, and the seats are
    // not touched.
    if (!m_bRoomMessages) m_bStillInRoom = false;
    if (ack.result != 0) return;
    m_house.closed = ack.houseClosed;
    if (m_bRoomMessages) EmptySeats();
}

void CRoomData::OnPutOut() {
    if (!m_bRoomMessages) {
        m_bStillInRoom = false;
        return;
    }
    EmptySeats();
    // Comes after EmptySeats, which would turn an own seat back to Open. A spectator's place is
    // not among the seats and is cleared here alone.
    SetPlace(m_byOwnSlot, nullptr, SlotState::Removed);
}

void CRoomData::OnPlayerLeft(const PlayerLeftNotice& notice) {
    SetMaster(notice.masterPlace, notice.waitingStage);
    SetPlace(notice.place, nullptr, SlotState::Open);
}

// Removed drops the player along with the state; Open and Closed change the state alone. Occupied
// is ignored, as the notice brings no player to seat.
void CRoomData::OnPlaceState(const PlaceStateNotice& notice) {
    if (notice.place >= kPlaceCount) return;
    if (notice.state == SlotState::Removed) SetPlace(notice.place, nullptr, SlotState::Removed);
    if (notice.state == SlotState::Open || notice.state == SlotState::Closed) m_aSlotState[notice.place] = notice.state;
}

void CRoomData::OnPlayerMoved(const PlayerMovedNotice& notice) {
    const PlaceChange& change = notice.change;
    // The new master holds even if the move below is given up, and the readiness check needs it.
    SetMaster(change.masterPlace, change.waitingStage);
    CPlayerInfo* player = GetPlayer(change.from);
    if (!player || change.to >= kPlaceCount || GetPlayer(change.to)) return;

    if (m_byOwnSlot == change.from) m_byOwnSlot = change.to;
    if (change.to == m_byMasterSlot) player->m_byReady = m_bMasterReady;
    // Comes after the readiness line, so a change to or from a spectator's place always ends with
    // not ready.
    if (InvolvesSpectator(change)) LeaveTeam(*player);
    player->m_pose = notice.pose;
    SetPlace(change.from, nullptr, SlotState::Open);
    SetPlace(change.to, player, SlotState::Occupied);
}

void CRoomData::OnPlacesSwapped(const PlacesSwappedNotice& notice) {
    const PlaceChange& change = notice.change;
    SetMaster(change.masterPlace, change.waitingStage);
    CPlayerInfo* mover = GetPlayer(change.from);
    CPlayerInfo* other = GetPlayer(change.to);
    if (!mover || !other) return;

    // The else matters: with from 1, to 3 and the own place 1, a second plain test would see the
    // new 3 and turn it back to 1.
    if (m_byOwnSlot == change.from) m_byOwnSlot = change.to;
    else if (m_byOwnSlot == change.to) m_byOwnSlot = change.from;
    if (change.to == m_byMasterSlot) mover->m_byReady = false;
    else if (change.from == m_byMasterSlot) other->m_byReady = false;
    if (InvolvesSpectator(change)) {
        LeaveTeam(*mover);
        LeaveTeam(*other);
    }
    // Each pose belongs to a place, so the mover takes the one at its destination.
    mover->m_pose = notice.poseAtTo;
    other->m_pose = notice.poseAtFrom;
    SetPlace(change.to, mover, SlotState::Occupied);
    SetPlace(change.from, other, SlotState::Occupied);
}
