#pragma once

#include "base/Delegate.h"
#include "net/MessageTable.h"

/// Hears every message from the server, for as long as it lives, and hands it to the data managers, the current screen
/// and the activity dialog, in that order. Each reads the message from its start. Main thread.
class CDispatcher {
public:
    CDispatcher();

    void OnNetMessage(const CMsg& msg) const;

private:
    CMessageTable m_own;
    CLifetime m_lifetime;
};
