#pragma once

#include <memory>

#include "app/ManagerList.h"
#include "app/QelGameMgr.h"
#include "base/Log.h"
#include "net/NetHandler.h"

constexpr const char* kLogFileName = "DefaultLog.xml";

/// What a program that embeds the client may put in place of the usual. Each may be empty.
struct RootOverrides {
    std::unique_ptr<INetHandler> net;
    /// Hears the log beside the file.
    std::unique_ptr<ILogTarget> logTarget;
    /// Asked before the state table; null leaves the id to the table.
    std::function<std::unique_ptr<IState>(StateId)> makeState;
};

/// Owns the life of every manager, and runs the frames. CClientConfig must exist, and the thread that calls it is the
/// game's main thread. After an exception the root can only be destroyed, which stops its threads and frees everything.
class CSysRoot {
public:
    CSysRoot() = default;
    ~CSysRoot();

    /// Start, frames until the player quits, and Shutdown.
    void Run(RootOverrides overrides = {});

    void Start(RootOverrides overrides = {});
    void Tick();
    bool HasQuit() const;
    void Shutdown();

private:
    void CreateManagers(RootOverrides& overrides);
    void Startup1(RootOverrides& overrides);
    void Startup2();

    CManagerList m_managers;
    CQelGameMgr m_game;
};
