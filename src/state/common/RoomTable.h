#pragma once

#include "base/Delegate.h"
#include "data/chat/WordFilter.h"
#include "net/MessageTable.h"
#include "net/msg/Lobby.h"

enum class RoomView { Waiting, All };

/// The order in which rooms are listed: two privileged kinds by falling key, then the others by number.
bool RoomEntryLess(const HallRoomEntry& a, const HallRoomEntry& b);

/// The rooms of a channel, as the server's messages describe them. Main thread.
class CRoomTable {
public:
    using View = std::vector<const HallRoomEntry*>;

    CRoomTable();

    /// Messages that are not about listed rooms are ignored.
    void OnNetMsg(const CMsg& msg) { m_messages.Dispatch(msg); }

    /// The last part of the list has arrived.
    bool IsComplete() const { return m_bComplete; }
    /// Null unless a room of that number is open. Entries keep their addresses.
    const HallRoomEntry* Find(uint8_t number) const;
    /// In listing order.
    View GetView(RoomView view) const;

    CDelegateList<> OnChanged;
    CDelegateList<uint8_t> OnRoomClosed;

private:
    void Store(HallRoomEntry room, bool filterName);
    /// Applies each `Notice` to the entry that it numbers.
    template <class Notice>
    void OnChange(void (*apply)(HallRoomEntry&, const Notice&));

    std::vector<HallRoomEntry> m_rooms;
    CWordFilter m_filter;
    CMessageTable m_messages;
    bool m_bComplete = false;
};
