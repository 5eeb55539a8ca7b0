#include "state/shop/ShopInvitations.h"

#include "data/house/CohabitHouseData.h"
#include "net/msg/LoveHouse.h"
#include "state/hall/HallShared.h"
#include "state/shop/StateShop.h"
#include "system/HallCodes.h"
#include "system/InstanceMgr.h"

namespace {

constexpr uint32_t kFadeMs = 1000;

}  // namespace

void CShopInvitations::Bind() {
    // While the mall waits for its catalogue, behind its wait box, invitations into rooms pass unseen.
    m_stages.IgnoreWhile([this] { return m_shop.Browser().IsWaitingCatalogue(); });
    Listen(m_stages.OnEntered, [this] { m_shop.EnterJoinedRoom({.fadeMs = kFadeMs}); });
    Listen(m_cohabitation.OnEntered, [this] { EnterLoveHouse(); });
}

void CShopInvitations::EnterLoveHouse() {
    CCohabitHouseData::Get().m_bEntryRequested = false;
    if (m_shop.IsLeaving()) return;
    Send(LoveHouseInfo{});
    // The house sends the player back to the hall's house place.
    HallDestination() = HallCode::kShopToHouse;
    m_shop.LeaveTo(StateId::CohabitHouse, {.fadeMs = kFadeMs});
}
