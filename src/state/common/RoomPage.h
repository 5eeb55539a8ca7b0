#pragma once

#include "2DControl/controls/CtlScrollBar.h"
#include "2DControl/dialog/UiScope.h"
#include "state/common/RoomTable.h"

/// Six rooms of the table at a time, with the scroll bar and the two view buttons. A click selects a room, a double
/// click asks to join it and a right click asks about it.
class CRoomPage final : public CUiComponent {
public:
    static constexpr int kSlotCount = 6;

    CRoomPage(CUiScope& screen, CRoomTable& table) : CUiComponent(screen), m_table(table) {}

    /// Once the layout is loaded.
    void Bind();

    /// Both with the number of the room that the slot shows.
    CDelegateList<uint8_t> OnJoin, OnInformation;

private:
    void BindSlot(int slot);
    void SetView(RoomView view);
    void RebuildRoomViews();
    void RefreshRoomPage(int firstRow);
    void ShowRoom(int slot, const HallRoomEntry& room);
    void ShowSeats(int slot, const HallRoomEntry& room);
    /// These two also take the null of an empty slot.
    void ShowFrame(int slot, const HallRoomEntry* room);
    void ShowMarks(int slot, const HallRoomEntry* room);
    const HallRoomEntry* RoomAt(int slot) const;

    CRoomTable& m_table;
    CRoomTable::View m_rooms;
    RoomView m_view = RoomView::Waiting;
    int m_nFirstRow = 0;
    /// A room, not a slot: the selection stays with it when the list moves.
    uint8_t m_bySelected = kNoRoom;
    CtlHandle<Ctl2D::CCtlScrollBar> m_scroll;
};
