#pragma once

#include <string>
#include <vector>

#include "base/Singleton.h"
#include "net/MessageTable.h"

/// The names of the player's friends, in the server's order. Main thread.
class CFriendNameList final : public CSingleton<CFriendNameList> {
public:
    CFriendNameList();

    void OnNetMsg(const CMsg& msg) { m_messages.Dispatch(msg); }
    const std::vector<std::string>& GetNames() const { return m_names; }

private:
    CMessageTable m_messages;
    std::vector<std::string> m_names;
};
