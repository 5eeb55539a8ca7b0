/*
 * Keeps one slot per room number and fills the slots from the server's messages. The constructor
 * ties a handler to each message type: whole entries go through Store, partial ones patch the slot
 * that they number, and a closing only sets the status to None. Find and GetView take that status
 * to mean that there is no room. OnChanged fires after the slots have been written; a room list
 * that comes in parts is announced once, with its last part.
 */
#include "state/common/RoomTable.h"

#include <algorithm>

namespace {

constexpr uint8_t kFirstKind = 2, kSecondKind = 100;

int RankOf(const HallRoomEntry& room) {
    return room.kind == kFirstKind ? 0 : room.kind == kSecondKind ? 1 : 2;
}

}  // namespace

bool RoomEntryLess(const HallRoomEntry& a, const HallRoomEntry& b) {
    if (RankOf(a) != RankOf(b)) return RankOf(a) < RankOf(b);
    // Equal ranks mean that b has a's kind or that both are ordinary, so testing a's kind is
    // enough. Two rooms of kind 2 with keys 4 and 9 are listed as 9, 4; ordinary rooms 7 and 3 as
    // 3, 7.
    return a.kind == kFirstKind || a.kind == kSecondKind ? a.orderKey > b.orderKey : a.number < b.number;
}

template <class Notice>
void CRoomTable::OnChange(void (*apply)(HallRoomEntry&, const Notice&)) {
    m_messages.On<Notice>([this, apply](const Notice& notice) {
        // The number comes from the server and indexes the vector, so one beyond the table is
        // dropped, and OnChanged stays silent.
        if (notice.number >= m_rooms.size()) return;
        apply(m_rooms[notice.number], notice);
        OnChanged.Invoke();
    });
}

// The vector gets its full size here and is not resized afterwards, which is why the pointers from
// Find and GetView stay valid while messages rewrite the entries behind them.
CRoomTable::CRoomTable() : m_rooms(kChannelRoomCount) {
    m_messages.On<RoomListAck>([this](const RoomListAck& ack) {
        for (const HallRoomEntry& room : ack.rooms) Store(room, true);
        m_bComplete = !ack.more;
        if (m_bComplete) OnChanged.Invoke();
    });
    m_messages.On<ListedRoomOpened>([this](const ListedRoomOpened& notice) {
        Store(notice.room, true);
        OnChanged.Invoke();
    });
    m_messages.On<ListedRoomChanged>([this](const ListedRoomChanged& notice) {
        Store(notice.room, false);
        OnChanged.Invoke();
    });
    m_messages.On<ListedRoomClosed>([this](const ListedRoomClosed& notice) {
        if (notice.number >= m_rooms.size()) return;
        // The other fields keep their last values. The status goes first, so a listener of
        // OnRoomClosed that calls Find for this number already gets null.
        m_rooms[notice.number].status = RoomStatus::None;
        OnRoomClosed.Invoke(notice.number);
        OnChanged.Invoke();
    });
    OnChange<ListedRoomCounts>([](HallRoomEntry& room, const ListedRoomCounts& notice) {
        room.players = notice.players;
        room.malePlayers = notice.malePlayers;
        room.capacity = notice.capacity;
    });
    OnChange<ListedRoomSong>([](HallRoomEntry& room, const ListedRoomSong& notice) {
        room.specialKind = notice.specialKind;
        room.value = notice.value;
        room.difficulty = notice.difficulty;
    });
    OnChange<ListedRoomSettings>([](HallRoomEntry& room, const ListedRoomSettings& notice) {
        room.name = notice.name;
        room.hasPassword = notice.hasPassword;
        room.specialKind = notice.specialKind;
        room.roomMode = notice.roomMode;
        room.playMode = notice.playMode;
        room.value = notice.value;
        room.difficulty = notice.difficulty;
        room.houseName = notice.houseName;
    });
    OnChange<ListedRoomModes>([](HallRoomEntry& room, const ListedRoomModes& notice) {
        room.roomMode = notice.roomMode;
        room.playMode = notice.playMode;
    });
    OnChange<ListedRoomKind>([](HallRoomEntry& room, const ListedRoomKind& notice) { room.kind = notice.kind; });
}

void CRoomTable::Store(HallRoomEntry room, bool filterName) {
    if (room.number >= m_rooms.size()) return;
    if (filterName) room.name = m_filter.Filter(room.name);
    const size_t number = room.number;
    m_rooms[number] = std::move(room);
}

const HallRoomEntry* CRoomTable::Find(uint8_t number) const {
    return number < m_rooms.size() && m_rooms[number].status != RoomStatus::None ? &m_rooms[number] : nullptr;
}

CRoomTable::View CRoomTable::GetView(RoomView view) const {
    View rooms;
    for (const HallRoomEntry& room : m_rooms) {
        if (view == RoomView::All ? room.status != RoomStatus::None : room.status == RoomStatus::Waiting)
            rooms.push_back(&room);
    }
    // The rooms were gathered in slot order, which is number order, and a stable sort keeps it for
    // ties: two rooms of kind 2 with the same key stay sorted by number.
    std::stable_sort(rooms.begin(), rooms.end(), [](auto* a, auto* b) { return RoomEntryLess(*a, *b); });
    return rooms;
}
