#pragma once

#include <functional>
#include <optional>

#include "2DControl/dialog/AwaitedReply.h"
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

/// A screen's way into rooms, awaited as every request is. A join that the player confirms while an earlier one is
/// awaited (an invitation accepted, a password given) waits for that one: it goes once the earlier one has been
/// refused or given up, a later one takes its place, and it is dropped once the player is in, since the server seats
/// the player in one room at a time; so is the answer of a join that was still out then. The answers still out when the
/// screen goes are owed to the next one.
class CAwaitedJoin {
public:
    /// `gaveUp` runs when a join goes unanswered, before the one that waits goes.
    CAwaitedJoin(CUiScope& owner, CUiScope::Action gaveUp = {});
    ~CAwaitedJoin();

    /// Runs `join`, which sends through Send, at once or, while a join is awaited, once that one is refused or given
    /// up.
    void WhenFree(CUiScope::Action join);
    void Send(const IntoRoomReq& request) {
        if (m_reply.Send(request)) m_bIn = false;
    }
    bool IsAwaited() const { return m_reply.IsAwaited(); }
    /// For the answer's handler; an entry drops the join that waits. Nothing once the screen has followed the player
    /// into a room and asked for no join since: the answer of a join that was still out then is not the screen's to
    /// follow or to tell, since the player is on the way in already.
    std::optional<Awaited> Take(const IntoRoomAck& ack);
    /// The server has seated the player: true if the screen follows them in (FollowsEntry).
    bool Follow(bool setOut);
    /// For the handler of a refusal that was awaited, once it has told it: the join that waits goes. False if none
    /// waits.
    bool SendWaiting();

private:
    CAwaitedReply m_reply;
    CUiScope::Action m_gaveUp;
    CUiScope::Action m_waiting;
    bool m_bIn = false;  ///< The screen has followed an entry since its last join went out.
};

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
    CAwaitedJoin m_join{*this};
    bool m_bEntered = false;  ///< The screen has set out for a room.
};
