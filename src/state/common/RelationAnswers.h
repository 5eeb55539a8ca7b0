#pragma once

#include "net/msg/Friend.h"

// The server's answers about friends and the blacklist, told to the player as every screen tells them. Each gives
// whether the change was made, so that a screen can show it in its own lists.

bool TellAddFriendResult(const AddFriendAck& ack);
bool TellRemoveFriendResult(const RemoveFriendAck& ack);
/// The player cache tells of a spouse, on every screen.
bool TellAddToBlacklistResult(const AddToBlacklistAck& ack);
bool TellRemoveFromBlacklistResult(const RemoveFromBlacklistAck& ack);
