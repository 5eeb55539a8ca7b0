#pragma once

#include <functional>

#include "2DControl/dialog/UiScope.h"
#include "net/msg/Lobby.h"
#include "net/msg/Room.h"

/// Tells why the server kept the player out of a room; some reasons pass in silence.
void ShowJoinRefusal(int32_t reason);

/// The server has seated the player: true if the screen follows them in. A screen on its way elsewhere (the player
/// left before the answer came) cannot, unless it has set out for a room already (`setOut`), and the entry is left
/// again on the server.
bool FollowsEntry(bool setOut);

/// Puts an invitation into a game room to the player, and runs `accepted` with the room's number if they agree. An
/// invitation to no room, or from a blacklisted player, is not put.
void AskStageInvite(CUiScope& scope, const StageInviteNotice& notice, std::function<void(uint8_t)> accepted);

/// Invitations into game rooms for the screens that have no table of rooms: the question, the way in and its
/// refusals. The screen hears when the player is in.
class CStageInvitation final : public CUiComponent {
public:
    explicit CStageInvitation(CUiScope& screen);

    /// While `busy` holds, invitations pass unseen.
    void IgnoreWhile(std::function<bool()> busy) { m_busy = std::move(busy); }

    /// The room data already describes the room.
    CDelegateList<> OnEntered;

private:
    void OnStageInviteNotify(const StageInviteNotice& notice);
    void OnJoinStageAck(const IntoRoomAck& ack);

    std::function<bool()> m_busy = [] { return false; };
    bool m_bEntered = false;  ///< The screen has set out for a room.
};
