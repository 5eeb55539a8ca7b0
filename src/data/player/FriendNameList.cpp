#include "data/player/FriendNameList.h"

#include <algorithm>

#include "net/msg/Friend.h"

CFriendNameList::CFriendNameList() {
    m_messages.On<FriendListAck>([this](const FriendListAck& ack) {
        if (ack.result != 0) return;
        m_names.clear();
        for (const FriendRow& row : ack.friends) m_names.push_back(row.name);
    });
    m_messages.On<AddFriendAck>([this](const AddFriendAck& ack) {
        if (ack.result == 0) m_names.push_back(ack.name);
    });
    m_messages.On<RemoveFriendAck>([this](const RemoveFriendAck& ack) {
        const auto found = std::find(m_names.begin(), m_names.end(), ack.name);
        if (ack.result == 0 && found != m_names.end()) m_names.erase(found);
    });
}
