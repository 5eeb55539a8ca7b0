/*
 * Turns a use of the room's item into a request, a question or a dialog, chosen by the item's
 * number.
 */
#include "state/room/RoomItemUse.h"

#include "2DControl/dialog/UiScope.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"
#include "dialog/room/CheerbandDlg.h"
#include "net/msg/Room.h"
#include "system/InstanceMgr.h"

namespace {

constexpr int32_t kSelfCheer = 100956;
constexpr int32_t kWholeRoomItem = 101198;

}  // namespace

void UseRoomItem(CUiScope& room) {
    const CPlayerInfo* own = OwnPlayer();
    if (!own || !own->m_inEffect.Has(BagPosition::RoomItem)) return;
    const int32_t item = own->m_inEffect[BagPosition::RoomItem];
    // Checked before the item's number is compared, so a spectator gets this notice for whatever
    // item is in effect and reaches neither question nor dialog.
    if (CRoomData::Get().IsSpectator()) return room.Notice("对不起，旁观玩家无法使用该道具~");
    if (item == kSelfCheer) return Send(RoomItemUseReq{own->m_szName, item});
    // Nothing says what the whole room's use sends, so the answer only closes the question.
    if (item == kWholeRoomItem) return room.Ask(MessageKind::OkCancel, "您确定要对所有玩家使用该道具么？", [] {});
    room.Open<CCheerbandDlg>();
}
