/*
 * Turns four kinds of server answer into a notice and a yes or no for the calling screen, with
 * result 0 alone as success. The friend answers also move the cached friend count by one, so each
 * answer must be handled once.
 */
#include "state/common/RelationAnswers.h"

#include "2DControl/dialog/Notices.h"
#include "data/player/PlayerInfoMgr.h"

bool TellAddFriendResult(const AddFriendAck& ack) {
    // The comma operator shows the notice first and then makes false the returned value.
    if (ack.result != 0) return Notice("添加好友失败或该用户已在好友列表中"), false;
    ++CPlayerInfoMgr::Get().m_nFriendCount;
    Notice("已将" + ack.name + "添加到好友列表");
    return true;
}

bool TellRemoveFriendResult(const RemoveFriendAck& ack) {
    if (ack.result != 0) return Notice("删除好友失败"), false;
    --CPlayerInfoMgr::Get().m_nFriendCount;
    Notice("已将" + ack.name + "从好友列表删除");
    return true;
}

bool TellAddToBlacklistResult(const AddToBlacklistAck& ack) {
    // No notice here, yet the caller still learns that its list stays as it was.
    if (ack.result == AddToBlacklistAck::kIsSpouse) return false;
    if (ack.result != 0) return Notice("添加黑名单失败或该用户已在黑名单中"), false;
    Notice("已将" + ack.name + "添加到黑名单");
    return true;
}

bool TellRemoveFromBlacklistResult(const RemoveFromBlacklistAck& ack) {
    if (ack.result != 0) return Notice("删除黑名单失败"), false;
    Notice("已将" + ack.name + "从黑名单中删除");
    return true;
}
