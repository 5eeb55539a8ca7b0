/*
 * Takes in what the player owns from two kinds of message. The clothes list comes in parts:
 * OnBagList collects each one and asks for the next until the server has no more. OnBagAppend adds
 * the bag to the same records and rebuilds the own player's counts, items in effect and partner
 * cards from it. HornTip later reads its text from that rebuilt record.
 */
#include "data/item/ItemBagMgr.h"

#include "base/Format.h"
#include "base/Gbk.h"
#include "data/partner/PartnerTeamMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/Rings.h"
#include "system/InstanceMgr.h"

namespace {

void ApplyBagItem(const CBagItem& item, CPlayerInfo& own, PartnerTeamInfo& team) {
    own.AddItemCount(item.code, item.count);
    if (item.code == ItemCode::kPlayCharge) own.m_nItem100876Count = item.count;
    if (item.code == ItemCode::kExpressionCard) own.m_bExpressionCard = item.equipped;
    // Cards of several entries are combined as bits, and an expired entry adds none.
    if (!item.expired) own.m_nOptionCards |= ItemCodeToRing(item.code);

    const auto position = static_cast<BagPosition>(item.slot);
    if (position == BagPosition::PartnerCard && IsPartnerCard(item.code)) {
        // A card's bit is its distance from the first partner card's code, so the IsPartnerCard
        // test has to come before the subtraction.
        team.ownedCards.set(static_cast<size_t>(item.code - kFirstPartnerCard));
    }
    // What stands above holds for owned items, worn or not; what follows is only for items in use.
    if (!item.equipped) return;
    // A red bag in use is kept apart when its position keeps no item in effect.
    if (!CItemsInEffect::HasSlot(position)) {
        if (item.code == ItemCode::kRedBag || item.code == ItemCode::kBigRedBag) own.m_nRedBagInEffect = item.code;
        return;
    }
    own.m_inEffect[position] = item.code;
    if (position == BagPosition::Counted) own.m_nCountedAmount = item.count;
}

// ApplyBagItem only adds or sets, so the old values are cleared first; otherwise an item that was
// taken off would stay in effect. The default avatar is filled in last, when the items in effect
// are complete.
void ApplyBag(const std::vector<CBagItem>& items, CPlayerInfo& own, PartnerTeamInfo& team) {
    own.m_mapItemCount.clear();
    own.m_inEffect = {};
    own.m_bExpressionCard = false;
    own.m_nRedBagInEffect = kNoItem;
    team.ownedCards.reset();
    for (const CBagItem& item : items) ApplyBagItem(item, own, team);
    own.FillDefaultAvatar();
}

}  // namespace

CItemBagMgr::CItemBagMgr() {
    m_messages.On(this, &CItemBagMgr::OnBagList);
    m_messages.On(this, &CItemBagMgr::OnBagAppend);
}

void CItemBagMgr::OnBagList(const ItemListAck& ack) {
    CPlayerInfoMgr& players = CPlayerInfoMgr::Get();
    // The first part also drops the bag's records, as both messages share m_records.
    if (ack.first) {
        m_records.clear();
        m_permanentCodes.clear();
        players.m_nWardrobeCount = 0;
        m_nLastListedCode = 0;
    }
    for (const CBagItem& item : ack.items) {
        m_records.push_back(item);
        m_nLastListedCode = item.code;
        if (Gbk::Contains(item.expiry, "永久")) m_permanentCodes.push_back(item.code);
        if (item.IsInWardrobe()) ++players.m_nWardrobeCount;
    }
    if (CPlayerInfo* own = players.GetOwn()) own->FillDefaultAvatar();
    // A part without entries goes on after the last entry of an earlier one, rather than from the start again.
    if (ack.more) Send(ItemListReq{m_nLastListedCode});
}

void CItemBagMgr::OnBagAppend(const BagListAck& ack) {
    CPlayerInfoMgr::Get().m_nItemInUse = ack.certificate;
    m_records.insert(m_records.end(), ack.items.begin(), ack.items.end());
    // Only this message's items are applied, not m_records, which also holds the clothes and any
    // bag listed before.
    if (CPlayerInfo* own = OwnPlayer()) ApplyBag(ack.items, *own, CPartnerTeamMgr::Get().GetOwnTeam());
}

std::string HornTip() {
    const CPlayerInfo* own = OwnPlayer();
    // kNoItem stands in for a missing own player, so the counts below are read only when there is
    // a record.
    const int32_t horn = own ? own->m_inEffect[BagPosition::Horn] : kNoItem;
    if (horn == ItemCode::kSmallHorn) return Format("剩余小喇叭个数: %d", own->GetItemCount(horn));
    if (horn == ItemCode::kBigHorn) return Format("剩余大喇叭个数: %d", own->GetItemCount(horn));
    return "没有喇叭";
}
