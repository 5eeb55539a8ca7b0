/*
 * Applies an ExpandBagAck to the own player's record and reports the outcome; without an own
 * record the success notice still appears.
 */
#include "dialog/common/SpaceBought.h"

#include <algorithm>

#include "2DControl/dialog/Notices.h"
#include "base/Format.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/msg/Mail.h"

namespace {

constexpr int32_t kItemSpace = 400;  ///< Any other space is the wardrobe's.

}  // namespace

void ApplySpaceBought(const ExpandBagAck& ack) {
    if (ack.result != 0) return Notice("G币不足或空间已达到最大数量，购买空间失败");
    CPlayerInfo* own = OwnPlayer();
    // The record holds 16 bits: a capacity of 70000 becomes 65535 and a negative one 0, instead of
    // wrapping.
    const auto capacity = static_cast<uint16_t>(std::clamp(ack.capacity, 0, int32_t{UINT16_MAX}));
    if (own) {
        own->Pay(Currency::GCoins, ack.cost);
        (ack.space == kItemSpace ? own->m_wItemSpace : own->m_wWardrobeSpace) = capacity;
    }
    if (ack.space == kItemSpace) Notice(Format("花费 %d G币\r\n道具空间增加到%d格", ack.cost, capacity));
    else Notice(Format("花费 %d G币\r\n衣柜容量已扩充至%d格", ack.cost, capacity));
}
