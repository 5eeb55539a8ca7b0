#pragma once

#include <memory>

#include "base/Singleton.h"
#include "net/NetHandler.h"
#include "platform/Clock.h"

/// Owns the frame clock, the millisecond clock and the connection.
class CInstanceMgr : public CSingleton<CInstanceMgr> {
public:
    CInstanceMgr();
    /// With another connection than the real one.
    explicit CInstanceMgr(std::unique_ptr<INetHandler> net);

    INormalTimer& GetNormalTimer() { return *m_pNormalTimer; }
    ILocalTime& GetLocalTime() { return *m_pLocalTime; }
    INetHandler& GetNetHandler() { return *m_pNetHandler; }

private:
    std::unique_ptr<INormalTimer> m_pNormalTimer = CreateNormalTimer();
    std::unique_ptr<ILocalTime> m_pLocalTime = CreateLocalTime();
    std::unique_ptr<INetHandler> m_pNetHandler;
};

inline ILocalTime& LocalTime() {
    return CInstanceMgr::Get().GetLocalTime();
}
inline INormalTimer& NormalTimer() {
    return CInstanceMgr::Get().GetNormalTimer();
}

/// Sends a message or a record to the server: `Send(KeepAlive{})`.
inline void Send(const CMsg& msg) {
    CInstanceMgr::Get().GetNetHandler().Send(msg);
}
