#include "data/house/CohabitHouseData.h"

#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"

namespace {

CPlayerInfo* Describe(CPlayerInfo& resident, const PlayerSheet& sheet) {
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

    CPlayerInfoMgr::Get().m_onRemoving.Add(
        m_lifetime, [this](const CPlayerInfo& player) { std::ranges::replace(m_apResident, &player, nullptr); });
    CRoomData::Get().m_onHouseBlock.Add(m_lifetime, [this](const RoomHouseBlock& house) {
        m_byStyle = house.style;
        m_aPlant = house.garden.pots;
        ReadPhoto(house.photo);
    });
}

void CCohabitHouseData::OnIntoRoomAck(const LoveHouseEnterReply& reply) {
    m_bAnswersScreenGone = m_entriesOwed.Pay();
    if (reply.result != 0) return;
    m_byStyle = reply.style;
    m_apResident = {};
    m_strText = reply.text;
    m_decoration = reply.decoration;
    m_byDistrict = reply.district;
    m_byOwnIndex = reply.ownIndex;

    if (reply.partnerPresent) m_byPartnerIndex = reply.partnerIndex;
    if (reply.partnerPresent && reply.partnerIndex < kResidentCount) {
        m_apResident[reply.partnerIndex] =
            Describe(CPlayerInfoMgr::Get().FindOrAddPlayer(reply.partner.m_szName), reply.partner);
    }
    if (!reply.HasGarden()) return;
    m_apResident[reply.ownIndex] = OwnPlayer();
    m_aPlant = reply.garden.pots;
}

void CCohabitHouseData::OnIntoRoomBCAck(const LoveHousePartnerEnter& notice) {
    m_byPartnerIndex = notice.index;
    if (notice.index >= kResidentCount) return;
    CPlayerInfo newcomer(notice.partner.m_szName);
    newcomer.m_bOnline = true;
    m_apResident[notice.index] = Describe(CPlayerInfoMgr::Get().AddOrUpdatePlayer(newcomer), notice.partner);
}

void CCohabitHouseData::OnHouseInfoAck(const LoveHouseInfoReply& reply) {
    m_nHouseId = reply.houseId;
    if (reply.houseId != 0) {
        m_information = reply.information;
        CPlayerInfoMgr::Get().m_bTasksLocked = false;
    }
    ReadPhoto(reply.photo);
}

void CCohabitHouseData::OnLeaveHouseAck(const LoveHouseLeaveReply& reply) {
    if (reply.result != 0) return;
    m_apResident = {};
    m_byOwnIndex = m_byPartnerIndex = kNoResident;
}

void CCohabitHouseData::OnPartnerLeave(const LoveHousePartnerLeave& notice) {
    m_byPartnerIndex = notice.index;
    if (notice.index < kResidentCount) m_apResident[notice.index] = nullptr;
}

void CCohabitHouseData::OnDecorationAck(const LoveHouseDecorateReply& reply) {
    if (reply.result == 0) m_decoration = reply.decoration;
}

void CCohabitHouseData::ReadPhoto(const HousePhoto& photo) {
    if (photo.present == 1) m_photo = photo;
    else m_photo.present = photo.present;
}
