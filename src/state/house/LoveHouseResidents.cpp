/*
 * Holds the love house's two residents and carries server notices over to them. A notice's handler
 * finds its resident by index, or by name for the settings, and drops the notice when there is
 * none. The dress, badge and settings handlers write to the resident's record first and then call
 * the matching refresh, an order to keep because the figure is brought up to date from that
 * record. Build stores the scene, which a partner who enters later is built into.
 */
#include "state/house/LoveHouseResidents.h"

#include "data/house/CohabitHouseData.h"
#include "data/player/DressInfo.h"
#include "data/player/PlayerInfo.h"
#include "net/msg/HouseResidents.h"
#include "net/msg/Player.h"
#include "scene/actor/SceneActor.h"
#include "scene/stage/StageScene.h"
#include "system/InstanceMgr.h"

namespace {

constexpr uint8_t kFirstBadgeKind = 1, kLastBadgeKind = 6;

}  // namespace

CLoveHouseResidents::CLoveHouseResidents(CUiScope& screen)
    : CUiComponent(screen),
      m_residents{CHouseResident(*this, {.love = true, .resident = 0}),
                  CHouseResident(*this, {.love = true, .resident = 1})} {
    // Both residents report to the one event, and the number passed on tells the listener who was
    // clicked.
    for (CHouseResident& resident : m_residents)
        Listen(resident.onClicked, [this](uint8_t number) { onResidentClick.Invoke(number); });
    OnMessage(this, &CLoveHouseResidents::OnPartnerEntered);
    OnMessage(this, &CLoveHouseResidents::OnPartnerLeft);
    OnMessage(this, &CLoveHouseResidents::OnDress);
    OnMessage(this, &CLoveHouseResidents::OnBadges);
    OnMessage(this, &CLoveHouseResidents::OnSettings);
    OnMessage<ItemPackNotice>([this] { m_bAskPacks = false; });
}

CLoveHouseResidents::~CLoveHouseResidents() = default;

void CLoveHouseResidents::Build(CStageScene& scene) {
    m_pScene = &scene;
    for (CHouseResident& resident : m_residents) resident.Build(scene);
    m_pets.NoteBuilt();
}

// Gives null for an index past the last resident, so handlers can pass a notice's index straight
// in and need only test the result.
CHouseResident* CLoveHouseResidents::Resident(uint8_t resident) {
    return resident < m_residents.size() ? &m_residents[resident] : nullptr;
}

const CHouseResident* CLoveHouseResidents::Resident(uint8_t resident) const {
    return resident < m_residents.size() ? &m_residents[resident] : nullptr;
}

CSceneActor* CLoveHouseResidents::Actor(uint8_t resident) const {
    const CHouseResident* found = Resident(resident);
    return found ? found->Actor() : nullptr;
}

CHouseResident* CLoveHouseResidents::ResidentNamed(std::string_view name) {
    for (CHouseResident& resident : m_residents) {
        // A resident without an actor is passed over, so a name is found only while its figure
        // stands in the scene.
        if (resident.Actor() && resident.Actor()->m_szName == name) return &resident;
    }
    return nullptr;
}

CHouseResident* CLoveHouseResidents::Own() {
    return Resident(CCohabitHouseData::Get().m_byOwnIndex);
}

// Before Build there is no scene and the notice does nothing here; Build goes through both
// residents anyway.
void CLoveHouseResidents::OnPartnerEntered(const LoveHousePartnerEnter& notice) {
    // The love-house data has taken the newcomer's record already.
    if (CHouseResident* resident = Resident(notice.index); resident && m_pScene) resident->Build(*m_pScene);
}

void CLoveHouseResidents::OnPartnerLeft(const LoveHousePartnerLeave& notice) {
    if (CHouseResident* resident = Resident(notice.index)) resident->Depart();
}

void CLoveHouseResidents::OnDress(const ResidentDressNotice& notice) {
    CHouseResident* resident = Resident(notice.resident);
    CPlayerInfo* record = resident ? resident->Record() : nullptr;
    if (!record) return;
    record->m_bySkinTone = notice.skinTone;
    record->m_byBodySize = notice.bodySize;
    record->m_inEffect[BagPosition::Ring] = notice.ring;
    // The notice lists the whole outfit, so items and features are emptied first; otherwise things
    // taken off would stay on the figure.
    record->m_anEquip.fill(kNoItem);
    record->m_abyFeature.reset();
    for (const int32_t code : notice.worn) {
        // A hand ride takes the wings' place.
        if (FeaturesOfItem(code)[Feature::kHandRide]) record->m_abyFeature.reset(Feature::kFlying);
        // A code whose kind has no part of the figure is passed over.
        record->AddWornItem(code);
    }
    // Runs once the worn codes are in and before the redress, so the figure is dressed from the
    // completed record.
    record->FillDefaultAvatar();
    resident->RedressFromRecord();
}

void CLoveHouseResidents::OnBadges(const ResidentBadgesNotice& notice) {
    CHouseResident* resident = Resident(notice.resident);
    CPlayerInfo* record = resident ? resident->Record() : nullptr;
    if (!record) return;
    // Cleared first, so a badge that the notice no longer lists disappears.
    record->m_anRank.fill(-1);
    for (const ResidentBadge& badge : notice.badges) {
        // Kinds count from 1 and places from 0: kind 3 goes to m_anRank[2], while kinds 0 and 7
        // are ignored.
        if (badge.kind >= kFirstBadgeKind && badge.kind <= kLastBadgeKind)
            record->m_anRank[badge.kind - kFirstBadgeKind] = badge.item;
    }
    resident->RefreshBadges();
}

void CLoveHouseResidents::OnSettings(const PlayerSettingsNotice& notice) {
    // The settings belong to the resident's own record, not to a seat of a room.
    CHouseResident* resident = ResidentNamed(notice.name);
    CPlayerInfo* record = resident ? resident->Record() : nullptr;
    if (!record) return;
    record->m_anHouseSetting = notice.values;
    resident->RefreshLevel();
}

void CLoveHouseResidents::Update() {
    // The request goes out again at each update until an ItemPackNotice clears the flag.
    if (m_bAskPacks) Send(ItemPacksReq{});
}
