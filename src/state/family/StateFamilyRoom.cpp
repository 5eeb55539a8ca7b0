#include "state/family/StateFamilyRoom.h"

#include "data/player/PlayerInfoMgr.h"

CFamilyRoomPart::CFamilyRoomPart(CStateFamilyRoom& room) : CUiComponent(room), m_room(room) {}

CStateFamilyRoom::CStateFamilyRoom() : CFamilyScreen({.centreTab = &CFamilyMgr::m_tabFromRoom}) {}

void CStateFamilyRoom::SwitchView(int view) {
    m_nPreviousView = m_nView;
    m_nView = view;
}

int32_t CStateFamilyRoom::ViewedId() const {
    return CFamilyMgr::Get().m_nVisitedId;
}

const std::string& CStateFamilyRoom::ViewedName() const {
    return CFamilyMgr::Get().m_strVisitedName;
}

bool CStateFamilyRoom::IsOwnFamily() const {
    const CPlayerInfo* own = OwnPlayer();
    return IsInFamily(own) && own->m_nFamilyId == ViewedId();
}

uint8_t CStateFamilyRoom::OwnDuty() const {
    const CPlayerInfo* own = OwnPlayer();
    return own ? own->m_byFamilyRole : FamilyDuty::kMember;
}

void CStateFamilyRoom::Load2DInterface() {
    LoadLayout("FamilyRoom\\FamilyRoom.xml");
    m_furniture.Bind();
    m_people.Bind();
}

void CStateFamilyRoom::Initialize() {
    m_furniture.Start();
    m_people.Start();
}

EffectRef<> CStateFamilyRoom::StartClosing() {
    return {};
}
