/*
 * Follows the love house from server messages, so that screens find its state here whenever they
 * are built. Residents are raw pointers to records of the player cache, and where each one rests
 * is stored in that record, not here. Entering fills the slots, leaving empties them, and rest
 * notices find their resident by name. Style, plants and photo also arrive through the room data's
 * house block.
 */
#include "data/house/CohabitHouseData.h"

#include <algorithm>
#include <utility>

#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"

namespace {

CPlayerInfo* Describe(CPlayerInfo& resident, const PlayerSheet& sheet) {
    // Comparing addresses tells ApplyOccupant whether this record is the player's own.
    resident.ApplyOccupant(sheet, &PlayerSheet::ResidentFields, &resident == OwnPlayer());
    return &resident;
}

}  // namespace

CCohabitHouseData::CCohabitHouseData() {
    m_messages.On(this, &CCohabitHouseData::OnIntoRoomAck);
    m_messages.On(this, &CCohabitHouseData::OnIntoRoomBCAck);
    m_messages.On(this, &CCohabitHouseData::OnHouseInfoAck);
    m_messages.On(this, &CCohabitHouseData::OnLeaveHouseAck);
    m_messages.On(this, &CCohabitHouseData::OnPartnerLeave);
    m_messages.On(this, &CCohabitHouseData::OnDecorationAck);
    m_messages.On(this, &CCohabitHouseData::OnDecorationNotice);
    m_messages.On(this, &CCohabitHouseData::OnRestReply);
    m_messages.On(this, &CCohabitHouseData::OnRestNotice);
    m_messages.On(this, &CCohabitHouseData::OnStandUpNotice);

    // The slots do not own the records, so a record about to be removed from the cache must leave
    // its slot, or the pointer would dangle.
    CPlayerInfoMgr::Get().m_onRemoving.Add(
        m_lifetime, [this](const CPlayerInfo& player) { std::ranges::replace(m_apResident, &player, nullptr); });
    CRoomData::Get().m_onHouseBlock.Add(m_lifetime, [this](const RoomHouseBlock& house) {
        m_byStyle = house.style;
        m_aPlant = house.garden.pots;
        ReadPhoto(house.photo);
    });
}

void CCohabitHouseData::OnIntoRoomAck(const LoveHouseEnterReply& reply) {
    // Counted before the result is looked at, because a refusal is an answer too.
    m_bAnswersScreenGone = m_entriesOwed.Pay();
    // A refused entry leaves the house data as they were.
    if (reply.result != 0) return;
    m_byStyle = reply.style;
    // Cleared first, so that nobody from the previous house keeps a slot when the new reply names
    // no partner.
    m_apResident = {};
    m_strText = reply.text;
    m_decoration = reply.decoration;
    m_byDistrict = reply.district;
    m_byOwnIndex = reply.ownIndex;

    if (reply.partnerPresent) m_byPartnerIndex = reply.partnerIndex;
    // The index comes from the server and is stored above as it is; only the array access is
    // guarded, so other users of it need their own check.
    if (reply.partnerPresent && reply.partnerIndex < kResidentCount) {
        m_apResident[reply.partnerIndex] =
            Describe(CPlayerInfoMgr::Get().FindOrAddPlayer(reply.partner.m_szName), reply.partner);
    }
    if (reply.HasGarden()) {
        m_apResident[reply.ownIndex] = OwnPlayer();
        m_aPlant = reply.garden.pots;
    }
    // The entry's records do not say who rests: both stand until a rest notice says otherwise.
    StandResidentsUp();
}

void CCohabitHouseData::OnIntoRoomBCAck(const LoveHousePartnerEnter& notice) {
    m_byPartnerIndex = notice.index;
    if (notice.index >= kResidentCount) return;
    CPlayerInfo newcomer(notice.partner.m_szName);
    newcomer.m_bOnline = true;
    // The slot must point to the record that the cache returns; `newcomer` is a local that ends
    // with this method.
    m_apResident[notice.index] = Describe(CPlayerInfoMgr::Get().AddOrUpdatePlayer(newcomer), notice.partner);
    // The cached record may still hold a resting place from an earlier stay.
    m_apResident[notice.index]->m_byHousePlace = kStandingPlace;
}

void CCohabitHouseData::OnHouseInfoAck(const LoveHouseInfoReply& reply) {
    m_nHouseId = reply.houseId;
    // Without a house, the earlier information stays and the task lock is not lifted. The photo is
    // read either way.
    if (reply.houseId != 0) {
        m_information = reply.information;
        CPlayerInfoMgr::Get().m_bTasksLocked = false;
    }
    ReadPhoto(reply.photo);
}

void CCohabitHouseData::OnLeaveHouseAck(const LoveHouseLeaveReply& reply) {
    if (reply.result != 0) return;
    // This walks the slots, so it must run before they are emptied; afterwards the cached records
    // would keep their resting places.
    StandResidentsUp();
    m_apResident = {};
    m_byOwnIndex = m_byPartnerIndex = kNoResident;
}

void CCohabitHouseData::OnPartnerLeave(const LoveHousePartnerLeave& notice) {
    m_byPartnerIndex = notice.index;
    if (notice.index >= kResidentCount) return;
    // The exchange empties the slot and still yields the record, whose place can then be reset. A
    // slot that is already empty gives null.
    if (CPlayerInfo* resident = std::exchange(m_apResident[notice.index], nullptr))
        resident->m_byHousePlace = kStandingPlace;
}

void CCohabitHouseData::OnDecorationAck(const LoveHouseDecorateReply& reply) {
    if (reply.result == 0) m_decoration = reply.decoration;
}

void CCohabitHouseData::ReadPhoto(const HousePhoto& photo) {
    // Only the value 1 brings a new picture. Any other changes just the flag and keeps the rest of
    // the earlier photo.
    if (photo.present == 1) m_photo = photo;
    else m_photo.present = photo.present;
}

void CCohabitHouseData::OnRestReply(const LoveHouseRestReply& reply) {
    // The reply names nobody: it answers the player's own request, so the own index finds the
    // record. The slot may still be null.
    if (reply.result != 0 || reply.place >= kHousePlaceCount || m_byOwnIndex >= kResidentCount) return;
    if (CPlayerInfo* own = m_apResident[m_byOwnIndex]) own->m_byHousePlace = reply.place;
}

void CCohabitHouseData::OnRestNotice(const LoveHouseRestNotice& notice) {
    CPlayerInfo* resident = ResidentNamed(notice.nickname);
    // A notice about someone who is not in the house, or with a place out of range, changes
    // nothing.
    if (resident && notice.place < kHousePlaceCount) resident->m_byHousePlace = notice.place;
}

void CCohabitHouseData::OnStandUpNotice(const LoveHouseStandUpNotice& notice) {
    if (CPlayerInfo* resident = ResidentNamed(notice.name)) resident->m_byHousePlace = kStandingPlace;
}

CPlayerInfo* CCohabitHouseData::ResidentNamed(std::string_view nickname) const {
    // Empty slots are null and must be tested before the name is compared.
    const auto found = std::ranges::find_if(
        m_apResident, [nickname](const CPlayerInfo* resident) { return resident && resident->m_szName == nickname; });
    return found == m_apResident.end() ? nullptr : *found;
}

void CCohabitHouseData::StandResidentsUp() {
    for (CPlayerInfo* resident : m_apResident) {
        if (resident) resident->m_byHousePlace = kStandingPlace;
    }
}
