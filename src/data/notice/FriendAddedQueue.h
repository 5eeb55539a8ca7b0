#pragma once

#include <deque>

#include "base/Singleton.h"
#include "net/MessageTable.h"
#include "net/msg/Chat.h"

/// The players who have added the player as a friend and whom the player has not been told of, oldest first. Main
/// thread.
class CFriendAddedQueue final : public CSingleton<CFriendAddedQueue> {
public:
    CFriendAddedQueue() {
        m_messages.On<AddedAsFriendNotice>(
            [this](const AddedAsFriendNotice& notice) { m_names.push_back(notice.name); });
    }

    void OnNetMsg(const CMsg& msg) { m_messages.Dispatch(msg); }
    size_t GetCount() const { return m_names.size(); }
    /// Empty if there is none.
    std::string Front() const { return m_names.empty() ? "" : m_names.front(); }
    void PopFront() {
        if (!m_names.empty()) m_names.pop_front();
    }
    void Clear() { m_names.clear(); }

private:
    std::deque<std::string> m_names;
    CMessageTable m_messages;
};
