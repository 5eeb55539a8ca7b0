#pragma once

#include <functional>
#include <set>

#include "2DControl/dialog/UiScope.h"
#include "dialog/lobby/QuickEnterDlg.h"
#include "state/common/RoomTable.h"
#include "state/common/StageInvitation.h"

/// The first of `rooms` that suits the choice and is not among those `refused`; null if there is none.
const HallRoomEntry* FindStage(const CRoomTable::View& rooms, const QuickEnterChoice& choice, uint16_t ownLevel,
                               const std::set<uint8_t>& refused);

/// The ways into a room: by number, by a search, by an invitation, or by creating one. It opens their dialogs and
/// reports refusals; the screen hears when the player is in.
class CRoomJoin final : public CUiComponent {
public:
    CRoomJoin(CUiScope& screen, CRoomTable& table);

    /// Asks for the password first if the room has one. This and QuickEnter do nothing while a join is awaited; one
    /// that goes unanswered is given up, and a late entry is still taken. A password given, a search confirmed or an
    /// invitation accepted while a join is awaited waits for it.
    void Join(uint8_t number);
    void QuickEnter();
    /// Does nothing until the list of rooms is complete.
    void CreateRoom();
    void ShowInformation(uint8_t number);
    /// Whether the screen shows its rooms now; away from them a refusal for want of level is not explained.
    void ShowsRoomsWhen(std::function<bool()> shown) { m_roomsShown = std::move(shown); }
    /// Where no love-house room can be made, a refusal that concerns one is not explained.
    void OffersHouseRooms(bool offered) { m_bHouseRooms = offered; }

    /// The room data already describes the room.
    CDelegateList<> OnEntered;
    /// The player wants to whisper to someone in a room.
    CDelegateList<const std::string&> OnWhisper;

private:
    struct Search {
        QuickEnterChoice choice;
        std::set<uint8_t> tried = {};
    };

    void Request(const IntoRoomReq& request);
    void RequestWhenFree(const IntoRoomReq& request);
    void SearchStage();
    void OnJoinStageAck(const IntoRoomAck& ack);
    void Enter();
    void OnCreateStageAck(const CreateRoomAck& ack);
    void OnStageInviteNotify(const StageInviteNotice& notice);

    CRoomTable& m_table;
    std::optional<Search> m_search;
    std::function<bool()> m_roomsShown = [] { return true; };
    /// A search ends when its join is given up.
    CAwaitedJoin m_join{*this, [this] { m_search.reset(); }};
    bool m_bEntered = false;  ///< The screen has set out for a room.
    bool m_bHouseRooms = true;
};
